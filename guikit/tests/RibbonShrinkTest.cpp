#include "RibbonBar.h"
#include "RibbonPage.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHash>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A ribbon with one category like the drawing program's widest: a panel of many large
// buttons with long captions, one of large and small buttons, and one of captioned small ones.
struct WideRibbon
{
    QWidget window;
    QHash<int, QAction *> actions;
    QHash<int, int> runs;
    RibbonBar *ribbon;

    WideRibbon()
    {
        ribbon = new RibbonBar(
            [this](int command) {
                QAction *&action = actions[command];
                if (!action) {
                    action = new QAction(&window);
                    QObject::connect(action, &QAction::triggered, &window,
                                     [this, command] { ++runs[command]; });
                }
                return action;
            },
            &window);
        RibbonPanel many{QStringLiteral("工具条1"), 0, {}, {}};
        for (int index = 0; index < 20; ++index)
            many.buttons.push_back(MakeRibbonButton(1000 + index, QStringLiteral("刷新辑明线%1").arg(index),
                                                    0, 0, true, QStringLiteral("tip")));
        RibbonPanel mixed{QStringLiteral("工具条2"), 0, {}, {}};
        for (int index = 0; index < 3; ++index)
            mixed.buttons.push_back(MakeRibbonButton(2000 + index, QStringLiteral("尺寸设置%1").arg(index), 0,
                                                     0, true, QString()));
        for (int index = 0; index < 12; ++index)
            mixed.buttons.push_back(MakeRibbonButton(2100 + index, QString(), index, -1, false, QString()));
        RibbonPanel named{QStringLiteral("设计库"), 0, {}, {}};
        for (int index = 0; index < 7; ++index)
            named.buttons.push_back(MakeRibbonButton(3000 + index, QStringLiteral("颜色库%1").arg(index), -1,
                                                     -1, false, QString()));
        ribbon->addCategory({QStringLiteral("原来的功能"), 991, 995, {many, mixed, named}});
        window.show();
    }

    RibbonPage *page() const { return ribbon->findChild<RibbonPage *>(); }

    void widen(int width)
    {
        window.resize(width, 200);
        ribbon->setGeometry(0, 0, width, ribbon->sizeHint().height());
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
    }

    std::vector<int> commands() const
    {
        std::vector<int> all;
        for (const int command : actions.keys())
            all.push_back(command);
        return all;
    }
};

std::vector<RibbonPanelSize> SizesOf(const RibbonPage &page)
{
    std::vector<RibbonPanelSize> sizes;
    for (const RibbonPanelBox *panel : page.panels())
        sizes.push_back(panel->panelSize());
    return sizes;
}

TEST(RibbonShrink, PanelsShrinkFromTheRightAndNoButtonIsCut)
{
    using S = RibbonPanelSize;
    WideRibbon wide;
    RibbonPage &page = *wide.page();
    const int full = page.sizeHint().width();
    const int allSmall = page.widthFor({S::Small, S::Small, S::Full});
    const int narrowest = page.minimumSizeHint().width();
    ASSERT_LT(allSmall, full);
    ASSERT_LT(narrowest, allSmall);
    const struct
    {
        int width;
        std::vector<RibbonPanelSize> sizes;
    } cases[] = {
        {full + 50, {S::Full, S::Full, S::Full}},
        {full - 1, {S::Full, S::Small, S::Full}},
        {allSmall, {S::Small, S::Small, S::Full}},
        {allSmall - 1, {S::Small, S::Small, S::Collapsed}},
        {narrowest, {S::Collapsed, S::Collapsed, S::Collapsed}},
    };
    for (const auto &row : cases) {
        wide.widen(row.width);
        ASSERT_EQ(page.width(), row.width);
        EXPECT_EQ(SizesOf(page), row.sizes) << row.width;
        // Every button the row shows has its whole width and lies inside the row.
        for (QToolButton *button : page.findChildren<QToolButton *>()) {
            if (!button->isVisible() || button->window() != &wide.window)
                continue;
            EXPECT_GE(button->width(), button->sizeHint().width())
                << row.width << " " << button->text().toStdString();
            const QRect inPage(button->mapTo(&page, QPoint()), button->size());
            EXPECT_TRUE(page.rect().contains(inPage)) << row.width << " " << button->text().toStdString();
        }
    }
    // The ribbon lets its window be as narrow as the collapsed row.
    EXPECT_LE(wide.ribbon->minimumSizeHint().width(), std::max(narrowest, 400));
}

TEST(RibbonShrink, ACollapsedPanelOpensUnderItsButtonAndRunsTheCommand)
{
    WideRibbon wide;
    wide.widen(wide.page()->minimumSizeHint().width());
    for (const int command : wide.commands()) {
        QToolButton *button = wide.ribbon->button(command);
        ASSERT_NE(button, nullptr) << command;
        QToolButton *dropDown = wide.ribbon->collapsedPanelButton(command);
        ASSERT_NE(dropDown, nullptr) << command;
        ASSERT_TRUE(dropDown->isVisible()) << command;
        EXPECT_FALSE(button->isVisible()) << command;
    }
    QToolButton *dropDown = wide.ribbon->collapsedPanelButton(1005);
    QTest::mouseClick(dropDown, Qt::LeftButton);
    QFrame *opened = wide.ribbon->findChild<RibbonPanelBox *>()->dropDownWindow();
    ASSERT_TRUE(opened->isVisible());
    EXPECT_NEAR(opened->pos().y(), dropDown->mapToGlobal(QPoint(0, dropDown->height())).y(), 3);
    QToolButton *button = wide.ribbon->button(1005);
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(wide.runs.value(1005), 1);
    EXPECT_FALSE(opened->isVisible());

    // Wide again: the panel's buttons are back in the row, and no drop-down is left.
    wide.widen(wide.page()->sizeHint().width());
    EXPECT_TRUE(wide.ribbon->button(1005)->isVisible());
    EXPECT_EQ(wide.ribbon->collapsedPanelButton(1005), nullptr);
    EXPECT_FALSE(dropDown->isVisible());
}

} // namespace
