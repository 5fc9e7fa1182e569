// The texture-fill view: the stacking-order menu on Ctrl and the right button, its commands,
// and the setters the panels call.
#include "CZqTextureFillView.h"
#include "ToolViewFamilySupport.h"

#include "draw/dialogs/tests/AnsweringMenu.h"

#include <gtest/gtest.h>

namespace {

struct TextureFixture : FamilyFixture
{
    TextureFixture(int regions)
    {
        for (int i = 0; i < regions; ++i) {
            FillColorRegion region;
            region.fillColor = COLORREF(i + 1);
            layer.AddRegion(region);
        }
        view = &ShowAs<CZqTextureFillView>(QStringLiteral("CZqTextureFillView"));
        tool = view->MemberAs<TextureFillStandIn>(QStringLiteral("E"));
    }
    void RightClick(Qt::KeyboardModifiers modifiers)
    {
        QTest::mousePress(view, Qt::RightButton, modifiers, QPoint(300, 200));
    }
    CZqTextureFillView *view = nullptr;
    TextureFillStandIn *tool = nullptr;
    AnsweringMenu menu;
};

} // namespace

TEST(TextureFillView, TheStackingMenuNeedsCtrlAndASelectedRegionOfTheLayer)
{
    struct TextureFillViewCase
    {
        int regions;
        int selected;
        Qt::KeyboardModifiers modifiers;
        bool shown;
    };
    // With one region, index 0 is the sole valid selection: -1 lies below the range and 1 is one
    // past its end, so neither opens the menu even with Ctrl held.
    const TextureFillViewCase cases[] = {{1, 0, Qt::ControlModifier, true},
                                         {1, 0, Qt::NoModifier, false},
                                         {1, -1, Qt::ControlModifier, false},
                                         {1, 1, Qt::ControlModifier, false}};
    for (const TextureFillViewCase &c : cases) {
        TextureFixture fx(c.regions);
        fx.tool->selectedRegion = c.selected;
        fx.view->CallTrace().Clear();
        fx.RightClick(c.modifiers);
        EXPECT_EQ(fx.menu.shown.size(), c.shown ? 1 : 0) << c.selected << " " << c.modifiers;
        if (c.shown) {
            EXPECT_EQ(fx.menu.shown.first(), qMakePair(1144, 0));
        }
        // The engine gets the click in all four cases, whether or not the menu came up before it.
        EXPECT_TRUE(fx.view->CallTrace().Names().contains(QStringLiteral("CZqTextureFillTool::RButtonDown")));
    }
}

TEST(TextureFillView, EachCommandRestacksTheRegionTheMenuWasOpenedFor)
{
    struct TextureFillViewCase
    {
        int selected;
        int command;
        const char *call;
    };
    const TextureFillViewCase cases[] = {{0, 33222, "BringToFront"},
                                         {2, 33221, "SendToBack"},
                                         {1, 33223, "SendBackward"},
                                         {1, 33224, "BringForward"},
                                         {1, 0, nullptr}};
    for (const TextureFillViewCase &c : cases) {
        TextureFixture fx(3);
        fx.tool->selectedRegion = c.selected;
        fx.menu.answer = c.command;
        fx.RightClick(Qt::ControlModifier);
        const QList<QPair<QString, int>> expected =
            c.call ? QList<QPair<QString, int>>{qMakePair(QString::fromLatin1(c.call), c.selected)}
                   : QList<QPair<QString, int>>{};
        EXPECT_EQ(fx.tool->restacks, expected) << c.selected << " " << c.command;
        // A command uses up the remembered region and puts it back to -1. After the answer 0 it
        // stays, so the last case still reads 1.
        EXPECT_EQ(fx.view->GetContextRegion(), c.command ? -1 : c.selected);
    }
}

TEST(TextureFillView, ACommandWithoutAMenuRegionDoesNothing)
{
    TextureFixture fx(2);
    // The result is true although nothing is restacked: the id counts as handled even when no menu
    // has set a region.
    EXPECT_TRUE(fx.view->OnViewCommand(33222));
    EXPECT_TRUE(fx.tool->restacks.isEmpty());
}

TEST(TextureFillView, FabricEditingTakesTheLowByteOnly)
{
    struct TextureFillViewCase
    {
        int mode;
        int acts;
    };
    // 0x101 has the low byte 1 and turns editing on; 0x100 is not zero, but its low byte is, so
    // editing stays off.
    for (const TextureFillViewCase &c :
         {TextureFillViewCase{0x101, 1}, TextureFillViewCase{0x100, 0}, TextureFillViewCase{1, 1}}) {
        TextureFixture fx(1);
        fx.view->SetFabricEditMode(c.mode);
        EXPECT_EQ(fx.tool->fabricEdit, c.acts == 1) << c.mode;
    }
}

TEST(TextureFillView, ThePanelsSettersReachTheEngine)
{
    TextureFixture fx(1);
    // Five different values, two of them negative, so a swapped argument or a lost sign shows in
    // the recorded list.
    fx.view->SetTextureTransform(5, 20, -30, 10, -4);
    EXPECT_EQ(fx.tool->transform, (QList<int>{5, 20, -30, 10, -4}));
    fx.view->SetTexturePicture(QByteArray("png"));
    EXPECT_EQ(fx.tool->picture, QByteArray("png"));
    StruMatInfo material;
    material.SetText(StruMatInfo::kMID, QStringLiteral("M1"));
    fx.view->SetTextureMaterial(material);
    EXPECT_EQ(fx.tool->material.GetText(StruMatInfo::kMID), QStringLiteral("M1"));
}

TEST(TextureFillView, KeysReachOnlyTheEngine)
{
    TextureFixture fx(1);
    fx.view->CallTrace().Clear();
    QTest::keyPress(fx.view, Qt::Key_F2);
    // The whole list is compared, so a key that also went to the selection tool or the base
    // handler would fail here.
    EXPECT_EQ(fx.view->CallTrace().Names(), QStringList{QStringLiteral("CZqTextureFillTool::KeyDown*")});
    EXPECT_EQ(fx.view->IsSnapEnabled(), 1);
}
