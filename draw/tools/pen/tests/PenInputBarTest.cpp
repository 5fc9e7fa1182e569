// The quick-input bar with the free pen in the active drawing: the slider reaches the art pen,
// Alt+1 and Alt+2 reach the free pen's window.
#include "PenTestSupport.h"

#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(PenInputBar, SliderGivesTheArtPenFiftyLessThePosition)
{
    const struct
    {
        int start;
        int code;
        int thumb;
        int strokeValue;
    } cases[] = {
        {20, CZhiNengInPutDlg::ThumbTrack, 73, 50 - 73},
        {20, CZhiNengInPutDlg::LineRight, 0, 50 - 21},
        {0, CZhiNengInPutDlg::PageLeft, 0, 50},
        {100, CZhiNengInPutDlg::ThumbPosition, 100, -50},
    };
    for (const auto &c : cases) {
        PenFixture f;
        PromptedPenView &view = f.Show();
        f.host.activeView = &view;
        f.bar.Create();
        f.bar.m_wndSlider->setValue(c.start);
        f.bar.OnHScroll(c.code, c.thumb);
        EXPECT_EQ(view.ArtPenTool().GetStrokeValue(), c.strokeValue) << c.thumb;
    }
    // Another active tool view: the slider only moves.
    PenFixture f;
    PromptedPenView &pen = f.Show();
    ViewFixture other;
    other.document.SetHost(&f.host);
    f.host.activeView = &other.Show();
    f.bar.Create();
    f.bar.OnHScroll(CZhiNengInPutDlg::ThumbTrack, 30);
    EXPECT_EQ(f.bar.m_wndSlider->value(), 30);
    // The art pen keeps the lightness it starts with.
    EXPECT_EQ(pen.ArtPenTool().GetStrokeValue(), 50);
    // No active tool view at all.
    f.host.activeView = nullptr;
    f.bar.OnHScroll(CZhiNengInPutDlg::ThumbTrack, 40);
    EXPECT_EQ(f.bar.m_wndSlider->value(), 40);
}

TEST(PenInputBar, AltDigitsGoToTheFreePen)
{
    PenFixture f;
    PromptedPenView &view = f.Show();
    f.host.views = {&view};
    f.bar.Create();
    f.bar.show();
    f.bar.m_editField1->show();
    f.bar.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.bar));
    f.bar.m_editField1->setFocus();
    struct AltKeys : QObject
    {
        QList<int> keys;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress) {
                const auto *key = static_cast<QKeyEvent *>(event);
                if (key->modifiers() & Qt::AltModifier)
                    keys << key->key();
            }
            return false;
        }
    } seen;
    view.installEventFilter(&seen);
    MessageBoxRecorder boxes;
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3})
        QTest::keyClick(f.bar.m_editField1, key, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(seen.keys, (QList<int>{Qt::Key_1, Qt::Key_2}));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

} // namespace
