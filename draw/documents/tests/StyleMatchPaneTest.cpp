// The style-effect combination pane on both back ends, as the program reaches it: effect
// matching (33219) builds a combination drawing and shows the pane in its bar; picking
// pictures, stepping, locking, scrolling, replacing, deleting, adding and saving work on the
// combination. The fit of a drawing into its group's box is checked on kernel parts alone.
#include "PanelFrameFixture.h"
#include "SheetDriving.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CPicTileButton.h"
#include "draw/dialogs/panes/CEffectPicBar.h"
#include "draw/dialogs/tests/PngPicture.h"
#include "draw/documents/CSaveMatchPicDlg.h"
#include "draw/documents/CStyleMatchPaneDlg.h"
#include "draw/documents/CStyleNoQueryDlg.h"
#include "draw/documents/CombinationFit.h"
#include "draw/documents/ProgramDocumentDialogs.h"
#include "draw/documents/ProgramSaveDialogs.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/FrameCommands.h"
#include "draw/shell/GlobalHelpers.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqText.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <random>

namespace {

// A drawing of one curve across (x, y) to (x + w, y + h).
QByteArray Box(double x, double y, double w, double h)
{
    CZqLayer layer;
    CZqCurve curve;
    curve.Add(CZqPoint(x, y, 0), 1);
    curve.Add(CZqPoint(x + w, y + h, 0), 1);
    layer.AddCurve(curve);
    return layer.ToQodBytes();
}

ZQRECT Extent(CZqPartDatas &part)
{
    const ZQRECT r = part.GetExternalRect();
    ZQRECT sorted;
    sorted.pt1 = {std::min(r.pt1.x, r.pt2.x), std::min(r.pt1.y, r.pt2.y), 0};
    sorted.pt2 = {std::max(r.pt1.x, r.pt2.x), std::max(r.pt1.y, r.pt2.y), 0};
    return sorted;
}

// A fixed generator for every step, so that the combinations drawn are the same each run.
CStyleMatchPaneDlg::RandomSource FixedRandom()
{
    return [](unsigned) {
        return [generator = std::minstd_rand(7)]() mutable { return unsigned(generator()); };
    };
}

class StyleMatchPaneTest : public PanelFrameFixture
{
protected:
    void setUpDatabase() override
    {
        PanelFrameFixture::setUpDatabase();
        theApp.m_pSaveDialogs = &m_saveDialogs;
        m_frame->resize(1500, 1000);
        // Styles S1 to S5 with their drawings A to E; A has one drawing of its own (A1), B two,
        // D four, C and E none.
        const struct
        {
            const char *style, *drawing;
            int belonging;
        } styles[] = {{"S1", "A", 1}, {"S2", "B", 2}, {"S3", "C", 0}, {"S4", "D", 4}, {"S5", "E", 0}};
        int hue = 0;
        for (const auto &s : styles) {
            const QString style = QLatin1String(s.style), drawing = QLatin1String(s.drawing);
            run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo) VALUES (?, ?)"),
                {style, QStringLiteral("NO-") + style});
            AddDrawing(drawing, style, hue++);
            for (int i = 1; i <= s.belonging; ++i)
                AddDrawing(drawing + QString::number(i), drawing, hue++);
        }
    }

    void TearDown() override
    {
        CStyleNoQueryDlg::Runner::Set({});
        for (CSketchloomDoc *document : theApp.m_openDocuments)
            document->SetModifiedFlag(false);
        theApp.m_pSaveDialogs = nullptr;
        PanelFrameFixture::TearDown();
    }

    // Drawing key of style or owner key, a box of its own size and a picture of its own colour.
    void AddDrawing(const QString &key, const QString &owner, int hue)
    {
        AddRecord(key, key + QStringLiteral(".qod"), QStringLiteral("0"), Box(0, 0, 10 + 10 * hue, 100));
        run(QStringLiteral("UPDATE TBX_File SET LID = ?, iImage = ? WHERE MID = ?"),
            {owner, PngPicture(40, 30, QColor::fromHsv(hue * 25 % 360, 160, 220)), key});
    }

    // The style query answers with these style keys.
    static void ChooseStyles(const QStringList &styles)
    {
        CStyleNoQueryDlg::Runner::Set([styles](CStyleNoQueryDlg &query) {
            query.m_setChosenStyles = styles;
            return CStyleNoQueryDlg::ResultChosen;
        });
    }

    // Effect matching from drawing A of style S1 with S2 and S3: groups of 2, 3 and 1 pictures.
    CStyleMatchPaneDlg *Combine()
    {
        CSketchloomDoc *start = m_frame->OpenStyleDrawing(QStringLiteral("A"), QStringLiteral("S1"));
        if (!start)
            return nullptr;
        QApplication::processEvents();
        if (AfxGetActiveDoc() != start)
            ADD_FAILURE() << "the style drawing is not the active one";
        ChooseStyles({QStringLiteral("S3"), QStringLiteral("S2")});
        m_frame->commands().runUpdatePass();
        if (!m_frame->commands().action(33219)->isEnabled())
            ADD_FAILURE() << "33219 disabled";
        m_frame->commands().action(33219)->trigger();
        QApplication::processEvents();
        m_combination = AfxGetActiveDoc();

        auto *pane = qobject_cast<CStyleMatchPaneDlg *>(&m_frame->effectPicBar()->effectPane());
        if (pane)
            pane->SetRandomSource(FixedRandom());
        return pane;
    }

    static QStringList Keys(CStyleMatchPaneDlg &pane, int group) { return pane.strip(group).keys(); }
    static std::vector<int> Selected(CStyleMatchPaneDlg &pane)
    {
        std::vector<int> selected;
        for (int g = 0; g < pane.m_nGroupCount; ++g)
            selected.push_back(pane.strip(g).m_nSelected);
        return selected;
    }
    static void Click(CStyleMatchPaneDlg &pane, int id)
    {
        auto *button = qobject_cast<QAbstractButton *>(FindControl(&pane, id));
        ASSERT_TRUE(button) << id;
        ASSERT_TRUE(button->isVisible()) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QStringList Texts()
    {
        QStringList texts;
        for (const MessageBoxRequest &box : boxes.boxes())
            texts << box.text;
        boxes.clear();
        return texts;
    }
    ZQRECT PartBox(int group) { return Extent(m_combination->Layer().GetPartApt()[group]); }
    CSketchloomDoc *Scratch()
    {
        for (CSketchloomDoc *document : theApp.m_openDocuments)
            if (document->m_nDocType == 0)
                return document;
        return nullptr;
    }

    ProgramSaveDialogs m_saveDialogs;
    CSketchloomDoc *m_combination = nullptr;
};

TEST_P(StyleMatchPaneTest, EffectMatchingShowsTheGroupsAndAPickedPictureTakesItsGroupsBox)
{
    CStyleMatchPaneDlg *pane = Combine();
    ASSERT_TRUE(pane);
    ASSERT_TRUE(m_combination);
    EXPECT_EQ(m_combination->m_nDocType, 10);
    EXPECT_TRUE(m_frame->effectPicBar()->isVisible());
    EXPECT_EQ(pane->m_pMatchDoc, m_combination);
    ASSERT_EQ(pane->m_nGroupCount, 3);
    EXPECT_EQ(Keys(*pane, 0), (QStringList{"A", "A1"}));
    EXPECT_EQ(Keys(*pane, 1), (QStringList{"B", "B1", "B2"}));
    EXPECT_EQ(Keys(*pane, 2), QStringList{"C"});
    EXPECT_EQ(pane->strip(1).m_pCaption->text(), QStringLiteral("款号:NO-S2"));
    EXPECT_FALSE(pane->strip(3).m_pScrollBar->isVisible()) << "no fourth group";
    EXPECT_EQ(pane->m_vecComboHistory, QStringList{"0,0,0,"});
    EXPECT_TRUE(pane->strip(0).m_pWindows[0]->m_bSelected);
    EXPECT_EQ(FindControl(pane, CStyleMatchPaneDlg::FirstLockId)->toolTip(),
              QStringLiteral("不锁定搭配方案"));
    EXPECT_EQ(m_frame->effectPicBar()->width(), 460) << "the bar's table width";
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    m_frame->effectPicBar()->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-style-match-pane.png"));

    // Picture 1 of group 0 (drawing A1, 20 wide) goes into the box of A (10 wide) in place 0.
    const ZQRECT before = PartBox(0);
    const ZQRECT second = PartBox(1);
    Click(*pane, CStyleMatchPaneDlg::PictureWindowId(0, 1));
    EXPECT_EQ(Texts(), QStringList());
    ASSERT_EQ(m_combination->Layer().GetPartApt().GetSize(), 3);
    const ZQRECT after = PartBox(0);
    EXPECT_NEAR(after.pt1.x, before.pt1.x, 1e-9);
    EXPECT_NEAR(after.pt2.x, before.pt2.x, 1e-9);
    EXPECT_NEAR(after.pt2.y, before.pt2.y, 1e-9);
    EXPECT_NEAR(PartBox(1).pt1.x, second.pt1.x, 1e-9) << "the next group's part is left alone";
    EXPECT_EQ(m_combination->m_matchKeys, (QStringList{"A1", "B", "C"}));
    EXPECT_EQ(m_combination->m_mapMatch.value(0), QStringLiteral("A")) << "the group keeps its main drawing";
    EXPECT_TRUE(pane->strip(0).m_pWindows[1]->m_bSelected);
    EXPECT_FALSE(pane->strip(0).m_pWindows[0]->m_bSelected);
    EXPECT_TRUE(m_combination->IsModified());
    CSketchloomDoc *scratch = Scratch();
    ASSERT_TRUE(scratch);
    EXPECT_EQ(scratch->Layer().GetCurveApt().GetSize(), 0) << "the scratch drawing is emptied again";
    EXPECT_TRUE(scratch->m_strMID.isEmpty());
    EXPECT_EQ(AfxGetActiveDoc(), m_combination);

    // A plain drawing with the user's work in it is never loaded over.
    AddCurves(scratch->Layer(), 1);
    Click(*pane, CStyleMatchPaneDlg::PictureWindowId(0, 0));
    EXPECT_EQ(Texts(), QStringList{"no template document is validate"});
    EXPECT_EQ(scratch->Layer().GetCurveApt().GetSize(), 1);
    EXPECT_EQ(m_combination->m_matchKeys[0], QStringLiteral("A1")) << "a drawing not put in is not recorded";
}

TEST_P(StyleMatchPaneTest, StepsWalkEveryCombinationOnceThenTheHistoryAndALockNarrowsThem)
{
    CStyleMatchPaneDlg *pane = Combine();
    ASSERT_TRUE(pane && pane->m_nGroupCount == 3);
    // 2 x 3 x 1 pictures: five steps give six different keys, the sixth shows the first again.
    for (int step = 1; step <= 5; ++step) {
        Click(*pane, CStyleMatchPaneDlg::NextButtonId);
        EXPECT_EQ(pane->m_nComboPos, step);
        EXPECT_EQ(pane->m_vecComboHistory.size(), step + 1);
        EXPECT_EQ(CStyleMatchPaneDlg::CombinationKey(Selected(*pane)), pane->m_vecComboHistory.last());
    }
    EXPECT_EQ(pane->m_setComboKeys.size(), 6u);
    const QString fifth = pane->m_vecComboHistory[5];
    Click(*pane, CStyleMatchPaneDlg::NextButtonId);
    EXPECT_EQ(pane->m_nComboPos, 0);
    EXPECT_EQ(Selected(*pane), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(m_combination->m_matchKeys, (QStringList{"A", "B", "C"}));
    Click(*pane, CStyleMatchPaneDlg::PreviousButtonId);
    EXPECT_EQ(pane->m_nComboPos, 5) << "back from the first goes to the last";
    EXPECT_EQ(CStyleMatchPaneDlg::CombinationKey(Selected(*pane)), fifth);
    EXPECT_EQ(Texts(), QStringList());

    // Locking group 1 keeps its picture and leaves one key; two combinations remain.
    const int lockedPicture = pane->strip(1).m_nSelected;
    Click(*pane, CStyleMatchPaneDlg::FirstLockId + 1);
    EXPECT_TRUE(pane->strip(1).m_bLocked);
    EXPECT_EQ(pane->strip(1).m_pWindows[0]->m_crFrame, COLORREF(0x0000FF));
    EXPECT_EQ(FindControl(pane, CStyleMatchPaneDlg::FirstLockId + 1)->toolTip(),
              QStringLiteral("锁定搭配方案"));
    EXPECT_EQ(pane->m_vecComboHistory, QStringList{fifth});
    Click(*pane, CStyleMatchPaneDlg::NextButtonId);
    EXPECT_EQ(pane->strip(1).m_nSelected, lockedPicture);
    EXPECT_EQ(pane->m_vecComboHistory.size(), 2);
    Click(*pane, CStyleMatchPaneDlg::NextButtonId);
    EXPECT_EQ(pane->m_nComboPos, 0) << "the limit is 2";
    EXPECT_EQ(CStyleMatchPaneDlg::CombinationKey(Selected(*pane)), fifth);

    // A generator that only draws known keys shows nothing new while the position moves on.
    pane->SetRandomSource([](unsigned) { return [] { return 0u; }; });
    Click(*pane, CStyleMatchPaneDlg::FirstLockId + 1);
    Click(*pane, CStyleMatchPaneDlg::NextButtonId);
    EXPECT_EQ(pane->m_vecComboHistory.last(), QStringLiteral("0,0,0,"));
    const std::vector<int> shown = Selected(*pane);
    Click(*pane, CStyleMatchPaneDlg::NextButtonId);
    Click(*pane, CStyleMatchPaneDlg::NextButtonId);
    EXPECT_EQ(pane->m_nComboPos, 3);
    EXPECT_EQ(pane->m_vecComboHistory.size(), 2);
    EXPECT_EQ(Selected(*pane), shown);
    Click(*pane, CStyleMatchPaneDlg::PreviousButtonId);
    EXPECT_EQ(pane->m_nComboPos, 1) << "from past the history: its end";
    EXPECT_EQ(Selected(*pane), shown);

    // The slide show steps on the timer; saving stops it and offers the new picture's save.
    Click(*pane, CStyleMatchPaneDlg::StartButtonId);
    EXPECT_TRUE(pane->isShowRunning());
    EXPECT_FALSE(FindControl(pane, CStyleMatchPaneDlg::StartButtonId)->isEnabled());
    bool saveOffered = false;
    WhenModalOfType<CSaveMatchPicDlg>([&saveOffered](CSaveMatchPicDlg &dialog) {
        saveOffered = true;
        dialog.EndDialog(CSaveMatchPicDlg::ResultCancel);
    });
    Click(*pane, CStyleMatchPaneDlg::SaveButtonId);
    EXPECT_TRUE(saveOffered);
    EXPECT_FALSE(pane->isShowRunning());
    EXPECT_TRUE(FindControl(pane, CStyleMatchPaneDlg::StartButtonId)->isEnabled());
    EXPECT_FALSE(FindControl(pane, CStyleMatchPaneDlg::StopButtonId)->isEnabled());
}

TEST_P(StyleMatchPaneTest, GroupsAreReplacedScrolledDeletedAndAddedUpToFour)
{
    CStyleMatchPaneDlg *pane = Combine();
    ASSERT_TRUE(pane && pane->m_nGroupCount == 3);
    // Replacing group 2 by S4 (D and its four) in C's place; S1 is combined already.
    const ZQRECT box = PartBox(2);
    ChooseStyles({QStringLiteral("S4"), QStringLiteral("S1")});
    Click(*pane, CStyleMatchPaneDlg::FirstReplaceId + 2);
    EXPECT_EQ(Keys(*pane, 2), (QStringList{"D", "D1", "D2", "D3", "D4"}));
    EXPECT_EQ(m_combination->m_mapMatch.value(2), QStringLiteral("D"));
    EXPECT_EQ(m_combination->m_matchKeys[2], QStringLiteral("D"));
    EXPECT_NEAR(PartBox(2).pt1.x, box.pt1.x, 1e-9);
    EXPECT_NEAR(PartBox(2).pt2.x, box.pt2.x, 1e-9);
    EXPECT_EQ(pane->m_vecComboHistory, QStringList{"0,0,0,"});

    // Scrolled by two, the third window is picture 4.
    QScrollBar *bar = pane->strip(2).m_pScrollBar;
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(pane->strip(2).m_pWindows[0]->GetPicture(), pane->strip(2).pictures()[2]);
    Click(*pane, CStyleMatchPaneDlg::PictureWindowId(2, 2));
    EXPECT_EQ(pane->strip(2).m_nSelected, 4);
    EXPECT_EQ(m_combination->m_matchKeys[2], QStringLiteral("D4"));

    // The first group stays; deleting group 1 of three moves group 2 into its place.
    Click(*pane, CStyleMatchPaneDlg::FirstDeleteId);
    EXPECT_EQ(Texts(), QStringList{"效果搭配第一组不可以删除!"});
    EXPECT_EQ(pane->m_nGroupCount, 3);
    Click(*pane, CStyleMatchPaneDlg::FirstDeleteId + 1);
    EXPECT_EQ(pane->m_nGroupCount, 2);
    EXPECT_EQ(m_combination->m_mapMatch, (QMap<int, QString>{{0, "A"}, {1, "D"}}));
    EXPECT_EQ(m_combination->m_matchKeys, (QStringList{"A", "D4"}));
    EXPECT_EQ(m_combination->Layer().GetPartApt().GetSize(), 2);
    EXPECT_EQ(Keys(*pane, 1).first(), QStringLiteral("D"));
    EXPECT_EQ(pane->strip(1).m_nSelected, 4);
    EXPECT_FALSE(pane->strip(2).m_pScrollBar->isVisible());
    // The history keeps its three-group key; showing it skips the number past the groups.
    EXPECT_EQ(pane->m_vecComboHistory, QStringList{"0,0,0,"});
    Click(*pane, CStyleMatchPaneDlg::PreviousButtonId);
    EXPECT_EQ(Selected(*pane), (std::vector<int>{0, 0}));
    EXPECT_EQ(m_combination->m_matchKeys, (QStringList{"A", "D"}));
    EXPECT_EQ(Texts(), QStringList());

    // Two groups and three new styles: the message once, two groups added beside the last.
    ChooseStyles({QStringLiteral("S5"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4")});
    Click(*pane, CStyleMatchPaneDlg::AddButtonId);
    EXPECT_EQ(Texts(), QStringList{"搭配方案不得超过4个,后面的系统自动剔除!"});
    EXPECT_EQ(pane->m_nGroupCount, 4);
    EXPECT_EQ(Keys(*pane, 2), (QStringList{"B", "B1", "B2"}));
    EXPECT_EQ(Keys(*pane, 3), QStringList{"C"});
    EXPECT_EQ(m_combination->m_mapMatch, (QMap<int, QString>{{0, "A"}, {1, "D"}, {2, "B"}, {3, "C"}}));
    EXPECT_EQ(m_combination->m_matchKeys, (QStringList{"A", "D", "B", "C"}));
    ASSERT_EQ(m_combination->Layer().GetPartApt().GetSize(), 4);
    EXPECT_NEAR(PartBox(3).pt1.x, PartBox(2).pt2.x, 1e-9);
    EXPECT_EQ(pane->m_vecComboHistory, QStringList{"0,0,0,0,"});

    // Without a scratch drawing nothing is added.
    Click(*pane, CStyleMatchPaneDlg::FirstDeleteId + 3);
    AddCurves(Scratch()->Layer(), 1);
    ChooseStyles({QStringLiteral("S5")});
    Click(*pane, CStyleMatchPaneDlg::AddButtonId);
    EXPECT_EQ(Texts(), QStringList{"no template document is validate"});
    EXPECT_EQ(pane->m_nGroupCount, 3);
    EXPECT_EQ(m_combination->m_matchKeys.size(), 3);
    EXPECT_EQ(m_combination->Layer().GetPartApt().GetSize(), 3);
}

QELVO_BACKEND_TESTS(StyleMatchPaneTest);

// A part of the curve (10,10)-(30,110), a punch hole, a text and a circle fitted into the box
// (0,0)-(100,50): factors 5 and 0.5 about (20,60), then moved by (30,-35).
TEST(CombinationFit, APartIsScaledAboutItsCentreAndMovedOntoTheBox)
{
    CZqPartDatas part;
    auto *curve = new CZqCurve;
    curve->Add(CZqPoint(10, 10, 0), 1);
    curve->Add(CZqPoint(30, 110, 0), 1);
    part.AddData(curve);
    auto *hole = new CZqCurve;
    for (const auto &[x, y] : {std::pair{12.0, 20.0}, {14.0, 20.0}, {14.0, 22.0}, {12.0, 22.0}})
        hole->Add(CZqPoint(x, y, 0), 1);
    hole->SetDaKongState(1);
    hole->m_measure.centre = CZqPoint(13, 21, 0);
    part.AddData(hole);
    auto *text = new CZqText;
    text->SetText(QStringLiteral("A"));
    text->SetSize(10);
    text->SetStartPt(CZqPoint(15, 60, 0));
    part.AddData(text);
    auto *circle = new CZqCircle;
    circle->SetCenterpt(CZqPoint(20, 30, 0));
    circle->SetRadius(2);
    part.AddData(circle);
    part.SetBasePoint(CZqPoint(20, 60, 0));
    const ZQRECT r = part.GetExternalRect();
    ASSERT_NEAR(std::min(r.pt1.x, r.pt2.x), 10, 1e-9);
    ASSERT_NEAR(std::max(r.pt1.y, r.pt2.y), 110, 1e-9);

    ZQRECT box;
    box.pt1 = {0, 0, 0};
    box.pt2 = {100, 50, 0};
    const CZqPoint move = FitPartIntoBox(part, box);
    EXPECT_NEAR(move.x, 30, 1e-9);
    EXPECT_NEAR(move.y, -35, 1e-9);
    const ZQRECT fitted = Extent(part);
    EXPECT_NEAR(fitted.pt1.x, 0, 1e-9);
    EXPECT_NEAR(fitted.pt1.y, 0, 1e-9);
    EXPECT_NEAR(fitted.pt2.x, 100, 1e-9);
    EXPECT_NEAR(fitted.pt2.y, 50, 1e-9);
    // The hole keeps its 2 x 2 and moves with its centre: (13,21) -> (-15,40.5) -> (15,5.5).
    EXPECT_NEAR(hole->m_ptArray[0].x, 14, 1e-9);
    EXPECT_NEAR(hole->m_ptArray[0].y, 4.5, 1e-9);
    EXPECT_NEAR(hole->m_ptArray[2].x - hole->m_ptArray[0].x, 2, 1e-9);
    EXPECT_NEAR(text->GetSize(), 5, 1e-9) << "texts by the smaller factor";
    EXPECT_NEAR(circle->GetRadius(), 2, 1e-9);
    EXPECT_NEAR(circle->GetCenterPt().x, 50, 1e-9);
    EXPECT_NEAR(circle->GetCenterPt().y, 10, 1e-9);
    EXPECT_NEAR(part.GetBasePoint().x, 50, 1e-9);
    EXPECT_NEAR(part.GetBasePoint().y, 25, 1e-9);

    // A part without height keeps its height.
    CZqPartDatas flat;
    auto *line = new CZqCurve;
    line->Add(CZqPoint(0, 5, 0), 1);
    line->Add(CZqPoint(10, 5, 0), 1);
    flat.AddData(line);
    FitPartIntoBox(flat, box);
    EXPECT_NEAR(line->m_ptArray[1].x, 100, 1e-9);
    EXPECT_NEAR(line->m_ptArray[1].y, 0, 1e-9);
}

} // namespace
