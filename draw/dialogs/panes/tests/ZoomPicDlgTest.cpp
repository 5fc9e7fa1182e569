/*
 * Tests a picture viewer with its captions, the scaling of the picture, the switch to maximized by
 * double click and the end by Escape. A picture generated in memory goes in as PNG bytes, and the
 * drawn area is grabbed back as an image whose single pixels are compared. The second test gives
 * the dialog no picture and works from a timer, because DoModal blocks until the dialog ends.
 */
#include "CZoomPicDlg.h"

#include "draw/dialogs/ControlId.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The ratio of 4 to 1 is what the later checks rely on: w / 4 as the drawn height, and 100 against
// 400 in the test for a wide area.
QByteArray WidePicture()
{
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QImage AreaImage(CZoomPicDlg &dialog)
{
    return dialog.pictureArea().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ZoomPicDlg, AWidePictureFillsTheWidthCentredOnGrey)
{
    CZoomPicDlg dialog;
    dialog.SetPicName(QStringLiteral("T-shirt"));
    dialog.SetPicLayout(QStringLiteral("A4"));
    dialog.SetPicDescription(QStringLiteral("front"));
    dialog.SetPicture(WidePicture());
    dialog.show();
    dialog.resize(600, 1000);
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ZoomIn"));
    const struct
    {
        int id;
        const char *text;
    } texts[] = {{1030, "名称："}, {1146, "T-shirt"}, {1031, "版面："},
                 {1308, "A4"},     {1155, "描述："},  {1141, "front"}};
    for (const auto &t : texts)
        EXPECT_EQ(qobject_cast<QLabel *>(FindControl(&dialog, t.id))->text(), QString::fromUtf8(t.text))
            << t.id;
    QImage area = AreaImage(dialog);
    const int w = area.width(), h = area.height();
    ASSERT_GT(h, w) << "a tall area";
    const QRgb red = qRgb(200, 30, 30), grey = qRgb(150, 150, 150);
    EXPECT_EQ(area.pixel(0, h / 2), red) << "full width";
    EXPECT_EQ(area.pixel(w - 1, h / 2), red);
    EXPECT_EQ(area.pixel(w / 2, 2), grey) << "centred vertically on grey";
    EXPECT_EQ(area.pixel(w / 2, h - 3), grey);
    // An area of 580 x 900 would give a picture height of 145 and a top row of (900 - 145) / 2 =
    // 377, so the pixel tested at row 379 lies just inside the upper edge.
    const int pictureHeight = w / 4;
    EXPECT_EQ(area.pixel(w / 2, (h - pictureHeight) / 2 + 2), red);

    QTest::mouseDClick(&dialog.pictureArea(), Qt::LeftButton);
    EXPECT_TRUE(dialog.m_bMaximized);
    EXPECT_TRUE(dialog.isMaximized());
    QApplication::processEvents();
    area = AreaImage(dialog);
    EXPECT_NE(area.size(), QSize(w, h)) << "redrawn to the new size";
    EXPECT_EQ(area.pixel(area.width() / 2, area.height() / 2), red);
    // Compares the ratios without division. An area of 1900 x 400 gives 190000 > 160000, so the
    // height limits the picture to 1600 pixels and 150 grey ones remain on either side; a narrower
    // area has no side margins to test.
    if (area.width() * 100 > area.height() * 400) {
        EXPECT_EQ(area.pixel(2, area.height() / 2), grey) << "a wide area: centred horizontally";
    }
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-zoom-picture.png"));
    QTest::mouseDClick(&dialog, Qt::LeftButton);
    EXPECT_FALSE(dialog.m_bMaximized);
}

TEST(ZoomPicDlg, EscapeEndsWithZeroAndNoPictureLeavesTheAreaUnpainted)
{
    CZoomPicDlg dialog;
    // Must be set up before DoModal, since the timer fires inside the modal loop.
    QTimer::singleShot(50, &dialog, [&dialog] {
        QImage area(dialog.pictureArea().size(), QImage::Format_RGB32);
        area.fill(0x123456);
        // Empty render flags leave out the window background, so the marker colour survives unless
        // the area's own painting covers it.
        dialog.pictureArea().render(&area, QPoint(), QRegion(), QWidget::RenderFlags());
        // The mask drops the alpha byte, which an RGB32 image reports as 0xFF.
        EXPECT_EQ(area.pixel(10, 10) & 0xFFFFFF, 0x123456u);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), 0);
}

} // namespace
