#include "ManualTimerClock.h"
#include "MessageDisplay.h"
#include "RecordingBoxPresenter.h"
#include "TMsnForm.h"
#include "ToastBackground.h"
#include "ToastRegistry.h"
#include "ToastSlide.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
const QRect WorkArea(0, 0, 1000, 700);
const QSize Window(276, 50);

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ToastFixture : public ::testing::Test
{
protected:
    // Toasts that earlier tests of the process left open are not counted here.
    ToastFixture() : display(boxes, clock)
    {
        ToastRegistry::instance().closeAll();
        display.setWorkArea(WorkArea);
    }
    ~ToastFixture() override
    {
        ToastRegistry::instance().closeAll();
        flushDeletes();
    }

    // Advances in slide steps until the toast reaches the phase (or the limit runs out).
    qint64 runUntil(const QPointer<TMsnForm> &toast, TMsnForm::Phase phase, qint64 limitMs = 20000)
    {
        const qint64 start = clock.now();
        while (toast && toast->phase() != phase && clock.now() - start < limitMs)
            clock.advance(TMsnForm::SlideIntervalMs);
        return clock.now() - start;
    }

    RecordingBoxPresenter boxes;
    ManualTimerClock clock;
    MessageDisplay display;
};

TEST(ToastSlide, StartAndRestPlacesByPosition)
{
    struct ToastCase
    {
        int position;
        QPoint start;
        QPoint rest;
    };
    const ToastCase cases[] = {
        {0, {-275, 325}, {0, 325}}, {1, {999, 325}, {724, 325}}, {2, {362, -49}, {362, 0}},
        {3, {724, -49}, {724, 0}},  {4, {724, 699}, {724, 650}},
    };
    for (const ToastCase &c : cases) {
        const ToastSlide slide(c.position, WorkArea, Window);
        EXPECT_EQ(slide.startPlace(), c.start) << c.position;
        EXPECT_EQ(slide.restPlace(), c.rest) << c.position;
    }
}

TEST(ToastSlide, EverySlideStopsExactlyOnTheRestPlaceAndLeavesAgain)
{
    const QRect offsetArea(100, 40, 900, 660);
    for (int position = 0; position <= 4; ++position) {
        ToastSlide slide(position, offsetArea, Window);
        QPoint place = slide.startPlace();
        int steps = 0;
        while (!slide.stepIn(place) && steps < 1000)
            ++steps;
        EXPECT_EQ(place, slide.restPlace()) << position;
        EXPECT_GT(steps, 3) << position;
        const int counterAtRest = slide.stepCounter();
        while (!slide.stepOut(place) && steps < 2000)
            ++steps;
        EXPECT_LT(slide.stepCounter(), counterAtRest) << position;
        EXPECT_FALSE(QRect(place, Window).intersects(offsetArea.adjusted(2, 2, -2, -2))) << position;
    }
}

TEST(ToastSlide, StepWidthGrowsWithTheCounter)
{
    ToastSlide slide(2, WorkArea, QSize(276, 600));
    QPoint place = slide.startPlace();
    QList<int> moves;
    for (int i = 0; i < 12; ++i) {
        const int before = place.y();
        slide.stepIn(place);
        moves.append(place.y() - before);
    }
    // counter * 3 / 11 + 1 for counters 1 to 12
    EXPECT_EQ(moves, (QList<int>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4}));
}

TEST(ToastBackground, BandColoursByKind)
{
    struct ToastCase
    {
        int kind;
        int band;
        QColor colour;
    };
    const ToastCase cases[] = {
        {0, 0, QColor(250, 38, 254)},  {0, 254, QColor(250, 38, 0)},  {2, 0, QColor(255, 255, 254)},
        {2, 254, QColor(255, 255, 0)}, {1, 0, QColor(169, 252, 254)}, {3, 100, QColor(169, 252, 154)},
    };
    for (const ToastCase &c : cases)
        EXPECT_EQ(ToastBackground::bandColour(c.kind, c.band), c.colour) << c.kind << "/" << c.band;
    const QImage image = ToastBackground::paint(0, QSize(10, 512));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(250, 38, 254));
    EXPECT_EQ(image.pixelColor(5, 509), QColor(250, 38, 0));
    EXPECT_EQ(image.pixelColor(5, 511), QColor(Qt::white));
}

TEST_F(ToastFixture, ErrorsAndWarningsAreModalBoxesNeverToasts)
{
    EXPECT_EQ(display.display(u"坏了"_s, 0, {}), nullptr);
    EXPECT_EQ(display.display(u"注意"_s, 2, {}), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].first, MessageBoxPresenter::BoxKind::Error);
    EXPECT_EQ(boxes.boxes[0].second, u"\n坏了"_s);
    EXPECT_EQ(boxes.boxes[1].first, MessageBoxPresenter::BoxKind::Warning);
    EXPECT_TRUE(ToastRegistry::instance().toasts().isEmpty());
}

TEST_F(ToastFixture, CaptionByKind)
{
    const QList<std::pair<int, QString>> cases = {{1, u"提示"_s}, {3, u"系统消息"_s}, {7, u"提示"_s}};
    for (const auto &[kind, caption] : cases) {
        TMsnForm *toast = display.display(u"x"_s, kind, {});
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->windowTitle(), caption) << kind;
    }
    EXPECT_EQ(ToastRegistry::instance().toasts().size(), 3);
}

TEST_F(ToastFixture, ToastAtTopCentreSlidesDownWaitsAndSlidesBackUp)
{
    QPointer<TMsnForm> toast = display.display(u"保存成功"_s, 1, {2, 1});
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->size(), QSize(276, 50));
    const QSize frame = toast->frameGeometry().size();
    const int centredLeft = (WorkArea.width() - frame.width()) / 2;
    EXPECT_EQ(toast->pos(), QPoint(centredLeft, -frame.height() + 1));
    EXPECT_TRUE(ToastRegistry::instance().toasts().contains(toast.data()));

    int previousTop = toast->pos().y();
    while (toast->phase() == TMsnForm::Phase::SlidingIn) {
        clock.advance(TMsnForm::SlideIntervalMs);
        EXPECT_GE(toast->pos().y(), previousTop);
        EXPECT_LE(toast->pos().y(), WorkArea.top());
        previousTop = toast->pos().y();
    }
    ASSERT_EQ(toast->phase(), TMsnForm::Phase::Waiting);
    EXPECT_EQ(toast->pos(), QPoint(centredLeft, 0));

    const qint64 waited = runUntil(toast, TMsnForm::Phase::SlidingOut);
    EXPECT_NEAR(waited, 1000, TMsnForm::SlideIntervalMs);
    EXPECT_EQ(toast->pos(), QPoint(centredLeft, 0));

    runUntil(toast, TMsnForm::Phase::Closed);
    ASSERT_TRUE(toast);
    EXPECT_LE(toast->pos().y(), WorkArea.top() - frame.height() + 1);
    EXPECT_EQ(clock.activeTimerCount(), 0);
    flushDeletes();
    EXPECT_FALSE(toast);
    EXPECT_TRUE(ToastRegistry::instance().toasts().isEmpty());
}

TEST_F(ToastFixture, HoverPausesTheSlideOutUntilTheMouseLeaves)
{
    QPointer<TMsnForm> toast = display.display(u"悬停"_s, 1, {4, 1});
    runUntil(toast, TMsnForm::Phase::SlidingOut);
    clock.advance(3 * TMsnForm::SlideIntervalMs);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(toast->messageLabel(), &enter);
    const QPoint held = toast->pos();
    clock.advance(2000);
    EXPECT_EQ(toast->pos(), held);
    EXPECT_EQ(toast->phase(), TMsnForm::Phase::SlidingOut);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(toast->messageLabel(), &leave);
    clock.advance(TMsnForm::SlideIntervalMs);
    EXPECT_GT(toast->pos().y(), held.y());
    runUntil(toast, TMsnForm::Phase::Closed);
    EXPECT_EQ(toast->phase(), TMsnForm::Phase::Closed);
}

TEST_F(ToastFixture, ClickStartsTheSlideOutAtOnce)
{
    QPointer<TMsnForm> toast = display.display(u"点我"_s, 1, {2, 5});
    clock.advance(5 * TMsnForm::SlideIntervalMs);
    ASSERT_EQ(toast->phase(), TMsnForm::Phase::SlidingIn);
    QTest::mouseClick(toast->messageLabel(), Qt::LeftButton);
    EXPECT_EQ(toast->phase(), TMsnForm::Phase::SlidingOut);
    runUntil(toast, TMsnForm::Phase::Closed, 1000);
    EXPECT_EQ(toast->phase(), TMsnForm::Phase::Closed);
}

TEST_F(ToastFixture, LongMessageGrowsTheWindowAndShortOneKeepsItsSize)
{
    TMsnForm *shortToast = display.display(u"短"_s, 1, {});
    EXPECT_EQ(shortToast->size(), QSize(276, 50));

    const QString longText = QString(u"很长的一段提示文字，需要换成好几行才能完整显示。"_s).repeated(4);
    TMsnForm *longToast = display.display(longText, 1, {});
    const QFontMetrics metrics(longToast->messageLabel()->font());
    const int needed = metrics.boundingRect(QRect(0, 0, 276, 0), Qt::TextWordWrap, longText).height();
    ASSERT_GT(needed, 50);
    EXPECT_EQ(longToast->height(), needed);
    EXPECT_EQ(longToast->messageLabel()->height(), needed);
    EXPECT_EQ(longToast->width(), 276);
}

TEST_F(ToastFixture, SeveralToastsRunOnTheirOwnTimers)
{
    QPointer<TMsnForm> first = display.display(u"一"_s, 1, {2, 1});
    clock.advance(500);
    QPointer<TMsnForm> second = display.display(u"二"_s, 1, {3, 5});
    EXPECT_EQ(ToastRegistry::instance().toasts().size(), 2);
    runUntil(first, TMsnForm::Phase::Closed);
    flushDeletes();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->phase(), TMsnForm::Phase::Waiting);
    EXPECT_EQ(second->pos(), QPoint(WorkArea.width() - second->frameGeometry().width(), 0));
}

} // namespace
