/*
 * Pins how MessageBoxRecorder takes the place of real message boxes: it keeps caption, text and
 * type of each report and returns a preset answer, and the innermost living recorder is the one in
 * force.
 */
#include "MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <QApplication>

TEST(MessageBox, RecorderSeesFormsAAndB)
{
    // Form B takes no caption of its own, so the display name set here must appear as its caption.
    QApplication::setApplicationDisplayName(QStringLiteral("Sketchloom"));
    MessageBoxRecorder boxes;
    AfxReportFormA(QStringLiteral("Open"), QStringLiteral("no table"));
    AfxReportFormB(QStringLiteral("bad value"));
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Open"));
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("no table"));
    EXPECT_EQ(boxes.boxes()[0].type, unsigned(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes.boxes()[1].caption, QStringLiteral("Sketchloom"));
    EXPECT_EQ(boxes.boxes()[1].type, unsigned(MB_OK));
}

TEST(MessageBox, RecorderAnswersAndNests)
{
    MessageBoxRecorder outer(IDNO);
    {
        MessageBoxRecorder inner(IDYES);
        EXPECT_EQ(AfxShowMessageBox(QStringLiteral("c"), QStringLiteral("t"), MB_YESNO), IDYES);
    }
    EXPECT_EQ(AfxShowMessageBox(QStringLiteral("c"), QStringLiteral("t"), MB_YESNO), IDNO);
    // The box answered by the inner recorder is not counted by the outer one.
    EXPECT_EQ(outer.boxes().size(), 1);
}
