/*
 * Drives the material category commands end to end: a command runs against a Qt tree, a scripted
 * step fills in its modal dialog, and the test then compares the tree with the JqMaterialType and
 * JqMaterial rows. The fixture builds the same three-level chain twice, as rows and as tree items,
 * and the key stored on an item ties it to its row. The commands act on the tree's current item,
 * so a test selects one before it calls Run(). Messages are read back from the recording context,
 * and answers to questions are set in advance on the message box stub.
 */
#include "MaterialDatabase.h"

#include "draw/dialogs/ControlId.h"
#include "draw/materials/CMatTypeDlg.h"
#include "draw/materials/MaterialCategoryCommands.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

class CategoryCommandsTest : public MaterialDatabase
{
protected:
    // The base set-up has to come first, because the inserts below need its database. Rows and
    // items must agree: T3 "Small" has parent code T2 and its item hangs under the item keyed T2.
    // An empty parent code marks the top level.
    void setUpDatabase() override
    {
        MaterialDatabase::setUpDatabase();
        category(QStringLiteral("T1"), QStringLiteral("01"), QStringLiteral("Big"), QString());
        category(QStringLiteral("T2"), QStringLiteral("02"), QStringLiteral("Mid"), QStringLiteral("T1"));
        category(QStringLiteral("T3"), QStringLiteral("03"), QStringLiteral("Small"), QStringLiteral("T2"));
        big = item(nullptr, QStringLiteral("Big"), QStringLiteral("T1"));
        middle = item(big, QStringLiteral("Mid"), QStringLiteral("T2"));
        small = item(middle, QStringLiteral("Small"), QStringLiteral("T3"));
    }
    QTreeWidgetItem *item(QTreeWidgetItem *parent, const QString &name, const QString &key)
    {
        // The constructor that takes a parent also attaches the node to it, so just the parentless
        // node needs addTopLevelItem(). Either way the tree ends up owning the node, and the
        // fixture's pointers are mere references to it.
        auto *node =
            parent ? new QTreeWidgetItem(parent, QStringList{name}) : new QTreeWidgetItem(QStringList{name});
        if (!parent)
            tree.addTopLevelItem(node);
        MaterialCategoryCommands::SetKey(node, key);
        return node;
    }
    // Runs the command, typing code and name into the category dialog and pressing OK.
    void runTyping(int command, const QString &code, const QString &name)
    {
        WithModal<CMatTypeDlg>(
            [&] { commands.Run(command); },
            [&](CMatTypeDlg &dialog) {
                // The kind is fixed by the command and not by the user, so the combo has to be
                // disabled whichever add command opened the dialog.
                EXPECT_FALSE(FindControl(&dialog, CMatTypeDlg::KindCombo)->isEnabled());
                static_cast<QLineEdit *>(FindControl(&dialog, CMatTypeDlg::TypeNoEdit))->setText(code);
                static_cast<QLineEdit *>(FindControl(&dialog, CMatTypeDlg::TypeNameEdit))->setText(name);
                static_cast<QPushButton *>(FindControl(&dialog, IDOK))->click();
            });
    }

    // The tree is declared before the commands because members are constructed in declaration
    // order and the commands are bound to it. The item pointers stay null until setUpDatabase()
    // has run.
    QTreeWidget tree;
    MaterialCategoryCommands commands{context, tree};
    QTreeWidgetItem *big = nullptr, *middle = nullptr, *small = nullptr;
};

TEST_P(CategoryCommandsTest, NewCategoriesAreHardwareUnderTheSelection)
{
    runTyping(MaterialCategoryCommands::AddTopCommand, QStringLiteral("05"), QStringLiteral("Hooks"));
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    // Looking the row up by the key on the new item shows that the item carries the key of the
    // stored row. "Big" holds index 0, so the new category is at index 1.
    const QString key = MaterialCategoryCommands::KeyOf(tree.topLevelItem(1));
    EXPECT_EQ(
        count(QStringLiteral("JqMaterialType"),
              QStringLiteral("MID = ? AND cTypeName = 'Hooks' AND cType = 'Hardware' AND cParentCode = ''"),
              {key}),
        1);
    // The item already has "Small" as child 0. The new one must become child 1 and the current
    // item, and its row must name T2 as parent.
    tree.setCurrentItem(middle);
    runTyping(MaterialCategoryCommands::AddSubCommand, QStringLiteral("06"), QStringLiteral("Tiny"));
    ASSERT_EQ(middle->childCount(), 2);
    EXPECT_EQ(tree.currentItem(), middle->child(1));
    EXPECT_EQ(
        count(QStringLiteral("JqMaterialType"), QStringLiteral("cParentCode = 'T2' AND cTypeName = 'Tiny'")),
        1);

    // Below the third level nothing is added.
    tree.setCurrentItem(small);
    // Run() is called without a dialog step, because the refusal has to come before a dialog
    // opens; nothing here would close one.
    commands.Run(MaterialCategoryCommands::AddSubCommand);
    EXPECT_EQ(context.messages().last(), QStringLiteral("本身是子类，不能再添加子类!"));
    // A failed insert adds no item.
    refuseWhen(QStringLiteral("refuse_type"), QStringLiteral("INSERT"), QStringLiteral("JqMaterialType"),
               QStringLiteral("NEW.cTypeName = 'Bad'"));
    // The refusal hits the INSERT and not the dialog's own checks, so OK is accepted and the write
    // fails. The count stays at 2, "Big" and "Hooks".
    runTyping(MaterialCategoryCommands::AddTopCommand, QStringLiteral("07"), QStringLiteral("Bad"));
    EXPECT_EQ(tree.topLevelItemCount(), 2);
}

TEST_P(CategoryCommandsTest, EditWritesCodeNameAndKindOnly)
{
    // The serial number and description get values so that a save which overwrote them would show.
    // The kind is stored as 'HardWare', a spelling that must still select entry 1 and be written
    // back as 'Hardware'.
    run(QStringLiteral(
        "UPDATE JqMaterialType SET cSerialNo = 'S', cDescription = 'D', cType = 'HardWare' WHERE MID = "
        "'T2'"));
    tree.setCurrentItem(middle);
    WithModal<CMatTypeDlg>(
        [&] { commands.Run(MaterialCategoryCommands::EditCommand); },
        [&](CMatTypeDlg &dialog) {
            auto *kind = static_cast<QComboBox *>(FindControl(&dialog, CMatTypeDlg::KindCombo));
            EXPECT_EQ(kind->currentIndex(), 1);
            EXPECT_TRUE(
                static_cast<QLineEdit *>(FindControl(&dialog, CMatTypeDlg::SerialNoEdit))->isReadOnly());
            // Just the name is typed; the code field keeps what the dialog loaded.
            static_cast<QLineEdit *>(FindControl(&dialog, CMatTypeDlg::TypeNameEdit))
                ->setText(QStringLiteral("Middle"));
            static_cast<QPushButton *>(FindControl(&dialog, IDOK))->click();
        });
    EXPECT_EQ(middle->text(0), QStringLiteral("Middle"));
    EXPECT_EQ(count(QStringLiteral("JqMaterialType"),
                    QStringLiteral("MID = 'T2' AND cTypeName = 'Middle' AND cType = "
                                   "'Hardware' AND cSerialNo = 'S' AND cDescription = 'D'")),
              1);
    // Without a selection the edit only tells so.
    tree.setCurrentItem(nullptr);
    commands.Run(MaterialCategoryCommands::EditCommand);
    EXPECT_EQ(context.popups.last().skin, 316);
}

TEST_P(CategoryCommandsTest, DeleteAsksAndTakesTheSubtree)
{
    // A material refers to its categories by name and not by key, so "Big" and "Mid" place M1
    // under T2.
    material(QStringLiteral("M1"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("Big"),
             QStringLiteral("Mid"));
    // U1 is the user code the context reports, which makes M1 the current user's own material.
    run(QStringLiteral("UPDATE JqMaterial SET cMaker = 'U1'"));
    int refreshed = 0;
    commands.m_afterDelete = [&] { ++refreshed; };
    tree.setCurrentItem(middle);
    // The same command runs twice. Answered with No it leaves the 3 categories; answered with Yes
    // it removes T2 and its child T3, leaving 1. The callback must fire for the second run alone,
    // hence the count of 1.
    boxes.setAnswer(IDNO);
    commands.Run(MaterialCategoryCommands::DeleteCommand);
    EXPECT_EQ(count(QStringLiteral("JqMaterialType")), 3);
    boxes.setAnswer(IDYES);
    commands.Run(MaterialCategoryCommands::DeleteCommand);
    EXPECT_EQ(count(QStringLiteral("JqMaterialType")), 1);
    EXPECT_EQ(count(QStringLiteral("JqMaterial")), 0);
    // Both lower items have left the tree by now, so the test goes on through their surviving
    // parent and no longer touches the other two pointers.
    EXPECT_EQ(big->childCount(), 0);
    EXPECT_EQ(tree.currentItem(), big);
    EXPECT_EQ(refreshed, 1);
}

TEST_P(CategoryCommandsTest, TheWorkPanelsFabricCategoriesTakeEveryMakersMaterialsAlong)
{
    // A second command object shares the tree and context but works on the fabric kind, which
    // shows as combo entry 0 and is stored as 'MainMat'.
    MaterialCategoryCommands fabrics(context, tree, MaterialCategoryCommands::Kind::Fabric);
    WithModal<CMatTypeDlg>([&] { fabrics.Run(MaterialCategoryCommands::AddTopCommand); },
                           [&](CMatTypeDlg &dialog) {
                               auto *kind =
                                   static_cast<QComboBox *>(FindControl(&dialog, CMatTypeDlg::KindCombo));
                               EXPECT_FALSE(kind->isEnabled());
                               EXPECT_EQ(kind->currentIndex(), 0);
                               static_cast<QLineEdit *>(FindControl(&dialog, CMatTypeDlg::TypeNoEdit))
                                   ->setText(QStringLiteral("09"));
                               static_cast<QLineEdit *>(FindControl(&dialog, CMatTypeDlg::TypeNameEdit))
                                   ->setText(QStringLiteral("Denim"));
                               static_cast<QPushButton *>(FindControl(&dialog, IDOK))->click();
                           });
    EXPECT_EQ(
        count(QStringLiteral("JqMaterialType"), QStringLiteral("cTypeName = 'Denim' AND cType = 'MainMat'")),
        1);
    // Another maker's material under the deleted category goes too; one elsewhere stays.
    material(QStringLiteral("M1"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("Big"),
             QStringLiteral("Mid"));
    material(QStringLiteral("M2"), QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("Other"));
    // This maker differs from the context's user U1, so a delete limited to the user's own
    // materials would leave M1 behind and the count below would be 2 instead of 1.
    run(QStringLiteral("UPDATE JqMaterial SET cMaker = 'SOMEONE'"));
    tree.setCurrentItem(middle);
    boxes.setAnswer(IDYES);
    fabrics.Run(MaterialCategoryCommands::DeleteCommand);
    EXPECT_EQ(count(QStringLiteral("JqMaterial")), 1);
    EXPECT_EQ(count(QStringLiteral("JqMaterial"), QStringLiteral("MID = 'M2'")), 1);
    EXPECT_EQ(count(QStringLiteral("JqMaterialType"), QStringLiteral("MID IN ('T2', 'T3')")), 0);
}

QELVO_BACKEND_TESTS(CategoryCommandsTest);
