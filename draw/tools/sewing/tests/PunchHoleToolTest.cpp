// The punch-hole tool through its view with the real engine: direct placement from the last
// settings (input mode B) and the type dialog (mode A) with its live preview, its checks and
// its messages.
#include "CPunchHoleTypeDlg.h"
#include "CZqDaKongTool.h"
#include "SewingFixture.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Presses one point of the view, (100, 100), and checks what reaches the layer, the host's stored
// settings and the recorded message boxes. HoleFixture puts the settings into the host first, and
// Open then shows the view and picks the mode. In the direct mode a press goes straight to the
// layer. In the dialog mode it goes through the runner set on CPunchHoleTypeDlg, which plays the
// user and returns the answer. Stored sizes are layer units while typed ones are centimetres, so a
// typed 2 is stored as 20.
constexpr double kAt = 100.0;

struct HoleFixture : SewingFixture
{
    explicit HoleFixture(const PunchHoleSettings &settings = PunchHoleSettings())
    {
        host.background = 0xFFFFFF;
        host.SetPunchHoles(settings);
    }
    // The runner is static and outlives the test, while the lambdas set here capture the test's
    // locals by reference. Clearing it keeps a later dialog from calling into a dead stack frame.
    ~HoleFixture() { CPunchHoleTypeDlg::SetRunner(nullptr); }
    // Mode 0 makes a press open the dialog, mode 1 places the hole at once.
    void Open(int mode)
    {
        Show(QStringLiteral("CZqDaKongView"), 500, 400);
        CheckMode(mode);
    }
    CZqDaKongTool &Engine() { return *view->MemberAs<CZqDaKongTool>(QStringLiteral("E")); }
    // One press: the dialog (when mode A) runs through the runner.
    void Press(double x, double y) { Click(x, y); }
    // A closed square piece (outline (x, y)-(x+100, y+100)) of a fresh mark.
    int AddPiece(double x, double y)
    {
        // Raising the layer's counter gives each piece its own mark, which ties the outline curve
        // and the group together.
        const int mark = ++layer.GetCounters().sameCpMark;
        CZqCurve outline(1, 0, 1.0, 0);
        for (const QPointF &p :
             QList<QPointF>{{x, y}, {x + 100, y}, {x + 100, y + 100}, {x, y + 100}, {x, y}})
            outline.m_ptArray.append(CZqPoint(p.x(), p.y(), 0));
        outline.SetSameCpMark(mark);
        outline.SetLineMode(ZQ_LM_JB, 1);
        // The curve has to be added before the group is filled, because the group lists its
        // outline by the id returned here.
        const int id = layer.AddCurve(outline);
        CQoGroup group;
        group.SetSameCpMark(mark);
        group.GetSameCpInfo().AddJbInfo(GetInfoBy3Val(id, ZQ_KIND_CURVE, 0));
        layer.AddGroup(group);
        layer.DaoSaveTempFile();
        return mark;
    }
    QStringList BoxTexts() const
    {
        QStringList texts;
        for (const MessageBoxRequest &box : boxes.boxes())
            texts << box.text;
        return texts;
    }

    MessageBoxRecorder boxes;
};

// The slots of d follow the field order of PunchHoleSettings: radius, support, length and width
// come first, so {0, 0, 100, 40, ...} is a hole 100 long and 40 wide.
PunchHoleSettings Stored(int type, PunchHoleParams d)
{
    return {type, d[0], d[1], d[2], d[3], d[4], d[5], d[6]};
}

void Type(QLineEdit *edit, const QString &text)
{
    // With the old text selected, the first key replaces it. The keys arrive singly, so "13"
    // passes through "1" and the dialog's checks see both states.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

TEST(PunchHoleTool, DirectPlacementTakesTheStoredHoleAsOneUndoStep)
{
    HoleFixture fx(Stored(PunchRound, {0, 0, 0, 0, 0, 0, 0}));
    fx.Open(1);
    const int before = fx.layer.GetCurFileIndex();
    fx.Press(kAt, kAt);
    ASSERT_EQ(fx.layer.GetCircleApt().GetSize(), 1);
    const CZqCircle &circle = fx.layer.GetCircleApt()[0];
    // A stored radius of 0 is "1" in the current unit (1 cm = 10 units).
    EXPECT_DOUBLE_EQ(circle.GetRadius(), 10.0);
    EXPECT_EQ(circle.GetColor(), CZqColor::s_colorBase);
    // One step for the whole placement means that the single undo below has to remove the hole
    // completely.
    EXPECT_EQ(fx.layer.GetCurFileIndex(), before + 1);
    EXPECT_EQ(fx.view->OpMode().current, -1);
    EXPECT_TRUE(fx.view->OnViewCommand(SewingFixture::kUndo));
    EXPECT_EQ(fx.layer.GetCircleApt().GetSize(), 0);
}

TEST(PunchHoleTool, ARoundHoleInsideAPieceBelongsToIt)
{
    HoleFixture fx(Stored(PunchRound, {20, 0, 0, 0, 0, 0, 0}));
    // The piece spans 50 to 150 both ways, so the hole of radius 20 at (100, 100) lies wholly
    // inside it.
    const int mark = fx.AddPiece(50, 50);
    fx.Open(1);
    fx.Press(kAt, kAt);
    ASSERT_EQ(fx.layer.GetCircleApt().GetSize(), 1);
    const CZqCircle &circle = fx.layer.GetCircleApt()[0];
    EXPECT_EQ(circle.GetColor(), CZqDaKongTool::kPieceHoleColour);
    EXPECT_EQ(circle.GetSameCpMark(), mark);
    CQoGroup *group = fx.layer.GetCpGrpByMarkVal(mark);
    // The group is dereferenced next, so a missing one has to end the test here.
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetSameCpInfo().GetDaKong().size(), 1);
    EXPECT_EQ(group->GetSameCpInfo().GetDaKong().first().id, circle.GetID());
}

TEST(PunchHoleTool, FlatAndHalfHolesArePartsAndBadSettingsAddNothing)
{
    HoleFixture flat(Stored(PunchFlat, {0, 0, 100, 40, 0, 0, 0}));
    flat.Open(1);
    flat.Press(kAt, kAt);
    ASSERT_EQ(flat.layer.GetPartApt().GetSize(), 1);
    const CZqPartDatas &part = flat.layer.GetPartApt()[0];
    ASSERT_EQ(part.GetObjectNum(), 4);
    // Bottom, right, top, left.
    const auto *bottom = dynamic_cast<const CZqCurve *>(part.GetObjectPtr(0));
    const auto *right = dynamic_cast<const CZqCurve *>(part.GetObjectPtr(1));
    ASSERT_TRUE(bottom && right);
    // Width 40 puts the bottom edge 20 below the centre. The straight part is 100 - 40 = 60 long,
    // so the right end begins 30 from the centre.
    EXPECT_NEAR(bottom->m_ptArray.first().y, kAt - 20, 1e-9);
    EXPECT_NEAR(right->m_ptArray.first().x, kAt + 30, 1e-9);
    EXPECT_EQ(part.GetDaKongState(), 1);

    // The half hole asks for a support of 200 where its diameter is only 120. The two star rows
    // differ in one slot, with one value far too large and one too small.
    const struct
    {
        PunchHoleSettings settings;
    } refused[] = {{Stored(PunchStar, {0, 0, 0, 0, 50, 1e9, 0})},
                   {Stored(PunchHalf, {60, 200, 0, 0, 0, 0, 0})},
                   {Stored(PunchStar, {0, 0, 0, 0, 50, 3, 0})}};
    for (const auto &c : refused) {
        HoleFixture fx(c.settings);
        fx.Open(1);
        const int before = fx.layer.GetCurFileIndex();
        const QByteArray bytes = fx.Bytes();
        fx.Press(kAt, kAt);
        EXPECT_EQ(fx.Bytes(), bytes);
        EXPECT_EQ(fx.layer.GetCurFileIndex(), before);
        EXPECT_EQ(fx.view->OpMode().current, -1);
    }
}

TEST(PunchHoleTypeDialog, SizesFollowEachOtherAndRefusalsReset)
{
    HoleFixture fx(Stored(PunchRound, {0, 0, 0, 0, 0, 0, 0}));
    fx.Open(0);
    // The checks live in a separate function returning void, because ASSERT macros cannot be used
    // in the runner, which has to return the answer.
    std::function<void(CPunchHoleTypeDlg &)> step;
    int answer = IDCANCEL;
    // Capturing by reference lets step be assigned after the runner is set, but it must be filled
    // before the press: calling an empty std::function throws.
    CPunchHoleTypeDlg::SetRunner([&](CPunchHoleTypeDlg &dialog) {
        step(dialog);
        return answer;
    });
    step = [&](CPunchHoleTypeDlg &d) {
        // Opened on a round hole with radius 0: "1", previewed at once.
        EXPECT_EQ(d.edits[CPunchHoleTypeDlg::Radius]->text(), QStringLiteral("1"));
        EXPECT_TRUE(fx.Engine().Preview().hasRound);
        Type(d.edits[CPunchHoleTypeDlg::Radius], QStringLiteral("8"));
        QSlider *support = d.sliders[CPunchHoleTypeDlg::Support];
        // On a round hole the support may reach the diameter, 2 x 8 = 16, and a new radius sets it
        // to the radius itself.
        EXPECT_EQ(support->maximum(), 16);
        EXPECT_EQ(support->value(), 8);
        EXPECT_EQ(d.edits[CPunchHoleTypeDlg::Support]->text(), QStringLiteral("8"));

        d.SelectType(PunchFlat);
        Type(d.edits[CPunchHoleTypeDlg::Width], QStringLiteral("10"));
        // On a flat hole the limit is half the width, 10 / 2 = 5, and a new width sets the support
        // back to 0.
        EXPECT_EQ(support->maximum(), 5);
        EXPECT_EQ(d.edits[CPunchHoleTypeDlg::Support]->text(), QStringLiteral("0"));
        Type(d.edits[CPunchHoleTypeDlg::Support], QStringLiteral("3"));
        Type(d.edits[CPunchHoleTypeDlg::Width], QStringLiteral("4"));
        EXPECT_EQ(d.edits[CPunchHoleTypeDlg::Support]->text(), QStringLiteral("0"));
        Type(d.edits[CPunchHoleTypeDlg::Support], QStringLiteral("3"));
        // Half of width 4 is 2, so 3 is refused with a message and the field falls back to 1, not
        // to the 0 it held before.
        EXPECT_EQ(d.edits[CPunchHoleTypeDlg::Support]->text(), QStringLiteral("1"));

        d.SelectType(PunchHalf);
        Type(d.edits[CPunchHoleTypeDlg::Radius], QStringLiteral("6"));
        Type(d.edits[CPunchHoleTypeDlg::Support], QStringLiteral("13"));
        // The limit here is the diameter, 2 x 6 = 12, so 13 is one too many.
        EXPECT_EQ(d.edits[CPunchHoleTypeDlg::Support]->text(), QStringLiteral("1"));
        Type(d.edits[CPunchHoleTypeDlg::Radius], QStringLiteral("0"));
        EXPECT_EQ(d.edits[CPunchHoleTypeDlg::Radius]->text(), QStringLiteral("6"));
        // The shown "6" is the value OK would keep.
        EXPECT_DOUBLE_EQ(d.Params()[CPunchHoleTypeDlg::Radius], 60.0);

        // Slider moves act only under the user's hand.
        QSlider *radius = d.sliders[CPunchHoleTypeDlg::Radius];
        radius->setValue(44);
        // Moved by the dialog's code (no focus): the text stays.
        EXPECT_EQ(d.edits[CPunchHoleTypeDlg::Radius]->text(), QStringLiteral("6"));
        d.show();
        // A widget gets keyboard focus only in an active window, so the dialog must be shown and
        // active before the slider can count as moved by the user.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        radius->setFocus();
        ASSERT_TRUE(radius->hasFocus());
        radius->setValue(35);
        // Slider position 35 gives 3, not 3.5: the field takes whole centimetres, and the
        // parameter follows the text with 30 units.
        EXPECT_EQ(d.edits[CPunchHoleTypeDlg::Radius]->text(), QStringLiteral("3"));
        EXPECT_DOUBLE_EQ(d.Params()[CPunchHoleTypeDlg::Radius], 30.0);

        d.SelectType(PunchStar);
        Type(d.edits[CPunchHoleTypeDlg::Count], QStringLiteral("3"));
        // Eleven points are a closed outline of ten corners, a five-pointed star. A three-pointed
        // one would have seven, so the refused count does not shape the preview.
        EXPECT_EQ(fx.Engine().Preview().polygon.GetPtSize(), 11);
        QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
        fx.view->OnDraw();
        EXPECT_TRUE(
            fx.view->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/punch-hole-star-preview.png")));
        EXPECT_TRUE(d.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/punch-hole-dialog-star.png")));
        // Three refusals were recorded while typing. OK adds the fourth, which makes up the list
        // compared after the press.
        const int shown = fx.boxes.boxes().size();
        d.OnOK();
        EXPECT_EQ(fx.boxes.boxes().size(), shown + 1);
        EXPECT_NE(d.result(), QDialog::Accepted);
    };
    // Taken before the dialog opens, so the comparison also proves that the previews never entered
    // the drawing.
    const QByteArray before = fx.Bytes();
    const int index = fx.layer.GetCurFileIndex();
    fx.Press(kAt, kAt);
    EXPECT_EQ(fx.BoxTexts(),
              (QStringList{QStringLiteral("支撑度不能长于宽度的一半"), QStringLiteral("支撑度不能大于直径值"),
                           QStringLiteral("半径不能为零"), QStringLiteral("边数要大于5")}));
    // Cancel: nothing added, no step, the preview gone.
    EXPECT_EQ(fx.Bytes(), before);
    EXPECT_EQ(fx.layer.GetCurFileIndex(), index);
    EXPECT_TRUE(fx.Engine().Preview().IsEmpty());
    EXPECT_EQ(fx.view->OpMode().current, -1);
}

TEST(PunchHoleTypeDialog, OkPlacesThePreviewAndStoresTheSettings)
{
    HoleFixture fx(Stored(PunchRound, {0, 0, 0, 0, 0, 0, 0}));
    fx.Open(0);
    CPunchHoleTypeDlg::SetRunner([&](CPunchHoleTypeDlg &d) {
        d.SelectType(PunchSquare);
        Type(d.edits[CPunchHoleTypeDlg::Length], QStringLiteral("2"));
        Type(d.edits[CPunchHoleTypeDlg::Width], QStringLiteral("4"));
        Type(d.edits[CPunchHoleTypeDlg::Angle], QStringLiteral("90"));
        // Ticking this box is what moves the input bar from mode 0 to mode 1, checked at the end
        // of the test.
        d.skipCheck->click();
        QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
        d.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/punch-hole-dialog.png"));
        return IDOK;
    });
    fx.Press(kAt, kAt);
    ASSERT_EQ(fx.layer.GetCurveApt().GetSize(), 1);
    const CZqCurve &square = fx.layer.GetCurveApt()[0];
    ASSERT_EQ(square.GetPtSize(), 5);
    // The sides are 20 and 40 units, so the half sizes are 10 and 20. The turn by 90 degrees swaps
    // them: 20 along x and 10 along y.
    EXPECT_NEAR(square.m_ptArray[0].x, kAt - 20, 1e-9);
    EXPECT_NEAR(square.m_ptArray[0].y, kAt + 10, 1e-9);
    const PunchHoleSettings stored = fx.host.PunchHoles();
    EXPECT_EQ(stored.nKongType, PunchSquare);
    EXPECT_DOUBLE_EQ(stored.dKongLength, 20.0);
    EXPECT_DOUBLE_EQ(stored.dKongWidth, 40.0);
    EXPECT_DOUBLE_EQ(stored.dKongAngle, 90.0);
    EXPECT_EQ(fx.bar.ReadInputFields().radio, 1);
}
