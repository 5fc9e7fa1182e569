#include "BitmapResource.h"
#include "CMsgWnd.h"
#include "ProgramPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(ProgramPictures, EveryNumberOfTheTableRenders)
{
    for (const int number :
         {ProgramPictures::LoginIcon, ProgramPictures::PopupSuccess, ProgramPictures::PopupRefusal,
          ProgramPictures::PopupPaperState, ProgramPictures::LoginBanner, ProgramPictures::Splash}) {
        const QImage image = ProgramPictures::picture(number);
        ASSERT_FALSE(image.isNull()) << number;
        EXPECT_EQ(image.size(), ProgramPictures::naturalSize(number)) << number;
        // Something is drawn: not every pixel is transparent.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) != 0;
        EXPECT_TRUE(drawn) << number;
    }
    EXPECT_EQ(ProgramPictures::picture(ProgramPictures::LoginBanner).size(), QSize(500, 70));
    EXPECT_EQ(ProgramPictures::picture(ProgramPictures::PopupSuccess, QSize(16, 16)).size(), QSize(16, 16));
    EXPECT_TRUE(ProgramPictures::picture(999999).isNull());
    EXPECT_FALSE(ProgramPictures::contains(999999));
}

TEST(ProgramPictures, MissingIconFolderGivesNoPicture)
{
    qputenv("QELVO_ICON_FOLDER", "/nonexistent");
    EXPECT_TRUE(ProgramPictures::picture(ProgramPictures::PopupSuccess).isNull());
    EXPECT_FALSE(ProgramPictures::picture(ProgramPictures::Splash).isNull());
    qunsetenv("QELVO_ICON_FOLDER");
}

TEST(SlidingPopup, ShowsItsTextsWithoutTakingTheFocus)
{
    QWidget other;
    other.show();
    other.activateWindow();
    CMsgWnd popup;
    popup.SetSize(0, 90);
    popup.SetSpeed(0);
    popup.SetPosition(CMsgWnd::LowerRight);
    popup.LoadInitAllInfo(ProgramPictures::PopupSuccess, QStringLiteral("保存"), QStringLiteral("保存成功!"),
                          QStringLiteral("提示"));
    popup.CreateMsgWindow();
    popup.ShowNoActivate();
    EXPECT_TRUE(popup.isVisible());
    EXPECT_TRUE(popup.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(popup.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(popup.size(), QSize(CMsgWnd::DefaultWidth, CMsgWnd::DefaultHeight));
    EXPECT_EQ(popup.speed(), CMsgWnd::DefaultSpeed);
    EXPECT_EQ(popup.message(), QStringLiteral("保存成功!"));
    QStringList shown;
    for (const QLabel *label : popup.findChildren<QLabel *>())
        shown << label->text();
    EXPECT_TRUE(shown.contains(QStringLiteral("保存")));
    EXPECT_TRUE(shown.contains(QStringLiteral("保存成功!")));
    EXPECT_TRUE(shown.contains(QStringLiteral("提示")));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(popup.restingPoint(),
              QPoint(area.right() + 1 - popup.width(), area.bottom() + 1 - popup.height()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup.pos() == popup.restingPoint(); }, 3000));
    EXPECT_EQ(popup.closesItself(), 1);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    popup.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/popup-174.png"));
}

TEST(SlidingPopup, PositionsAndTheStayingFlag)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct PopupAndPicturesCase
    {
        int position;
        QPoint resting;
    };
    const PopupAndPicturesCase cases[] = {
        {CMsgWnd::UpperRight, QPoint(area.right() + 1 - 200, area.top())},
        {CMsgWnd::LowerLeft, QPoint(area.left(), area.bottom() + 1 - 100)},
        {CMsgWnd::UpperLeft, area.topLeft()},
        {7, QPoint(area.right() + 1 - 200, area.bottom() + 1 - 100)},
    };
    for (const PopupAndPicturesCase &c : cases) {
        CMsgWnd popup;
        popup.SetSize(200, 100);
        popup.SetPosition(c.position);
        EXPECT_EQ(popup.restingPoint(), c.resting) << c.position;
    }
    CMsgWnd staying;
    staying.SetClose(0);
    staying.SetSpeed(1);
    staying.CreateMsgWindow();
    staying.ShowNoActivate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return staying.pos() == staying.restingPoint(); }, 3000));
    EXPECT_EQ(staying.closesItself(), 0);
    EXPECT_TRUE(staying.isVisible());
}

} // namespace

namespace {

TEST(ProgramPictures, ControlBitmapsAndIconsByKind)
{
    struct PopupAndPicturesCase
    {
        ProgramPictures::Kind kind;
        int number;
        QSize size;
    };
    using ProgramPictures::Kind;
    for (const PopupAndPicturesCase c :
         {PopupAndPicturesCase{Kind::Bitmap, ProgramPictures::SliderChannel, QSize(84, 20)},
          PopupAndPicturesCase{Kind::Bitmap, ProgramPictures::SliderActiveChannel, QSize(84, 20)},
          PopupAndPicturesCase{Kind::Bitmap, ProgramPictures::CurveStrip, QSize(97, 416)},
          PopupAndPicturesCase{Kind::Bitmap, ProgramPictures::CurveStripSelected, QSize(97, 416)},
          PopupAndPicturesCase{Kind::Bitmap, ProgramPictures::HintBoxBackground, QSize(180, 110)},
          PopupAndPicturesCase{Kind::PngLoad, ProgramPictures::MarkOff, QSize(16, 16)},
          PopupAndPicturesCase{Kind::PngLoad, ProgramPictures::MarkOn, QSize(16, 16)}}) {
        EXPECT_TRUE(ProgramPictures::contains(c.kind, c.number)) << c.number;
        EXPECT_FALSE(ProgramPictures::contains(c.number)) << c.number;
        const QImage loaded =
            c.kind == Kind::Bitmap ? LoadBitmapResource(c.number) : LoadPngResource(c.number);
        EXPECT_EQ(loaded.size(), c.size) << c.number;
    }
    EXPECT_TRUE(LoadPngResource(999999).isNull());
    // The curve strip: 23 bands of 18 rows, each with dark curve pixels on the light ground.
    const QImage strip = LoadBitmapResource(ProgramPictures::CurveStrip);
    for (int band = 0; band < 23; ++band) {
        int dark = 0;
        for (int y = band * 18; y < band * 18 + 18; ++y)
            for (int x = 0; x < strip.width(); ++x)
                dark += qGray(strip.pixel(x, y)) < 100;
        EXPECT_GT(dark, 40) << band;
    }
}

TEST(ProgramPictures, FractionButtonPictures)
{
    // Plain and pointer pictures of the inch-fraction popup: drawn, opaque (nothing of the
    // buttons' transparent red), the pointer's on the blue ground; 501 and 502 name no button.
    using ProgramPictures::Kind;
    std::vector<int> numbers;
    for (int number = 471; number <= 500; ++number)
        numbers.push_back(number);
    numbers.insert(numbers.end(), {503, 504, 505});
    const std::set<int> pointerOver = {472, 474, 476, 478, 480, 482, 484, 486,
                                       488, 490, 492, 494, 496, 498, 500, 505};
    for (const int number : numbers) {
        ASSERT_TRUE(ProgramPictures::contains(Kind::Bitmap, number)) << number;
        const QImage image = LoadBitmapResource(number);
        ASSERT_EQ(image.size(), QSize(44, 16)) << number;
        int red = 0, dark = 0, blue = 0, light = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                red += (pixel & 0xFFFFFF) == 0xFF0000;
                dark += qGray(pixel) < 90;
                blue += qBlue(pixel) > 150 && qRed(pixel) < 80;
                light += qGray(pixel) > 200;
            }
        EXPECT_EQ(red, 0) << number;
        if (pointerOver.count(number)) {
            EXPECT_GT(blue, 300) << number;
            EXPECT_GT(light, 4) << number;
        } else {
            EXPECT_GT(light, 300) << number;
            EXPECT_GT(dark, 4) << number;
        }
    }
    EXPECT_FALSE(ProgramPictures::contains(Kind::Bitmap, 501));
    EXPECT_FALSE(ProgramPictures::contains(Kind::Bitmap, 502));
    // The same fraction looks alike in both plain numbers of eleven sixteenths.
    EXPECT_EQ(LoadBitmapResource(495), LoadBitmapResource(503));
    EXPECT_NE(LoadBitmapResource(471), LoadBitmapResource(473));
}

TEST(ProgramPictures, TrackerCursorsMapToShapes)
{
    EXPECT_EQ(ProgramPictures::cursorShape(30983), Qt::SizeFDiagCursor);
    EXPECT_EQ(ProgramPictures::cursorShape(30986), Qt::SizeHorCursor);
    EXPECT_EQ(ProgramPictures::cursorShape(30988), Qt::DragMoveCursor);
    EXPECT_FALSE(ProgramPictures::cursorShape(30989).has_value());
}

} // namespace
