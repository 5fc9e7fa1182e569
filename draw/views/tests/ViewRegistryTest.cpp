#include "ViewRegistry.h"

#include "kernel/CZqLayer.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

class TestDocument : public ViewDocument
{
public:
    CZqLayer &Layer() override { return m_layer; }

    CZqLayer m_layer;
};

class ActingView : public QWidget, public ToolViewActions
{
public:
    using QWidget::QWidget;
    void RefreshView() override { ++refreshes; }
    void ZoomToFit() override { ++fits; }
    bool OnViewCommand(int) override { return false; }
    bool OnUpdateViewCommand(int, bool &) override { return false; }

    int refreshes = 0;
    int fits = 0;
};

ViewFactory plainFactory(CZqLayer **seenLayer = nullptr)
{
    return [seenLayer](ViewDocument &document, QWidget *parent) -> QWidget * {
        if (seenLayer)
            *seenLayer = &document.Layer();
        return new QWidget(parent);
    };
}

class ViewRegistryTest : public ::testing::Test
{
protected:
    ViewRegistryTest()
    {
        m_registry.Register("CQoBaseView", "");
        m_registry.Register("CZqFreePenView", "CQoBaseView", plainFactory(&m_seenLayer));
        m_registry.Register("CZqPenVariantView", "CZqFreePenView", plainFactory());
        m_registry.Register("CZqArrowView", "CQoBaseView");
        m_registry.Register("CZqFailingView", "CQoBaseView",
                            [](ViewDocument &, QWidget *) -> QWidget * { return nullptr; });
    }

    ViewRegistry m_registry;
    TestDocument m_document;
    CZqLayer *m_seenLayer = nullptr;
};

TEST_F(ViewRegistryTest, KindOfFollowsTheRegisteredBases)
{
    struct ViewRegistryCase
    {
        const char *name;
        const char *base;
        bool kind;
    };
    const ViewRegistryCase cases[] = {
        {"CZqFreePenView", "CZqFreePenView", true},
        {"CZqFreePenView", "CQoBaseView", true},
        {"CZqPenVariantView", "CQoBaseView", true},
        {"CZqPenVariantView", "CZqFreePenView", true},
        {"CZqFreePenView", "CZqPenVariantView", false},
        {"CZqArrowView", "CZqFreePenView", false},
        {"CSketchloomView", "CSketchloomView", true},
        {"CSketchloomView", "CQoBaseView", false},
        {"CQoBaseView", "", false},
    };
    for (const ViewRegistryCase &c : cases)
        EXPECT_EQ(m_registry.IsKindOf(c.name, c.base), c.kind) << c.name << " of " << c.base;
}

TEST_F(ViewRegistryTest, AChainOfBasesThatLoopsEnds)
{
    m_registry.Register("CLoopA", "CLoopB");
    m_registry.Register("CLoopB", "CLoopA");
    EXPECT_FALSE(m_registry.IsKindOf("CLoopA", "CQoBaseView"));
    EXPECT_TRUE(m_registry.IsKindOf("CLoopA", "CLoopB"));
}

TEST_F(ViewRegistryTest, CreatesTheViewUnderItsClassNameForTheDocument)
{
    QWidget parent;
    QWidget *view = m_registry.Create("CZqFreePenView", m_document, &parent);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), &parent);
    EXPECT_EQ(ViewRegistry::ClassName(view), "CZqFreePenView");
    EXPECT_EQ(m_seenLayer, &m_document.m_layer);
}

TEST_F(ViewRegistryTest, NoViewWithoutAWorkingFactory)
{
    QWidget parent;
    const char *names[] = {"CZqArrowView", "CZqFailingView", "CUnknownView"};
    for (const char *name : names)
        EXPECT_EQ(m_registry.Create(name, m_document, &parent), nullptr) << name;
    EXPECT_FALSE(m_registry.HasFactory("CZqArrowView"));
    EXPECT_FALSE(m_registry.HasFactory("CUnknownView"));
    EXPECT_TRUE(m_registry.HasFactory("CZqFailingView"));
    EXPECT_TRUE(m_registry.HasFactory("CZqFreePenView"));
    EXPECT_FALSE(m_registry.Contains("CUnknownView"));
    EXPECT_TRUE(m_registry.Contains("CZqArrowView"));
}

TEST_F(ViewRegistryTest, ReRegisteringReplacesAndUnregisteringRemoves)
{
    m_registry.Register("CZqArrowView", "CQoBaseView", plainFactory());
    EXPECT_TRUE(m_registry.HasFactory("CZqArrowView"));
    m_registry.Unregister("CZqArrowView");
    EXPECT_FALSE(m_registry.Contains("CZqArrowView"));
}

TEST(ViewRegistryClassName, AWidgetMadeElsewhereAnswersItsQtClass)
{
    QWidget plain;
    EXPECT_EQ(ViewRegistry::ClassName(&plain), "QWidget");
    EXPECT_EQ(ViewRegistry::ClassName(nullptr), "");
}

TEST(ViewRegistryActions, OnlyAToolViewOffersItsActions)
{
    QWidget plain;
    ActingView tool;
    EXPECT_EQ(ViewRegistry::Actions(&plain), nullptr);
    ASSERT_EQ(ViewRegistry::Actions(&tool), &tool);
    ViewRegistry::Actions(&tool)->ZoomToFit();
    EXPECT_EQ(tool.fits, 1);
    EXPECT_EQ(ViewRegistry::Actions(nullptr), nullptr);
}

} // namespace
