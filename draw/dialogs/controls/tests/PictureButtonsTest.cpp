/*
 * Renders the picture buttons in their normal, hover, pressed and selected states and probes
 * single pixels of the result. The parent is a recorder, so a test can compare the whole list of
 * notifications and catch a doubled or unwanted one as well as a missing one. Mouse moves and
 * hand-sent leave events switch the hover state, and a new Render call is needed after a change
 * before pixels are read again. Parents are declared before their buttons, which are therefore
 * destroyed first.
 */
#include "ControlTestSupport.h"

#include "controls/CCaptionButton.h"
#include "controls/CIconLabelButton.h"
#include "controls/CPicTileButton.h"
#include "controls/CSchemePicButton.h"
#include "controls/CThemePicButton.h"
#include "controls/ControlMessages.h"
#include "draw/dialogs/tests/PngPicture.h"

#include <QApplication>
#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRgb PictureButtonsWhite = 0xFFFFFFFF;
constexpr QRgb PictureButtonsBlack = 0xFF000000;

// Sends the leave event directly, so hover ends without the real pointer having to move off the
// widget.
void PictureButtonsLeave(QWidget &widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

struct TabFixture
{
    NotifyRecorder dialog;
    CPicTileButton tab{&dialog, 62274};

    TabFixture()
    {
        tab.setGeometry(0, 0, 23, 64);
        tab.m_nMode = 2;
        tab.m_nBitmapNormal = 969;
        tab.m_nBitmapHover = 967;
        tab.m_nBitmapSelected = 968;
        // Red is in the lowest byte, so 0x3366CC paints as qRgb(0xCC, 0x66, 0x33).
        tab.m_crTab = 0x3366CC;
        dialog.show();
    }
};

TEST(PicTileButton, TabStatesTakeTheirBitmapsAndTheTabColour)
{
    TabFixture f;
    const QRgb tabColour = qRgb(0xCC, 0x66, 0x33);
    QImage face = Render(f.tab);
    SaveScreenshot(face, QStringLiteral("control-tab-normal"));
    // Normal: key pixels of the upper half take the tab colour, white below stays.
    EXPECT_EQ(face.pixel(11, 10), tabColour);
    EXPECT_EQ(face.pixel(11, 50), PictureButtonsWhite);
    // Bottom line RGB(166, 172, 179) on the last row.
    EXPECT_EQ(face.pixel(11, 63), qRgb(166, 172, 179));

    QTest::mouseMove(&f.tab, QPoint(10, 30));
    face = Render(f.tab);
    // Hover is a state of its own and not just a repaint; it must fall back to TabNormal on
    // leaving.
    EXPECT_EQ(f.tab.m_nTabState, int(CPicTileButton::TabHover));
    // The hover bitmap has no key colour: drawn unchanged.
    EXPECT_EQ(face.pixel(11, 10), qRgb(0, 160, 0));
    PictureButtonsLeave(f.tab);
    EXPECT_EQ(f.tab.m_nTabState, int(CPicTileButton::TabNormal));

    f.tab.m_bSelected = true;
    QTest::mouseMove(&f.tab, QPoint(10, 30));
    face = Render(f.tab);
    // The selected bitmap has key pixels at x = 5, which take the tab colour, and its own blue at
    // x = 15.
    EXPECT_EQ(face.pixel(5, 10), tabColour);
    EXPECT_EQ(face.pixel(15, 10), qRgb(0, 0, 200));
    PictureButtonsLeave(f.tab);
    // Selection wins over hover: the selected bitmap shows with the pointer inside and after it
    // has left.
    EXPECT_EQ(Render(f.tab).pixel(15, 10), qRgb(0, 0, 200));
}

TEST(PicTileButton, TabCaptionOneCharacterUnderTheOther)
{
    struct PictureButtonsCase
    {
        int layout;
        int firstY;
        int step;
    };
    for (const PictureButtonsCase c :
         {PictureButtonsCase{0, 20, 13}, PictureButtonsCase{2, 20, 13}, PictureButtonsCase{1, 25, 20}}) {
        TabFixture f;
        // The hover bitmap stands in as the normal one because it has no key colour. That gives an
        // even green ground on which darker pixels can come from the caption.
        f.tab.m_nBitmapNormal = 967;
        const QImage blank = Render(f.tab);
        f.tab.m_strTabCaption = QStringLiteral("图层");
        f.tab.m_nCaptionLayout = c.layout;
        const QImage face = Render(f.tab);
        const QRgb ground = qRgb(0, 160, 0);
        // Proves the ground free of dark pixels before the caption is set. The region ends at row
        // 61 to keep the bottom line out of it.
        EXPECT_FALSE(HasDarkerPixels(blank, QRect(0, 0, 23, 62), ground));
        EXPECT_TRUE(HasDarkerPixels(face, QRect(0, c.firstY, 23, 13), ground)) << c.layout;
        // The second character sits one step lower: 20 + 13 = 33 for layouts 0 and 2, 25 + 20 = 45
        // for layout 1.
        EXPECT_TRUE(HasDarkerPixels(face, QRect(0, c.firstY + c.step, 23, 13), ground)) << c.layout;
        EXPECT_FALSE(HasDarkerPixels(face, QRect(0, 0, 23, c.firstY - 2), ground)) << c.layout;
        if (c.layout == 0)
            SaveScreenshot(face, QStringLiteral("control-tab-caption"));
    }
}

TEST(PicTileButton, PictureModeHoverAndPressShrinkThePicture)
{
    NotifyRecorder dialog;
    CPicTileButton tile(&dialog, 9763);
    tile.setGeometry(0, 0, 60, 40);
    tile.SetPicture(PngPicture(30, 20, Qt::red));
    dialog.show();
    EXPECT_EQ(tile.pictureRect(), QRect(0, 0, 60, 40));
    QImage face = Render(tile);
    // 30 x 20 into 60 x 40 from the corner: the whole face.
    EXPECT_EQ(face.pixel(59, 39), qRgb(255, 0, 0));

    QTest::mouseMove(&tile, QPoint(30, 20));
    // Hover insets the picture by 2 on each side, and the press below by 4, giving 52 x 32.
    EXPECT_EQ(tile.pictureRect(), QRect(2, 2, 56, 36));
    // The corner is a fifth of the face in each direction, 12 x 8, set against the right edge at
    // 60 - 12 = 48.
    EXPECT_EQ(tile.cornerRect(), QRect(48, 0, 12, 8));
    face = Render(tile);
    // 4 pixels narrower and lower, measured from the button's corner: 54 x 36 at x 1.
    EXPECT_EQ(face.pixel(1, 0), qRgb(255, 0, 0));
    // 60 x 40 less 4 leaves 56 x 36. The scale is the smaller of 56 / 30 and 36 / 20, so 1.8,
    // which gives 54 x 36 with (56 - 54) / 2 = 1 column free on either side.
    EXPECT_EQ(face.pixel(54, 35), qRgb(255, 0, 0));
    EXPECT_EQ(face.pixel(0, 20), qRgb(0xE9, 0xED, 0xF1));
    EXPECT_EQ(face.pixel(55, 20), qRgb(0xE9, 0xED, 0xF1));
    EXPECT_EQ(face.pixel(30, 36), qRgb(0xE9, 0xED, 0xF1));

    QSignalSpy clicked(&tile, &QAbstractButton::clicked);
    QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(30, 20));
    // The parent hears of the press at once, while the clicked signal waits for the release.
    EXPECT_EQ(dialog.received, (std::vector<Notification>{{WM_CTRL_CLICKED, 9763, 0}}));
    EXPECT_EQ(tile.pictureRect(), QRect(4, 4, 52, 32));
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(clicked.count(), 1);
    PictureButtonsLeave(tile);
    EXPECT_EQ(tile.pictureRect(), QRect(0, 0, 60, 40));

    // Without a picture the green counted below can come from the frame alone.
    tile.SetPicture({});
    tile.m_bSelected = true;
    tile.m_crFrame = 0x00FF00;
    face = Render(tile);
    SaveScreenshot(face, QStringLiteral("control-tile-selected"));
    // Counts columns that are green on either of the two lowest rows, so neither the exact row nor
    // an unbroken line is required.
    int green = 0;
    for (int x = 0; x < 60; ++x)
        green += face.pixel(x, 39) == qRgb(0, 255, 0) || face.pixel(x, 38) == qRgb(0, 255, 0);
    EXPECT_GT(green, 10);
}

TEST(PicTileButton, RightPressOnlyFromAVisibleTile)
{
    NotifyRecorder dialog;
    CPicTileButton tile(&dialog, 9764);
    tile.setGeometry(0, 0, 60, 40);
    dialog.show();
    QTest::mousePress(&tile, Qt::RightButton);
    EXPECT_EQ(dialog.received, (std::vector<Notification>{{WM_TILE_RCLICKED, 9764, 0}}));
    tile.hide();
    // A hidden widget gets no mouse input from the window system, so the event is sent straight to
    // it. The list must stay at the one entry from the visible tile.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&tile, &press);
    EXPECT_EQ(dialog.received.size(), 1u);
}

TEST(ThemePicButton, KindNamesByExactCode)
{
    const std::pair<const char *, const char *> names[] = {
        {"Story", "故事版"},
        {"Letter", "文字版"},
        {"Color", "颜色版"},
        {"Element", "元素版"},
        {"Technics", "工艺版"},
        {"Style", "风格版"},
        {"PicSrc", "参考图源"},
        {"Material", "物料版"},
        {"Picture", "主题图片"},
        {"story", ""},
        {"", ""},
    };
    CThemePicButton cell;
    // One cell is used for all codes in turn, so "story" right after "Picture" also shows that an
    // unknown code clears the earlier name. Matching is case-sensitive.
    for (const auto &[code, name] : names) {
        cell.SetPicType(QString::fromUtf8(code));
        EXPECT_EQ(cell.m_strInfo[CThemePicButton::InfoKindName], QString::fromUtf8(name)) << code;
    }
}

TEST(ThemePicButton, FacesAndRecord)
{
    NotifyRecorder dialog;
    CThemePicButton cell(&dialog, 3001);
    cell.setGeometry(0, 0, 60, 40);
    dialog.show();
    // Kind 0 draws nothing of its own.
    cell.m_nKind = 3;
    cell.m_crColor = 0x000000;
    QImage face = Render(cell);
    EXPECT_EQ(face.pixel(50, 35), PictureButtonsBlack);
    // On a black face the text at the top must be white to be readable. The grey test rules out
    // coloured text, the loop below finds a pure white pixel.
    EXPECT_TRUE(face.copy(0, 0, 60, 18).allGray());
    bool white = false;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 60; ++x)
            white |= face.pixel(x, y) == PictureButtonsWhite;
    EXPECT_TRUE(white);
    SaveScreenshot(face, QStringLiteral("control-theme-colour"));

    const QByteArray picture = PngPicture(20, 20, Qt::blue);
    cell.m_nKind = 1;
    cell.SetPicture(picture);
    face = Render(cell);
    EXPECT_EQ(face.pixel(30, 20), qRgb(0, 0, 255));
    // A square picture in a 60 x 40 face leaves a band at each side; x = 5 lies in the left one
    // and shows the ground.
    EXPECT_EQ(face.pixel(5, 20), qRgb(0x96, 0x96, 0x96));
    cell.m_bSelected = true;
    face = Render(cell);
    EXPECT_EQ(face.pixel(3, 20), qRgb(0xE2, 0, 0));
    SaveScreenshot(face, QStringLiteral("control-theme-selected"));

    // These fields get values other than their cleared ones, and the cell is already selected and
    // holds a picture, so the checks after ClearRecord can tell a reset from a field that was
    // never set.
    cell.m_strInfo[0] = QStringLiteral("x");
    cell.m_matInfo.SetText(StruMatInfo::kMID, QStringLiteral("M1"));
    cell.m_crColor = 0x123456;
    cell.ClearRecord();
    EXPECT_TRUE(cell.GetPicture().isEmpty());
    EXPECT_FALSE(cell.m_bSelected);
    EXPECT_EQ(cell.m_crColor, 0u);
    EXPECT_EQ(cell.m_matInfo, StruMatInfo());
    EXPECT_EQ(cell.m_strInfo[0], QString());

    QTest::mousePress(&cell, Qt::LeftButton);
    QTest::mouseRelease(&cell, Qt::LeftButton);
    QTest::mousePress(&cell, Qt::RightButton);
    // The left press and release together give one entry and the right press gives its own kind,
    // in that order.
    EXPECT_EQ(dialog.received,
              (std::vector<Notification>{{WM_THEME_PIC_CLICKED, 3001, 0}, {WM_THEME_PIC_RCLICKED, 3001, 0}}));
}

TEST(CaptionButton, BlankWithoutAReadablePath)
{
    NotifyRecorder dialog;
    CCaptionButton button(&dialog);
    button.setGeometry(0, 0, 40, 30);
    dialog.show();
    const QImage blank = Render(button);
    button.m_strPicturePath = QStringLiteral("/nonexistent/picture.png");
    // A path that cannot be read must give the same face as no path at all.
    EXPECT_EQ(Render(button), blank);
    QTemporaryDir folder;
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    button.m_strPicturePath = folder.filePath(QStringLiteral("p.png"));
    // The path is assigned before the file exists; the file has to be written before the next
    // Render call, which is when the picture is needed.
    red.save(button.m_strPicturePath);
    EXPECT_EQ(Render(button).pixel(39, 29), qRgb(255, 0, 0));
}

TEST(IconLabelButton, EdgeBitmapLabelAndSelection)
{
    NotifyRecorder dialog;
    CIconLabelButton button(&dialog, 2101);
    button.setGeometry(0, 0, 160, 40);
    button.m_nBitmap = 900;
    // Longer than the right half can hold, so that the clipping is put to the test.
    button.m_strLabel = QStringLiteral("CROSS 1x1 Left with a very long label");
    dialog.show();
    const QRgb grey = qRgb(172, 168, 153);
    QImage face = Render(button);
    EXPECT_EQ(face.pixel(1, 20), grey);
    EXPECT_EQ(face.pixel(80, 1), grey);
    EXPECT_EQ(face.pixel(158, 20), grey);
    // The bitmap centred in the left half: 12 x 8 at x 2 + (78 - 12) / 2 = 35, y 2 + (36 - 8) / 2 = 16.
    EXPECT_EQ(face.pixel(35, 16), qRgb(255, 0, 0));
    EXPECT_EQ(face.pixel(46, 23), qRgb(255, 0, 0));
    // One pixel left of the bitmap's first column, so the ground here fixes its left edge at
    // exactly 35.
    EXPECT_EQ(face.pixel(34, 16), qRgb(128, 128, 128));
    // The middle line and the label in the right half, clipped there.
    EXPECT_EQ(face.pixel(79, 5), qRgb(0xAC, 0xA8, 0x99));
    EXPECT_EQ(face.pixel(80, 5), qRgb(0xAC, 0xA8, 0x99));
    EXPECT_TRUE(HasDarkerPixels(face, QRect(82, 4, 74, 32), qRgb(128, 128, 128)));
    // The label must not run back into the left half; this region ends at x = 32, ahead of the
    // bitmap.
    EXPECT_FALSE(HasDarkerPixels(face, QRect(3, 3, 30, 34), qRgb(128, 128, 128)));

    QTest::mouseMove(&button, QPoint(20, 20));
    face = Render(button);
    SaveScreenshot(face, QStringLiteral("control-iconlabel-hover"));
    EXPECT_EQ(face.pixel(1, 20), PictureButtonsWhite);
    EXPECT_EQ(face.pixel(80, 1), PictureButtonsWhite);
    // Hover turns the left and top edges white while the right edge keeps its grey.
    EXPECT_EQ(face.pixel(158, 20), grey);
    PictureButtonsLeave(button);
    EXPECT_EQ(Render(button).pixel(1, 20), grey);

    button.m_bSelected = true;
    QTest::mouseMove(&button, QPoint(20, 20));
    face = Render(button);
    // With the button selected, hover no longer whitens the edge.
    EXPECT_EQ(face.pixel(1, 4), PictureButtonsBlack);
    EXPECT_NE(face.pixel(1, 20), PictureButtonsWhite);

    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(dialog.received, (std::vector<Notification>{{WM_CTRL_CLICKED, 2101, 0}}));
    // Here the ordinary clicked signal comes along with the notification. The disabled button
    // below adds nothing to the list.
    EXPECT_EQ(clicked.count(), 1);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(dialog.received.size(), 1u);
}

TEST(SchemePicButton, CaptionBarPictureBelowAndAClickTicksAndTellsTheParent)
{
    QTemporaryDir folder;
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString path = folder.filePath(QStringLiteral("pro00.jpg"));
    // PNG data under a .jpg name: PNG is lossless, so the blue can be compared exactly, and the
    // button has to go by the content and not the extension.
    ASSERT_TRUE(picture.save(path, "PNG"));
    NotifyRecorder dialog;
    CSchemePicButton button(&dialog, 5602);
    button.setGeometry(0, 0, 120, 100);
    button.SetPicturePath(path);
    button.m_strCaption = QStringLiteral("A1");
    // This colour is in ARGB order and paints as red, unlike m_crTab of the tile, where the lowest
    // byte is red.
    button.m_crCaption = 0xFFFF0000;
    dialog.show();
    QImage face = Render(button);
    SaveScreenshot(face, QStringLiteral("control-scheme-cache-button"));
    EXPECT_EQ(face.pixel(100, 3), qRgb(255, 0, 0)) << "the caption bar in the caption colour";
    EXPECT_EQ(face.pixel(60, 60), qRgb(0, 0, 255)) << "the picture fitted below the bar";
    EXPECT_EQ(face.pixel(2, 98), qRgb(200, 200, 200)) << "the grey ground at the margin";

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(button.m_bTicked);
    EXPECT_EQ(dialog.received, (std::vector<Notification>{{WM_CTRL_CLICKED, 5602, 0}}));
    // A second click takes the tick away again.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(button.m_bTicked);

    // The earlier picture must go too: keeping it after a failed load would show the wrong one.
    button.SetPicturePath(folder.filePath(QStringLiteral("missing.jpg")));
    face = Render(button);
    EXPECT_EQ(face.pixel(60, 60), qRgb(200, 200, 200)) << "a picture that does not load shows none";
}

} // namespace
