// Which members each event of the free pen reaches, in which order, by quick-input option.
#include "PenTestSupport.h"

#include "draw/views/base/ViewRegistry.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqRect.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QCursor>
#include <gtest/gtest.h>

namespace {

// The lists are compared element by element, so the order counts as much as the names, and an
// asterisk is part of the traced name. On a press the base class comes last, after the members.
const QStringList LeftPressMembers = {
    "CZqPenLineTool::LButtonDown",         "CZqSelectTool::LButtonDown",
    "CZqPenEllipseTool::LButtonDown*",     "CZqPenConstructTool::LButtonDown",
    "CZqPenAdjustTool::LButtonDown*",      "CZqPenCurveJoinTool::LButtonDown",
    "CZqPenStretchTool::LButtonDown",      "CZqCrossPointTool::LButtonDown*",
    "CZqPenCornerRoundTool::LButtonDown*", "CZqPenFrameTool::LButtonDown*",
    "CZqEntityMoveTool::LButtonDown",      "base::LButtonDown"};
// A release runs the other way round for the base class, which comes first. The construct tool is
// in the press list but not in this one.
const QStringList LeftReleaseMembers = {"base::LButtonUp",
                                        "CZqPenAdjustTool::LButtonUp*",
                                        "CZqPenLineTool::LButtonUp",
                                        "CZqSelectTool::LButtonUp",
                                        "CZqPenEllipseTool::LButtonUp*",
                                        "CZqPenStretchTool::LButtonUp",
                                        "CZqPenCurveJoinTool::LButtonUp",
                                        "CZqCrossPointTool::LButtonUp*",
                                        "CZqPenCornerRoundTool::LButtonUp*",
                                        "CZqPenFrameTool::LButtonUp*",
                                        "CZqEntityMoveTool::LButtonUp"};
const QStringList MoveMembers = {
    "CZqSelectTool::MouseMove",      "CZqPenAdjustTool::MouseMove*",   "CZqPenLineTool::MouseMove",
    "CZqPenEllipseTool::MouseMove*", "CZqPenConstructTool::MouseMove", "CZqPenCurveJoinTool::MouseMove",
    "CZqPenStretchTool::MouseMove",  "CZqCrossPointTool::MouseMove*",  "CZqPenCornerRoundTool::MouseMove*",
    "CZqPenFrameTool::MouseMove*",   "CZqEntityMoveTool::MouseMove",   "base::MouseMove"};
// Unlike the other mouse lists this one holds no base entry. The chamfer tool appears in this list
// alone.
const QStringList RightPressMembers = {
    "CZqPenAdjustTool::RButtonDown",       "CZqPenLineTool::RButtonDown",
    "CZqPenEllipseTool::RButtonDown*",     "CZqPenConstructTool::RButtonDown",
    "CZqPenChamferTool::RButtonDown",      "CZqPenCurveJoinTool::RButtonDown",
    "CZqPenStretchTool::RButtonDown",      "CZqCrossPointTool::RButtonDown*",
    "CZqSelectTool::RButtonDown",          "CZqToolObject::RButtonDown*",
    "CZqPenCornerRoundTool::RButtonDown*", "CZqPenFrameTool::RButtonDown*",
    "CZqEntityMoveTool::RButtonDown*"};
// The art pen is among these although a press in options A and B does not reach it: keys go to the
// same members whatever the option.
const QStringList KeySlots = {"CZqSelectTool::KeyDown*",
                              "CZqPenEllipseTool::KeyDown*",
                              "CZqPenLineTool::KeyDown*",
                              "CZqPenConstructTool::KeyDown*",
                              "CZqPenCurveJoinTool::KeyDown*",
                              "CZqCrossPointTool::KeyDown*",
                              "CZqPenCornerRoundTool::KeyDown*",
                              "CZqPenFrameTool::KeyDown*",
                              "CZqArtPenTool::KeyDown*",
                              "CZqEntityMoveTool::KeyDown*",
                              "base::KeyDown"};

// Builds the trace expected for one key: the adjust tool first, then the view's own handler if the
// key has one, then the shared slots. A null own gives 12 entries, a name gives 13.
QStringList KeyTrace(const char *own)
{
    QStringList trace{"CZqPenAdjustTool::KeyDown*"};
    if (own)
        trace << QLatin1String(own);
    return trace + KeySlots;
}

// The calls the view made since the last look, and a fresh start.
QStringList Calls(PenFixture &f)
{
    // The names are copied out before the trace is cleared, so the result outlives the clearing
    // and the next look holds only newer calls.
    const QStringList names = f.view->CallTrace().Names();
    f.view->CallTrace().Clear();
    return names;
}

} // namespace

// Sends one event at a time and reads the trace after each. Every read also empties it, so a step
// added without a Calls of its own would spill its calls into the next comparison.
TEST(FreePenDispatch, EventsByOption)
{
    const struct
    {
        const char *name;
        int option;
        // False leaves just the base calls for press, release and move and nothing for a right
        // press, while a key still gets the full key trace.
        bool mainWindow;
        QStringList press, release, move, right;
    } cases[] = {
        {"option A", 0, true, LeftPressMembers, LeftReleaseMembers, MoveMembers, RightPressMembers},
        {"option B", 1, true, LeftPressMembers, LeftReleaseMembers, MoveMembers, RightPressMembers},
        {"option C: the art pen only",
         2,
         true,
         {"CZqArtPenTool::LButtonDown*", "base::LButtonDown"},
         {"base::LButtonUp", "CZqArtPenTool::LButtonUp*"},
         {"CZqArtPenTool::MouseMove*", "base::MouseMove"},
         {"CZqArtPenTool::RButtonDown*"}},
        {"no main window", 0, false, {"base::LButtonDown"}, {"base::LButtonUp"}, {"base::MouseMove"}, {}},
    };
    for (const auto &c : cases) {
        PenFixture f;
        f.host.mainWindow = c.mainWindow;
        f.Show();
        f.SetOption(c.option);
        // Tracing is switched on after the setup, which keeps calls made by showing the view or
        // setting the option out of the first comparison.
        f.view->CallTrace().SetEnabled(true);
        const QPoint at = f.Device(20, 20);
        QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(Calls(f), c.press) << c.name;
        QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(Calls(f), c.release) << c.name;
        f.Move(25, 25);
        EXPECT_EQ(Calls(f), c.move) << c.name;
        // Whether the right press edits the drawing depends on the case, so both counters are
        // noted here and the expected mark is worked out from what really happened.
        const quint64 edits = f.layer.GetEditCount();
        const int steps = f.layer.GetParity();
        QTest::mousePress(f.view.get(), Qt::RightButton, Qt::NoModifier, at);
        EXPECT_EQ(Calls(f), c.right) << c.name;
        const bool changed = f.layer.GetEditCount() != edits || f.layer.GetParity() != steps;
        // Nothing in this test empties the host's list, so a mark left by the earlier press,
        // release or move would fail here too, as would a second mark for one press.
        EXPECT_EQ(f.host.marked, changed ? QList<CQoViewDocument *>{&f.document} : QList<CQoViewDocument *>{})
            << c.name << ": the star mark only when the press changed the drawing";
        QTest::mouseRelease(f.view.get(), Qt::RightButton, Qt::NoModifier, at);
        EXPECT_EQ(Calls(f), QStringList()) << c.name << ": a right release reaches no member";
        // QTest's double click sends presses and releases along with the double-click event, so
        // this mixed trace is thrown away unchecked. The loop below sends the double-click event
        // by itself.
        QTest::mouseDClick(f.view.get(), Qt::LeftButton, Qt::NoModifier, at);
        Calls(f);
        // The second press of a quick pair is a press as any other, however fast it came.
        for (const auto &[button, asPress] :
             {std::pair{Qt::LeftButton, c.press}, std::pair{Qt::RightButton, c.right}}) {
            QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(at),
                                    f.view->mapToGlobal(QPointF(at)), button, button, Qt::NoModifier);
            QApplication::sendEvent(f.view.get(), &doubleClick);
            EXPECT_EQ(Calls(f), asPress) << c.name << ": a double click's second press is a press";
            // Ends the press before the other button's turn; the calls of this release are dropped
            // so that they do not count there.
            QTest::mouseRelease(f.view.get(), button, Qt::NoModifier, at);
            Calls(f);
        }
        f.Key(Qt::Key_A);
        EXPECT_EQ(Calls(f), KeyTrace(nullptr)) << c.name << ": keys reach the members in every option";
    }
}

TEST(FreePenDispatch, OwnKeysComeBeforeTheMembers)
{
    // A null own means that the key leaves no entry of its own. H is such a key, although it does
    // change the selected elements.
    const struct
    {
        int key;
        const char *own;
    } cases[] = {{Qt::Key_Control, "CZqCurveBreakTool::HandleCtrlKey"},
                 {Qt::Key_C, "view ClipPicture"},
                 {Qt::Key_D, "view CutOutPictures"},
                 {Qt::Key_Q, "view ComposeFillPictures"},
                 {Qt::Key_H, nullptr}};
    // Q over an empty drawing tells that it finds no picture.
    MessageBoxRecorder boxes;
    for (const auto &c : cases) {
        // A fresh view for each key, so that what one key does to the drawing or the view cannot
        // alter the next key's trace.
        PenFixture f;
        f.Show();
        f.view->CallTrace().SetEnabled(true);
        f.Key(c.key);
        EXPECT_EQ(Calls(f), KeyTrace(c.own)) << c.key;
    }
}

TEST(FreePenDispatch, AKeyWithAltIsLeftToThePreTranslation)
{
    // D alone thins the curves and drops those of no length; with Alt it is the aid line's key
    // and neither the members nor the view's own keys see it.
    const struct
    {
        Qt::KeyboardModifiers modifiers;
        bool reachesMembers;
    } cases[] = {{Qt::AltModifier, false}, {Qt::NoModifier, true}};
    MessageBoxRecorder boxes;
    for (const auto &c : cases) {
        PenFixture f;
        f.Show();
        // A line from a point to itself has no length, which makes it a probe for D: the curve
        // count falls to 0 if the key acted and stays 1 if it did not.
        f.AddLine(5, 5, 5, 5);
        f.view->CallTrace().SetEnabled(true);
        QTest::keyClick(f.view.get(), Qt::Key_D, c.modifiers);
        EXPECT_EQ(!Calls(f).isEmpty(), c.reachesMembers) << c.reachesMembers;
        EXPECT_EQ(f.layer.GetCurveApt().GetSize(), c.reachesMembers ? 0 : 1) << c.reachesMembers;
    }
}

TEST(FreePenDispatch, KeysHAndJFlipTheSelectedElementsFlagsAndPartDisplay)
{
    PenFixture f;
    f.Show();
    const int curve = f.AddLine(0, 0, 10, 0);
    const int rect = f.layer.AddRect(CZqRect());
    const int part = f.layer.AddPart(CZqPartDatas());
    const int unselected = f.AddLine(0, 5, 10, 5);
    CZqBase *curveElement = f.layer.GetElementByInfo({curve, ZQ_KIND_CURVE, -1});
    ASSERT_NE(curveElement, nullptr);
    // Neither 0 nor 1, to show that H does not simply invert a bit. Two presses take this curve
    // from 7 to 0 and then to 1, so the 7 is not restored.
    curveElement->SetHFlag(7);
    auto &selection = f.layer.GetDragInfoApt();
    // The last two entries are stray ones: an id not taken from any Add call above, and the
    // curve's id under the group kind although no group was added. Both keys have to get past them
    // and still change the other three.
    for (const QOELEMENTINFO &info :
         {QOELEMENTINFO{curve, ZQ_KIND_CURVE, -1}, QOELEMENTINFO{rect, ZQ_KIND_RECT, -1},
          QOELEMENTINFO{part, ZQ_KIND_PART, -1}, QOELEMENTINFO{999, ZQ_KIND_CURVE, -1},
          QOELEMENTINFO{curve, ZQ_KIND_GROUP, -1}})
        selection.append(info);
    // Looks the element up again on each call and does not test for null, so it may be asked only
    // about elements that exist.
    const auto flagOf = [&f](int id, int kind) {
        return f.layer.GetElementByInfo({id, kind, -1})->GetHFlag();
    };

    f.Key(Qt::Key_H);
    EXPECT_EQ(flagOf(curve, ZQ_KIND_CURVE), 0) << "any value but 0 becomes 0";
    EXPECT_EQ(flagOf(rect, ZQ_KIND_RECT), 1);
    EXPECT_EQ(flagOf(part, ZQ_KIND_PART), 1);
    EXPECT_EQ(flagOf(unselected, ZQ_KIND_CURVE), 0);
    f.Key(Qt::Key_H);
    EXPECT_EQ(flagOf(curve, ZQ_KIND_CURVE), 1);
    EXPECT_EQ(flagOf(rect, ZQ_KIND_RECT), 0);

    // GetIndex turns the id into a position in the part array. The reference shows what J changes
    // without another lookup, but adding a part while it is held could leave it dangling.
    CZqPartDatas &shownPart = f.layer.GetPartApt()[f.layer.GetIndex(part, ZQ_KIND_PART)];
    // Read after two presses of H, so it also shows that H leaves the display state at 1.
    EXPECT_EQ(shownPart.GetDisplayState(), 1);
    f.Key(Qt::Key_J);
    EXPECT_EQ(shownPart.GetDisplayState(), 3);
    f.Key(Qt::Key_J);
    EXPECT_EQ(shownPart.GetDisplayState(), 1);
    // Starting from 2 tells a rule on the value 3 apart from a plain swap of 1 and 3.
    shownPart.SetDisplayState(2);
    f.Key(Qt::Key_J);
    EXPECT_EQ(shownPart.GetDisplayState(), 3) << "anything but 3 becomes 3";
}

TEST(FreePenDispatch, QuickInputStartIndex)
{
    PenFixture f;
    f.Show();
    f.AddLine(0, 0, 10, 0);
    f.AddLine(0, 10, 10, 10);
    EXPECT_EQ(f.view->GetInputStartCurve(), -1);
    // The first press in option B takes the curve count; later presses in B and C keep it;
    // a press in option A clears it.
    const struct
    {
        int option;
        int expected;
    } presses[] = {{1, 2}, {1, 2}, {2, 2}, {0, -1}};
    for (const auto &p : presses) {
        f.SetOption(p.option);
        QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(50, 50));
        QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, f.Device(50, 50));
        EXPECT_EQ(f.view->GetInputStartCurve(), p.expected) << p.option;
        // Makes the curve count grow after each press, so an index taken anew would differ from
        // the one kept. The second press in option B finds at least 3 curves and must still report
        // 2.
        f.AddLine(0, 20, 10, 20);
    }
}

TEST(FreePenDispatch, LongPressPans)
{
    const struct
    {
        const char *name;
        // Counts the ticks that pass before the cursor moves. With -1 the loop's tick never
        // matches, so the cursor stays still throughout.
        int moveAfterTicks;
        int pans;
    } cases[] = {{"five still ticks", -1, 1}, {"a one-pixel move after two ticks", 2, 0}};
    for (const auto &c : cases) {
        PenFixture f;
        f.Show();
        const QPoint at = f.Device(20, 20);
        // The press below is synthetic and need not place the real cursor, so the cursor is put on
        // the same point first; the loop then moves the cursor itself.
        QCursor::setPos(f.view->mapToGlobal(at));
        QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, at);
        // Six ticks are one more than the five that a pan takes, so a count of 1 also shows that
        // the extra tick does not pan again. After a move at tick 2 only four are left, too few
        // for a pan.
        for (int tick = 0; tick < 6; ++tick) {
            if (tick == c.moveAfterTicks)
                QCursor::setPos(f.view->mapToGlobal(at) + QPoint(1, 0));
            // Calling the handler directly makes the ticks exact and spares the test from waiting
            // for a real timer.
            f.view->OnTimer(1);
        }
        // An assertion rather than an expectation, because the next step reads the first pan and
        // must not run on an empty list.
        ASSERT_EQ(f.host.pans.size(), c.pans) << c.name;
        if (c.pans) {
            EXPECT_EQ(f.host.pans[0].first, QStringLiteral("CZqFreePenView")) << c.name;
        }
    }
}

TEST(FreePenDispatch, RegisteredForTheToolSwitch)
{
    ViewRegistry registry;
    registry.Register(QStringLiteral("CQoBaseView"), QString());
    PenFixture f;
    CZqFreePenView::Register(registry, f.table);
    EXPECT_TRUE(registry.HasFactory(QStringLiteral("CZqFreePenView")));
    EXPECT_TRUE(registry.IsKindOf(QStringLiteral("CZqFreePenView"), QStringLiteral("CQoBaseView")));
    // Derives from ViewDocument alone and offers nothing but a layer, so Create must answer null
    // instead of building a view on a document of the wrong kind.
    struct PlainDocument : ViewDocument
    {
        CZqLayer layer;
        CZqLayer &Layer() override { return layer; }
    } plain;
    EXPECT_EQ(registry.Create(QStringLiteral("CZqFreePenView"), plain, nullptr), nullptr)
        << "a document without the tool view's side gets no view";
    // Made without a parent widget, so the test owns the view. It is declared after the fixture
    // and is therefore destroyed before the document it was made for.
    const std::unique_ptr<QWidget> made(
        registry.Create(QStringLiteral("CZqFreePenView"), f.document, nullptr));
    auto *view = qobject_cast<CZqFreePenView *>(made.get());
    ASSERT_NE(view, nullptr) << "the view of the table's row";
    EXPECT_EQ(view->GetViewClassName(), QStringLiteral("CZqFreePenView"));
    // Checked without showing the view or sending it an event, so the value must already be set
    // when Create returns.
    EXPECT_EQ(view->EntityMoveTool().m_bArmed, 1) << "initially updated";
}
