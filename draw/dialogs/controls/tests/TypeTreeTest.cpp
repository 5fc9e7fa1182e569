/*
 * Tests what a right click does in the type tree: which texts it stores, which item is
 * highlighted, whether the menu opens and how the chosen command travels. The press may highlight
 * another item for a moment; the release restores the selection, fills the level texts from it and
 * shows the menu. The command is posted to the parent, so it arrives once events are processed.
 * Each case builds its own tree, and a menu object records what was shown and supplies the answer.
 */
#include "ControlTestSupport.h"

#include "controls/CTypeTreeCtrl.h"
#include "controls/ControlMessages.h"
#include "draw/dialogs/tests/AnsweringMenu.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fabric > Woven > Cotton > Poplin > Fine, and a second top category Trims.
struct TypeTree
{
    NotifyRecorder parent;
    // Owned by the parent widget, which deletes it, and with it the items.
    CTypeTreeCtrl *tree = new CTypeTreeCtrl(&parent);
    QTreeWidgetItem *fabric = new QTreeWidgetItem(tree, {QStringLiteral("面料")});
    QTreeWidgetItem *woven = new QTreeWidgetItem(fabric, {QStringLiteral("梭织")});
    QTreeWidgetItem *cotton = new QTreeWidgetItem(woven, {QStringLiteral("棉")});
    QTreeWidgetItem *poplin = new QTreeWidgetItem(cotton, {QStringLiteral("府绸")});
    QTreeWidgetItem *fine = new QTreeWidgetItem(poplin, {QStringLiteral("细府绸")});
    QTreeWidgetItem *trims = new QTreeWidgetItem(tree, {QStringLiteral("辅料")});

    TypeTree()
    {
        tree->setGeometry(0, 0, 300, 250);
        // Items in a collapsed branch have no visible rectangle, so labelPoint needs the branches
        // open.
        tree->expandAll();
        parent.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    }

    QPoint labelPoint(QTreeWidgetItem *item) const
    {
        const QRect row = tree->visualItemRect(item);
        // Four pixels into the row's rectangle is on the label; the indentation to its left does
        // not belong to that rectangle.
        return QPoint(row.left() + 4, row.center().y());
    }

    void rightClick(const QPoint &point)
    {
        // Press and release go to the viewport, where an item view receives its mouse events.
        QTest::mousePress(tree->viewport(), Qt::RightButton, {}, point);
        QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, point);
    }
};

TEST(TypeTreeCtrl, LevelTextsOfTheClickedItem)
{
    struct TypeTreeCase
    {
        const char *name;
        // A pointer to member, because the items exist only once the loop has built a fixture for
        // the case.
        QTreeWidgetItem *TypeTree::*item;
        QStringList levels;
        const char *parentText;
    };
    const TypeTreeCase cases[] = {
        {"top category", &TypeTree::trims, {"辅料", "", ""}, ""},
        {"second level", &TypeTree::woven, {"面料", "梭织", ""}, "面料"},
        {"third level", &TypeTree::cotton, {"面料", "梭织", "棉"}, "面料"},
        {"fourth level: grandparent down, not from the root",
         &TypeTree::poplin,
         {"梭织", "棉", "府绸"},
         "面料"},
        {"fifth level", &TypeTree::fine, {"棉", "府绸", "细府绸"}, "梭织"},
    };
    for (const TypeTreeCase &c : cases) {
        TypeTree fixture;
        AnsweringMenu menu;
        QTreeWidgetItem *item = fixture.*c.item;
        fixture.tree->setCurrentItem(item);
        fixture.rightClick(fixture.labelPoint(item));
        EXPECT_EQ(menu.shown, (QList<QPair<int, int>>{{CTypeTreeCtrl::MenuNumber, 0}})) << c.name;
        // The three levels end at the clicked item once it is deep enough. For the fifth level
        // they are its grandparent, its parent and itself, so the two topmost categories drop out.
        const QStringList levels{fixture.tree->m_strLevel1, fixture.tree->m_strLevel2,
                                 fixture.tree->m_strLevel3};
        EXPECT_EQ(levels, c.levels) << c.name;
        EXPECT_EQ(fixture.tree->m_strItemText, item->text(0)) << c.name;
        // Down to the third level this is the top category, and empty for a top category itself.
        // Deeper down it is the item just above the first stored level: for the fifth level 梭织,
        // the parent of 棉.
        EXPECT_EQ(fixture.tree->m_strParentText, QString::fromUtf8(c.parentText)) << c.name;
        EXPECT_EQ(fixture.tree->m_hSavedItem, item) << c.name;
    }
}

TEST(TypeTreeCtrl, AnotherItemIsHighlightedOnlyWhileTheButtonIsDown)
{
    TypeTree fixture;
    AnsweringMenu menu;
    fixture.tree->setCurrentItem(fixture.woven);
    QTreeWidgetItem *duringMenu = nullptr;
    // Captures the current item at the moment the menu is up, which cannot be seen from outside
    // the click.
    menu.onTrack = [&] { duringMenu = fixture.tree->currentItem(); };
    const QPoint onTrims = fixture.labelPoint(fixture.trims);
    QTest::mousePress(fixture.tree->viewport(), Qt::RightButton, {}, onTrims);
    EXPECT_EQ(fixture.tree->currentItem(), fixture.trims);
    EXPECT_EQ(fixture.tree->m_bRightDown, 1);
    QTest::mouseRelease(fixture.tree->viewport(), Qt::RightButton, {}, onTrims);
    // The highlight has already gone back when the menu opens, so the menu and the texts below
    // belong to the selected item and not to the one under the pointer.
    EXPECT_EQ(duringMenu, fixture.woven);
    EXPECT_EQ(fixture.tree->currentItem(), fixture.woven);
    EXPECT_EQ(fixture.tree->m_bRightDown, 0);
    EXPECT_EQ(fixture.tree->m_strLevel1, QStringLiteral("面料"));
    EXPECT_EQ(fixture.tree->m_strLevel2, QStringLiteral("梭织"));
}

TEST(TypeTreeCtrl, EmptySpaceShowsTheMenuOfTheSelectedItem)
{
    TypeTree fixture;
    AnsweringMenu menu;
    fixture.tree->setCurrentItem(fixture.cotton);
    const QPoint belowRows(20, fixture.tree->visualItemRect(fixture.trims).bottom() + 30);
    // Same row as the last label but far to its right, which counts as empty space too.
    const QPoint rightOfLabel(280, fixture.labelPoint(fixture.trims).y());
    for (const QPoint &point : {belowRows, rightOfLabel}) {
        QTest::mousePress(fixture.tree->viewport(), Qt::RightButton, {}, point);
        // Off a label the press does not set the flag, and no other item is highlighted.
        EXPECT_EQ(fixture.tree->m_bRightDown, 0);
        QTest::mouseRelease(fixture.tree->viewport(), Qt::RightButton, {}, point);
        EXPECT_EQ(fixture.tree->currentItem(), fixture.cotton);
        EXPECT_EQ(fixture.tree->m_strLevel3, QStringLiteral("棉"));
    }
    EXPECT_EQ(menu.shown.size(), 2);
}

TEST(TypeTreeCtrl, TheChosenCommandReachesTheParentAfterTheTextsAreSet)
{
    TypeTree fixture;
    AnsweringMenu menu;
    menu.answer = CTypeTreeCtrl::CommandDelete;
    QString levelAtCommand;
    // Reads the text at the moment of delivery, to show that it is already filled in when the
    // parent handles the command.
    fixture.parent.onNotify = [&](const Notification &) { levelAtCommand = fixture.tree->m_strLevel2; };
    fixture.tree->setCurrentItem(fixture.woven);
    fixture.rightClick(fixture.labelPoint(fixture.woven));
    // The command is posted, so nothing has arrived yet when the click returns.
    EXPECT_TRUE(fixture.parent.received.empty());
    QApplication::processEvents();
    EXPECT_EQ(fixture.parent.received,
              (std::vector<Notification>{{WM_COMMAND, CTypeTreeCtrl::CommandDelete, 0}}));
    EXPECT_EQ(levelAtCommand, QStringLiteral("梭织"));
}

TEST(TypeTreeCtrl, NoMenuNoCommandWhenTheMenuIsOff)
{
    TypeTree fixture;
    AnsweringMenu menu;
    // An answer is prepared although no menu is expected: if one did open, its command would reach
    // the parent and fail the check.
    menu.answer = CTypeTreeCtrl::CommandEdit;
    fixture.tree->m_bShowMenu = 0;
    fixture.tree->setCurrentItem(fixture.trims);
    fixture.rightClick(fixture.labelPoint(fixture.trims));
    QApplication::processEvents();
    EXPECT_TRUE(menu.shown.isEmpty());
    EXPECT_TRUE(fixture.parent.received.empty());
    // Switching the menu off does not stop the texts from being stored.
    EXPECT_EQ(fixture.tree->m_strLevel1, QStringLiteral("辅料"));
}

} // namespace
