// Pictures of the adjustment dialogs and the clip window on a made-up fabric, for the docs.
#include "CBlackWhiteDlg.h"
#include "CDaoBrightDlg.h"
#include "CPictureClipDlg.h"
#include "RegionStandIn.h"

#include <QDir>
#include <QPainter>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Warm stripes over a checked ground.
QImage MadeUpFabric()
{
    // Every pixel is painted below: the squares cover the whole 240 by 160 area, so the
    // uninitialised image needs no fill first.
    QImage fabric(240, 160, QImage::Format_ARGB32);
    QPainter painter(&fabric);
    // Both steps are 20, so the quotient grows by one per square and its parity alternates: (0, 0)
    // gives 0 and the light colour, (20, 0) gives 1 and the blue one.
    for (int y = 0; y < 160; y += 20)
        for (int x = 0; x < 240; x += 20)
            painter.fillRect(x, y, 20, 20, ((x + y) / 20) % 2 ? QColor(40, 90, 160) : QColor(230, 200, 120));
    for (int x = 0; x < 240; x += 48)
        painter.fillRect(x, 0, 12, 160, QColor(200, 40, 60));
    return fabric;
}

template <typename Dialog> bool Save(Dialog &dialog, const char *name)
{
    dialog.show();
    // A window that is not exposed in time ends as a failed expectation rather than as a picture
    // of nothing.
    if (!QTest::qWaitForWindowExposed(&dialog))
        return false;
    QTest::qWait(30);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    // The result of mkpath is not looked at; a folder that could not be made shows up here, as a
    // failed save.
    return dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name));
}

} // namespace

TEST(PictureAdjustScreenshots, DialogsOnAMadeUpFabric)
{
    RegionStandIn region;
    region.picture = EncodedPicture(MadeUpFabric());
    {
        CDaoBrightDlg bright(region);
        bright.show();
        bright.HueSlider()->setValue(120);
        EXPECT_TRUE(Save(bright, "draw-hue-lightness-saturation.png"));
        bright.done(CDaoBrightDlg::ButtonCancel);
    }
    {
        CBlackWhiteDlg blackWhite(region);
        EXPECT_TRUE(Save(blackWhite, "draw-black-and-white.png"));
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fabric.png"));
    ASSERT_TRUE(MadeUpFabric().save(path));
    CPictureClipDlg clip;
    clip.m_strPicturePath = path;
    clip.show();
    // The 240 by 160 fabric is smaller than this window, so it stands centred at its own size,
    // with its corner at (330, 220).
    clip.resize(900, 600);
    QTest::qWait(20);
    QTest::mousePress(&clip, Qt::LeftButton, Qt::NoModifier, {300, 200});
    QTest::mouseMove(&clip, {420, 300});
    QTest::mouseRelease(&clip, Qt::LeftButton, Qt::NoModifier, {420, 300});
    // This press lies inside the rectangle of the first drag, 300 to 420 by 200 to 300, and so
    // starts on that selection instead of beside it.
    QTest::mousePress(&clip, Qt::LeftButton, Qt::NoModifier, {350, 250});
    QTest::mouseMove(&clip, {520, 330});
    QTest::mouseRelease(&clip, Qt::LeftButton, Qt::NoModifier, {520, 330});
    EXPECT_TRUE(Save(clip, "draw-picture-clip.png"));
}
