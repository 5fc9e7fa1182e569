#include "TDetailFrm.h"

#include "BrowseListPane.h"
#include "BrowsePager.h"
#include "BrowseSearch.h"
#include "BrowserFilters.h"
#include "BrowserInputHooks.h"
#include "ClientDataSet.h"
#include "DateTreeChecks.h"
#include "DetailFrmControls.h"
#include "DetailFrmNavigation.h"
#include "FourGridPage.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PaneBrowseGrid.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;
using namespace DetailFrmNavigation;

namespace {
// Form texts of the quick search.
constexpr int FoundText = 139;
constexpr int NoMatchText = 140;
constexpr int ConditionText = 141;
// Catalogue texts of the prompts.
constexpr int FileSearchPrompt = 73;
constexpr int SheetSearchPrompt = 74;
constexpr int EmptyStyleText = 120;
constexpr int SameStyleText = 121;
constexpr int AskLocateText = 95;
} // namespace

void TDetailFrm::connectSearchControls()
{
    DetailFrmControls &c = *m_controls;
    m_search = std::make_unique<BrowseSearch>(m_variables, m_data.ADOConnection1());
    auto *hooks = new BrowserInputHooks(this);
    c.BarFind->installEventFilter(hooks);
    c.btn_Locate->installEventFilter(hooks);
    hooks->enterPressed = [this](QObject *edit, bool shift, bool ctrl) {
        if (edit == m_controls->BarFind)
            BarFindKeyDown(shift, ctrl);
        else
            btn_LocatePropertiesButtonClick(0);
    };
    hooks->entered = [this](QObject *edit) {
        if (edit == m_controls->BarFind)
            BarFindEnter();
        else
            m_controls->btn_Locate->setPalette(QPalette());
    };
    hooks->left = [this](QObject *edit) {
        if (edit == m_controls->BarFind)
            BarFindExit();
    };
    for (QTreeWidget *tree : {c.TreeView_Design, c.TreeView_Plate, c.TreeView_Template}) {
        tree->setProperty("Tag", 1);
        tree->installEventFilter(hooks);
        tree->viewport()->installEventFilter(hooks);
        tree->viewport()->setMouseTracking(true);
        connect(tree, &QTreeWidget::itemClicked, this, [this, tree] { TreeView_DesignClick(tree); });
        connect(tree, &QTreeWidget::itemCollapsed, tree, [tree] { tree->setProperty("Tag", 0); });
    }
    hooks->mouseMoved = [this](QObject *, const QPoint &at) { m_dateTreeMouse = at; };
    hooks->spacePressed = [this](QObject *watched) {
        auto *tree = qobject_cast<QTreeWidget *>(watched);
        if (!tree || !tree->currentItem())
            return false;
        DateTreeChecks::toggle(tree->currentItem());
        return true;
    };
    for (int button = 0; button < c.locateButtons.size(); ++button)
        connect(c.locateButtons.at(button), &QAction::triggered, this,
                [this, button] { btn_LocatePropertiesButtonClick(button); });
    for (QToolButton *arrow : c.pageImages)
        connect(arrow, &QToolButton::clicked, this,
                [this, arrow] { Img_FirstClick(arrow->property("Tag").toInt()); });
    connect(c.btn_Refresh, &QToolButton::clicked, this, &TDetailFrm::btn_RefreshClick);
    connect(c.cxButton3, &QPushButton::clicked, this, &TDetailFrm::cxButton3Click);
    for (int item = 0; item < c.radioItems.size(); ++item)
        connect(c.radioItems.at(item), &QRadioButton::clicked, this,
                [this, item] { cxRadioGroup1Click(item); });
    if (QAction *sameStyle = c.Popup_Template->findChild<QAction *>(u"N_SearchSameStyleTemplate"_s))
        connect(sameStyle, &QAction::triggered, this, &TDetailFrm::N_SearchSameStyleTemplateClick);
    connect(c.cb_ShowOwnData, &QCheckBox::clicked, this, [this] {
        if (m_lastLink == 4 || m_lastLink == 5 || m_lastLink == 6 || m_lastLink == 11) {
            m_refilter = true;
            dxNavBar1LinkClick(m_lastLink);
        }
    });
    Neighbours().locateFile = [this](const QString &name, const QString &key) {
        setLocateRequest(name, key);
        LocateRequestedFile();
    };
    Neighbours().browserPatternSwitch = [this] {
        if (m_data.LoginMode != 2)
            return 0;
        return m_controls->_lbbtn_CAD->isEnabled() ? 1 : 2;
    };
    Neighbours().pressBrowserSwitch = [this] { btn_SwitchClick(); };
}

void TDetailFrm::BarFindKeyDown(bool shift, bool ctrl)
{
    const QString text = m_controls->BarFind->text().trimmed();
    if (text.isEmpty())
        return;
    if (m_function == 1) {
        RunListSearch(BrowseVariables::Kind::Files,
                      QuickSearch::textCondition(QuickSearch::List::Files, shift, ctrl, u"cFileName"_s, text),
                      text);
    } else if (m_function == 2) {
        const QuickSearch::Condition condition =
            m_sameStyleSearch
                ? QuickSearch::styleCondition(m_sameStyleType, m_sameStyleSeries)
                : QuickSearch::textCondition(QuickSearch::List::Sheets, shift, ctrl, u"cTempleteNo"_s, text);
        RunListSearch(BrowseVariables::Kind::Sheets, condition, text);
        m_sameStyleSearch = false;
        m_sameStyleType.clear();
        m_sameStyleSeries.clear();
    }
}

void TDetailFrm::BarFindEnter()
{
    m_controls->BarFind->setPalette(QPalette());
}

void TDetailFrm::BarFindExit()
{
    QLineEdit *edit = m_controls->BarFind;
    if (m_function != 1 && m_function != 2)
        return;
    // Left, the box shows its hint again, as a placeholder, never as text to search for.
    edit->clear();
    edit->setPlaceholderText(SysMgr().Text(m_function == 1 ? FileSearchPrompt : SheetSearchPrompt));
}

void TDetailFrm::N_SearchSameStyleTemplateClick()
{
    if (m_sheets->recNo() < 0)
        return;
    const QString styleType = m_sheets->field(u"cStyleType"_s).toText();
    const QString series = m_sheets->field(u"cStyleSeries"_s).toText();
    if (styleType.isEmpty() && series.isEmpty()) {
        SysMgr().WarningMSNPop(SysMgr().Text(EmptyStyleText));
        return;
    }
    m_sameStyleSearch = true;
    m_sameStyleType = styleType;
    m_sameStyleSeries = series;
    m_controls->BarFind->setText(FormatMessage(SysMgr().Text(SameStyleText), {styleType, series}));
    BarFindKeyDown(false, false);
}

void TDetailFrm::resetNavigationCounts(const SqlFragment &visibleRows, const QString &table)
{
    QListWidget *links = m_controls->dxNavBar1;
    for (int row = 0; row + 1 < links->count(); ++row) {
        QListWidgetItem *item = links->item(row);
        if (item->data(LinkNameRole).toString() != u"dxNavBar1Item7"_s)
            item->setText(plainCaption(item));
    }
    const QVariant rows = m_data.ADOConnection1().scalar(
        u"SELECT COUNT(*) FROM "_s + table + u" WHERE 1=1 "_s + visibleRows.sql, visibleRows.parameters);
    if (QListWidgetItem *all = linkItem(u"dxNavBar1Item1"_s))
        all->setText(rows.toInt() > 0 ? plainCaption(all) + u'(' + QString::number(rows.toInt()) + u')'
                                      : plainCaption(all));
    selectLink(0);
    m_controls->cb_ShowOwnData->hide();
}

void TDetailFrm::RunListSearch(BrowseVariables::Kind kind, const QuickSearch::Condition &condition,
                               const QString &text)
{
    DetailFrmControls &c = *m_controls;
    const bool files = kind == BrowseVariables::Kind::Files;
    const QuickSearch::List list = files ? QuickSearch::List::Files : QuickSearch::List::Sheets;
    const SqlFragment visible =
        QuickSearch::visibility(list, m_data.UserRights, m_governor, m_data.cUserCode);
    const SqlFragment base{files ? u" "_s + PagedFileQuery::FileRowsCondition : QString(), {}};
    if (c.PgCtrl_QryType->currentIndex() == 0) {
        const std::optional<SqlFragment> seen = BrowserFilters::join({base, visible});
        resetNavigationCounts(files ? *seen
                                    : SqlFragment{PagedFileQuery::withoutAlias(seen->sql), seen->parameters},
                              PagedFileQuery::table(kind));
    }
    QString error;
    const std::optional<SqlFragment> filter = BrowserFilters::join({base, condition.filter, visible}, &error);
    if (!filter) {
        reportFailure(error);
        return;
    }
    // The search's filter replaces the list's; a lock choice does not stay over it.
    c.radioItems.at(2)->setChecked(true);
    m_searchStands = true;
    // Page 1 shows at once; the message and the result bar follow the count.
    const auto counted = [this, text, modeText = condition.modeText](int count) {
        DetailFrmControls &c = *m_controls;
        if (count <= 0) {
            SysMgr().WarningMSNPop(Ary_Txt.value(NoMatchText));
            c.cxGroupBox3->hide();
            return;
        }
        SysMgr().SuccessMSNPop(FormatMessage(Ary_Txt.value(FoundText), {count}));
        c.cxLabel5->setText(FormatMessage(Ary_Txt.value(ConditionText), {text, Ary_Txt.value(modeText)}));
        c.cxGroupBox3->show();
        FocusGrid();
        BarFindExit();
    };
    if (files)
        applyFileFilter(*filter, BrowserFilters::NoGroups, -1, counted);
    else
        applySheetFilter(*filter, {PagedFileQuery::withoutAlias(filter->sql), filter->parameters},
                         BrowserFilters::NoGroups, -1, counted);
}

BrowseListPane *TDetailFrm::paneOfFunction() const
{
    switch (m_function) {
    case 1:
        return m_controls->cxGrid1;
    case 2:
        return m_controls->cxGrid3;
    case 3:
        return m_fourGrid ? m_fourGrid->cxGrid4 : nullptr;
    default:
        return nullptr;
    }
}

void TDetailFrm::FocusGrid()
{
    BrowseListPane *pane = paneOfFunction();
    if (pane && isVisible() && pane->isVisible() && pane->isEnabled())
        pane->activeView()->setFocus();
}

std::unique_ptr<BrowseGrid> TDetailFrm::browseGridOfFunction()
{
    BrowseListPane *pane = paneOfFunction();
    if (!pane)
        return nullptr;
    return std::make_unique<PaneBrowseGrid>(*pane, *m_controls->cxComboBox4,
                                            [this](int page) { loadPage(page); });
}

QString TDetailFrm::locateColumn() const
{
    return m_function == 1 ? u"cFileName"_s : u"cTempleteNo"_s;
}

void TDetailFrm::btn_LocatePropertiesButtonClick(int button)
{
    DetailFrmControls &c = *m_controls;
    if (!paneOfFunction())
        return;
    const QString text = c.btn_Locate->text().trimmed();
    if (button == 0) {
        const QString hint = c.btn_Locate->placeholderText();
        if (text.isEmpty() || text == hint) {
            SysMgr().WarningMSNPop(FormatMessage(SysMgr().Text(AskLocateText), {hint}));
            return;
        }
    }
    // The search walks the pages, so it waits for the page list; a new one reads its matches
    // meanwhile, beside the count.
    if (button == 0 && pageCountWaiting())
        m_search->ReadMatchesAhead(kindOfFunction(), text, locateColumn());
    AfterPageCount([this, button, text] {
        std::unique_ptr<BrowseGrid> grid = browseGridOfFunction();
        if (!grid)
            return;
        if (button == 0) {
            m_search->FindRecordInPages(kindOfFunction(), *grid, true, text, locateColumn());
            const bool matches = !m_variables.MatchList(kindOfFunction()).isEmpty();
            m_controls->locateButtons.at(1)->setVisible(matches);
            m_controls->locateButtons.at(2)->setVisible(matches);
        } else {
            m_search->FindNextMatch(kindOfFunction(), button == 1, *grid, locateColumn());
        }
        FocusGrid();
    });
}

void TDetailFrm::Img_FirstClick(int tag)
{
    AfterPageCount([this, tag] {
        QComboBox *pages = m_controls->cxComboBox4;
        if (pages->count() == 0)
            return;
        const int last = pages->count() - 1;
        const int index = pages->currentIndex();
        const int chosen = tag == 0   ? 0
                           : tag == 1 ? qMax(0, index - 1)
                           : tag == 2 ? qMin(last, index + 1)
                                      : last;
        pages->setCurrentIndex(chosen);
        loadPage(chosen + 1);
        FocusGrid();
    });
}

void TDetailFrm::btn_RefreshClick()
{
    const std::shared_ptr<void> waiting = Neighbours().waitLoading();
    DetailFrmControls &c = *m_controls;
    if (c.cxPageControl1->currentWidget() == c.cxTabSheet2) {
        if (m_messages->isActive() && !m_messages->requery())
            reportFailure(m_messages->errorText());
    } else if (c.cxPageControl1->currentWidget() == c.cxTabSheet3) {
        ClientDataSet *list = dataSetOfFunction();
        const QString key = list && list->recNo() >= 0 ? list->field(u"MID"_s).toText() : QString();
        RefreshActiveFilter();
        if (list && !key.isEmpty() && !list->locate({u"MID"_s}, {key})) {
            // The row stands on a later page now: back to that page once the pages are cut.
            AfterPageCount([this, list, key] {
                const int page = m_search->pageOfKey(kindOfFunction(), key);
                if (list == dataSetOfFunction() && page > 1 && page <= m_controls->cxComboBox4->count()) {
                    m_controls->cxComboBox4->setCurrentIndex(page - 1);
                    loadPage(page);
                }
                LocateFileRow(*list, key);
            });
        } else if (list) {
            LocateFileRow(*list, key);
        }
    } else if (c.cxPageControl1->currentWidget() == c.cxTabSheet8) {
        RefreshActiveFilter();
    }
}

void TDetailFrm::setLocateRequest(const QString &fileName, const QString &fileKey)
{
    m_locateName = fileName;
    m_locateKey = fileKey;
}

void TDetailFrm::LocateRequestedFile()
{
    m_controls->BarFind->setText(m_locateName);
    BarFindKeyDown(false, false);
    if (m_files->recNo() >= 0 && m_files->recordCount() > 1 && !m_locateKey.isEmpty())
        LocateFileRow(*m_files, m_locateKey);
    m_locateName.clear();
    m_locateKey.clear();
}

void TDetailFrm::OpenFunctionAtRecord(const QString &buttonName, const QString &key)
{
    DetailFrmControls &c = *m_controls;
    const bool sheets = buttonName == u"_lbbtn_Template"_s;
    BrowseListPane *pane = sheets ? c.cxGrid3 : c.cxGrid1;
    PaneBrowseGrid selection(*pane, *c.cxComboBox4, {});
    const bool multiSelect = selection.multiSelect();
    selection.setMultiSelect(false);
    m_refilter = false;
    SwitchFunction(buttonName);
    m_refilter = true;
    if (c.PgCtrl_QryType->currentIndex() != 0)
        c.PgCtrl_QryType->setCurrentIndex(0);
    dxNavBar1LinkClick(0);
    selectLink(0);
    const auto find = [this, pane, key, multiSelect] {
        if (pane->dataSet().recordCount() > 0)
            if (std::unique_ptr<BrowseGrid> grid = browseGridOfFunction())
                m_search->FindRecordInPages(kindOfFunction(), *grid, false, key, u"MID"_s);
        if (pane->isCardView())
            PaneBrowseGrid(*pane, *m_controls->cxComboBox4, {}).setMultiSelect(multiSelect);
        else
            FocusGrid();
    };
    // A row of the page shown is found at once; one further on waits for the page list.
    const ClientDataSet &rows = pane->dataSet();
    const int keyColumn = rows.fieldIndex(u"MID"_s);
    bool onShownPage = false;
    for (int row = 0; row < rows.recordCount() && keyColumn >= 0 && !onShownPage; ++row)
        onShownPage = rows.value(row, keyColumn).toString().compare(key, Qt::CaseInsensitive) == 0;
    if (onShownPage)
        find();
    else
        AfterPageCount(find);
}
