#include "TDetailFrm.h"

#include "BrowseListPane.h"
#include "BrowsePager.h"
#include "BrowseSearch.h"
#include "BrowserFilters.h"
#include "BrowserQueries.h"
#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "DetailFrmControls.h"
#include "DetailFrmDrops.h"
#include "DetailFrmFourGridBar.h"
#include "DetailFrmNavigation.h"
#include "DetailFrmOutsidePrograms.h"
#include "DetailFrmPatternFileCommands.h"
#include "DetailFrmRowCommands.h"
#include "DetailFrmSheetCommands.h"
#include "DetailFrmTexts.h"
#include "FieldPictureView.h"
#include "FilePictureCommands.h"
#include "FileRowOpener.h"
#include "FourGridMenus.h"
#include "FourGridPage.h"
#include "ListCellActions.h"
#include "MessageCentre.h"
#include "NeighbourWindows.h"
#include "OperationMessages.h"
#include "PageListModel.h"
#include "PeerNotifier.h"
#include "SheetLayoutControl.h"
#include "SilentStop.h"
#include "StylePicturePane.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/CodePage.h"
#include "platform/ado/Connection.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <utility>

using namespace Qt::Literals::StringLiterals;
using namespace DetailFrmNavigation;

namespace {
bool isLocalFileDrop(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return false;
    for (const QUrl &url : mime->urls())
        if (!url.isLocalFile())
            return false;
    return true;
}
} // namespace

TDetailFrm::TDetailFrm(TDataModule2 &data, DetailFrmContext context, QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_data(data), m_context(std::move(context)),
      m_files(std::make_unique<ClientDataSet>()), m_sheets(std::make_unique<ClientDataSet>()),
      m_messages(std::make_unique<ClientDataSet>()), m_pastMessages(std::make_unique<ClientDataSet>()),
      m_variables(SysMgr().PageSizeFiles, SysMgr().PageSizeSheets, SysMgr().PageSizeFourGrid)
{
    setObjectName(u"TDetailFrm"_s);
    setWindowTitle(u"电子文件"_s);
    m_files->setObjectName(u"ADOQuery3"_s);
    m_sheets->setObjectName(u"Qry_Template"_s);
    m_messages->setObjectName(u"Qry_Msg"_s);
    m_pastMessages->setObjectName(u"Qry_MsgHistory"_s);
    for (ClientDataSet *dataSet : {m_files.get(), m_sheets.get(), m_messages.get(), m_pastMessages.get()})
        dataSet->setConnection(&m_data.ADOConnection1());
    m_controls = std::make_unique<DetailFrmControls>(
        *this, DetailFrmControls::DataSets{*m_files, *m_sheets, *m_messages, *m_pastMessages});

    m_titlePrefix = m_context.titlePrefix;
    InitMessageTexts();
    if (m_exportOnly)
        return;

    m_pager = std::make_unique<BrowsePager>(m_variables);
    m_pager->setPageHandler(BrowseVariables::Kind::Files,
                            [this](ClientDataSet &set) { fileRowChanged(set); });
    m_pager->setPageHandler(BrowseVariables::Kind::Sheets,
                            [this](ClientDataSet &set) { sheetRowChanged(set); });
    m_queries = std::make_unique<BrowserQueries>(m_data.ADOConnection1());
    m_filters = std::make_unique<BrowserFilters>(*m_queries, m_data.cUserCode);
    m_notifier = std::make_unique<PeerNotifier>(m_data.ADOConnection1(), CodePage::system());
    m_operationMessages =
        std::make_unique<OperationMessages>(m_data, *m_notifier, m_data.options().programFolder);
    m_operationMessages->reportDatabaseError = [](const QString &) {};
    const QVariant governor = m_data.ADOConnection1().scalar(
        u"SELECT IsGovernor FROM SysUserDef WHERE cUserCode = ?"_s, QVariantList{m_data.cUserCode});
    m_governor = qelvo::ado::FieldValue(governor).toBool();

    createCellActions();
    createDetailTabs();
    createStylePicturePane();
    createFourGridAndMessages();
    showScreenPlaces();
    connectControls();
    connectSearchControls();
    new DetailFrmRowCommands(*this, m_data);
    new DetailFrmSheetCommands(*this, m_data);
    auto *patternCommands = new DetailFrmPatternFileCommands(*this, m_data);
    m_fourGridMenus = new FourGridMenus(*this, m_data, *patternCommands);
    new DetailFrmFourGridBar(*this, *patternCommands);
    new DetailFrmOutsidePrograms(
        *this, m_data,
        {m_context.workFolder, {m_context.lastDownloaded, m_context.downloadedSinceStart}, {}});
    ApplyStartFunction();
    hookDropTargets();
    if (!m_context.filesDropped) {
        auto *drops = new DetailFrmDrops(*this, m_data, m_context.uploadFile, [](const QStringList &files) {
            Neighbours().deleteSourcesAfterUpload(files);
        });
        m_context.filesDropped = [drops](const QString &target, const QStringList &paths) {
            drops->FilesDropped(target, paths);
        };
    }
    m_settings = DetailFrmSettings::Read(m_data.options().programFolder);
    applySettings();
    LoadFileTypes();
    m_controls->PgCtrl_QryType->setCurrentIndex(0);
    m_controls->cxPageControl2->setCurrentIndex(0);
    m_skipDefault = false;
    m_function = 3;
    if (m_data.LoginMode == 1)
        SwitchFunction(u"_lbbtn_CAD"_s);
    else if (m_data.LoginMode == 2)
        SwitchFunction(u"_lbbtn_Template"_s);
    LoadCategoryTree();
    resize(1280, 800);
}

TDetailFrm::~TDetailFrm()
{
    Neighbours().locateFile = [](const QString &, const QString &) {};
    Neighbours().browserPatternSwitch = [] { return 0; };
    Neighbours().pressBrowserSwitch = [] {};
}

void TDetailFrm::InitMessageTexts()
{
    Ary_Txt = DetailFrmTexts::builtIn();
    const FormLanguage language = m_data.formLanguage();
    language.SetLanguagestr(Ary_Txt, DetailFrmTexts::Count, objectName());
    language.CreateFormEvent(this);
    m_exportOnly = language.exportMode();
}

void TDetailFrm::connectControls()
{
    DetailFrmControls &c = *m_controls;
    for (QToolButton *button : {c._lbbtn_Blog, c._lbbtn_CAD, c._lbbtn_Template, c._lbbtn_FourGrids})
        connect(button, &QToolButton::clicked, this, [this, button] {
            const std::shared_ptr<void> waiting = Neighbours().waitLoading();
            SwitchFunction(button->objectName());
        });
    connect(c.dxNavBar1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { dxNavBar1LinkClick(m_controls->dxNavBar1->row(item)); });
    connect(c.cxCheckListBox2, &QListWidget::itemChanged, this, [this] {
        m_refilter = true;
        if (m_lastLink >= 0)
            dxNavBar1LinkClick(m_lastLink);
    });
    connect(c.cxComboBox4, &QComboBox::activated, this, [this](int index) { loadPage(index + 1); });
    c.cxLabel14->installEventFilter(this);
    c.cxLabel24->installEventFilter(this);
    connect(c.btn_Switch, &QToolButton::clicked, this, &TDetailFrm::btn_SwitchClick);
    connect(c.tlBtn_Transfer, &QToolButton::clicked, this,
            [this] { RunUserOperation([this] { tlBtn_TransferClick(); }); });
    connect(c.tlBtn_ViewCard, &QToolButton::clicked, this, [this] { viewButtonClicked(true); });
    connect(c.tlBtn_ViewRcrd, &QToolButton::clicked, this, [this] { viewButtonClicked(false); });
    connect(c.Popup_PicViewStyle, &QMenu::triggered, this,
            [this](QAction *item) { RunUserOperation([this, item] { N_ViewStylePicClick(item); }); });
    connect(c.Popup_PicViewStyle, &QMenu::aboutToShow, this, &TDetailFrm::Popup_PicViewStylePopup);
    connect(c.cxCheckBox9, &QCheckBox::clicked, this, [this] { ApplyResultGrouping(m_lastLink); });
    connect(c.dxBarSubItem1Menu, &QMenu::aboutToShow, this, &TDetailFrm::ApplyFunctionSettingsMenu);
    connect(c.BarPop_State, &QMenu::aboutToShow, this, &TDetailFrm::ApplyStateMenu);
    connect(c.Popup_Main, &QMenu::aboutToShow, this, &TDetailFrm::ApplyFileMenu);
    connect(c.Popup_Template, &QMenu::aboutToShow, this, &TDetailFrm::ApplySheetMenu);
    connect(c.Pop_Type, &QMenu::aboutToShow, this, &TDetailFrm::ApplyCategoryMenu);
    connect(c.btn_State, &QToolButton::clicked, this, [this] {
        m_controls->BarPop_State->popup(
            m_controls->btn_State->mapToGlobal(QPoint(0, m_controls->btn_State->height())));
    });
    if (auto *chooser = c.dxBarSubItem1Menu->findChild<QAction *>(u"dxBarBtn_SeColVis"_s))
        connect(chooser, &QAction::triggered, this, &TDetailFrm::ShowColumnChooser);
    connect(c.cxButton8, &QPushButton::clicked, this, &TDetailFrm::ApplyColumnChooser);
    // The category editors open with their command's hint as caption.
    const QList<std::pair<QAction *, int>> categoryEditors{
        {c.dxBarSubItem1Menu->findChild<QAction *>(u"dxBarBtn_SetStyle"_s), 29},
        {c.dxBarSubItem1Menu->findChild<QAction *>(u"dxBarBtn_SetFileSort"_s), 26},
        {c.Pop_Type->findChild<QAction *>(u"N59"_s), 29}};
    for (const auto &[editor, rootText] : categoryEditors)
        connect(editor, &QAction::triggered, this, [editor = editor, rootText = rootText] {
            RunUserOperation(
                [&] { Neighbours().editCategoryTree(editor->toolTip(), SysMgr().Text(rootText)); });
        });
    // The basic lists open for upkeep.
    const QList<std::pair<QString, std::function<void(QAction *)>>> basicLists{
        {u"dxBarBtn_SetBasicUnit"_s, [](QAction *) { Neighbours().keepBasicUnits(); }},
        {u"dxBarBtn_SetMat"_s, [](QAction *) { Neighbours().keepMaterials(); }},
        {u"dxBarBtn_SetMsgCenter"_s, [](QAction *) { Neighbours().showNoticeSettings(); }},
        {u"dxBarBtn_SetCustInfo"_s, [](QAction *command) { Neighbours().keepCustomers(command->toolTip()); }},
        {u"dxBarBtn_SetColorSize"_s, [](QAction *) { Neighbours().keepColoursAndSizes(); }},
        {u"dxBarBtn_SetSizeTemplate"_s, [](QAction *) { Neighbours().keepSizeTemplates(); }}};
    for (const auto &[name, open] : basicLists) {
        QAction *command = c.dxBarSubItem1Menu->findChild<QAction *>(name);
        connect(command, &QAction::triggered, this,
                [command, open = open] { RunUserOperation([&] { open(command); }); });
    }
    connect(c.dxDBTreeView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { categorySelected(item); });
    connect(c.dxDBTreeView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        m_controls->Pop_Type->popup(m_controls->dxDBTreeView1->mapToGlobal(at));
    });
    connect(c.Pop_Type->findChild<QAction *>(u"N52"_s), &QAction::triggered, this, [this] {
        const QSignalBlocker detached(m_controls->dxDBTreeView1);
        m_controls->dxDBTreeView1->collapseAll();
        if (QTreeWidgetItem *item = m_controls->dxDBTreeView1->currentItem())
            categorySelected(item);
    });
    connect(c.Pop_Type->findChild<QAction *>(u"N55"_s), &QAction::triggered, c.dxDBTreeView1,
            &QTreeWidget::expandAll);
    connect(c.dxNavBar2, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { showPastMessages(item->data(LinkTagRole).toInt()); });
    for (BrowseListPane *pane : {c.cxGrid1, c.cxGrid3}) {
        for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(pane->tableView()),
                                        static_cast<QAbstractItemView *>(pane->cardView())}) {
            view->setContextMenuPolicy(Qt::CustomContextMenu);
            QMenu *menu = pane == c.cxGrid1 ? c.Popup_Main : c.Popup_Template;
            connect(view, &QWidget::customContextMenuRequested, this,
                    [menu, view](const QPoint &at) { menu->popup(view->viewport()->mapToGlobal(at)); });
        }
    }
}

void TDetailFrm::hookDropTargets()
{
    for (QWidget *target :
         {static_cast<QWidget *>(m_controls->cxGrid1), static_cast<QWidget *>(m_controls->cxGrid3),
          static_cast<QWidget *>(m_fourGrid->cxGrid_CAD), static_cast<QWidget *>(m_fourGrid->ImageEnDBView3),
          static_cast<QWidget *>(m_fourGrid->LayoutControl_Template)}) {
        QList<QWidget *> surfaces;
        for (QAbstractScrollArea *view : target->findChildren<QAbstractScrollArea *>()) {
            view->setAcceptDrops(true);
            surfaces << view->viewport();
        }
        if (surfaces.isEmpty())
            surfaces << target;
        for (QWidget *surface : surfaces) {
            surface->setAcceptDrops(true);
            surface->setProperty("dropTarget", target->objectName());
            surface->installEventFilter(this);
        }
    }
}

void TDetailFrm::applySettings()
{
    DetailFrmControls &c = *m_controls;
    c.cxGrid1->setCardMask(m_settings.fileCardMask);
    c.cxGrid3->setCardMask(m_settings.sheetCardMask);
    {
        const QSignalBlocker silent(c.cxCheckBox9);
        c.cxCheckBox9->setChecked(m_settings.groupResults);
    }
    c.tlBtn_ViewRcrd->setChecked(m_settings.viewAsTable);
    c.tlBtn_ViewCard->setChecked(!m_settings.viewAsTable);
    c.cxGrid1->setCardView(!m_settings.viewAsTable);
    c.cxGrid3->setCardView(!m_settings.viewAsTable);
    for (QAction *item : c.Popup_PicViewStyle->actions())
        item->setChecked(item->property("Tag").toInt() == m_settings.cardPictureTag);
    c.Popup_PicViewStyle->setProperty("Tag", m_settings.cardPictureTag);
    showCheckedCardPicture();
    c.cxLabel14->setText(QString::number(m_settings.picturesPerPage));
    m_stylePictures->setOpenState(m_settings.stylePictureOpen);
}

void TDetailFrm::setViewCards(bool cards)
{
    m_controls->tlBtn_ViewCard->setChecked(cards);
    m_controls->tlBtn_ViewRcrd->setChecked(!cards);
    m_controls->cxGrid1->setCardView(cards);
    m_controls->cxGrid3->setCardView(cards);
}

void TDetailFrm::viewButtonClicked(bool cards)
{
    setViewCards(cards);
    if (m_function != 2)
        return;
    if (cards)
        applyStylePictureChoice();
    else
        m_stylePictures->show();
}

void TDetailFrm::reportFailure(const QString &providerText)
{
    SysMgr().ReportDatabaseError(providerText);
}

void TDetailFrm::setOwnDataBox(bool visible, bool ticked)
{
    const QSignalBlocker silent(m_controls->cb_ShowOwnData);
    m_controls->cb_ShowOwnData->setVisible(visible);
    m_controls->cb_ShowOwnData->setChecked(ticked);
}

void TDetailFrm::showTab(int index)
{
    m_controls->cxPageControl2->setCurrentIndex(index);
}

void TDetailFrm::setPageCount(int pageCount, int selected)
{
    m_controls->pageList->setPageCount(pageCount);
    m_controls->cxComboBox4->setCurrentIndex(selected);
}

void TDetailFrm::setViewMode(int mode)
{
    setViewCards(mode == 0);
}

void TDetailFrm::setQueryTypePage(int page)
{
    m_controls->PgCtrl_QryType->setCurrentIndex(page);
}

void TDetailFrm::setRadioGroup(bool visible, bool enabled, int index)
{
    m_controls->cxRadioGroup1->setVisible(visible);
    m_controls->cxRadioGroup1->setEnabled(enabled);
    if (index >= 0 && index < m_controls->radioItems.size())
        m_controls->radioItems.at(index)->setChecked(true);
}

void TDetailFrm::setNavigationCaption(const QString &name, const QString &caption)
{
    if (QListWidgetItem *item = linkItem(name))
        item->setText(caption.isEmpty() ? plainCaption(item) : caption);
}

void TDetailFrm::selectLink(int index)
{
    QListWidget *links = m_controls->dxNavBar1;
    const QSignalBlocker silent(links);
    links->setCurrentRow(index);
    m_lastLink = index;
}

bool TDetailFrm::event(QEvent *event)
{
    switch (ClientMessageOf(event)) {
    case WM_TASK_COUNT_SHOWN:
        ShowTaskCount();
        return true;
    case WM_BROWSER_REFRESH:
        RefreshActiveFilter();
        return true;
    case WM_MESSAGES_CHANGED:
        ShowMessageButton();
        return true;
    case WM_LOCATE_FILE:
        LocateRequestedFile();
        return true;
    default:
        return QMainWindow::event(event);
    }
}

void TDetailFrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The layout files are read and written at the first show only.
    if (m_fourGrid && !std::exchange(m_layoutApplied, true) &&
        !m_fourGrid->LayoutControl_Template->ApplyAtShow())
        return;
    ShowTaskCount();
    SendClientMessage(this, WM_MESSAGES_CHANGED);
}

void TDetailFrm::closeEvent(QCloseEvent *event)
{
    if (!m_exportOnly) {
        m_settings.groupResults = m_controls->cxCheckBox9->isChecked();
        m_settings.viewAsTable = m_controls->tlBtn_ViewRcrd->isChecked();
        m_settings.picturesPerPage = m_controls->cxLabel14->text().toInt();
        m_settings.stylePictureOpen = m_stylePictures->isOpen();
        m_settings.checkedCardPicture.reset();
        for (QAction *item : m_controls->Popup_PicViewStyle->actions())
            if (item->isChecked()) {
                m_settings.checkedCardPicture = item->property("Tag").toInt();
                break;
            }
        m_settings.WriteAtClose(m_data.options().programFolder);
        m_fourGridMenus->ClearCopySources();
    }
    m_context.setBrowserTag(0);
    QMainWindow::closeEvent(event);
}

void TDetailFrm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        m_context.setBrowserTag(isMinimized() ? 0 : 1);
    QMainWindow::changeEvent(event);
}

void TDetailFrm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F3 && m_controls->BarFindAction->isVisible()) {
        m_controls->BarFind->setFocus();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TDetailFrm::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant target = watched->property("dropTarget");
    if (target.isValid()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto *drag = static_cast<QDropEvent *>(event);
            if (isLocalFileDrop(drag->mimeData())) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            if (isLocalFileDrop(drop->mimeData())) {
                QStringList paths;
                for (const QUrl &url : drop->mimeData()->urls())
                    paths << url.toLocalFile();
                drop->acceptProposedAction();
                m_context.filesDropped(target.toString(), paths);
                return true;
            }
        }
        return false;
    }
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        QFont font = label->font();
        font.setUnderline(event->type() == QEvent::Enter);
        label->setFont(font);
    } else if (label == m_controls->cxLabel14 && event->type() == QEvent::MouseButtonRelease) {
        AskPageSize();
        return true;
    } else if (label == m_controls->cxLabel24 && event->type() == QEvent::MouseButtonRelease) {
        const bool more = label->text() == Ary_Txt.value(64);
        label->setText(Ary_Txt.value(more ? 65 : 64));
        m_controls->cxGroupBox6->setFixedHeight(more ? 53 : 27);
        if (m_fourGrid)
            m_fourGrid->showQueryBar(more);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
