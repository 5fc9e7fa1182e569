#include "BandedHeaderView.h"
#include "BrowserDemoTest.h"
#include "ClientDataSet.h"
#include "DetailFrmControls.h"
#include "DetailTabs.h"
#include "SheetMaterialPanel.h"
#include "SizeChart.h"
#include "TDetailFrm.h"

#include <QDir>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The detail tabs inside the data browser over the demo rows, on the template side.
class DetailTabsWindowTest : public BrowserDemoTest
{
protected:
    void TearDown() override
    {
        window.reset();
        BrowserDemoTest::TearDown();
    }
    void chartSheet(const QString &sheet)
    {
        const QStringList sizes{u"S"_s, u"M"_s, u"L"_s, u"XL"_s, u"XXL"_s};
        for (int i = 0; i < sizes.size(); ++i)
            insertRow(u"JqStyleSize"_s, {{u"MID"_s, sheet + u"-size"_s + QString::number(i)},
                                         {u"LID"_s, sheet},
                                         {u"iSerialNo"_s, i},
                                         {u"cSize"_s, sizes.at(i)}});
        const QStringList positions{u"衣长"_s, u"胸围"_s, u"肩宽"_s, u"袖长"_s};
        for (int line = 0; line < positions.size(); ++line)
            for (int i = 0; i < sizes.size(); ++i)
                insertRow(u"JqMeasure"_s, {{u"MID"_s, u"%1-m%2-%3"_s.arg(sheet).arg(line).arg(i)},
                                           {u"LID"_s, sheet},
                                           {u"iSerialNo"_s, line + 1},
                                           {u"cSizeType"_s, u"成衣"_s},
                                           {u"cType"_s, u"主要"_s},
                                           {u"cPositionCN"_s, positions.at(line)},
                                           {u"cUnit"_s, u"cm"_s},
                                           {u"cTolerance"_s, u"1"_s},
                                           {u"cTolerance_"_s, u"1"_s},
                                           {u"cGrading"_s, u"2"_s},
                                           {u"cSize"_s, sizes.at(i)},
                                           {u"fNum"_s, 60 + 10 * line + 2 * i}});
        insertRow(u"JqNeedMaterial"_s, {{u"MID"_s, u"N-"_s + sheet},
                                        {u"LID"_s, sheet},
                                        {u"cMaterialNo"_s, u"M-001"_s},
                                        {u"cMaterialName"_s, u"全棉平纹布"_s},
                                        {u"cUnit"_s, u"米"_s},
                                        {u"cSpec1"_s, u"150cm"_s},
                                        {u"dNum1"_s, 1.2},
                                        {u"iSizeNum1"_s, 1}});
    }
    void chooseTab(DetailTabs &tabs, const QString &name)
    {
        const int index = tabs.cxPageControl4().indexOf(tabs.tab(name));
        tabs.cxPageControl4Click(index);
        tabs.cxPageControl4().setCurrentIndex(index);
    }

    std::unique_ptr<TDetailFrm> window;
};

TEST_P(DetailTabsWindowTest, TheSizeChartOfTheCurrentSheetShowsInTheBrowser)
{
    loginAs(u"u2"_s, 2);
    window = std::make_unique<TDetailFrm>(data(), DetailFrmContext{});
    TDetailFrm &frm = *window;
    frm.resize(1280, 800);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    frm.dxNavBar1LinkClick(0);
    ClientDataSet &sheets = frm.Qry_Template();
    ASSERT_GT(sheets.recordCount(), 1);
    sheets.moveTo(0);
    chartSheet(sheets.value(1, sheets.fieldIndex(u"MID"_s)).toString());
    sheets.moveTo(1);

    DetailTabs &tabs = frm.detailTabs();
    chooseTab(tabs, u"TabSheet_Spec"_s);
    EXPECT_EQ(tabs.panelTag(), 0) << "choosing a tab expands the panel";
    EXPECT_EQ(tabs.sizeChart().model().rowCount(), 4);
    EXPECT_TRUE(tabs.sizeChart().sizes().endsWith(u"XXL"_s))
        << tabs.sizeChart().sizes().join(u',').toStdString();
    QTest::qWait(50);
    const QString folder = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    const QString backend = QString::fromStdString(providerName({provider(), 0})).toLower();
    EXPECT_TRUE(frm.grab().save(folder + u"/browser-size-chart-"_s + backend + u".png"_s));
    EXPECT_TRUE(tabs.grab().save(folder + u"/browser-size-chart-panel-"_s + backend + u".png"_s));

    chooseTab(tabs, u"TabSheet_Mat"_s);
    EXPECT_EQ(tabs.materials().Qry_Material().recordCount(), 1);
    EXPECT_EQ(tabs.materials().header().bandCaption(SheetMaterialPanel::FirstSizeBand), u"S"_s);
    QTest::qWait(50);
    EXPECT_TRUE(tabs.grab().save(folder + u"/browser-materials-panel-"_s + backend + u".png"_s));

    // Another row of the list: the active tab loads again for it.
    sheets.moveTo(0);
    EXPECT_EQ(tabs.tag(u"TabSheet_Spec"_s), 0);
    EXPECT_EQ(tabs.tag(u"TabSheet_Mat"_s), DetailTabs::Loaded);
    EXPECT_EQ(tabs.materials().Qry_Material().recordCount(), 0);
    EXPECT_EQ(tabs.materialSheetKey(), sheets.field(u"MID"_s).toText());

    QStringList items;
    for (QAction *item : frm.controls().Popup_Main->findChildren<QAction *>())
        items << item->objectName();
    for (const char *name : {"N_AddPreviewPic", "N9", "N_MarkPreviewPic", "N3"})
        EXPECT_TRUE(items.contains(QString::fromLatin1(name))) << name;
    EXPECT_NE(frm.controls().Popup_Template->findChild<QAction *>(u"N12"_s), nullptr);
}

QELVO_BACKEND_TESTS(DetailTabsWindowTest);

} // namespace
