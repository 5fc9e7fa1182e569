#include "DetailTabs.h"
#include "BandedHeaderView.h"
#include "ClientDataSet.h"
#include "DetailFrmTexts.h"
#include "NeighbourWindows.h"
#include "RecordsTest.h"
#include "SheetMaterialPanel.h"
#include "SilentStop.h"
#include "SizeChart.h"
#include "TSysMgr.h"
#include "ToastRegistry.h"
#include "UserAccountStore.h"

#include <QAbstractItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;

namespace {

// The detail tabs over a file list and a sheet list of the test's database, logged in as u1.
class DetailTabsTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        formTexts = DetailFrmTexts::builtIn();
        files.setConnection(&connection());
        sheets.setConnection(&connection());
        insertRow(u"JqTemplete"_s,
                  {{u"MID"_s, u"S1"_s}, {u"cTempleteNo"_s, u"T-01"_s}, {u"cMaker"_s, u"u1"_s}});
        addSizes(u"S1"_s, {u"S"_s, u"M"_s, u"L"_s});
        addLine(u"S1"_s, 10, u"衣长"_s, {{u"S"_s, 60}, {u"m"_s, 62}, {u"L"_s, 64}, {u"XL"_s, 66}});
        addLine(u"S1"_s, 20, u"胸围"_s, {{u"S"_s, 100}});
        insertRow(u"TBX_File"_s, {{u"MID"_s, u"F1"_s}, {u"LID"_s, u"S1"_s}, {u"cFileName"_s, u"a.prj"_s}});
        insertRow(u"TBX_File"_s, {{u"MID"_s, u"F2"_s}, {u"cFileName"_s, u"b.prj"_s}});
        tabs = std::make_unique<DetailTabs>(connection(), formTexts,
                                            DetailTabs::Lists{files, sheets, [this] { return function; }});
        ToastRegistry::instance().closeAll();
    }
    void TearDown() override
    {
        tabs.reset();
        ToastRegistry::instance().closeAll();
        RecordsTest::TearDown();
    }
    void addSizes(const QString &sheet, const QStringList &sizes)
    {
        for (int i = 0; i < sizes.size(); ++i)
            insertRow(u"JqStyleSize"_s, {{u"MID"_s, sheet + u"-size"_s + QString::number(i)},
                                         {u"LID"_s, sheet},
                                         {u"iSerialNo"_s, i},
                                         {u"cSize"_s, sizes.at(i)}});
    }
    void addLine(const QString &sheet, int serialNo, const QString &position,
                 const QList<std::pair<QString, double>> &values)
    {
        for (const auto &[size, number] : values)
            insertRow(u"JqMeasure"_s, {{u"MID"_s, u"%1-%2-%3"_s.arg(sheet).arg(serialNo).arg(size)},
                                       {u"LID"_s, sheet},
                                       {u"iSerialNo"_s, serialNo},
                                       {u"cSizeType"_s, u"成衣"_s},
                                       {u"cPositionCN"_s, position},
                                       {u"cUnit"_s, u"cm"_s},
                                       {u"cSize"_s, size},
                                       {u"fNum"_s, QString::number(number)},
                                       {u"cBTemp"_s, u"b"_s + size}});
    }
    void openLists(const QString &fileKey, const QString &sheetKey)
    {
        ASSERT_TRUE(files.open(u"SELECT * FROM TBX_File WHERE MID = ?"_s, QVariantList{fileKey}))
            << files.errorText().toStdString();
        ASSERT_TRUE(sheets.open(u"SELECT * FROM JqTemplete WHERE MID = ?"_s, QVariantList{sheetKey}))
            << sheets.errorText().toStdString();
    }
    void showTab(const char *name)
    {
        QTabWidget &pages = tabs->cxPageControl4();
        const int index = pages.indexOf(tabs->tab(QString::fromLatin1(name)));
        if (pages.currentIndex() == index)
            tabs->showActiveTab();
        else
            pages.setCurrentIndex(index);
    }
    QString chartCell(int row, const QString &field)
    {
        QStandardItemModel &model = tabs->sizeChart().model();
        return model.index(row, tabs->sizeChart().column(field)).data().toString();
    }
    QString chartCaption(const QString &field)
    {
        return tabs->sizeChart()
            .model()
            .headerData(tabs->sizeChart().column(field), Qt::Horizontal)
            .toString();
    }
    bool chartColumnShown(const QString &field)
    {
        return !tabs->sizeChartHeader().isSectionHidden(tabs->sizeChart().column(field));
    }
    std::vector<bool> visibleBands(const BandedHeaderView &header, int first, int last)
    {
        std::vector<bool> bands;
        for (int band = first; band <= last; ++band)
            bands.push_back(header.isBandVisible(band));
        return bands;
    }

    QStringList formTexts;
    ClientDataSet files;
    ClientDataSet sheets;
    int function = 2;
    std::unique_ptr<DetailTabs> tabs;
};

TEST_P(DetailTabsTest, TheSizeChartShowsTheSheetsLinesBySizeAndReadsOncePerRow)
{
    openLists(u"F1"_s, u"S1"_s);
    showTab("TabSheet_Spec");
    EXPECT_EQ(tabs->tag(u"TabSheet_Spec"_s), DetailTabs::Loaded);
    EXPECT_EQ(tabs->tag(u"ImageEnDBView5"_s), DetailTabs::ChartLoaded);
    ASSERT_EQ(tabs->sizeChart().model().rowCount(), 2);
    // The lines in order, numbered from 1, with the values of their stored number.
    const struct
    {
        int row;
        const char *field;
        QString shown;
    } cells[] = {
        {0, "iSerialNo", u"1"_s},
        {0, "cPositionCN", u"衣长"_s},
        {0, "1", u"60"_s},
        {0, "2", u"62"_s},
        {0, "3", u"64"_s},
        {0, "cB1", u"bS"_s},
        {0, "cUnit", u"cm"_s},
        {1, "iSerialNo", u"2"_s},
        {1, "cPositionCN", u"胸围"_s},
        {1, "1", u"100"_s},
        {1, "2", QString()},
        {1, "4", QString()},
    };
    for (const auto &cell : cells)
        EXPECT_EQ(chartCell(cell.row, QString::fromLatin1(cell.field)), cell.shown)
            << cell.row << " " << cell.field;
    for (const auto &[field, caption] : {std::pair{"1", "S"}, {"2", "M"}, {"3", "L"}}) {
        EXPECT_TRUE(chartColumnShown(QString::fromLatin1(field)));
        EXPECT_EQ(chartCaption(QString::fromLatin1(field)), QString::fromLatin1(caption));
    }
    EXPECT_FALSE(chartColumnShown(u"4"_s));
    EXPECT_FALSE(chartColumnShown(u"cB1"_s)) << "the washing columns stay hidden";
    EXPECT_EQ(visibleBands(tabs->sizeChartHeader(), 5, 9),
              (std::vector<bool>{true, true, true, true, false}));
    EXPECT_TRUE(tabs->sizeChartNote().isEmpty());

    // A second show of the tab for the same row reads nothing.
    connection().execute(u"DELETE FROM JqMeasure"_s);
    showTab("TabSheet_Mat");
    showTab("TabSheet_Spec");
    EXPECT_EQ(tabs->sizeChart().model().rowCount(), 2);
    // The row moved: the tab loads again.
    tabs->rowChanged(true);
    EXPECT_EQ(tabs->tag(u"TabSheet_Spec"_s), DetailTabs::Loaded);
    EXPECT_EQ(tabs->sizeChart().model().rowCount(), 0);
    EXPECT_TRUE(chartColumnShown(u"3"_s)) << "the sizes show even without lines";
}

TEST_P(DetailTabsTest, TwentyTwoSizesGiveTwentyColumnsAndTheNote)
{
    QStringList sizes;
    for (int i = 1; i <= 22; ++i)
        sizes << u"Z"_s + QString::number(i);
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"S2"_s}, {u"cTempleteNo"_s, u"T-02"_s}});
    addSizes(u"S2"_s, sizes);
    addLine(u"S2"_s, 1, u"腰围"_s, {{u"Z20"_s, 70}, {u"Z21"_s, 71}});
    openLists(u"F1"_s, u"S2"_s);
    showTab("TabSheet_Spec");
    int shown = 0;
    for (int k = 1; k <= SizeChart::ChartedSizes; ++k)
        shown += chartColumnShown(QString::number(k)) ? 1 : 0;
    EXPECT_EQ(shown, 20);
    EXPECT_EQ(chartCaption(u"20"_s), u"Z20"_s);
    EXPECT_EQ(chartCell(0, u"20"_s), u"70"_s);
    EXPECT_EQ(tabs->sizeChart().column(u"21"_s), -1) << "no column for the 21st size";
    EXPECT_TRUE(tabs->sizeChartHeader().isBandVisible(SizeChart::FirstSizeBand + 19));
    EXPECT_FALSE(tabs->sizeChartHeader().isBandVisible(SizeChart::FirstSizeBand + 20));
    EXPECT_TRUE(tabs->sizeChartNote().contains(u"22"_s)) << tabs->sizeChartNote().toStdString();

    // Back to a sheet with three sizes: the extra columns and the note go.
    openLists(u"F1"_s, u"S1"_s);
    tabs->rowChanged(true);
    EXPECT_FALSE(chartColumnShown(u"4"_s));
    EXPECT_TRUE(tabs->sizeChartNote().isEmpty());
}

TEST_P(DetailTabsTest, AFileWithoutSheetLeavesTheChartUnloadedAndTheWorkUpTabRunsEmpty)
{
    function = 1;
    openLists(u"F2"_s, u"S1"_s);
    showTab("TabSheet_Spec");
    EXPECT_EQ(tabs->tag(u"TabSheet_Spec"_s), 0) << "the next show tries again";
    EXPECT_EQ(tabs->sizeChart().model().rowCount(), 0);
    showTab("TabSheet_WorkUp");
    EXPECT_EQ(tabs->tag(u"TabSheet_WorkUp"_s), DetailTabs::Loaded);
    EXPECT_TRUE(tabs->Qry_WorkUp().isEmpty());

    openLists(u"F1"_s, u"S1"_s);
    tabs->rowChanged(true);
    showTab("TabSheet_Spec");
    EXPECT_EQ(tabs->sizeChart().model().rowCount(), 2) << "function 1 charts the file's sheet";
    EXPECT_EQ(tabs->CurrentSheetKey(), u"S1"_s);
    function = 3;
    EXPECT_EQ(tabs->CurrentSheetKey(), QString()) << "no four-grid sheet yet";
}

TEST_P(DetailTabsTest, HistoryAndAttachmentPagesAreMadeOnceAndOpenedPerRow)
{
    QStringList made;
    QStringList opened;
    for (auto [slot, name] : {std::pair{&tabs->pages().attachments, "attachments"},
                              {&tabs->pages().versions, "versions"},
                              {&tabs->pages().backups, "backups"}}) {
        const QString page = QString::fromLatin1(name);
        slot->create = [&made, page](QWidget *tab) {
            made << page;
            return new QWidget(tab);
        };
        slot->open = [&opened, page](QWidget *, const QString &kind, const QString &key) {
            opened << page + u' ' + kind + u' ' + key;
        };
    }
    openLists(u"F1"_s, u"S1"_s);
    showTab("TabSheet_BackUp");
    showTab("TabSheet_FileHistory");
    showTab("TabSheet_BackUp");
    showTab("TabSheet_Accessory");
    EXPECT_EQ(made, (QStringList{u"backups"_s, u"versions"_s, u"attachments"_s}));
    EXPECT_EQ(opened, (QStringList{u"backups  F1"_s, u"versions  F1"_s, u"attachments cfTemplate S1"_s}))
        << "the history follows the file list while the sheet list is active";
    tabs->rowChanged(true);
    function = 1;
    tabs->rowChanged(true);
    EXPECT_EQ(opened.mid(3), (QStringList{u"attachments cfTemplate S1"_s, u"attachments cfPlate F1"_s}));
    EXPECT_EQ(made.size(), 3);
    EXPECT_EQ(tabs->backupsPage()->parentWidget(), tabs->tab(u"TabSheet_BackUp"_s));
}

TEST_P(DetailTabsTest, TheTabStripCollapsesAndExpandsThePanel)
{
    EXPECT_EQ(tabs->panelTag(), 100);
    EXPECT_EQ(tabs->height(), tabs->collapsedHeight());
    EXPECT_GE(tabs->collapsedHeight(), DetailTabs::CollapsedHeight);
    EXPECT_GE(tabs->height(), tabs->findChild<QTabBar *>()->sizeHint().height())
        << "the whole tab strip shows";
    const int active = tabs->cxPageControl4().currentIndex();
    const struct
    {
        int index;
        int tag;
    } clicks[] = {{active, 0}, {active, 100}, {active + 1, 0}, {active + 2, 0}, {active + 2, 100}};
    for (const auto &click : clicks) {
        tabs->cxPageControl4Click(click.index);
        tabs->cxPageControl4().setCurrentIndex(click.index);
        EXPECT_EQ(tabs->panelTag(), click.tag) << click.index;
        EXPECT_EQ(tabs->height(), click.tag == 100 ? tabs->collapsedHeight() : tabs->expandedHeight());
    }
}

TEST_P(DetailTabsTest, MaterialsShowOneBandPerSizeOfTheSheet)
{
    openLists(u"F1"_s, u"S1"_s);
    showTab("TabSheet_Mat");
    SheetMaterialPanel &panel = tabs->materials();
    EXPECT_EQ(tabs->tag(u"TabSheet_Mat"_s), DetailTabs::Loaded);
    EXPECT_EQ(tabs->materialSheetKey(), u"S1"_s);
    EXPECT_TRUE(panel.Qry_Material().isActive());
    EXPECT_EQ(visibleBands(panel.header(), 2, 26),
              (std::vector<bool>{true,  true,  true,  false, false, false, false, false, false,
                                 false, false, false, false, false, false, false, false, false,
                                 false, false, false, false, false, false, false}));
    EXPECT_EQ(panel.header().bandCaption(2), u"S"_s);
    EXPECT_EQ(panel.header().bandCaption(4), u"L"_s);
    const QAbstractItemModel *model = panel.grid().model();
    const int spec = panel.header().bandColumns(2).first();
    EXPECT_EQ(model->headerData(spec, Qt::Horizontal).toString(), SysMgr().Text(154));
    EXPECT_EQ(panel.header().sectionSize(spec), 40);

    QStringList sizes;
    for (int i = 1; i <= 26; ++i)
        sizes << QString::number(i);
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"S3"_s}, {u"cTempleteNo"_s, u"T-03"_s}});
    addSizes(u"S3"_s, sizes);
    EXPECT_TRUE(panel.OpenSheetMaterials(u"S3"_s));
    EXPECT_TRUE(panel.header().isBandVisible(SheetMaterialPanel::FirstSizeBand + 24));
    EXPECT_EQ(panel.header().bandCount(), SheetMaterialPanel::FirstSizeBand + 25) << "no band for the 26th";
    EXPECT_TRUE(panel.note().contains(u"26"_s));
    EXPECT_FALSE(panel.OpenSheetMaterials(QString()));
    EXPECT_FALSE(panel.Qry_Material().isActive());

    // "刷新" reloads for the four-grid sheet, and only with one.
    insertRow(u"JqNeedMaterial"_s, {{u"MID"_s, u"N1"_s}, {u"LID"_s, u"S1"_s}});
    panel.RefreshMaterials();
    EXPECT_FALSE(panel.Qry_Material().isActive());
    ClientDataSet fourGrid;
    fourGrid.setConnection(&connection());
    ASSERT_TRUE(fourGrid.open(u"SELECT MID FROM JqTemplete WHERE MID = 'S1'"_s));
    tabs->setFourGridSheet(&fourGrid);
    panel.RefreshMaterials();
    EXPECT_EQ(panel.Qry_Material().recordCount(), 1);
    EXPECT_TRUE(panel.header().isBandVisible(4));
}

TEST_P(DetailTabsTest, TypedMaterialsGetTheBranchCodeAndAFreshMaterialKey)
{
    setSystemFlag(u"b8"_s, true);
    insertRow(u"JqMaterial"_s, {{u"MID"_s, u"{M1}"_s}, {u"cMaterialName"_s, u"棉布"_s}});
    openLists(u"F1"_s, u"S1"_s);
    showTab("TabSheet_Mat");
    SheetMaterialPanel &panel = tabs->materials();
    ASSERT_TRUE(RunUserOperation([&] { panel.Material_InsertClick(); }));
    EXPECT_TRUE(panel.editMode());
    EXPECT_EQ(panel.Qry_Material().state(), ClientDataSet::State::Insert);
    const QModelIndex name = panel.grid().model()->index(panel.Qry_Material().recNo(), 1);
    EXPECT_TRUE(panel.grid().model()->flags(name) & Qt::ItemIsEditable) << "typed in with b8";
    panel.Qry_Material().setFieldValue(u"cMaterialName"_s, u"里布"_s);
    ASSERT_TRUE(RunUserOperation([&] { panel.Material_SaveClick(); }));
    EXPECT_FALSE(panel.editMode());
    EXPECT_EQ(count(u"JqNeedMaterial"_s, u"LID = 'S1'"_s), 1);
    EXPECT_EQ(value(u"SELECT cBranchCode FROM JqNeedMaterial WHERE LID = 'S1'"_s).toString(),
              QString::fromLatin1(UserAccountStore::DefaultBranchCode));
    const QString material = value(u"SELECT MLID FROM JqNeedMaterial WHERE LID = 'S1'"_s).toString();
    EXPECT_EQ(material.size(), 38);
    EXPECT_EQ(count(u"JqMaterial"_s, u"MID = ?"_s, {material}), 0);
    EXPECT_NE(material, value(u"SELECT MID FROM JqNeedMaterial WHERE LID = 'S1'"_s).toString());
}

TEST_P(DetailTabsTest, PickedMaterialsKeepTheMaterialColumnsReadOnly)
{
    setSystemFlag(u"b8"_s, false);
    insertRow(u"JqNeedMaterial"_s,
              {{u"MID"_s, u"N1"_s}, {u"LID"_s, u"S1"_s}, {u"cMaterialName"_s, u"棉布"_s}});
    int pickerShown = 0;
    Neighbours().pickMaterials = [&pickerShown](const QString &, QStringList &) {
        ++pickerShown;
        return false;
    };
    openLists(u"F1"_s, u"S1"_s);
    showTab("TabSheet_Mat");
    SheetMaterialPanel &panel = tabs->materials();
    EXPECT_TRUE(RunUserOperation([&] { panel.Material_InsertClick(); }));
    EXPECT_EQ(pickerShown, 1);
    EXPECT_FALSE(panel.editMode());
    ASSERT_EQ(panel.Qry_Material().recordCount(), 1);
    ASSERT_TRUE(RunUserOperation([&] { panel.Material_EditClick(); }));
    const QAbstractItemModel *model = panel.grid().model();
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(0, panel.header().bandColumns(2).at(1))) & Qt::ItemIsEditable);
    panel.Material_CancelClick();
    EXPECT_FALSE(panel.editMode());
}

TEST_P(DetailTabsTest, ALockedSheetRefusesMaterialChangesWithItsNumber)
{
    insertRow(u"JqNeedMaterial"_s,
              {{u"MID"_s, u"N1"_s}, {u"LID"_s, u"S1"_s}, {u"cMaterialName"_s, u"棉布"_s}});
    connection().execute(u"UPDATE JqTemplete SET cAuditMan = 'u2' WHERE MID = 'S1'"_s);
    openLists(u"F1"_s, u"S1"_s);
    showTab("TabSheet_Mat");
    SheetMaterialPanel &panel = tabs->materials();
    int asked = 0;
    panel.askYesNo = [&asked](const QString &) { return ++asked > 0; };
    for (auto command : {&SheetMaterialPanel::Material_DeleteClick, &SheetMaterialPanel::Material_EditClick,
                         &SheetMaterialPanel::Material_InsertClick}) {
        EXPECT_FALSE(RunUserOperation([&] { (panel.*command)(); }));
        EXPECT_EQ(boxTexts().last(), u"面辅料对应的板单[T-01]已锁定审核,无法继续操作"_s);
    }
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(count(u"JqNeedMaterial"_s), 1);
    EXPECT_FALSE(panel.editMode());

    connection().execute(u"UPDATE JqTemplete SET cAuditMan = NULL WHERE MID = 'S1'"_s);
    EXPECT_TRUE(RunUserOperation([&] { panel.Material_DeleteClick(); }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(count(u"JqNeedMaterial"_s), 0);
    panel.Qry_Material().close();
    EXPECT_FALSE(RunUserOperation([&] { panel.Material_EditClick(); }));
    EXPECT_EQ(boxTexts().last(), formTexts.at(218));
}

QELVO_BACKEND_TESTS(DetailTabsTest);

} // namespace
