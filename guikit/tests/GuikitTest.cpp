#include "BitmapResource.h"
#include "CButtonST.h"
#include "CCheckComboBox.h"
#include "CMenuInfo.h"
#include "CXHTMLStatic.h"
#include "CXNamedColors.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(BitmapResource, NumberedBitmapsFromTheResourceTree)
{
    const QImage image = LoadBitmapResource(101);
    ASSERT_EQ(image.size(), QSize(8, 4));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(7, 3), QColor(0, 0, 255));
    EXPECT_TRUE(LoadBitmapResource(999).isNull());
}

TEST(CButtonST, PictureButtonSetUp)
{
    EXPECT_EQ(CButtonST::GetVersionI(), 39);
    EXPECT_STREQ(CButtonST::GetVersionC(), "3.9");
    CButtonST button;
    button.setText(QStringLiteral("确定"));
    button.SetBitmaps(102, 255, 101, 255);
    button.SetAlign(CButtonST::AlignOverlap, false);
    button.SetPressedStyle(CButtonST::PressedTopBottom, false);
    button.SetColor(CButtonST::ColorForegroundIn, 0xFFFFFF);
    button.SetColor(CButtonST::ColorForegroundOut, 0);
    button.SizeToContent();
    button.DrawBorder(false, false);
    EXPECT_EQ(button.size(), QSize(8, 4));
    EXPECT_EQ(button.Foreground(true), 0xFFFFFFu);
    EXPECT_EQ(button.Foreground(false), 0u);
    EXPECT_FALSE(button.IsDrawBorder());
    // Pure red is the transparent colour.
    EXPECT_EQ(qAlpha(button.Picture(false).pixel(0, 0)), 0);
    EXPECT_EQ(button.Picture(false).pixelColor(7, 0), QColor(0, 0, 255));
    EXPECT_EQ(button.Picture(true).pixelColor(0, 0), QColor(0, 255, 0));
    button.setText(QString());
    const QImage shot = button.grab().toImage();
    EXPECT_EQ(shot.pixelColor(7, 0), QColor(0, 0, 255)) << "the picture shown while the pointer is away";
    EXPECT_EQ(button.GetColor(CButtonST::ColorCount), 0u);
}

TEST(CButtonST, TooltipOnOffKeepsItsText)
{
    CButtonST button;
    button.SetTooltipText(QStringLiteral("表格标准尺寸"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("表格标准尺寸"));
    button.ActivateTooltip(false);
    EXPECT_TRUE(button.toolTip().isEmpty());
    EXPECT_EQ(button.TooltipText(), QStringLiteral("表格标准尺寸"));
    button.ActivateTooltip();
    EXPECT_EQ(button.toolTip(), QStringLiteral("表格标准尺寸"));
    button.SetTooltipText(QStringLiteral("later"), false);
    EXPECT_FALSE(button.IsTooltipActive());
    EXPECT_TRUE(button.toolTip().isEmpty());
}

TEST(CCheckComboBox, ItemsCheckOneByOneOrAllAtOnce)
{
    CCheckComboBox box;
    EXPECT_EQ(box.AddString(QStringLiteral("Buttons")), 0);
    EXPECT_EQ(box.AddString(QStringLiteral("Zips")), 1);
    box.AddString(QStringLiteral("Hooks"));
    EXPECT_FALSE(box.GetCheck(0));
    box.SetCheck(2, true);
    box.SetCheck(0, true);
    EXPECT_EQ(box.CheckedText(), QStringLiteral("Buttons, Hooks"));
    box.CheckAll(false);
    EXPECT_TRUE(box.CheckedText().isEmpty());
    box.CheckAll(true);
    EXPECT_TRUE(box.GetCheck(1));
    EXPECT_FALSE(box.GetCheck(7)) << "no such item";
    box.SetCheck(7, true);
}

TEST(CMenuInfo, RecordsAddedCopiedAndRead)
{
    CMenuInfo menu;
    const int commands[] = {10, 11};
    const int bitmaps[] = {100, 101};
    const QString texts[] = {QStringLiteral("打开"), QStringLiteral("保存")};
    menu.AddInfo(2, commands, bitmaps, texts);
    menu.AddInfo(12, 102, QStringLiteral("关闭"));
    ASSERT_EQ(menu.GetSize(), 3);
    EXPECT_EQ(menu.GetCmdID(1), 11);
    EXPECT_EQ(menu.GetBitmapID(2), 102);
    EXPECT_EQ(menu.GetTextStr(0), QStringLiteral("打开"));
    EXPECT_EQ(menu.GetCmdID(3), 0);
    EXPECT_EQ(menu.GetTextStr(-1), QString());
    CMenuInfo copy(menu);
    CMenuInfo assigned;
    EXPECT_EQ(assigned = menu, 3);
    menu.RemoveAll();
    EXPECT_EQ(menu.GetSize(), 0);
    EXPECT_EQ(copy.GetTextStr(2), QStringLiteral("关闭"));
    EXPECT_EQ(assigned.GetCmdID(0), 10);
}

TEST(CXNamedColors, NamesAndValues)
{
    struct Case
    {
        const char *name;
        COLORREF value;
    };
    const Case cases[] = {{"red", 0x0000FF}, {"blue", 0xFF0000}, {"#FF8000", 0x0080FF}, {"no such", 0}};
    for (const Case &c : cases)
        EXPECT_EQ(CXNamedColors(QLatin1String(c.name)).GetRGB(), c.value) << c.name;
    EXPECT_EQ(CXNamedColors(COLORREF(0x123456)).GetRGB(), 0x123456u);
}

TEST(CXHTMLStatic, ColoursReturnThePreviousOne)
{
    CXHTMLStatic label;
    EXPECT_EQ(label.SetBkColor(COLORREF(0x00FF00)), 0xFFFFFFu);
    EXPECT_EQ(label.SetBkColor(QStringLiteral("red")), 0x00FF00u);
    EXPECT_EQ(label.GetBkColor(), 0x0000FFu);
    EXPECT_EQ(label.SetTextColor(0xFF0000), 0u);
    EXPECT_EQ(label.GetTextColor(), 0xFF0000u);
    EXPECT_EQ(label.palette().color(QPalette::Window), QColor(255, 0, 0));
    label.SetMargins(3, 4);
    EXPECT_EQ(label.contentsMargins(), QMargins(3, 4, 3, 4));
}
