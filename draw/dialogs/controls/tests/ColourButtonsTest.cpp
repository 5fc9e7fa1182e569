/*
 * Checks the colour buttons in two ways: by rendering them and sampling single pixels, and by
 * recording what reaches their parent window. Tests that press the mouse put the button into a
 * NotifyRecorder, whose received list shows which notifications arrived, while a QSignalSpy on
 * clicked shows whether Qt's own click was emitted as well. Colours go in as colour references
 * with red in the low byte, but pixels are read back as 0xAARRGGBB. The saved screenshots are
 * later gathered on the contact sheet.
 */
#include "ControlTestSupport.h"

#include "controls/CColorButton.h"
#include "controls/CColorCardButton.h"
#include "controls/CColorSwatchButton.h"
#include "controls/ControlMessages.h"

#include "ControlId.h"

#include <QApplication>
#include <QBuffer>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// Delivers the leave event straight to the widget and synchronously, so hovering can be ended
// without moving the pointer.
void Leave(QWidget &widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

TEST(ColorSwatchButton, RedInsideAWhiteFrame)
{
    CColorSwatchButton swatch;
    swatch.resize(30, 20);
    // The default is red, since a colour reference holds red in its low byte; the same colour
    // reads 0xFFFF0000 as a pixel.
    EXPECT_EQ(swatch.GetColor(), 0x0000FFu);
    const QImage face = Render(swatch);
    EXPECT_EQ(face.pixel(15, 10), 0xFFFF0000);
    // Samples two corners, the right edge and the bottom edge; in a 30 x 20 face the last column
    // is 29 and the last row 19.
    for (const QPoint frame : {QPoint(0, 0), QPoint(29, 10), QPoint(15, 19), QPoint(0, 19)})
        EXPECT_EQ(face.pixel(frame), White) << frame.x() << "," << frame.y();
    swatch.SetColor(0x00FF00);
    EXPECT_EQ(Render(swatch).pixel(15, 10), 0xFF00FF00);
    SaveScreenshot(face, QStringLiteral("control-swatch"));
}

TEST(ColorSwatchButton, AttachTakesThePlaceOfTheDialogsButton)
{
    NotifyRecorder dialog;
    auto *placeholder = new QPushButton(&dialog);
    SetControlId(placeholder, 1040);
    placeholder->setGeometry(10, 20, 40, 22);
    // Declared after the dialog so that it is destroyed first. In the other order the dialog would
    // delete a child that lives on the stack.
    CColorSwatchButton swatch;
    // No control has the number 1041, so the call fails, and the colour passed with it must not be
    // taken over: the swatch is still red afterwards.
    EXPECT_FALSE(swatch.Attach(1041, &dialog, 0x123456));
    EXPECT_EQ(swatch.GetColor(), 0x0000FFu);
    ASSERT_TRUE(swatch.Attach(1040, &dialog, 0x123456));
    EXPECT_EQ(swatch.GetColor(), 0x123456u);
    EXPECT_EQ(swatch.parentWidget(), &dialog);
    EXPECT_EQ(swatch.geometry(), QRect(10, 20, 40, 22));
    // The number moved along with the place, so a lookup of 1040 now yields the swatch instead of
    // the placeholder.
    EXPECT_EQ(FindControl(&dialog, 1040), &swatch);
    // The ordinary click notification, nothing else.
    dialog.show();
    QSignalSpy clicked(&swatch, &QAbstractButton::clicked);
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(dialog.received.empty());
}

TEST(ColorButton, FaceByState)
{
    CColorButton cell(nullptr, 120888);
    cell.resize(24, 24);
    cell.SetColor(0x0000FF);
    // Plain: the border melts into the fill.
    QImage face = Render(cell);
    EXPECT_EQ(face.pixel(12, 12), 0xFFFF0000);
    EXPECT_EQ(face.pixel(1, 12), 0xFFFF0000);
    EXPECT_EQ(face.pixel(22, 12), 0xFFFF0000);

    cell.show();
    // The move below needs an exposed window to count as hovering, so the test stops here if the
    // window never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell));
    QTest::mouseMove(&cell, QPoint(12, 12));
    face = Render(cell);
    SaveScreenshot(face, QStringLiteral("control-colorbutton-hover"));
    // Raised: white left and top, RGB(172, 168, 153) right and bottom.
    EXPECT_EQ(face.pixel(1, 12), White);
    EXPECT_EQ(face.pixel(12, 1), White);
    EXPECT_EQ(face.pixel(22, 12), qRgb(172, 168, 153));
    EXPECT_EQ(face.pixel(12, 22), qRgb(172, 168, 153));

    // Selected: the black dashed frame just outside r, never the hover border.
    cell.m_bSelected = true;
    face = Render(cell);
    SaveScreenshot(face, QStringLiteral("control-colorbutton-selected"));
    // Counted over the whole face because a dashed frame has gaps and single samples could fall
    // into one. The second counter takes both hover border colours, white as well as RGB(172, 168,
    // 153), and must stay 0.
    int black = 0;
    int grey = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            black += face.pixel(x, y) == Black;
            grey += face.pixel(x, y) == qRgb(172, 168, 153) || face.pixel(x, y) == White;
        }
    EXPECT_GT(black, 20);
    EXPECT_EQ(grey, 0);
    EXPECT_EQ(face.pixel(1, 4), Black);

    // Both states have to be cleared before the plain face can return: hovering by the leave
    // event, selection by its field.
    Leave(cell);
    cell.m_bSelected = false;
    EXPECT_TRUE(cell.isNotHovered());
    EXPECT_EQ(Render(cell).pixel(1, 12), 0xFFFF0000);
}

TEST(ColorButton, DrawsItsPictureOnlyWithBothFieldsSet)
{
    QImage green(4, 4, QImage::Format_RGB32);
    green.fill(Qt::green);
    QByteArray png;
    {
        // The buffer writes into png and is destroyed at the end of this block, before the bytes
        // are handed to the cell.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        green.save(&buffer, "PNG");
    }
    CColorButton cell;
    cell.resize(24, 24);
    cell.SetColor(0x0000FF);
    cell.SetPicture(png);
    // The picture bytes alone change nothing while m_bHasPicture is unset: the centre still shows
    // the red fill.
    EXPECT_EQ(Render(cell).pixel(12, 12), 0xFFFF0000);
    cell.m_bHasPicture = true;
    EXPECT_EQ(Render(cell).pixel(12, 12), 0xFF00FF00);
    // The flag stays set here, so this covers bytes that do not decode: the face falls back to the
    // fill colour.
    cell.SetPicture("not a picture");
    EXPECT_EQ(Render(cell).pixel(12, 12), 0xFFFF0000);
}

TEST(ColorButton, LeftPressIsSentWithoutAClick)
{
    NotifyRecorder dialog;
    CColorButton cell(&dialog, 120890);
    cell.setGeometry(0, 0, 24, 24);
    dialog.show();
    QSignalSpy clicked(&cell, &QAbstractButton::clicked);
    QSignalSpy notified(&cell, &COwnerDrawButton::notified);
    QTest::mousePress(&cell, Qt::LeftButton);
    // Sent: the parent has it before the press returns.
    ASSERT_EQ(dialog.received.size(), 1u);
    EXPECT_EQ(dialog.received[0], (Notification{WM_CTRL_CLICKED, 120890, 0}));
    EXPECT_EQ(notified.count(), 1);
    // An ordinary button emits clicked on release, so the count of 0 means something only after
    // the button has been let go.
    QTest::mouseRelease(&cell, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
}

// Moves the cell to another parent between construction and press. The notification must reach the
// second window, so the parent has to be looked up when sending and not remembered from the
// constructor.
TEST(ColorButton, NotifiesTheParentOfTheMoment)
{
    NotifyRecorder first;
    NotifyRecorder second;
    CColorButton cell(&first, 7);
    cell.resize(24, 24);
    cell.setParent(&second);
    second.show();
    cell.show();
    QTest::mousePress(&cell, Qt::LeftButton);
    EXPECT_TRUE(first.received.empty());
    EXPECT_EQ(second.received.size(), 1u);
}

// Chooses the second entry of the menu that pops up and records the state of its entries.
struct MenuChooser
{
    bool shown = false;
    // Starts as true so that the later check for a disabled first entry cannot pass unless a menu
    // was really seen.
    bool firstEnabled = true;
    QString firstText;

    // Must be called before the press, because the menu is handled while that press is still being
    // processed. The timer's function keeps a plain pointer to this object, which therefore has to
    // outlive the 50 ms.
    void arm()
    {
        QTimer::singleShot(50, [this] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            shown = true;
            firstEnabled = menu->actions().value(0)->isEnabled();
            firstText = menu->actions().value(0)->text();
            QTest::keyClick(menu, Qt::Key_Down);
            // Return activates the highlighted entry and closes the menu.
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }
};

TEST(ColorButton, RightClickMenuOnlyWithBothFlags)
{
    struct Case
    {
        bool enabled;
        bool allowed;
        bool menu;
    };
    // Tries each flag alone, then both together. The dialog and cell are new in each round, so
    // received starts empty.
    for (const Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        NotifyRecorder dialog;
        CColorButton cell(&dialog, 61675);
        cell.setGeometry(0, 0, 24, 24);
        cell.m_bMenuEnabled = c.enabled;
        cell.m_bMenuAllowed = c.allowed;
        dialog.show();
        MenuChooser chooser;
        chooser.arm();
        QTest::mousePress(&cell, Qt::RightButton);
        // Without a menu the wait of 80 ms outlasts the 50 ms timer, so the chooser has looked for
        // a popup, and its pointer is no longer needed, before it is destroyed. With a menu the
        // choice was already made during the press.
        QTest::qWait(c.menu ? 0 : 80);
        EXPECT_EQ(chooser.shown, c.menu) << c.enabled << c.allowed;
        if (c.menu) {
            EXPECT_FALSE(chooser.firstEnabled);
            EXPECT_EQ(chooser.firstText, QStringLiteral("增加元素"));
            ASSERT_EQ(dialog.received.size(), 1u);
            // Choosing the second entry arrives as the delete message, with the control number in
            // the first value and 0 in the second.
            EXPECT_EQ(dialog.received[0], (Notification{WM_CTRL_DELETE, 61675, 0}));
        } else {
            EXPECT_TRUE(dialog.received.empty());
        }
    }
}

TEST(ColorCardButton, MarkTogglesBeforeEachNotification)
{
    NotifyRecorder dialog;
    CColorCardButton card(&dialog, 5600);
    card.setGeometry(0, 0, 120, 110);
    card.m_strCaption = QStringLiteral("Card");
    card.m_crBand = 0xFF3080E0;
    dialog.show();
    std::vector<bool> markAtNotify;
    // Reads the mark at the moment of the notification, which tells the two possible orders apart:
    // toggling first gives true, false; notifying first would give false, true.
    dialog.onNotify = [&](const Notification &) { markAtNotify.push_back(card.m_bMarked); };
    QSignalSpy clicked(&card, &QAbstractButton::clicked);
    const QImage before = Render(card);
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(60, 80));
    const QImage once = Render(card);
    QTest::mouseClick(&card, Qt::LeftButton, {}, QPoint(60, 80));
    EXPECT_EQ(markAtNotify, (std::vector<bool>{true, false}));
    EXPECT_EQ(dialog.received,
              (std::vector<Notification>{{WM_CTRL_CLICKED, 5600, 0}, {WM_CTRL_CLICKED, 5600, 0}}));
    // Unlike the colour cell, the card emits Qt's clicked in addition to its notification.
    EXPECT_EQ(clicked.count(), 2);
    // The mark icon at (5, 5) is the ticked one after the first click only.
    const QImage twice = Render(card);
    EXPECT_NE(once.copy(5, 5, 16, 16), before.copy(5, 5, 16, 16));
    EXPECT_EQ(twice.copy(5, 5, 16, 16), before.copy(5, 5, 16, 16));
    SaveScreenshot(once, QStringLiteral("control-colorcard-marked"));
}

TEST(ColorCardButton, FaceWithoutPictureAndWithHover)
{
    QTemporaryDir folder;
    QImage blue(40, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString picture = folder.filePath(QStringLiteral("card.png"));
    blue.save(picture);

    CColorCardButton card;
    card.resize(120, 110);
    // The band colour is in 0xAARRGGBB order, not a colour reference: 0x30 is red here, as the
    // sampled pixel below confirms.
    card.m_crBand = 0xFF3080E0;
    card.m_strCaption = QStringLiteral("Pantone");
    // A margin of 2 surrounds both parts of the 120 x 110 card: the band covers y 2 to 24, the
    // picture area follows from 24 to 108, and both span x 2 to 118.
    EXPECT_EQ(card.bandRect(), QRect(2, 2, 116, 22));
    EXPECT_EQ(card.pictureRect(), QRect(2, 24, 116, 84));
    QImage face = Render(card);
    // Missing picture path: grey ground below the band, band colour, caption in the band.
    EXPECT_EQ(face.pixel(60, 70), qRgb(0xC8, 0xC8, 0xC8));
    EXPECT_EQ(face.pixel(110, 12), qRgb(0x30, 0x80, 0xE0));
    EXPECT_TRUE(HasDarkerPixels(face, QRect(22, 5, 60, 15), qRgb(0x30, 0x80, 0xE0)));

    card.m_strPicturePath = picture;
    face = Render(card);
    // 40 x 20 fitted into (7, 29)-(113, 103): full width, centred vertically.
    EXPECT_EQ(face.pixel(60, 66), qRgb(0, 0, 255));
    EXPECT_EQ(face.pixel(60, 35), qRgb(0xC8, 0xC8, 0xC8));

    card.show();
    QTest::mouseMove(&card, QPoint(60, 60));
    face = Render(card);
    SaveScreenshot(face, QStringLiteral("control-colorcard-hover"));
    // The hover frame lies just outside the band and picture area: columns 1 and 118 enclose x 2
    // to 117.
    EXPECT_EQ(face.pixel(1, 60), qRgb(0xDC, 0xDC, 0x61));
    EXPECT_EQ(face.pixel(118, 60), qRgb(0xDC, 0xDC, 0x61));
}

} // namespace
