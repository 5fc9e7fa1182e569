/*
 * Drives the info grid over a 3 x 4 item model and checks three things: which layouts reach the
 * column store, how the corner cell opens and closes the column chooser, and when the corner's tip
 * shows. The layout store and the string table are process-wide singletons that outlive a grid.
 * The layout test therefore compares the store's count with its value at the start, and the tip
 * test empties the table again at its end. Grids that should leave a layout behind live in inner
 * blocks, and the store is read after those blocks close.
 */
#include "ControlTestSupport.h"

#include "controls/CColumnChooser.h"
#include "controls/CInfoGridCtrl.h"
#include "controls/ColumnLayoutStore.h"
#include "libs/sqldb/StringResources.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString TipText = QStringLiteral("单击隐藏/显示列隐藏框");

// The caller owns the model and declares it ahead of the grids, so it outlives them; the model in
// turn owns the items passed to setItem. Cell texts are "row-column", such as "2-3" for the last
// cell.
std::unique_ptr<QStandardItemModel> ColourModel()
{
    auto model = std::make_unique<QStandardItemModel>(3, 4);
    model->setHorizontalHeaderLabels(
        {QStringLiteral("颜色"), QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("用量")});
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            model->setItem(row, column, new QStandardItem(QStringLiteral("%1-%2").arg(row).arg(column)));
    return model;
}

TEST(InfoGridCtrl, LayoutKeptOnlyOnceLoaded)
{
    auto model = ColourModel();
    const int before = ColumnLayoutStore::instance().count();
    {
        CInfoGridCtrl grid;
        grid.setModel(model.get());
        // This grid hides a column without having loaded a state, so its change must leave no
        // entry in the store.
        grid.horizontalHeader()->setSectionHidden(2, true);
    }
    EXPECT_EQ(ColumnLayoutStore::instance().count(), before);
    {
        CInfoGridCtrl grid;
        grid.setModel(model.get());
        // Nothing is stored under this name and number yet, hence false. The grid still counts as
        // loaded, and that is what lets its later changes be kept.
        EXPECT_FALSE(grid.LoadColumnState(QStringLiteral("ColourInfo"), 7));
        EXPECT_TRUE(grid.m_bStateLoaded);
        grid.horizontalHeader()->setSectionHidden(2, true);
        grid.horizontalHeader()->resizeSection(0, 123);
    }
    EXPECT_EQ(ColumnLayoutStore::instance().count(), before + 1);
    CInfoGridCtrl again;
    again.setModel(model.get());
    ASSERT_TRUE(again.LoadColumnState(QStringLiteral("ColourInfo"), 7));
    EXPECT_TRUE(again.horizontalHeader()->isSectionHidden(2));
    EXPECT_EQ(again.horizontalHeader()->sectionSize(0), 123);
    // Name and number together identify a layout: 8 must not pick up the hidden column stored
    // under 7.
    CInfoGridCtrl otherNumber;
    otherNumber.setModel(model.get());
    EXPECT_FALSE(otherNumber.LoadColumnState(QStringLiteral("ColourInfo"), 8));
    EXPECT_FALSE(otherNumber.horizontalHeader()->isSectionHidden(2));
}

TEST(InfoGridCtrl, CornerTogglesTheColumnChooser)
{
    auto model = ColourModel();
    CInfoGridCtrl grid;
    grid.setModel(model.get());
    grid.resize(360, 140);
    grid.show();
    EXPECT_EQ(grid.CornerRect(), QRect(0, 0, 30, 20));
    EXPECT_EQ(grid.verticalHeader()->width(), 30);
    EXPECT_TRUE(grid.SetWholeRowMode(true));
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    QTest::mouseClick(grid.CornerCell(), Qt::LeftButton);
    ASSERT_TRUE(grid.IsColumnChooserVisible());
    QListWidget *list = grid.ColumnChooser()->List();
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("名称"));
    EXPECT_EQ(list->item(2)->checkState(), Qt::Checked);
    EXPECT_TRUE(grid.ColumnChooser()->windowFlags().testFlag(Qt::Tool));
    list->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(grid.horizontalHeader()->isSectionHidden(2));
    SaveScreenshot(grid.ColumnChooser()->grab().toImage(), QStringLiteral("control-column-chooser"));
    SaveScreenshot(Render(grid), QStringLiteral("control-info-grid"));
    QTest::mouseClick(grid.CornerCell(), Qt::LeftButton);
    EXPECT_FALSE(grid.IsColumnChooserVisible());
    QTest::mouseClick(grid.CornerCell(), Qt::LeftButton);
    EXPECT_TRUE(grid.IsColumnChooserVisible());
    EXPECT_EQ(grid.ColumnChooser()->List()->item(2)->checkState(), Qt::Unchecked);
    // Without hiding allowed the corner does nothing.
    QTest::mouseClick(grid.CornerCell(), Qt::LeftButton);
    // The click before this one closed the chooser, so a chooser that is still closed after the
    // next click shows that the click was ignored.
    grid.SetColumnHidingAllowed(false);
    QTest::mouseClick(grid.CornerCell(), Qt::LeftButton);
    EXPECT_FALSE(grid.IsColumnChooserVisible());
}

TEST(InfoGridCtrl, TipOverTheCornerOnly)
{
    StringResources::instance().setProgramTable({{CInfoGridCtrl::TipText, TipText}});
    CInfoGridCtrl grid;
    grid.resize(300, 120);
    grid.show();
    QToolButton *corner = grid.CornerCell();
    // Sent by hand, so the result does not depend on where the real pointer is. The first point is
    // local to the corner, the other two are global.
    QEnterEvent enter(QPointF(5, 5), corner->mapToGlobal(QPointF(5, 5)), corner->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(corner, &enter);
    ASSERT_TRUE(grid.CornerTip()->isVisible());
    EXPECT_EQ(grid.CornerTip()->text(), TipText);
    EXPECT_TRUE(grid.CornerTip()->windowFlags().testFlag(Qt::ToolTip));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(corner, &leave);
    EXPECT_FALSE(grid.CornerTip()->isVisible());
    // Over the rest of the grid no tip comes.
    QApplication::sendEvent(grid.viewport(), &enter);
    EXPECT_FALSE(grid.CornerTip()->isVisible());
    // Empties the shared table so that this tip text does not reach other tests.
    StringResources::instance().setProgramTable({});
}

} // namespace
