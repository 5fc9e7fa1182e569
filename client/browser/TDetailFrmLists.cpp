#include "TDetailFrm.h"

#include "BrowseGrid.h"
#include "BrowseListPane.h"
#include "BrowsePager.h"
#include "BrowserFilters.h"
#include "BrowserQueries.h"
#include "ClientDataSet.h"
#include "DateTreeChecks.h"
#include "DetailFrmControls.h"
#include "DetailFrmNavigation.h"
#include "DetailTabs.h"
#include "FilePathExtRows.h"
#include "FileRecordQueries.h"
#include "FileTypeTable.h"
#include "FourGridPage.h"
#include "NeighbourWindows.h"
#include "PageListModel.h"
#include "StyleCategoryTree.h"
#include "StylePicturePane.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <utility>

using namespace Qt::Literals::StringLiterals;
using namespace DetailFrmNavigation;

void TDetailFrm::LoadFileTypes()
{
    DetailFrmControls &c = *m_controls;
    c.BarPop_New_CAD->clear();
    c.dxBarSubItem_CADFile->clear();
    c.cxCheckListBox2->clear();
    // "以此板单新建打版文件" holds one item per pattern file type.
    QAction *sheetFiles = c.Popup_Template->findChild<QAction *>(u"N10"_s);
    QMenu *patternKinds = sheetFiles->menu();
    patternKinds->clear();
    FilePathExtRows extensionRows(m_data.ADOConnection1(), SysMgr());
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
        QAction *fourGridButton = c.dxBarSubItem_CADFile->addAction(item->icon(), caption);
        fourGridButton->setToolTip(types.FileExts.at(i));
        fourGridButton->setProperty("Tag", 9999);
        if (extensionRows.IsPatternExt(types.FileExts.at(i)))
            patternKinds->addAction(item->icon(), caption)->setToolTip(types.FileExts.at(i));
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
    // The link shown already does nothing, unless a search's result (found rows or none)
    // stands in its place.
    if (!m_refilter && link == m_lastLink && c.cxGroupBox3->isHidden() && !m_searchStands)
        return;
    m_searchStands = false;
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

void TDetailFrm::applyFileFilter(const SqlFragment &filter, const QString &groupColumns, int link,
                                 std::function<void(int)> counted)
{
    // A new filter ends the shown search; a search shows its bar again once counted.
    m_controls->cxGroupBox3->hide();
    m_fileFilterBase = filter;
    m_variables.FileFilterSql = withLockClause(filter, false);
    m_variables.FileColumnList = PagedFileQuery::BaseFileColumns + PagedFileQuery::withoutAlias(groupColumns);
    m_controls->cxComboBox4->clear();
    if (!m_pager->BuildPagedSelect(BrowseVariables::Kind::Files, *m_files, 1))
        reportFailure(m_files->errorText());
    m_files->clearFilter();
    ApplyResultGrouping(link);
    m_controls->cxGrid1->activeView()->setFocus();
    QueuePageCount(BrowseVariables::Kind::Files, link, std::move(counted));
}

void TDetailFrm::applySheetFilter(const SqlFragment &aliased, const SqlFragment &plain,
                                  const QString &groupColumns, int link, std::function<void(int)> counted)
{
    m_controls->cxGroupBox3->hide();
    m_sheetFilterBase = aliased;
    m_variables.SheetFilterSqlAliased = withLockClause(aliased, true);
    m_variables.SheetFilterSql = withLockClause(plain, false);
    m_variables.SheetColumnList = u" a.* "_s + groupColumns + u", "_s + PagedFileQuery::BaseSheetJoinColumns;
    m_controls->cxComboBox4->clear();
    if (!m_pager->BuildPagedSelect(BrowseVariables::Kind::Sheets, *m_sheets, 1))
        reportFailure(m_sheets->errorText());
    m_sheets->clearFilter();
    ApplyResultGrouping(link);
    m_controls->cxGrid3->activeView()->setFocus();
    QueuePageCount(BrowseVariables::Kind::Sheets, link, std::move(counted));
}

void TDetailFrm::QueuePageCount(BrowseVariables::Kind kind, int link, std::function<void(int)> counted)
{
    const int slot = BrowseVariables::index(kind);
    const int asked = ++m_pageCountsAsked[slot];
    if (kind == kindOfFunction())
        m_controls->cxComboBox4->clear();
    m_pager->CountPages(kind, m_data.ADOConnection1(),
                        [this, kind, slot, asked, link, counted = std::move(counted)](
                            int pageCount, qlonglong rows, const QString &errorText) {
                            // A newer list of the kind replaced the one counted.
                            if (asked != m_pageCountsAsked[slot])
                                return;
                            m_pageCountsAnswered[slot] = asked;
                            if (pageCount < 0)
                                reportFailure(errorText);
                            const int shownRows =
                                ShowPageCount(kind, qMax(pageCount, 0), qMax<qlonglong>(rows, 0));
                            if (link >= 0 && kind == kindOfFunction())
                                ShowNavItemCount(shownRows, link);
                            if (counted)
                                counted(shownRows);
                            std::vector<std::function<void()>> next = std::move(m_afterPageCount[slot]);
                            m_afterPageCount[slot].clear();
                            for (const std::function<void()> &step : next)
                                step();
                        });
}

void TDetailFrm::AfterPageCount(std::function<void()> next)
{
    const int slot = BrowseVariables::index(kindOfFunction());
    if (m_function < 1 || m_function > 3 || m_pageCountsAnswered[slot] == m_pageCountsAsked[slot])
        next();
    else
        m_afterPageCount[slot].push_back(std::move(next));
}

bool TDetailFrm::pageCountWaiting() const
{
    for (size_t slot = 0; slot < m_pageCountsAsked.size(); ++slot)
        if (m_pageCountsAnswered[slot] != m_pageCountsAsked[slot])
            return true;
    return false;
}

int TDetailFrm::ShowPageCount(BrowseVariables::Kind kind, int pageCount, qlonglong rows)
{
    if (kind != kindOfFunction()) {
        // The list was left while it was counted: its kept state takes the page list.
        TPreviousFunctionState state = m_variables.savedState(kind);
        state.pageCount = rows > 0 ? pageCount : 0;
        state.pageIndex = state.pageCount > 0 ? 0 : -1;
        m_variables.SaveBrowseState(kind, state);
        return static_cast<int>(rows);
    }
    const bool any = rows > 0 && pageCount > 0;
    m_controls->pageList->setPageCount(any ? pageCount : 0);
    m_controls->cxComboBox4->setCurrentIndex(any ? 0 : -1);
    return static_cast<int>(rows);
}

void TDetailFrm::ShowNavItemCount(int rows, int link)
{
    QListWidget *links = m_controls->dxNavBar1;
    for (int row = 0; row < links->count(); ++row) {
        QListWidgetItem *item = links->item(row);
        if (item->data(LinkNameRole).toString() != u"dxNavBar1Item7"_s)
            item->setText(plainCaption(item));
    }
    if (rows > 0 && link >= 0 && link < links->count())
        links->item(link)->setText(plainCaption(links->item(link)) + u'(' + QString::number(rows) + u')');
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
    if (m_function != 3)
        ApplyResultGrouping(m_lastLink);
}

void TDetailFrm::fileRowChanged(ClientDataSet &dataSet)
{
    m_stylePictures->ClosePictures();
    m_detailTabs->rowChanged(dataSet.recNo() >= 0);
    if (dataSet.recNo() < 0)
        return;
    ShowAuditButtonState(!dataSet.field(u"cAuditMan"_s).toText().isEmpty());
    if (m_stylePictures->isOpen())
        m_stylePictures->ShowStylePictures(dataSet.field(u"LID"_s).toText());
}

void TDetailFrm::sheetRowChanged(ClientDataSet &dataSet)
{
    m_stylePictures->ClosePictures();
    m_detailTabs->rowChanged(dataSet.recNo() >= 0);
    if (dataSet.recNo() < 0)
        return;
    ShowAuditButtonState(!dataSet.field(u"cAuditMan"_s).toText().isEmpty());
    // With the style picture inside the cards the separate pane is not loaded.
    const bool paneShown = m_controls->tlBtn_ViewRcrd->isChecked() ||
                           (m_controls->tlBtn_ViewCard->isChecked() && !stylePictureInCards());
    if (m_stylePictures->isOpen() && paneShown)
        m_stylePictures->ShowStylePictures(dataSet.field(u"MID"_s).toText());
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

void TDetailFrm::LoadCategoryTree()
{
    QTreeWidget *tree = m_controls->dxDBTreeView1;
    const QSignalBlocker detached(tree);
    QString error;
    if (!LoadStyleCategoryTree(*tree, m_data.ADOConnection1(), SysMgr().Text(StyleRootText), CategoryKeyRole,
                               error))
        reportFailure(error);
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
            DateTreeChecks::addMonth(yearItem, month.mid(month.indexOf(u'-') + 1));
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
    if (m_function == 3 && m_fourGrid)
        m_fourGrid->RefreshStyleTree();
    if (m_function != 1 && m_function != 2)
        return;
    // The list shows a search's result: its page is read again under the search.
    if (!m_controls->cxGroupBox3->isHidden()) {
        loadPage(std::max(1, m_controls->cxComboBox4->currentIndex() + 1));
        return;
    }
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
    case 1:
        applyDateFilter(m_function == 1 ? m_controls->TreeView_Plate : m_controls->TreeView_Template);
        break;
    default:
        break;
    }
}
