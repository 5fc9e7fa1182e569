#include "SheetsTest.h"
#include "SizeChartModel.h"
#include "TDataModule2.h"
#include "TSubTableInfoOfTemplateFrm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sheet {A} of u1 with sizes S and M, one line "胸围" before washing (100, 104) and one after
// washing; sheet {B} of u2.
class SizeChartWindowTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addSheet(u"{A}"_s, u"A-1"_s, u"SA"_s, {{u"cSizeExplain"_s, u"量法"_s}});
        addSheet(u"{B}"_s, u"B-1"_s, u"SB"_s, {{u"cMaker"_s, u"u2"_s}});
        int serial = 0;
        for (const QString &size : {u"S"_s, u"M"_s})
            insertRow(u"JqStyleSize"_s,
                      {{u"LID"_s, u"{A}"_s}, {u"iSerialNo"_s, ++serial}, {u"cSize"_s, size}});
        for (const auto &[size, value] : {std::pair{u"S"_s, u"100"_s}, std::pair{u"M"_s, u"104"_s}})
            insertRow(u"JqMeasure"_s, {{u"LID"_s, u"{A}"_s},
                                       {u"iSerialNo"_s, 1},
                                       {u"cPositionCN"_s, u"胸围"_s},
                                       {u"cSize"_s, size},
                                       {u"fNum"_s, value}});
        insertRow(u"JqMeasure"_s, {{u"LID"_s, u"{A}"_s},
                                   {u"iSerialNo"_s, 1},
                                   {u"cPositionCN"_s, u"衣长"_s},
                                   {u"cSize"_s, u"S"_s},
                                   {u"fNum"_s, u"70"_s},
                                   {u"bBeforeOrAfter"_s, 1}});
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            data().cUserCode = u"u1"_s;
            data().UserRights = 0;
        }
        SheetsTest::TearDown();
    }
    std::unique_ptr<TSubTableInfoOfTemplateFrm> openWindow(const QString &sheet)
    {
        auto window = std::make_unique<TSubTableInfoOfTemplateFrm>(services());
        window->SheetMID = sheet;
        window->N1Click();
        window->show();
        QApplication::processEvents();
        return window;
    }
};

TEST_P(SizeChartWindowTest, TheToolBarIsForTheMakerAndTheRightsOfEachSheet)
{
    struct Case
    {
        QString user;
        quint32 rights;
        bool toolBar;
    };
    const Case cases[] = {{u"u1"_s, 0, true},
                          {u"U1"_s, 0, true},
                          {u"u2"_s, 0x200, true},
                          {u"u2"_s, 0x4000, true},
                          {u"u2"_s, 0, false}};
    for (const Case &c : cases) {
        data().cUserCode = c.user;
        data().UserRights = c.rights;
        auto window = openWindow(u"{A}"_s);
        EXPECT_EQ(window->ToolBar_Size()->isVisible(), c.toolBar) << c.user.toStdString() << " " << c.rights;
        EXPECT_EQ(window->windowTitle(), u"板单: A-1"_s);
        EXPECT_EQ(window->chart()->lines.size(), 1);
        EXPECT_EQ(window->chart()->lines.first().value(u"1"_s).toString(), u"100"_s);
        EXPECT_EQ(window->cxMemo1()->toPlainText(), u"量法"_s);
    }
    // u2 on its own sheet, then u1's chosen by number: the right is that sheet's.
    data().cUserCode = u"u2"_s;
    data().UserRights = 0;
    auto window = openWindow(u"{B}"_s);
    EXPECT_TRUE(window->ToolBar_Size()->isVisible());
    window->cxComboBox1()->setCurrentText(u"A-1"_s);
    window->cxComboBox1PropertiesCloseUp();
    EXPECT_EQ(window->SheetMID, u"{A}"_s);
    EXPECT_FALSE(window->ToolBar_Size()->isVisible());
    EXPECT_FALSE(window->CanEditChart);
    window->cxComboBox1()->setCurrentText(u"X-9"_s);
    window->cxComboBox1PropertiesCloseUp();
    EXPECT_EQ(boxTexts(), QStringList{window->Ary_Txt.at(2)});
    EXPECT_EQ(window->SheetMID, u"{A}"_s);
}

TEST_P(SizeChartWindowTest, ASaveKeepsTheAfterWashingRowsAndSetsTheInchFlag)
{
    auto window = openWindow(u"{A}"_s);
    window->notesChoice()->setChecked(true);
    EXPECT_FALSE(window->ToolBar_Size()->isVisible());
    window->chartChoice()->setChecked(true);
    EXPECT_TRUE(window->ToolBar_Size()->isVisible());
    window->command(u"ToolButton25"_s)->trigger();
    SizeChartModel *chart = window->chart();
    chart->setData(chart->index(0, SizeChartModel::ColumnOf(u"2"_s)), u"106"_s);
    window->ckIsInch()->setChecked(true);
    window->command(u"ToolButton27"_s)->trigger();
    EXPECT_EQ(
        count(u"JqMeasure"_s, u"LID = '{A}' AND COALESCE(bBeforeOrAfter, 0) = 1 AND cPositionCN = '衣长'"_s),
        1);
    EXPECT_EQ(
        value(u"SELECT fNum FROM JqMeasure WHERE LID = '{A}' AND cSize = 'M' AND COALESCE(bBeforeOrAfter, 0) "
              "<> 1"_s)
            .toString(),
        u"106"_s);
    EXPECT_EQ(count(u"JqMeasure"_s, u"LID = '{A}' AND cAddNum IS NOT NULL"_s), 0);
    EXPECT_EQ(value(u"SELECT IsInch FROM JqTemplete WHERE MID = '{A}'"_s).toInt(), 1);
    EXPECT_TRUE(toastTexts().contains(window->Ary_Txt.at(4)));
    // Adding needs sizes.
    auto other = openWindow(u"{B}"_s);
    data().cUserCode = u"u2"_s;
    other->N1Click();
    other->command(u"ToolButton24"_s)->trigger();
    EXPECT_EQ(boxTexts(), QStringList{other->Ary_Txt.at(6)});
}

QELVO_BACKEND_TESTS(SizeChartWindowTest);

} // namespace
