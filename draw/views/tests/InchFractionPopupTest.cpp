/*
 * Opens the inch fraction popup and checks the text it leaves, its place on the screen and its
 * pictures. The result travels through the static CZqMeasure::m_strlen, so the tests that read it
 * set it before opening the popup. DoModal blocks until the popup closes; each click, key or close
 * is therefore queued with a zero timer first and runs inside the popup's own event loop. The last
 * part uses Create instead and inspects the controls without a loop.
 */
#include "CInchFractionDlg.h"

#include "guikit/BitmapResource.h"
#include "guikit/CButtonST.h"
#include "kernel/CZqMeasure.h"

#include "draw/dialogs/ControlId.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(InchFractionPopup, EachButtonLeavesExactlyItsText)
{
    // The ids run in two blocks, 1042 to 1046 and 1100 to 1110. Button 1102 is the odd one: it
    // gives a point and no fraction.
    const struct
    {
        int id;
        const char *text;
    } cases[] = {{1042, "'1/2"},  {1043, "'1/4"},   {1044, "'3/4"},   {1045, "'1/8"},
                 {1046, "'3/8"},  {1100, "'5/8"},   {1101, "'7/8"},   {1102, "."},
                 {1103, "'1/16"}, {1104, "'3/16"},  {1105, "'5/16"},  {1106, "'7/16"},
                 {1107, "'9/16"}, {1108, "'11/16"}, {1109, "'13/16"}, {1110, "'15/16"}};
    for (const auto &c : cases) {
        CInchFractionDlg popup;
        // The old text makes a replacement differ from an addition: for 1042 an addition would
        // leave "12'7/8'1/2".
        CZqMeasure::m_strlen = QStringLiteral("12'7/8");
        // The lambda may hold references because DoModal returns before popup and c go out of
        // scope.
        QTimer::singleShot(0, &popup, [&popup, &c] { EXPECT_TRUE(popup.ClickControl(c.id)); });
        EXPECT_EQ(popup.DoModal(), QDialog::Accepted) << c.id;
        EXPECT_EQ(CZqMeasure::m_strlen, QString::fromLatin1(c.text)) << c.id;
    }
    CInchFractionDlg popup;
    // 1047 lies just behind the first block and belongs to no button.
    EXPECT_FALSE(popup.ClickControl(1047));
}

TEST(InchFractionPopup, EscapeLeavesTheLengthText)
{
    CInchFractionDlg popup;
    CZqMeasure::m_strlen = QStringLiteral("'3/8");
    QTimer::singleShot(0, &popup, [&popup] { QTest::keyClick(&popup, Qt::Key_Escape); });
    EXPECT_NE(popup.DoModal(), QDialog::Accepted);
    EXPECT_EQ(CZqMeasure::m_strlen, QStringLiteral("'3/8"));
}

TEST(InchFractionPopup, OpensAtTheCursorWithItsPictures)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // In the middle at the cursor; so near the lower right corner that it would run off the
    // screen, moved in to stay whole on it.
    for (const QPoint cursor : {QPoint(300, 200), screen.bottomRight() - QPoint(10, 10)}) {
        CInchFractionDlg popup;
        QCursor::setPos(cursor);
        // The skip leaves the whole test, so the picture checks further down do not run on such a
        // platform either.
        if (QCursor::pos() != cursor)
            GTEST_SKIP() << "the platform does not move the cursor";
        QPoint shownAt;
        QRect shownFrame;
        // Position and frame are read while the popup is open and compared after it has closed.
        // This callback also ends the dialog; without that DoModal would not return.
        QTimer::singleShot(0, &popup, [&] {
            shownAt = popup.pos();
            shownFrame = popup.frameGeometry();
            if (cursor == QPoint(300, 200)) {
                QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
                popup.grab().save(
                    QDir(QStringLiteral(QELVO_SCREENSHOT_DIR)).filePath("inch-fraction-popup.png"));
            }
            popup.EndDialog(CNumberedDialog::ResultCancel);
        });
        popup.DoModal();
        // Only the first cursor position expects an exact match. At the corner the whole frame has
        // to lie in the available area, which leaves out task bars.
        if (cursor == QPoint(300, 200))
            EXPECT_EQ(shownAt, cursor);
        else
            EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(shownFrame))
                << shownFrame.x() << "," << shownFrame.y();
    }

    CInchFractionDlg popup;
    popup.Create();
    // Walks the dialog's own button table, so a new entry there is checked here too.
    for (const CInchFractionDlg::FractionButton &entry : CInchFractionDlg::Buttons) {
        auto *button = qobject_cast<CButtonST *>(FindControl(&popup, entry.id));
        ASSERT_NE(button, nullptr) << entry.id;
        EXPECT_EQ(button->size(), QSize(44, 16)) << entry.id;
        // The pictures have nothing of the transparent red, so they show as they are.
        EXPECT_TRUE(button->Picture(false) ==
                    LoadBitmapResource(entry.bitmapOut).convertToFormat(QImage::Format_ARGB32))
            << entry.id;
        EXPECT_TRUE(button->Picture(true) ==
                    LoadBitmapResource(entry.bitmapIn).convertToFormat(QImage::Format_ARGB32))
            << entry.id;
        EXPECT_FALSE(button->IsDrawBorder());
    }
    // The column divider in the middle, pink on white.
    const QImage shot = popup.grab().toImage();
    // For a width of 101 this is column 50.
    const int middle = (shot.width() - 1) / 2;
    EXPECT_EQ(shot.pixelColor(middle, shot.height() / 2 + 8), QColor(0xFF, 0x7D, 0xFF));
    // Three pixels beside the divider the background has to be white again, so the line is narrow.
    EXPECT_EQ(shot.pixelColor(middle + 3, 0), QColor(Qt::white));
}

} // namespace
