#include "AfxToolBarPaint.h"
#include "guikit/CButtonST.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace {

QImage PaintWith(const std::function<void(QPainter *)> &paint)
{
    QImage target(30, 60, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter painter(&target);
    paint(&painter);
    return target;
}

} // namespace

TEST(ToolBarPaint, BitmapsAreCopiedUnstretchedToTheirPlace)
{
    struct Case
    {
        const char *name;
        std::function<void(QPainter *)> paint;
        QPoint red, blue, untouched;
    };
    const Case cases[] = {
        {"tool bar", [](QPainter *p) { AFxDrawDlgToolBarCtrl(p, 101, 5, 6); }, {5, 0}, {9, 3}, {11, 0}},
        {"side strip", [](QPainter *p) { AfxDrawOutLookPicCtrl(p, 101, 10, 2); }, {0, 10}, {7, 11}, {0, 12}},
        {"horizontal button",
         [](QPainter *p) { AfxDXToolButton(p, 101, 3, 8, 20, 4); },
         {3, 20},
         {10, 23},
         {11, 20}},
        {"vertical button",
         [](QPainter *p) { AfxDYToolButton(p, 101, 20, 4, 3, 8); },
         {3, 20},
         {10, 23},
         {3, 24}},
    };
    for (const Case &c : cases) {
        const QImage image = PaintWith(c.paint);
        EXPECT_EQ(image.pixelColor(c.red), QColor(255, 0, 0)) << c.name;
        EXPECT_EQ(image.pixelColor(c.blue), QColor(0, 0, 255)) << c.name;
        EXPECT_EQ(image.pixelColor(c.untouched), QColor(255, 255, 255)) << c.name;
    }
    AFxDrawDlgToolBarCtrl(nullptr, 101, 0, 10);
    const QImage none = PaintWith([](QPainter *p) { AfxDXToolButton(p, 999, 0, 10, 0, 10); });
    EXPECT_EQ(none.pixelColor(0, 0), QColor(255, 255, 255)) << "a missing bitmap paints nothing";
}

TEST(ToolBarPaint, PictureButtonsGetTheCommonLook)
{
    CButtonST button;
    AfxInitPicButCtrl(button, 102, 101);
    EXPECT_EQ(button.GetAlign(), 3);
    EXPECT_EQ(button.GetPressedStyle(), 1);
    EXPECT_EQ(button.GetColor(1), 0xFFFFFFu);
    EXPECT_EQ(button.GetColor(3), 0u);
    EXPECT_FALSE(button.IsDrawBorder());
    EXPECT_EQ(button.size(), QSize(8, 4));
    EXPECT_EQ(qAlpha(button.Picture(false).pixel(0, 0)), 0) << "pure red is transparent";
    EXPECT_EQ(button.Picture(true).pixelColor(0, 0), QColor(0, 255, 0));
}
