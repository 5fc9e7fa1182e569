#include "TDetailFrm.h"

#include "BrowseGrid.h"
#include "BrowseListPane.h"
#include "BrowsePager.h"
#include "BrowseTableModel.h"
#include "BrowserFilters.h"
#include "BrowserQueries.h"
#include "CardColumnMask.h"
#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "CommandStates.h"
#include "DetailFrmControls.h"
#include "DetailFrmTexts.h"
#include "DrawingPrograms.h"
#include "FilePathExtRows.h"
#include "FileRecordQueries.h"
#include "FileTypeTable.h"
#include "InputTextBox.h"
#include "NeighbourWindows.h"
#include "OperationMessages.h"
#include "PeerNotifier.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/CodePage.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int CategoryKeyRole = Qt::UserRole;
constexpr int LinkNameRole = Qt::UserRole;
constexpr int LinkTagRole = Qt::UserRole + 1;
constexpr int NoticeLink = 9;
constexpr int SelfPickLink = 8;
constexpr int TodayLink = 4;
constexpr int StyleRootText = 29;

QString plainCaption(const QListWidgetItem *item)
{
    return item->toolTip();
}

void applyStates(QObject *owner, const CommandStates::States &states)
{
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        auto *action = owner->findChild<QAction *>(it.key());
        if (!action)
            continue;
        if (it->visible)
            action->setVisible(*it->visible);
        if (it->enabled)
            action->setEnabled(*it->enabled);
        if (it->caption) {
            action->setText(*it->caption);
            action->setToolTip(*it->caption);
        }
    }
}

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

    connectControls();
    ApplyStartFunction();
    hookDropTargets();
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

TDetailFrm::~TDetailFrm() = default;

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
        connect(button, &QToolButton::clicked, this,
                [this, button] { SwitchFunction(button->objectName()); });
    connect(c.dxNavBar1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { dxNavBar1LinkClick(m_controls->dxNavBar1->row(item)); });
    connect(c.cxCheckListBox2, &QListWidget::itemChanged, this, [this] {
        m_refilter = true;
        if (m_lastLink >= 0)
            dxNavBar1LinkClick(m_lastLink);
    });
    connect(c.cxComboBox4, &QComboBox::activated, this, [this](int index) { loadPage(index + 1); });
    for (QToolButton *arrow : c.pageImages)
        connect(arrow, &QToolButton::clicked, this, [this, arrow] {
            QComboBox *pages = m_controls->cxComboBox4;
            if (pages->count() == 0)
                return;
            const int step[] = {-pages->count(), -1, 1, pages->count()};
            const int index =
                qBound(0, pages->currentIndex() + step[arrow->property("Tag").toInt()], pages->count() - 1);
            pages->setCurrentIndex(index);
            loadPage(index + 1);
        });
    c.cxLabel14->installEventFilter(this);
    c.cxLabel24->installEventFilter(this);
    connect(c.tlBtn_ViewCard, &QToolButton::clicked, this, [this] { setViewCards(true); });
    connect(c.tlBtn_ViewRcrd, &QToolButton::clicked, this, [this] { setViewCards(false); });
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
        connect(pane, &BrowseListPane::rowDoubleClicked, this, &TDetailFrm::OpenCurrentRow);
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
         {static_cast<QWidget *>(m_controls->cxGrid1), static_cast<QWidget *>(m_controls->cxGrid3)}) {
        for (QAbstractItemView *view : target->findChildren<QAbstractItemView *>()) {
            view->setAcceptDrops(true);
            view->viewport()->setAcceptDrops(true);
            view->viewport()->setProperty("dropTarget", target->objectName());
            view->viewport()->installEventFilter(this);
        }
    }
}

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
    c.cxLabel14->setText(QString::number(m_settings.picturesPerPage));
}

void TDetailFrm::LoadFileTypes()
{
    DetailFrmControls &c = *m_controls;
    c.BarPop_New_CAD->clear();
    c.cxCheckListBox2->clear();
    FileTypeTable types;
    types.Build(m_data.ADOConnection1(), SysMgr(), m_data.options().programFolder, m_data.cUser);
    for (qsizetype i = 1; i < types.FileExts.size(); ++i) {
        const QString caption = types.FileTypeCaptions.value(i);
        auto *item = new QListWidgetItem(caption, c.cxCheckListBox2);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        const int icon = types.FileIconIndexes.value(i, -1);
        if (icon >= 0 && icon < types.ImgLst_Icon.size())
            item->setIcon(types.ImgLst_Icon.at(icon));
        QAction *button = c.BarPop_New_CAD->addAction(item->icon(), caption);
        button->setToolTip(types.FileExts.at(i));
    }
}

QStringList TDetailFrm::CheckedExtensions() const
{
    QStringList extensions;
    for (int row = 0; row < m_controls->cxCheckListBox2->count(); ++row) {
        const QListWidgetItem *item = m_controls->cxCheckListBox2->item(row);
        if (item->checkState() == Qt::Checked) {
            const QString extension = BrowserFilters::extensionOfItem(item->text());
            if (!extension.isEmpty())
                extensions << extension;
        }
    }
    return extensions;
}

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

ClientDataSet *TDetailFrm::dataSetOfFunction() const
{
    if (m_function == 1)
        return m_files.get();
    if (m_function == 2)
        return m_sheets.get();
    return nullptr;
}

int TDetailFrm::pageSizeOfFunction() const
{
    if (m_function < 1 || m_function > 3)
        return 0;
    return m_variables.pageSize(kindOfFunction());
}

void TDetailFrm::SaveViewState()
{
    if (m_function < 1 || m_function > 3)
        return;
    DetailFrmControls &c = *m_controls;
    TPreviousFunctionState state;
    state.pageCount = c.cxComboBox4->count();
    state.pageIndex = c.cxComboBox4->currentIndex();
    state.ownDataTicked = c.cb_ShowOwnData->isChecked();
    state.ownDataVisible = !c.cb_ShowOwnData->isHidden();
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
        if (!item->data(LinkNameRole).toString().isEmpty() && item->text() != plainCaption(item))
            captions << item->data(LinkNameRole).toString() + u'=' + item->text();
    }
    state.navigationCaptions = captions.join(u';');
    m_variables.SaveBrowseState(kindOfFunction(), state);
}

void TDetailFrm::SwitchFunction(const QString &buttonName)
{
    const int function = int(DetailFrmControls::functionButtons().indexOf(buttonName));
    if (function < 0)
        return;
    DetailFrmControls &c = *m_controls;
    SaveViewState();
    for (QToolButton *button : c.bar->findChildren<QToolButton *>()) {
        if (!button->objectName().contains(u"lbbtn_"_s))
            continue;
        const bool down = button->objectName() == buttonName;
        button->setChecked(down);
        if (down)
            setWindowTitle(m_titlePrefix + u" - "_s + button->text());
    }
    c.btn_State->hide();
    c.cb_ShowOwnData->hide();
    for (QToolButton *button :
         {c.btn_New, c.btn_Edit, c.btn_Del, c.btn_Issue, c.btn_Audit, c.btn_Print, c.btn_Refresh})
        button->setEnabled(function != 0);
    c.cxGroupBox6->setFixedHeight(27);
    c.cxComboBox4->clear();
    c.cxLabel24->hide();
    c.btn_Sort->setEnabled(function == 1 || function == 2);
    c.btn_New->setMenu(nullptr);
    m_function = function;
    const BrowseVariables::Kind kind = kindOfFunction();
    switch (function) {
    case 1:
    case 2: {
        c.btn_State->setVisible(function == 1);
        c.dateTrees->setCurrentWidget(function == 1 ? c.TreeView_Plate : c.TreeView_Template);
        c.cxLabel14->setText(QString::number(m_variables.pageSize(kind)));
        c.cxPageControl1->setCurrentWidget(c.cxTabSheet3);
        c.cxPageControl2->setCurrentIndex(function - 1);
        c.cxGroupBox6->setVisible(true);
        ClientDataSet &list = function == 1 ? *m_files : *m_sheets;
        if (m_visited[function]) {
            RestoreBrowseState(m_variables, kind);
            (function == 1 ? c.cxGrid1 : c.cxGrid3)->activeView()->setFocus();
            ShowAuditButtonState(list.recNo() >= 0 && !list.field(u"cAuditMan"_s).toText().isEmpty());
        } else {
            FillDateTree(function == 1 ? c.TreeView_Plate : c.TreeView_Template);
            m_visited[function] = true;
            OpenDefaultFilter();
        }
        c.dxBarSubItem2Action->setVisible(function == 1);
        c.BarFindAction->setVisible(true);
        if (function == 1) {
            c.btn_New->setMenu(c.BarPop_New_CAD);
            c.btn_New->setPopupMode(QToolButton::InstantPopup);
            c.btn_New->setEnabled(true);
        } else {
            c.btn_New->setEnabled((m_data.UserRights & CommandStates::NewSheet) != 0);
        }
        break;
    }
    case 3:
        c.cxLabel14->setText(QString::number(m_variables.pageSize(kind)));
        c.cxLabel24->show();
        c.cxPageControl1->setCurrentWidget(c.cxTabSheet8);
        m_visited[3] = true;
        c.dxBarSubItem1Action->setVisible(true);
        c.dxBarSubItem2Action->setVisible(false);
        c.BarFindAction->setVisible(false);
        c.btn_Locate->setPlaceholderText(SysMgr().Text(93));
        c.btn_Locate->setToolTip(SysMgr().Text(93));
        break;
    default:
        c.cxPageControl1->setCurrentWidget(c.cxTabSheet2);
        c.dxBarSubItem2Action->setVisible(false);
        c.BarFindAction->setVisible(false);
        c.cxGroupBox6->setVisible(false);
        {
            const SqlFragment unread = BrowserFilters::unreadMessages(
                m_data.LoginMode == 2 ? u"Template"_s : u"Plate"_s, m_data.cUserCode);
            if (!m_messages->open(unread.sql, unread.parameters))
                reportFailure(m_messages->errorText());
        }
        break;
    }
    c.btn_Issue->setEnabled(function == 1 || function == 2);
    c.btn_Audit->setEnabled(function == 1 || function == 2);
}

void TDetailFrm::OpenDefaultFilter()
{
    if (m_skipDefault) {
        m_skipDefault = false;
        return;
    }
    m_controls->PgCtrl_QryType->setCurrentIndex(0);
    m_refilter = true;
    if (!m_controls->dxNavBar1->currentItem())
        m_controls->dxNavBar1->setCurrentRow(TodayLink);
    dxNavBar1LinkClick(TodayLink);
}

bool TDetailFrm::seesAllSheets()
{
    if (m_data.UserRights & (0x200 | 0x4000 | 0x8000))
        return true;
    return FilePathExtRows(m_data.ADOConnection1(), SysMgr()).ReadSystemFlag(u"b12"_s, true);
}

void TDetailFrm::dxNavBar1LinkClick(int link)
{
    DetailFrmControls &c = *m_controls;
    const bool ownDataLink = link == 4 || link == 5 || link == 6 || link == 11;
    c.cb_ShowOwnData->setVisible(ownDataLink && (m_function == 1 || m_function == 2));
    c.tlBtn_DateFilter->hide();
    const auto backToLastLink = [this] {
        if (m_lastLink >= 0)
            m_controls->dxNavBar1->setCurrentRow(m_lastLink);
    };
    if (m_function != 1 && m_function != 2)
        return;
    if (m_function == 1 && (link == NoticeLink || link == SelfPickLink)) {
        if (link == NoticeLink && m_context.openTaskCount() < 1)
            SysMgr().WarningMSNPop(Ary_Txt.value(10));
        else
            Neighbours().openWorkItems(link == NoticeLink);
        backToLastLink();
        return;
    }
    if (!m_refilter && link == m_lastLink)
        return;
    const bool ownData = c.cb_ShowOwnData->isChecked();
    std::optional<BrowserFilters::FileFilter> files;
    std::optional<BrowserFilters::SheetFilter> sheets;
    if (m_function == 1)
        files = m_filters->fileLink(link, CheckedExtensions(), ownData);
    else
        sheets = m_filters->sheetLink(link, seesAllSheets(), ownData);
    if (!files && !sheets) {
        if (!m_filters->errorText().isEmpty())
            reportFailure(m_filters->errorText());
        backToLastLink();
        return;
    }
    m_refilter = false;
    c.cxRadioGroup1->setEnabled(true);
    c.radioItems.at(2)->setChecked(true);
    selectLink(link);
    c.cxCheckBox9->setText(Ary_Txt.value(files ? files->groupCaption : sheets->groupCaption));
    if (files) {
        m_lastFileLinkFilter = files->filter;
        c.btn_Audit->setEnabled(true);
        applyFileFilter(files->filter, files->groupColumns, link);
    } else {
        applySheetFilter(sheets->aliased, sheets->plain, sheets->groupColumns, link);
    }
}

void TDetailFrm::applyFileFilter(const SqlFragment &filter, const QString &groupColumns, int link)
{
    m_variables.FileFilterSql = filter;
    m_variables.FileColumnList = PagedFileQuery::BaseFileColumns + PagedFileQuery::withoutAlias(groupColumns);
    FillPageList(BrowseVariables::Kind::Files);
    if (link >= 0)
        ShowNavItemCount(u"TBX_File"_s, filter, link);
    if (!m_pager->BuildPagedSelect(BrowseVariables::Kind::Files, *m_files, 1))
        reportFailure(m_files->errorText());
    m_files->clearFilter();
    ApplyResultGrouping(link);
    m_controls->cxGrid1->activeView()->setFocus();
}

void TDetailFrm::applySheetFilter(const SqlFragment &aliased, const SqlFragment &plain,
                                  const QString &groupColumns, int link)
{
    m_variables.SheetFilterSqlAliased = aliased;
    m_variables.SheetFilterSql = plain;
    m_variables.SheetColumnList = u" a.* "_s + groupColumns + u", "_s + PagedFileQuery::BaseSheetJoinColumns;
    FillPageList(BrowseVariables::Kind::Sheets);
    if (link >= 0)
        ShowNavItemCount(u"JqTemplete"_s, plain, link);
    if (!m_pager->BuildPagedSelect(BrowseVariables::Kind::Sheets, *m_sheets, 1))
        reportFailure(m_sheets->errorText());
    m_sheets->clearFilter();
    ApplyResultGrouping(link);
    m_controls->cxGrid3->activeView()->setFocus();
}

int TDetailFrm::FillPageList(BrowseVariables::Kind kind)
{
    QComboBox *pages = m_controls->cxComboBox4;
    pages->clear();
    const SqlFragment condition = m_variables.list(kind).filter;
    const QVariant rows = m_data.ADOConnection1().scalar(
        u"SELECT COUNT(*) FROM "_s + PagedFileQuery::table(kind) + u" WHERE 1=1 "_s + condition.sql,
        condition.parameters);
    if (!rows.isValid()) {
        reportFailure(m_data.ADOConnection1().errorText());
        return 0;
    }
    const int count = rows.toInt();
    const int pageCount =
        m_pager->LoadPageCount(kind, kind == BrowseVariables::Kind::Sheets ? *m_sheets : *m_files);
    if (count > 0 && pageCount > 0) {
        pages->addItems(BrowseGrid::pageItems(pageCount));
        pages->setCurrentIndex(0);
    }
    return count;
}

void TDetailFrm::ShowNavItemCount(const QString &table, const SqlFragment &condition, int link)
{
    const QVariant rows = m_data.ADOConnection1().scalar(
        u"SELECT COUNT(*) FROM "_s + table + u" WHERE 1=1 "_s + condition.sql, condition.parameters);
    QListWidget *links = m_controls->dxNavBar1;
    for (int row = 0; row < links->count(); ++row) {
        QListWidgetItem *item = links->item(row);
        if (item->data(LinkNameRole).toString() != u"dxNavBar1Item7"_s)
            item->setText(plainCaption(item));
    }
    if (rows.toInt() > 0 && link >= 0 && link < links->count())
        links->item(link)->setText(plainCaption(links->item(link)) + u'(' + QString::number(rows.toInt()) +
                                   u')');
}

void TDetailFrm::ApplyResultGrouping(int link)
{
    BrowseListPane *pane = m_function == 2 ? m_controls->cxGrid3 : m_controls->cxGrid1;
    const bool byEvent = link >= 4 && link <= 6;
    const bool group = m_controls->cxCheckBox9->isChecked() && !pane->dataSet().isEmpty();
    pane->groupBy(group ? (byEvent ? u"cGroup2"_s : u"cGroup1"_s) : QString());
}

void TDetailFrm::loadPage(int page)
{
    ClientDataSet *list = dataSetOfFunction();
    if (!list)
        return;
    if (!m_pager->BuildPagedSelect(kindOfFunction(), *list, page))
        reportFailure(list->errorText());
    ApplyResultGrouping(m_lastLink);
}

void TDetailFrm::fileRowChanged(ClientDataSet &dataSet)
{
    if (dataSet.recNo() >= 0)
        ShowAuditButtonState(!dataSet.field(u"cAuditMan"_s).toText().isEmpty());
}

void TDetailFrm::sheetRowChanged(ClientDataSet &dataSet)
{
    if (dataSet.recNo() >= 0)
        ShowAuditButtonState(!dataSet.field(u"cAuditMan"_s).toText().isEmpty());
}

void TDetailFrm::ShowAuditButtonState(bool locked)
{
    const CommandStates::AuditButton state = CommandStates::auditButton(locked);
    m_controls->btn_Audit->setText(SysMgr().Text(state.catalogueText));
    m_controls->btn_Audit->setToolTip(SysMgr().Text(state.catalogueText));
    m_controls->btn_Audit->setProperty("LargeImage", state.image);
}

void TDetailFrm::LocateFileRow(ClientDataSet &dataSet, const QString &key)
{
    if (dataSet.recNo() < 0 || key.isEmpty())
        return;
    {
        const QSignalBlocker detached(&dataSet);
        const int before = dataSet.recNo();
        if (!dataSet.locate({u"MID"_s}, {key}, ClientDataSet::PartialKey))
            dataSet.moveTo(before);
    }
    emit dataSet.currentChanged(dataSet.recNo());
}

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
    const CommandStates::TaskCount state =
        CommandStates::taskCount(plainCaption(notice), m_context.openTaskCount());
    notice->setText(state.caption);
    QFont font = notice->font();
    font.setBold(state.highlighted);
    notice->setFont(font);
    notice->setForeground(state.highlighted ? QBrush(Qt::red) : QBrush());
    m_controls->_lbbtn_CAD->setProperty("LargeImage", state.patternImage);
}

void TDetailFrm::ShowMessageButton()
{
    if (!m_operationMessages)
        return;
    const int image = CommandStates::messageImage(qMax(0, m_operationMessages->CountTodayMessages()));
    m_controls->_lbbtn_Blog->setProperty("LargeImage", image);
    QFont font = m_controls->_lbbtn_Blog->font();
    font.setBold(image != CommandStates::messageImage(0));
    m_controls->_lbbtn_Blog->setFont(font);
}

void TDetailFrm::LoadCategoryTree()
{
    QTreeWidget *tree = m_controls->dxDBTreeView1;
    const QSignalBlocker detached(tree);
    tree->clear();
    ClientDataSet rows;
    rows.setConnection(&m_data.ADOConnection1());
    if (!rows.open(BrowserFilters::categoryTreeStatement(),
                   QVariantMap{{u"rootName"_s, SysMgr().Text(StyleRootText)}})) {
        reportFailure(rows.errorText());
        return;
    }
    QHash<QString, QTreeWidgetItem *> byKey;
    QList<std::pair<QString, QTreeWidgetItem *>> pending;
    const int name = rows.fieldIndex(u"cTypeName"_s);
    const int key = rows.fieldIndex(u"MID"_s);
    const int parentKey = rows.fieldIndex(u"PreMID"_s);
    for (int row = 0; row < rows.recordCount(); ++row) {
        auto *item = new QTreeWidgetItem(QStringList{rows.value(row, name).toString()});
        item->setData(0, CategoryKeyRole, rows.value(row, key).toString());
        byKey.insert(rows.value(row, key).toString(), item);
        pending << std::pair{rows.value(row, parentKey).toString(), item};
    }
    for (const auto &[parentKey, item] : pending) {
        if (QTreeWidgetItem *parent = byKey.value(parentKey); parent && parent != item)
            parent->addChild(item);
        else
            tree->addTopLevelItem(item);
    }
}

void TDetailFrm::categorySelected(QTreeWidgetItem *item)
{
    if (!item)
        return;
    QString styleClass;
    QString series;
    if (!item->parent()) {
        styleClass = item->text(0);
    } else if (!item->parent()->parent()) {
        styleClass = item->parent()->text(0);
        series = item->text(0);
    } else {
        return;
    }
    if (m_function == 1) {
        const auto filter = m_filters->fileCategory(m_lastFileLinkFilter, styleClass, series);
        if (filter)
            applyFileFilter(filter->filter, filter->groupColumns, -1);
    } else if (m_function == 2) {
        const auto filter = m_filters->sheetCategory(seesAllSheets(), styleClass, series);
        if (filter)
            applySheetFilter(filter->aliased, filter->plain, filter->groupColumns, -1);
    }
}

void TDetailFrm::FillDateTree(QTreeWidget *tree)
{
    tree->clear();
    const int kind = tree == m_controls->TreeView_Template ? 2 : 1;
    QStringList years;
    ListFileDates(years, kind, QString());
    for (const QString &year : years) {
        auto *yearItem = new QTreeWidgetItem(tree, QStringList{year});
        QStringList months;
        ListFileDates(months, kind, year);
        for (const QString &month : months)
            new QTreeWidgetItem(yearItem, QStringList{month.mid(month.indexOf(u'-') + 1)});
    }
}

void TDetailFrm::showPastMessages(int tag)
{
    const QDate today = QDate::fromString(m_queries->GetServerDateMarks().today, u"yyyy-MM-dd"_s);
    const SqlFragment messages =
        BrowserFilters::pastMessages(tag, m_data.LoginMode == 2 ? u"Template"_s : u"Plate"_s,
                                     m_data.cUserCode, today.isValid() ? today : QDate::currentDate());
    if (!m_pastMessages->open(messages.sql, messages.parameters))
        reportFailure(m_pastMessages->errorText());
    QLabel *caption = m_controls->pastMessagesCaption;
    const QListWidgetItem *item = m_controls->dxNavBar2->item(tag);
    caption->setText(tag == 0 || !item ? caption->toolTip() : caption->toolTip() + u" - "_s + item->text());
}

void TDetailFrm::RefreshActiveFilter()
{
    if (m_function != 1 && m_function != 2)
        return;
    switch (m_controls->PgCtrl_QryType->currentIndex()) {
    case 0:
        m_refilter = true;
        if (!m_controls->dxNavBar1->currentItem() || m_lastLink < 0)
            m_controls->dxNavBar1->setCurrentRow(TodayLink);
        dxNavBar1LinkClick(m_controls->dxNavBar1->currentRow());
        break;
    case 2: {
        const QString key =
            m_controls->dxDBTreeView1->currentItem()
                ? m_controls->dxDBTreeView1->currentItem()->data(0, CategoryKeyRole).toString()
                : QString();
        LoadCategoryTree();
        QTreeWidgetItem *select = m_controls->dxDBTreeView1->topLevelItem(0);
        for (QTreeWidgetItemIterator it(m_controls->dxDBTreeView1); *it; ++it)
            if ((*it)->data(0, CategoryKeyRole).toString() == key)
                select = *it;
        if (select) {
            m_controls->dxDBTreeView1->setCurrentItem(select);
            categorySelected(select);
        }
        break;
    }
    default:
        break;
    }
}

void TDetailFrm::setCardMaskOf(int function, int mask)
{
    (function == 1 ? m_controls->cxGrid1 : m_controls->cxGrid3)->setCardMask(mask);
    (function == 1 ? m_settings.fileCardMask : m_settings.sheetCardMask) = mask;
}

void TDetailFrm::ShowColumnChooser()
{
    if (m_function != 1 && m_function != 2)
        return;
    QListWidget *list = m_controls->cxCheckListBox3;
    list->clear();
    list->setProperty("Tag", m_function);
    const int mask = m_function == 1 ? m_settings.fileCardMask : m_settings.sheetCardMask;
    for (const CardColumnMask::Row &row :
         m_function == 1 ? CardColumnMask::fileRows() : CardColumnMask::sheetRows()) {
        auto *item = new QListWidgetItem(row.caption, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(CardColumnMask::isVisible(mask, row.number) ? Qt::Checked : Qt::Unchecked);
    }
    m_controls->dxDockPanel3->show();
    m_controls->dxDockPanel3->raise();
}

void TDetailFrm::ApplyColumnChooser()
{
    QListWidget *list = m_controls->cxCheckListBox3;
    const int function = list->property("Tag").toInt();
    if (function == 1 || function == 2) {
        QList<bool> checked;
        for (int row = 0; row < list->count(); ++row)
            checked << (list->item(row)->checkState() == Qt::Checked);
        const int mask = CardColumnMask::maskOf(
            function == 1 ? CardColumnMask::fileRows() : CardColumnMask::sheetRows(), checked);
        if (mask != (function == 1 ? m_settings.fileCardMask : m_settings.sheetCardMask))
            setCardMaskOf(function, mask);
    }
    m_controls->dxDockPanel3->hide();
}

void TDetailFrm::ApplyFunctionSettingsMenu()
{
    applyStates(m_controls->dxBarSubItem1Menu,
                CommandStates::functionSettingsMenu(m_function, m_data.UserRights));
}

void TDetailFrm::ApplyStateMenu()
{
    applyStates(m_controls->BarPop_State, CommandStates::stateMenu(m_function, m_data.UserRights));
}

void TDetailFrm::ApplyFileMenu()
{
    std::optional<CommandStates::FileRow> row;
    if (m_files->recNo() >= 0)
        row = CommandStates::FileRow{m_files->field(u"cSynchState"_s).toText(),
                                     m_files->field(u"cFileExt"_s).toText()};
    const bool lights = FilePathExtRows(m_data.ADOConnection1(), SysMgr()).ReadSystemFlag(u"b13"_s, true);
    applyStates(m_controls->Popup_Main, CommandStates::fileMenu(row, lights));
}

void TDetailFrm::ApplySheetMenu()
{
    std::optional<CommandStates::SheetRow> row;
    if (m_sheets->recNo() >= 0)
        row = CommandStates::SheetRow{m_sheets->field(u"cSynchState"_s).toText(),
                                      m_sheets->field(u"cPTAuditMan"_s).toText(),
                                      m_sheets->field(u"cTempleteMan"_s).toText()};
    CommandStates::SheetMenuContext context;
    context.rights = m_data.UserRights;
    context.syncLights = FilePathExtRows(m_data.ADOConnection1(), SysMgr()).ReadSystemFlag(u"b13"_s, true);
    context.patternButtonEnabled = m_controls->_lbbtn_CAD->isEnabled();
    context.typePageActive = m_controls->PgCtrl_QryType->currentIndex() == 0;
    context.scheduleNotice = Ary_Txt.value(159);
    context.cancelNotice = Ary_Txt.value(160);
    applyStates(m_controls->Popup_Template, CommandStates::sheetMenu(row, context));
}

void TDetailFrm::ApplyCategoryMenu()
{
    applyStates(m_controls->Pop_Type, CommandStates::categoryMenu(m_governor));
}

void TDetailFrm::AskPageSize()
{
    QString answer = QString::number(pageSizeOfFunction());
    if (InputTextBox(Ary_Txt.value(214), Ary_Txt.value(215), answer, InputFilter::Digits, this))
        ChangePageSize(answer);
}

void TDetailFrm::ChangePageSize(const QString &answer)
{
    bool ok = false;
    const int size = answer.trimmed().toInt(&ok);
    if (!ok || size < 1 || size == pageSizeOfFunction() || m_function < 1 || m_function > 3)
        return;
    m_controls->cxLabel14->setText(QString::number(size));
    m_settings.picturesPerPage = size;
    const BrowseVariables::Kind kind = kindOfFunction();
    (kind == BrowseVariables::Kind::Files    ? m_variables.PageSizeFiles
     : kind == BrowseVariables::Kind::Sheets ? m_variables.PageSizeSheets
                                             : m_variables.PageSizeFourGrid) = size;
    if (dataSetOfFunction()) {
        FillPageList(kind);
        loadPage(1);
        (m_function == 1 ? m_controls->cxGrid1 : m_controls->cxGrid3)->activeView()->setFocus();
    }
}

void TDetailFrm::setViewCards(bool cards)
{
    m_controls->tlBtn_ViewCard->setChecked(cards);
    m_controls->tlBtn_ViewRcrd->setChecked(!cards);
    m_controls->cxGrid1->setCardView(cards);
    m_controls->cxGrid3->setCardView(cards);
}

void TDetailFrm::OpenCurrentRow()
{
    if (m_function != 1 || m_files->recNo() < 0)
        return;
    const QString ext = m_files->field(u"cFileExt"_s).toText().toLower();
    if (ext != u".qod"_s && ext != u".qof"_s && ext != u".plt"_s)
        return;
    const QString fileKey = m_files->field(u"MID"_s).toText();
    const QString kind = m_files->field(u"cFileType"_s).toText();
    const QString sheetKey = m_files->field(u"LID"_s).toText();
    RunUserOperation([&] {
        LaunchOnFileRow(GetProgramForExt(ext), fileKey, kind, sheetKey, ext != QLatin1String(DrawingExt));
    });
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

void TDetailFrm::setPageItems(const QStringList &items, int selected)
{
    m_controls->cxComboBox4->clear();
    m_controls->cxComboBox4->addItems(items);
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
        return true;
    default:
        return QMainWindow::event(event);
    }
}

void TDetailFrm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    ShowTaskCount();
    SendClientMessage(this, WM_MESSAGES_CHANGED);
}

void TDetailFrm::closeEvent(QCloseEvent *event)
{
    if (!m_exportOnly) {
        m_settings.groupResults = m_controls->cxCheckBox9->isChecked();
        m_settings.viewAsTable = m_controls->tlBtn_ViewRcrd->isChecked();
        m_settings.picturesPerPage = m_controls->cxLabel14->text().toInt();
        m_settings.checkedCardPicture.reset();
        for (QAction *item : m_controls->Popup_PicViewStyle->actions())
            if (item->isChecked()) {
                m_settings.checkedCardPicture = item->property("Tag").toInt();
                break;
            }
        m_settings.WriteAtClose(m_data.options().programFolder);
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
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
