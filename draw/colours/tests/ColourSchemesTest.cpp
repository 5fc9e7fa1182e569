/*
 * Checks how colour schemes are made, stepped through, cached and saved. The first two tests drive
 * the scheme list alone with a seeded generator; the rest put fills into the context's layer, open
 * the colour dialog on it and press its buttons. Stepping makes a scheme current and hands it to
 * the preview, caching keeps it in m_cache, ticking selects it, and saving turns the ticked ones
 * into scheme documents in the context.
 */
#include "ColourDatabase.h"

#include "RecordedSchemePreview.h"
#include "draw/colours/CColorProDlg.h"
#include "draw/colours/ColourSchemeList.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/controls/CSchemePicButton.h"
#include "draw/dialogs/controls/ControlMessages.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

// Adds a square region and its outline curve. The number of regions sets the place: the first
// spans x 0 to 40, the second 50 to 90, so squares do not touch. The colour has red in its lowest
// byte: 0x0000FF is red, 0xFF0000 blue.
void AddFill(CZqLayer &layer, int colour, int kind = FillColorRegion::KindColour, const QString &key = {})
{
    const double left = 50.0 * layer.GetFillRegionApt().GetSize();
    FillColorRegion region;
    CurveRecord record;
    record.curve = CZqCurve(2, 0, 1.0, 0);
    for (const auto &[x, y] : {std::pair{left, 0.0}, {left + 40, 0.0}, {left + 40, 40.0}, {left, 40.0}})
        record.curve.Add(CZqPoint(x, y, 0), 1);
    region.outlineRecords.Add(record);
    region.fillColor = COLORREF(colour);
    region.fillKind = kind;
    region.stateWord = 1;
    region.matInfo.SetText(StruMatInfo::kMID, key);
    layer.AddRegion(region);
    layer.AddCurve(record.curve);
}

// Steps once and returns the current scheme, or {-2} when there is none, which cannot be mistaken
// for an empty scheme or for the -1 of an uncoloured region.
QVector<int> Step(ColourSchemeList &list, const QVector<int> &palette, int count, const QVector<int> &groups,
                  QRandomGenerator &random)
{
    list.Next(palette, count, groups, random);
    return list.Current() ? *list.Current() : QVector<int>{-2};
}

TEST(ColourSchemeListTest, NewSchemesUntilEveryOrderIsKnownThenTheFirstAgain)
{
    QRandomGenerator random(7);
    ColourSchemeList list;
    list.Previous();
    EXPECT_EQ(list.CurrentIndex(), -1) << "no scheme yet";
    const QVector<int> first = Step(list, {10, 20}, 2, {}, random);
    const QVector<int> second = Step(list, {10, 20}, 2, {}, random);
    // Compared as a set because the generator decides which order comes first. A repeated order
    // would leave one element and fail.
    EXPECT_EQ(QSet<QVector<int>>({first, second}), (QSet<QVector<int>>{{10, 20}, {20, 10}}));
    // Two colours in two regions have 2 orders, both known by now, so the third step adds nothing
    // and returns to index 0.
    Step(list, {10, 20}, 2, {}, random);
    EXPECT_EQ(list.CurrentIndex(), 0) << "only known orders are left";
    EXPECT_EQ(list.Size(), 2);
    list.Previous();
    EXPECT_EQ(list.CurrentIndex(), 1) << "back from the first is the last";
    EXPECT_EQ(*list.Current(), second);

    // Zero regions have a single order, the empty one, so the second step finds it known and stays
    // at index 0.
    ColourSchemeList empty;
    EXPECT_TRUE(Step(empty, {10}, 0, {}, random).isEmpty()) << "no region: an empty scheme";
    Step(empty, {10}, 0, {}, random);
    EXPECT_EQ(empty.CurrentIndex(), 0);

    ColourSchemeList padded;
    const QVector<int> short1 = Step(padded, {10}, 3, {}, random);
    EXPECT_EQ(short1.count(-1), 2) << "fewer colours than regions pad with -1";
    EXPECT_EQ(ColourSchemeList::Key({-1, 10}), QStringLiteral("-1,10,"));
}

TEST(ColourSchemeListTest, RegionsOfOneGroupAlwaysShareTheirValue)
{
    QRandomGenerator random(3);
    ColourSchemeList list;
    // Without groups, three distinct colours would differ in regions 0 and 1 whatever their order,
    // so equal values show that the groups {0, 0, 1} were used.
    for (int i = 0; i < 6; ++i) {
        const QVector<int> scheme = Step(list, {1, 2, 3}, 3, {0, 0, 1}, random);
        EXPECT_EQ(scheme[0], scheme[1]) << i;
    }
}

class ColourSchemesTest : public ColourDatabase
{
protected:
    std::unique_ptr<CColorProDlg> dialog()
    {
        auto dlg = std::make_unique<CColorProDlg>(context);
        dlg->SetRandom(&random);
        dlg->Create();
        // Needed for the visibility checks: isVisible() is false for a button whose window is not
        // shown, whatever the dialog decided.
        dlg->show();
        return dlg;
    }
    static QPushButton *button(CColorProDlg &dlg, int id)
    {
        return qobject_cast<QPushButton *>(FindControl(&dlg, id));
    }

    // The dialog gets a pointer to this. Tests hold the dialog in a local variable, so it is gone
    // before the generator.
    QRandomGenerator random{11};
};

TEST_P(ColourSchemesTest, TheWorkingPanelListsDistinctColoursAndFollowsAddsAndDeletes)
{
    // 0x01 comes twice, which gives 13 regions but 12 distinct colours; the descending order shows
    // that the dialog sorts them.
    for (int colour : {0x0C, 0x0B, 0x0A, 0x09, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x01})
        AddFill(context.layer, colour);
    auto dlg = dialog();
    EXPECT_EQ(dlg->m_nColourRegions, 13) << "every plain fill in use is a region";
    EXPECT_EQ(dlg->m_workingColours, (QVector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}))
        << "distinct, ascending";
    // Two buttons make a row, so 12 colours need 6 rows and the bar ends at 6 - 1 = 5.
    EXPECT_EQ(dlg->m_pWorkingBar->maximum(), 5);
    EXPECT_EQ(dlg->m_pCount->text(), QStringLiteral("当前选择的元素: 12 个"));
    context.pickedColours = {0x0D};
    QTest::mouseClick(button(*dlg, CColorProDlg::NextButton), Qt::LeftButton);
    dlg->m_pWorkingBar->setValue(3);
    dlg->OnControlNotify(CColorProDlg::AddElementMessage, 0, 0);
    EXPECT_EQ(dlg->m_pWorkingBar->maximum(), 6) << "the range follows an added colour";
    // setValue() stops at the maximum. At 6 the first button shows index 6 * 2 = 12, the new
    // colour; with the old range the bar would stop at 5 and show index 10.
    dlg->m_pWorkingBar->setValue(6);
    EXPECT_EQ(dlg->m_workingButtons[0]->GetColor(), COLORREF(0x0D)) << "the 13th colour is reachable";

    // Button 1 at this position is index 2 * 2 + 1 = 5, which holds colour 6 because the colours
    // start at 1.
    dlg->m_pWorkingBar->setValue(2);
    dlg->OnControlNotify(WM_CTRL_DELETE, CColorProDlg::FirstWorkingButton + 1, 0);
    EXPECT_FALSE(dlg->m_workingColours.contains(6)) << "button 1 two rows down is colour 5";
    EXPECT_EQ(dlg->m_workingColours.size(), 12);
    dlg->OnControlNotify(WM_CTRL_DELETE, 130012, 0);
    EXPECT_EQ(dlg->m_workingColours.size(), 12) << "no working button";

    dlg->m_pFabricMode->click();
    EXPECT_EQ(dlg->m_pWorkingGroup->title(), QStringLiteral("工作面料: "));
    EXPECT_EQ(dlg->m_nWorkingCount, 0);
}

TEST_P(ColourSchemesTest, FabricSchemesMixTheMaterialFillsAndADeletedFabricGoesToTheKernelAsNone)
{
    AddFill(context.layer, 0x10, FillColorRegion::KindTexture, QStringLiteral("M1"));
    AddFill(context.layer, 0x20, FillColorRegion::KindTexture, QStringLiteral("M2"));
    auto dlg = dialog();
    // M3 comes from the picker, not the layer, so there are three fabrics to choose from but still
    // two slots to fill.
    FillColorRegion added;
    added.fillKind = FillColorRegion::KindTexture;
    added.stateWord = 1;
    added.matInfo.SetText(StruMatInfo::kMID, QStringLiteral("M3"));
    context.pickedFabrics = {added};
    dlg->m_pFabricMode->click();
    dlg->OnControlNotify(CColorProDlg::AddElementMessage, 0, 0);
    EXPECT_EQ(dlg->m_nWorkingCount, 3);
    EXPECT_EQ(dlg->m_workingButtons[2]->m_strInfo[0], QStringLiteral("M3"));
    QVector<int> shown;
    // Three fabrics in two slots have 3 * 2 = 6 orders, and just {0, 1} and {1, 0} lack index 2.
    // As unknown orders come before repeats, 12 clicks are ample.
    for (int i = 0; i < 12 && !shown.contains(2); ++i) {
        QTest::mouseClick(button(*dlg, CColorProDlg::NextButton), Qt::LeftButton);
        shown = static_cast<RecordedSchemePreview *>(dlg->m_pPreview)->m_regionIndexes;
        EXPECT_EQ(shown.size(), 2) << "one index per material slot of the layer";
    }
    ASSERT_TRUE(shown.contains(2)) << "an added fabric takes a layer fabric's place";
    dlg->OnControlNotify(WM_CTRL_DELETE, CColorProDlg::FirstWorkingButton + 2, 0);
    EXPECT_EQ(dlg->m_materialRegions.GetSize(), 2);
    // Stepping back and on hands the preview a scheme after the delete. A remembered one may still
    // name index 2, which lies past the two fabrics left.
    QTest::mouseClick(button(*dlg, CColorProDlg::PreviousButton), Qt::LeftButton);
    QTest::mouseClick(button(*dlg, CColorProDlg::NextButton), Qt::LeftButton);
    EXPECT_FALSE(static_cast<RecordedSchemePreview *>(dlg->m_pPreview)->m_regionIndexes.contains(2))
        << "past the fabrics: -1";
}

TEST_P(ColourSchemesTest, WithoutADrawingNothingStepsAndNothingIsCached)
{
    context.activeDrawing = false;
    auto dlg = dialog();
    EXPECT_FALSE(dlg->m_pCacheButton->isEnabled());
    QTest::mouseClick(button(*dlg, CColorProDlg::NextButton), Qt::LeftButton);
    EXPECT_EQ(dlg->m_colourSchemes.CurrentIndex(), -1);
    EXPECT_EQ(dlg->m_pCurrentIndex->text(), QStringLiteral("0"));
}

TEST_P(ColourSchemesTest, TheSlideShowStepsOnItsTimerAndTheSpeedSliderRestartsIt)
{
    AddFill(context.layer, 0x10);
    AddFill(context.layer, 0x20);
    auto dlg = dialog();
    dlg->OnSpeedChanged(1);
    EXPECT_EQ(dlg->m_bRunning, 1) << "moving the slider starts the show";
    // Long enough for one tick and too short for two: the first step gives index 0, a second would
    // give 1, since two colours have two orders.
    QTest::qWait(1300);
    EXPECT_EQ(dlg->m_colourSchemes.CurrentIndex(), 0);
    EXPECT_EQ(dlg->m_bRunning, 1);
    QTest::mouseClick(button(*dlg, CColorProDlg::PauseButton), Qt::LeftButton);
    EXPECT_EQ(dlg->m_bRunning, 0);
}

TEST_P(ColourSchemesTest, CachedSchemesAreLabelledPagedAndTicked)
{
    // As the only library colour, A1 is nearest to any colour, so the caption does not depend on
    // the random order.
    libraryColour(QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Red"), 0x0000FF, {}, 1);
    // Four colours have 24 orders, enough for the 11 different schemes cached below.
    for (int colour : {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF})
        AddFill(context.layer, colour);
    auto dlg = dialog();
    QPushButton *next = button(*dlg, CColorProDlg::NextButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(dlg->m_pCacheButton, Qt::LeftButton);
    QTest::mouseClick(dlg->m_pCacheButton, Qt::LeftButton);
    ASSERT_EQ(dlg->m_cache.size(), 1) << "caching twice without a step adds one";
    EXPECT_TRUE(QFileInfo(dlg->m_cache[0].thumbnailPath).fileName() == QStringLiteral("pro00.jpg"));
    EXPECT_EQ(QImage(dlg->m_cache[0].thumbnailPath).size(), QSize(256, 256));
    EXPECT_EQ(dlg->m_cache[0].nearest.colorNo, QStringLiteral("A1"));
    EXPECT_EQ(dlg->m_cacheButtons[0]->m_strCaption, QStringLiteral("A1"));
    // The library colour has red in its lowest byte, the caption has alpha, red, green, blue from
    // the top: 0x0000FF becomes 0xFFFF0000.
    EXPECT_EQ(dlg->m_cacheButtons[0]->m_crCaption, 0xFFFF0000u) << "the library colour, opaque";
    for (int i = 1; i < 11; ++i) {
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(dlg->m_pCacheButton, Qt::LeftButton);
    }
    ASSERT_EQ(dlg->m_cache.size(), 11);
    EXPECT_EQ(QFileInfo(dlg->m_cache[10].thumbnailPath).fileName(), QStringLiteral("pro10.jpg"));
    // 11 schemes in rows of two need 6 rows, hence 5. At position 3, button 4 shows scheme 3 * 2 +
    // 4 = 10, the last, and button 5 has none left and is hidden.
    EXPECT_EQ(dlg->m_pCacheBar->maximum(), 5);
    dlg->m_pCacheBar->setValue(3);
    EXPECT_EQ(dlg->m_cacheButtons[4]->PicturePath(), dlg->m_cache[10].thumbnailPath);
    EXPECT_FALSE(dlg->m_cacheButtons[5]->isVisible());

    dlg->m_pCacheBar->setValue(1);
    QTest::mouseClick(dlg->m_cacheButtons[2], Qt::LeftButton);
    EXPECT_EQ(dlg->m_cache[4].selected, 1) << "one row down, button 5602 is scheme 4";
    EXPECT_TRUE(dlg->m_cacheButtons[2]->m_bTicked);
    QTest::mouseClick(dlg->m_cacheButtons[2], Qt::LeftButton);
    EXPECT_EQ(dlg->m_cache[4].selected, 0);
}

TEST_P(ColourSchemesTest, AnEmptyLibraryCachesWithAWhiteCaption)
{
    // No library colour is added, so the nearest colour has type -1, the caption falls back to
    // opaque white and one message box appears.
    AddFill(context.layer, 0x0000FF);
    auto dlg = dialog();
    QTest::mouseClick(button(*dlg, CColorProDlg::NextButton), Qt::LeftButton);
    QTest::mouseClick(dlg->m_pCacheButton, Qt::LeftButton);
    ASSERT_EQ(dlg->m_cache.size(), 1);
    EXPECT_EQ(dlg->m_cache[0].nearest.colType, -1);
    EXPECT_EQ(dlg->m_cacheButtons[0]->m_crCaption, 0xFFFFFFFFu);
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_P(ColourSchemesTest, SavingMakesOneSchemeDrawingPerTickedSchemeNumberedInCacheOrder)
{
    libraryColour(QStringLiteral("A"), QStringLiteral("A1"), QStringLiteral("Red"), 0x0000FF, {}, 1);
    for (int colour : {0x0000FF, 0x00FF00, 0xFF0000})
        AddFill(context.layer, colour);
    auto dlg = dialog();
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(button(*dlg, CColorProDlg::NextButton), Qt::LeftButton);
        QTest::mouseClick(dlg->m_pCacheButton, Qt::LeftButton);
    }
    ASSERT_EQ(dlg->m_cache.size(), 4);
    // Scheme 1 stays unticked so that cache position and document number differ: cache entries 0,
    // 2 and 3 become documents 1, 2 and 3.
    for (int k : {0, 2, 3})
        QTest::mouseClick(dlg->m_cacheButtons[size_t(k)], Qt::LeftButton);
    QTest::mouseClick(button(*dlg, CColorProDlg::SaveButton), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), CColorProDlg::ResultOk);
    ASSERT_EQ(context.schemeDocuments.size(), 3);
    for (int n = 0; n < 3; ++n) {
        const SchemeDocument &document = context.schemeDocuments[n];
        EXPECT_EQ(document.number, n + 1);
        EXPECT_EQ(document.folderName, QStringLiteral("配色方案_A1"));
        EXPECT_EQ(document.source.recordKey, QStringLiteral("K"));
        EXPECT_EQ(document.colour.colorNo, QStringLiteral("A1"));
        EXPECT_TRUE(document.regionIndexes.isEmpty());
    }
    EXPECT_EQ(context.schemeDocuments[1].colours, dlg->m_cache[2].colours);
    EXPECT_EQ(context.calls, QStringList{QStringLiteral("save linked")}) << "the last one made is a scheme";
}

TEST_P(ColourSchemesTest, AnUnsavedStyleTaskMakesNoSchemeDrawingAndSaysSoOnce)
{
    AddFill(context.layer, 0x0000FF);
    AddFill(context.layer, 0x00FF00);
    context.source.recordKey.clear();
    auto dlg = dialog();
    // Two colours have exactly two orders, so both rounds add a scheme, and button i shows the one
    // just cached.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(button(*dlg, CColorProDlg::NextButton), Qt::LeftButton);
        QTest::mouseClick(dlg->m_pCacheButton, Qt::LeftButton);
        QTest::mouseClick(dlg->m_cacheButtons[size_t(i)], Qt::LeftButton);
    }
    // Caching with an empty library brings up a message box as well, so earlier boxes are dropped
    // before those of the save are counted.
    boxes.clear();
    QTest::mouseClick(button(*dlg, CColorProDlg::SaveButton), Qt::LeftButton);
    EXPECT_TRUE(context.schemeDocuments.isEmpty());
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("款式任务没有保存"));
    EXPECT_EQ(dlg->result(), CColorProDlg::ResultOk);
}

} // namespace

QELVO_BACKEND_TESTS(ColourSchemesTest);
