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

const QStringList LeftPressMembers = {"line OnLButtonDown",
                                      "select SetDragPoints",
                                      "ellipse slot 4",
                                      "construction OnLButtonDown",
                                      "adjust slot 4",
                                      "curve join HandleLButtonDown",
                                      "stretch HandleLButtonDown",
                                      "cross point slot 4",
                                      "corner rounding slot 4",
                                      "frame slot 4",
                                      "entity move OnLButtonDown"};
const QStringList LeftReleaseMembers = {
    "adjust slot 8",          "line OnLButtonUp",        "select OnLButtonUp",
    "ellipse slot 8",         "stretch HandleLButtonUp", "curve join HandleLButtonUp",
    "cross point slot 8",     "corner rounding slot 8",  "frame slot 8",
    "entity move OnLButtonUp"};
const QStringList MoveMembers = {"select OnMouseMove",       "adjust slot 6",
                                 "line OnMouseMove",         "ellipse slot 6",
                                 "construction OnMouseMove", "curve join HandleMouseMove",
                                 "stretch HandleMouseMove",  "cross point slot 6",
                                 "corner rounding slot 6",   "frame slot 6",
                                 "entity move OnMouseMove"};
const QStringList RightPressMembers = {"adjust OnRButtonDown",
                                       "line OnRButtonDown",
                                       "ellipse slot 3",
                                       "construction OnRButtonDown",
                                       "chamfer OnRButtonDown",
                                       "curve join HandleRButtonDown",
                                       "stretch HandleRButtonDown",
                                       "cross point slot 3",
                                       "select HandleRButtonDown",
                                       "plain slot 3",
                                       "corner rounding slot 3",
                                       "frame slot 3",
                                       "entity move Cancel"};
const QStringList KeySlots = {"select slot 5",          "ellipse slot 5",     "line slot 5",
                              "construction slot 5",    "curve join slot 5",  "cross point slot 5",
                              "corner rounding slot 5", "frame slot 5",       "art pen slot 5",
                              "entity move slot 5",     "view base OnKeyDown"};

QStringList KeyTrace(const char *own)
{
    QStringList trace{"adjust slot 5"};
    if (own)
        trace << QLatin1String(own);
    return trace + KeySlots;
}

} // namespace

TEST(FreePenDispatch, EventsByOption)
{
    const struct
    {
        const char *name;
        int option;
        bool mainWindow;
        QStringList press, release, move, right;
    } cases[] = {
        {"option A", 0, true, LeftPressMembers, LeftReleaseMembers, MoveMembers, RightPressMembers},
        {"option B", 1, true, LeftPressMembers, LeftReleaseMembers, MoveMembers, RightPressMembers},
        {"option C: the art pen only",
         2,
         true,
         {"art pen OnLButtonDown"},
         {"art pen slot 8"},
         {"art pen slot 6"},
         {"art pen OnRButtonDown"}},
        {"no main window", 0, false, {}, {}, {}, {}},
    };
    for (const auto &c : cases) {
        PenFixture f;
        f.host.mainWindow = c.mainWindow;
        f.Show();
        f.SetOption(c.option);
        QStringList trace;
        f.view->SetDispatchTrace(&trace);
        const QPoint at = f.Device(20, 20);
        QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(trace, c.press) << c.name;
        trace.clear();
        QTest::mouseRelease(f.view.get(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(trace, c.release) << c.name;
        trace.clear();
        f.Move(25, 25);
        EXPECT_EQ(trace, c.move) << c.name;
        trace.clear();
        const quint64 edits = f.layer.GetEditCount();
        const int steps = f.layer.GetParity();
        QTest::mousePress(f.view.get(), Qt::RightButton, Qt::NoModifier, at);
        EXPECT_EQ(trace, c.right) << c.name;
        const bool changed = f.layer.GetEditCount() != edits || f.layer.GetParity() != steps;
        EXPECT_EQ(f.host.marked, changed ? QList<CQoViewDocument *>{&f.document} : QList<CQoViewDocument *>{})
            << c.name << ": the star mark only when the press changed the drawing";
        trace.clear();
        QTest::mouseRelease(f.view.get(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseDClick(f.view.get(), Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(at), f.view->mapToGlobal(QPointF(at)),
                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        trace.clear();
        QApplication::sendEvent(f.view.get(), &doubleClick);
        EXPECT_TRUE(trace.isEmpty()) << c.name << ": a double click reaches no member";
        f.Key(Qt::Key_A);
        EXPECT_EQ(trace, KeyTrace(nullptr)) << c.name << ": keys reach the members in every option";
    }
}

TEST(FreePenDispatch, OwnKeysComeBeforeTheMembers)
{
    const struct
    {
        int key;
        const char *own;
    } cases[] = {{Qt::Key_Control, "curve break HandleCtrlKey"},
                 {Qt::Key_C, "view ClipPicture"},
                 {Qt::Key_D, "view CutOutPictures"},
                 {Qt::Key_Q, "view ComposeFillPictures"},
                 {Qt::Key_H, nullptr}};
    // Q over an empty drawing tells that it finds no picture.
    MessageBoxRecorder boxes;
    for (const auto &c : cases) {
        PenFixture f;
        f.Show();
        QStringList trace;
        f.view->SetDispatchTrace(&trace);
        f.Key(c.key);
        EXPECT_EQ(trace, KeyTrace(c.own)) << c.key;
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
    curveElement->SetHFlag(7);
    auto &selection = f.layer.GetDragInfoApt();
    for (const QOELEMENTINFO &info :
         {QOELEMENTINFO{curve, ZQ_KIND_CURVE, -1}, QOELEMENTINFO{rect, ZQ_KIND_RECT, -1},
          QOELEMENTINFO{part, ZQ_KIND_PART, -1}, QOELEMENTINFO{999, ZQ_KIND_CURVE, -1},
          QOELEMENTINFO{curve, ZQ_KIND_GROUP, -1}})
        selection.append(info);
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

    CZqPartDatas &shownPart = f.layer.GetPartApt()[f.layer.GetIndex(part, ZQ_KIND_PART)];
    EXPECT_EQ(shownPart.GetDisplayState(), 1);
    f.Key(Qt::Key_J);
    EXPECT_EQ(shownPart.GetDisplayState(), 3);
    f.Key(Qt::Key_J);
    EXPECT_EQ(shownPart.GetDisplayState(), 1);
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
        f.AddLine(0, 20, 10, 20);
    }
}

TEST(FreePenDispatch, LongPressPans)
{
    const struct
    {
        const char *name;
        int moveAfterTicks;
        int pans;
    } cases[] = {{"five still ticks", -1, 1}, {"a one-pixel move after two ticks", 2, 0}};
    for (const auto &c : cases) {
        PenFixture f;
        f.Show();
        const QPoint at = f.Device(20, 20);
        QCursor::setPos(f.view->mapToGlobal(at));
        QTest::mousePress(f.view.get(), Qt::LeftButton, Qt::NoModifier, at);
        for (int tick = 0; tick < 6; ++tick) {
            if (tick == c.moveAfterTicks)
                QCursor::setPos(f.view->mapToGlobal(at) + QPoint(1, 0));
            f.view->OnTimer(1);
        }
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
    CZqFreePenView::Register(registry);
    EXPECT_TRUE(registry.HasFactory(QStringLiteral("CZqFreePenView")));
    EXPECT_TRUE(registry.IsKindOf(QStringLiteral("CZqFreePenView"), QStringLiteral("CQoBaseView")));
    PenFixture f;
    struct PlainDocument : ViewDocument
    {
        CZqLayer layer;
        CZqLayer &Layer() override { return layer; }
    } plain;
    EXPECT_EQ(registry.Create(QStringLiteral("CZqFreePenView"), plain, nullptr), nullptr)
        << "a document without the tool view's side gets no view";
}
