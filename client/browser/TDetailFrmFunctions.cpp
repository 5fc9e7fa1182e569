/*
 * Switches the form between its functions: 0 is the message page, 1 the files, 2 the sheets and 3
 * the four grids. SwitchFunction saves the view being left, resets the shared tool bar and paging
 * controls, changes m_function and then prepares the new page. A first visit loads the function's
 * default content, and later visits restore the saved state. The small helpers translate
 * m_function into the matching data set, variable kind and page size, and the rest keep captions,
 * icons and notices in step with locks, tasks and messages.
 */
#include "TDetailFrm.h"

#include "BrowseListPane.h"
#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "CommandStates.h"
#include "DetailFrmControls.h"
#include "DetailFrmNavigation.h"
#include "DetailTabs.h"
#include "FourGridPage.h"
#include "MessageCentre.h"
#include "OperationMessages.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;
using namespace DetailFrmNavigation;

// Shows the function button of the current login side and hides the other. btn_Switch is labelled
// with the side it leads to, not the one in use. In modes other than 1 and 2 the buttons stay as
// they are, but the message notice is still sent.
void TDetailFrm::ApplyStartFunction()
{
    DetailFrmControls &c = *m_controls;
    // A button on a tool bar is shown and hidden through its action.
    const auto showButton = [&c](QToolButton *button, bool visible) {
        for (QAction *action : c.bar->actions())
            if (c.bar->widgetForAction(action) == button)
                action->setVisible(visible);
    };
    if (m_data.LoginMode == 1 || m_data.LoginMode == 2) {
        const bool patternSide = m_data.LoginMode == 1;
        showButton(c._lbbtn_CAD, patternSide);
        showButton(c._lbbtn_Template, !patternSide);
        const QString caption = patternSide ? u"切换至板单"_s : u"切换至CAD"_s;
        c.btn_Switch->setText(caption);
        c.btn_Switch->setToolTip(caption);
        c.btn_Switch->setProperty("LargeImage", patternSide ? 27 : 28);
    }
    SendClientMessage(this, WM_MESSAGES_CHANGED);
}

// The message page has no kind of its own and falls into the default, so callers that store or
// read values check for 1 to 3 first.
BrowseVariables::Kind TDetailFrm::kindOfFunction() const
{
    switch (m_function) {
    case 2:
        return BrowseVariables::Kind::Sheets;
    case 3:
        return BrowseVariables::Kind::FourGrid;
    default:
        return BrowseVariables::Kind::Files;
    }
}

// Returns null on the message page, and for function 3 as long as the four-grid page has not been
// created. The data sets stay owned by the form.
ClientDataSet *TDetailFrm::dataSetOfFunction() const
{
    if (m_function == 1)
        return m_files.get();
    if (m_function == 2)
        return m_sheets.get();
    if (m_function == 3 && m_fourGrid)
        return &m_fourGrid->Qry_ProductPic();
    return nullptr;
}

// Zero means that the current function has no pages.
int TDetailFrm::pageSizeOfFunction() const
{
    if (m_function < 1 || m_function > 3)
        return 0;
    return m_variables.pageSize(kindOfFunction());
}

// Reads the state straight from the controls, so it must run while they still show the function
// being left and m_function still names it. The message page has nothing to save.
void TDetailFrm::SaveViewState()
{
    if (m_function < 1 || m_function > 3)
        return;
    DetailFrmControls &c = *m_controls;
    TPreviousFunctionState state;
    state.pageCount = c.cxComboBox4->count();
    state.pageIndex = c.cxComboBox4->currentIndex();
    state.ownDataTicked = c.cb_ShowOwnData->isChecked();
    // isHidden reports only whether the box itself was hidden. isVisible would also be false while
    // a parent is hidden and would lose the box's real state.
    state.ownDataVisible = !c.cb_ShowOwnData->isHidden();
    // The four grids have neither a record/card view nor list tabs, so -1 marks both values as not
    // applicable.
    state.viewMode = m_function == 3 ? -1 : (c.tlBtn_ViewRcrd->isChecked() ? 1 : 0);
    state.tabIndex = m_function == 3 ? -1 : c.cxPageControl2->currentIndex();
    state.linkIndex = m_lastLink;
    state.queryTypePage = c.PgCtrl_QryType->currentIndex();
    for (int i = 0; i < c.radioItems.size(); ++i)
        if (c.radioItems.at(i)->isChecked())
            state.radioIndex = i;
    QStringList captions;
    for (int row = 0; row < c.dxNavBar1->count(); ++row) {
        const QListWidgetItem *item = c.dxNavBar1->item(row);
        // Only links whose caption differs from the plain one are kept, such as one that carries a
        // count. Each entry has the form name=caption, and entries are parted by semicolons.
        if (!item->data(LinkNameRole).toString().isEmpty() && item->text() != plainCaption(item))
            captions << item->data(LinkNameRole).toString() + u'=' + item->text();
    }
    state.navigationCaptions = captions.join(u';');
    m_variables.SaveBrowseState(kindOfFunction(), state);
}

// Changes the login side and opens that side's list. In modes other than 1 and 2 there is no
// switch, and only the buttons are brought up to date.
void TDetailFrm::btn_SwitchClick()
{
    if (m_data.LoginMode == 1) {
        // Set before the switch, so that code reading LoginMode during it already sees the new
        // side.
        m_data.LoginMode = 2;
        SwitchFunction(u"_lbbtn_Template"_s);
    } else if (m_data.LoginMode == 2) {
        m_data.LoginMode = 1;
        SwitchFunction(u"_lbbtn_CAD"_s);
    }
    ApplyStartFunction();
}

// The order of steps matters: save the old view, reset what the functions share, set m_function,
// then fill the new page. Helpers such as kindOfFunction depend on m_function and give the new
// function's answer only after that point.
void TDetailFrm::SwitchFunction(const QString &buttonName)
{
    // The position of the name in the button list is the function number. An unknown name gives -1
    // and leaves the form untouched.
    const int function = int(DetailFrmControls::functionButtons().indexOf(buttonName));
    if (function < 0)
        return;
    DetailFrmControls &c = *m_controls;
    // The list being left keeps its whole state; a page list still being counted joins it
    // when it comes (ShowPageCount).
    SaveViewState();
    // Only function buttons carry "lbbtn_" in their names; the other tool buttons keep their
    // checked state. The window title follows the button that is down.
    for (QToolButton *button : c.bar->findChildren<QToolButton *>()) {
        if (!button->objectName().contains(u"lbbtn_"_s))
            continue;
        const bool down = button->objectName() == buttonName;
        button->setChecked(down);
        if (down)
            setWindowTitle(m_titlePrefix + u" - "_s + button->text());
    }
    // From here on, shared controls go back to a neutral state, and each case below turns on what
    // it needs. Nothing from the previous function may be left over, including the menus attached
    // to the buttons.
    c.btn_State->hide();
    c.cb_ShowOwnData->hide();
    for (QToolButton *button : {c.btn_New, c.btn_Edit, c.btn_Del, c.btn_Audit, c.btn_Print, c.btn_Refresh})
        button->setEnabled(function != 0);
    c.cxGroupBox6->setFixedHeight(27);
    c.cxComboBox4->clear();
    c.cxLabel24->hide();
    c.btn_Sort->setEnabled(function == 1 || function == 2);
    for (QToolButton *button : {c.btn_New, c.btn_Edit, c.btn_Del, c.tlBtn_ViewCard})
        button->setMenu(nullptr);
    c.tlBtn_ViewCard->setPopupMode(QToolButton::DelayedPopup);
    m_function = function;
    const BrowseVariables::Kind kind = kindOfFunction();
    switch (function) {
    case 1:
    case 2: {
        c.btn_State->setVisible(function == 1);
        c.dateTrees->setCurrentWidget(function == 1 ? c.TreeView_Plate : c.TreeView_Template);
        c.cxLabel14->setText(QString::number(m_variables.pageSize(kind)));
        c.cxPageControl1->setCurrentWidget(c.cxTabSheet3);
        // The list tabs are ordered like the functions: 1 opens tab 0 (files) and 2 opens tab 1
        // (sheets).
        c.cxPageControl2->setCurrentIndex(function - 1);
        c.cxGroupBox6->setVisible(true);
        // The paging bar is shared, and the four-grid page takes it over while it is shown.
        // Inserting it at position 1 brings it back next to the page control, which relies on the
        // parent having a box layout.
        static_cast<QBoxLayout *>(c.cxPageControl1->parentWidget()->layout())->insertWidget(1, c.cxGroupBox6);
        ClientDataSet &list = function == 1 ? *m_files : *m_sheets;
        SetupFunctionView(function);
        // A visited list gets its saved state back and keeps its rows. The lock button is then set
        // from the current row: a filled cAuditMan means locked, and no current row counts as
        // unlocked.
        if (m_visited[function]) {
            RestoreBrowseState(m_variables, kind);
            (function == 1 ? c.cxGrid1 : c.cxGrid3)->activeView()->setFocus();
            ShowAuditButtonState(list.recNo() >= 0 && !list.field(u"cAuditMan"_s).toText().isEmpty());
        } else {
            FillDateTree(function == 1 ? c.TreeView_Plate : c.TreeView_Template);
            // Marked before the default filter is opened, so the function already counts as
            // visited while that filter runs.
            m_visited[function] = true;
            OpenDefaultFilter();
        }
        c.dxBarSubItem2Action->setVisible(function == 1);
        c.BarFindAction->setVisible(true);
        // The hint is the box's placeholder: whatever is typed next is the search text.
        c.BarFind->clear();
        c.BarFind->setPlaceholderText(SysMgr().Text(function == 1 ? 73 : 74));
        c.btn_Locate->setPlaceholderText(SysMgr().Text(function == 1 ? 92 : 93));
        c.btn_Locate->setToolTip(c.btn_Locate->placeholderText());
        if (function == 1) {
            c.btn_New->setMenu(c.BarPop_New_CAD);
            c.btn_New->setPopupMode(QToolButton::InstantPopup);
            c.btn_New->setEnabled(true);
        } else {
            // Replaces the general enabling done above: new sheets need the NewSheet right. The
            // bit test compares with zero because the rights are a set of flags.
            c.btn_New->setEnabled((m_data.UserRights & CommandStates::NewSheet) != 0);
            c.tlBtn_ViewCard->setMenu(c.Popup_PicViewStyle);
            c.tlBtn_ViewCard->setPopupMode(QToolButton::InstantPopup);
        }
        break;
    }
    case 3:
        c.cxLabel14->setText(QString::number(m_variables.pageSize(kind)));
        c.cxLabel24->show();
        c.cxPageControl1->setCurrentWidget(c.cxTabSheet8);
        c.cxGroupBox6->setVisible(true);
        // Moves the shared paging bar into the four-grid page, and the next line moves the
        // material panel. Both are fetched back when a list is shown again.
        m_fourGrid->holdPagingBar(c.cxGroupBox6);
        m_detailTabs->MoveMaterialPanel(m_fourGrid->materialsTab);
        m_fourGrid->cxTabSheet8Show();
        m_fourGrid->LBtn_Template->setEnabled((m_data.UserRights & CommandStates::NewSheet) != 0);
        // As with the lists, the first visit builds the content and later visits restore the saved
        // state before the page is shown again.
        if (m_visited[3]) {
            RestoreBrowseState(m_variables, kind);
            m_fourGrid->Revisit();
        } else {
            m_visited[3] = true;
            m_fourGrid->RefreshStyleTree(false);
        }
        c.dxBarSubItem1Action->setVisible(true);
        c.dxBarSubItem2Action->setVisible(false);
        c.BarFindAction->setVisible(false);
        c.btn_Locate->setPlaceholderText(SysMgr().Text(93));
        c.btn_Locate->setToolTip(SysMgr().Text(93));
        for (const auto &[button, menu] :
             {std::pair{c.btn_New, c.BarPop_New}, std::pair{c.btn_Edit, c.BarPop_Edit},
              std::pair{c.btn_Del, c.BarPop_Del}}) {
            button->setMenu(menu);
            button->setPopupMode(QToolButton::InstantPopup);
        }
        break;
    // The message page has no paging, search box or picture menu, so these are hidden here.
    default:
        c.cxPageControl1->setCurrentWidget(c.cxTabSheet2);
        c.dxBarSubItem2Action->setVisible(false);
        c.BarFindAction->setVisible(false);
        c.cxGroupBox6->setVisible(false);
        m_messageCentre->cxTabSheet2Show();
        break;
    }
    // "下发" has no work of its own: it stays disabled.
    c.btn_Issue->setEnabled(false);
    // Comes after the general enabling above and overrules it for the four grids, where the button
    // was switched on along with the others.
    c.btn_Audit->setEnabled(function == 1 || function == 2);
}

// Caption, tooltip and icon come from a single state, so they cannot disagree about whether the
// row is locked.
void TDetailFrm::ShowAuditButtonState(bool locked)
{
    const CommandStates::AuditButton state = CommandStates::auditButton(locked);
    m_controls->btn_Audit->setText(SysMgr().Text(state.catalogueText));
    m_controls->btn_Audit->setToolTip(SysMgr().Text(state.catalogueText));
    m_controls->btn_Audit->setProperty("LargeImage", state.image);
}

// Searches the navigation list by the name stored under LinkNameRole, because captions can change,
// for instance when a count is added. Returns null if no row has that name.
QListWidgetItem *TDetailFrm::linkItem(const QString &name) const
{
    for (int row = 0; row < m_controls->dxNavBar1->count(); ++row)
        if (m_controls->dxNavBar1->item(row)->data(LinkNameRole).toString() == name)
            return m_controls->dxNavBar1->item(row);
    return nullptr;
}

void TDetailFrm::ShowTaskCount()
{
    QListWidgetItem *notice = linkItem(u"dxNavBar1Item7"_s);
    // Starts from the plain caption, not the text now shown, so repeated calls do not pile one
    // count on another.
    const CommandStates::TaskCount state =
        CommandStates::taskCount(plainCaption(notice), m_context.openTaskCount());
    notice->setText(state.caption);
    QFont font = notice->font();
    font.setBold(state.highlighted);
    notice->setFont(font);
    // An empty brush returns the text to its normal colour once the highlight is over.
    notice->setForeground(state.highlighted ? QBrush(Qt::red) : QBrush());
    m_controls->_lbbtn_CAD->setProperty("LargeImage", state.patternImage);
}

// Does nothing until m_operationMessages has been set.
void TDetailFrm::ShowMessageButton()
{
    if (!m_operationMessages)
        return;
    // A negative count is treated as zero, so it gives the same icon as a day without messages.
    const int image = CommandStates::messageImage(qMax(0, m_operationMessages->CountTodayMessages()));
    m_controls->_lbbtn_Blog->setProperty("LargeImage", image);
    QFont font = m_controls->_lbbtn_Blog->font();
    // Bold follows the icon: it is used exactly when the image differs from the one for zero
    // messages.
    font.setBold(image != CommandStates::messageImage(0));
    m_controls->_lbbtn_Blog->setFont(font);
}
