// The texture-fill view: the stacking-order menu on Ctrl and the right button, its commands,
// and the setters the panels call.
#include "CZqTextureFillTool.h"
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
        tool = view->MemberAs<CZqTextureFillTool>(QStringLiteral("E"));
    }
    void RightClick(Qt::KeyboardModifiers modifiers)
    {
        QTest::mousePress(view, Qt::RightButton, modifiers, QPoint(300, 200));
    }
    QList<int> Order()
    {
        QList<int> order;
        for (const FillColorRegion &region : layer.GetFillRegionApt())
            order << int(region.fillColor);
        return order;
    }

    CZqTextureFillView *view = nullptr;
    CZqTextureFillTool *tool = nullptr;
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
    const TextureFillViewCase cases[] = {{1, 0, Qt::ControlModifier, true},
                                         {1, 0, Qt::NoModifier, false},
                                         {1, -1, Qt::ControlModifier, false},
                                         {1, 1, Qt::ControlModifier, false}};
    for (const TextureFillViewCase &c : cases) {
        TextureFixture fx(c.regions);
        fx.tool->m_nSelectedRegion = c.selected;
        fx.view->CallTrace().Clear();
        fx.RightClick(c.modifiers);
        EXPECT_EQ(fx.menu.shown.size(), c.shown ? 1 : 0) << c.selected << " " << c.modifiers;
        if (c.shown) {
            EXPECT_EQ(fx.menu.shown.first(), qMakePair(1144, 0));
        }
        EXPECT_TRUE(fx.view->CallTrace().Names().contains(QStringLiteral("CZqTextureFillTool::RButtonDown")));
    }
}

TEST(TextureFillView, EachCommandRestacksTheRegionTheMenuWasOpenedFor)
{
    struct TextureFillViewCase
    {
        int selected;
        int command;
        QList<int> order;
    };
    const TextureFillViewCase cases[] = {{0, 33222, {2, 3, 1}}, {2, 33221, {3, 1, 2}}, {1, 33223, {2, 1, 3}},
                                         {1, 33224, {1, 3, 2}}, {2, 33224, {1, 2, 3}}, {1, 0, {1, 2, 3}}};
    for (const TextureFillViewCase &c : cases) {
        TextureFixture fx(3);
        fx.tool->m_nSelectedRegion = c.selected;
        fx.menu.answer = c.command;
        fx.RightClick(Qt::ControlModifier);
        EXPECT_EQ(fx.Order(), c.order) << c.selected << " " << c.command;
        EXPECT_EQ(fx.view->GetContextRegion(), c.command ? -1 : c.selected);
    }
}

TEST(TextureFillView, ACommandWithoutAMenuRegionDoesNothing)
{
    TextureFixture fx(2);
    EXPECT_TRUE(fx.view->OnViewCommand(33222));
    EXPECT_EQ(fx.Order(), (QList<int>{1, 2}));
}

TEST(TextureFillView, FabricEditingTakesTheLowByteOnly)
{
    struct TextureFillViewCase
    {
        int mode;
        int acts;
    };
    for (const TextureFillViewCase &c :
         {TextureFillViewCase{0x101, 1}, TextureFillViewCase{0x100, 0}, TextureFillViewCase{1, 1}}) {
        TextureFixture fx(1);
        fx.view->SetFabricEditMode(c.mode);
        EXPECT_EQ(fx.tool->m_nFabricEditMode, c.acts) << c.mode;
        EXPECT_EQ(fx.tool->m_nChanged, c.acts) << c.mode;
    }
}

TEST(TextureFillView, TheTransformGoesToTheSelectedRegionInTenths)
{
    TextureFixture fx(2);
    fx.view->SetTextureTransform(15, 450, 7, -3, 2);
    EXPECT_EQ(fx.layer.GetFillRegionApt()[1].textureScale, 1.0);
    fx.tool->m_nSelectedRegion = 1;
    fx.view->SetTextureTransform(15, 450, 7, -3, 2);
    const FillColorRegion &region = fx.layer.GetFillRegionApt()[1];
    EXPECT_DOUBLE_EQ(region.textureScale, 1.5);
    EXPECT_EQ(region.textureRotation, 45);
    EXPECT_EQ(region.textureOffsetX, 7);
    EXPECT_EQ(region.textureOffsetY, -3);
    fx.view->SetTextureMode(3);
    EXPECT_EQ(fx.tool->m_nTextureMode, 3);
}

TEST(TextureFillView, KeysReachOnlyTheEngine)
{
    TextureFixture fx(1);
    fx.view->CallTrace().Clear();
    QTest::keyPress(fx.view, Qt::Key_F2);
    EXPECT_EQ(fx.view->CallTrace().Names(), QStringList{QStringLiteral("CZqTextureFillTool::KeyDown*")});
    EXPECT_EQ(fx.view->IsSnapEnabled(), 1);
}
