// The library button strip follows the looks: its tab and its background take the look's colour.
#include "draw/dialogs/controls/CPicTileButton.h"
#include "draw/resources/CDaoControlDlg.h"

#include <gtest/gtest.h>

namespace {

TEST(LibraryStrip, TheTabAndTheStripTakeTheLooksColour)
{
    CDaoControlDlg strip;
    // A look before the strip is made reaches its tab when it is made.
    strip.SetThemeColor(33501);
    strip.Create();
    ASSERT_NE(strip.button(0), nullptr);
    EXPECT_EQ(strip.button(0)->m_crTab, COLORREF(0x535353));
    const struct
    {
        int look;
        QColor shown;
    } looks[] = {
        {33500, QColor(191, 219, 255)}, {33508, QColor(113, 113, 113)}, {33504, QColor(227, 230, 232)}};
    for (const auto &c : looks) {
        strip.SetThemeColor(c.look);
        EXPECT_EQ(strip.palette().color(QPalette::Window), c.shown) << c.look;
        const COLORREF tab = strip.button(0)->m_crTab;
        EXPECT_EQ(QColor(int(tab & 0xFF), int(tab >> 8 & 0xFF), int(tab >> 16 & 0xFF)), c.shown) << c.look;
    }
}

} // namespace
