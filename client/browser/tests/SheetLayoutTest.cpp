/*
 * Checks how a sheet's layout, a list of items with group, order and visibility, is written to an
 * ini file, read back over the designed list, sorted for display and edited in a dialog. The first
 * tests call the plain functions. The SheetLayoutControlTest cases add a database row and drive
 * the control through show, save, read and reset, where the order counts because a show fixes what
 * a later reset brings back.
 */
#include "SheetLayout.h"
#include "ClientDataSet.h"
#include "RecordsTest.h"
#include "SheetLayoutControl.h"
#include "SheetLayoutDialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Makes a different kind of edit on each of the first three items, so one comparison covers
// visibility, group and order. The list is taken by value, which leaves the caller's copy as it
// was, and it must hold at least three items.
QList<SheetLayout::Item> changed(QList<SheetLayout::Item> items)
{
    items[0].visible = false;
    items[1].group = u"我的分组"_s;
    items[2].order = -1;
    return items;
}

TEST(SheetLayoutTest, FilesKeepGroupsPlacesAndVisibilityAndIgnoreWhatTheyCannotSay)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"layout.ini"_s);
    const QList<SheetLayout::Item> designed = SheetLayout::designed();
    EXPECT_FALSE(SheetLayout::read(path, designed).has_value()) << "no file: nothing to apply";
    const QList<SheetLayout::Item> mine = changed(designed);
    ASSERT_TRUE(SheetLayout::write(path, mine));
    EXPECT_EQ(SheetLayout::read(path, designed).value(), mine);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Opening for writing has emptied the file. An empty group, the order abc and the visibility 2
    // are passed over, so cTempleteNo keeps its designed values, and the section for an unknown
    // field adds no item. What remains is cWash, with order 99 and hidden.
    file.write(
        "[Item.cTempleteNo]\nGroup=\nOrder=abc\nVisible=2\n[Item.cWash]\nOrder=99\nVisible=0\n[Item.nope]\n"
        "Order=1\n");
    file.close();
    QList<SheetLayout::Item> expected = designed;
    for (SheetLayout::Item &item : expected)
        if (item.field == u"cWash"_s) {
            item.order = 99;
            item.visible = false;
        }
    EXPECT_EQ(SheetLayout::read(path, designed).value(), expected);
}

TEST(SheetLayoutTest, ShownOrderKeepsAGroupTogetherWhereItsFirstItemStands)
{
    const QList<SheetLayout::Item> items{{u"a"_s, u"A"_s, u"G1"_s, 3, true},
                                         {u"b"_s, u"B"_s, u"G2"_s, 1, true},
                                         {u"c"_s, u"C"_s, u"G1"_s, 2, true},
                                         {u"d"_s, u"D"_s, u"G2"_s, 4, true}};
    QStringList fields;
    // b has the lowest order, 1, so G2 comes first and takes d along in spite of its order 4. G1
    // follows, sorted within itself: c with 2, then a with 3.
    for (const SheetLayout::Item &item : SheetLayout::shownOrder(items))
        fields << item.field;
    EXPECT_EQ(fields, (QStringList{u"b"_s, u"d"_s, u"c"_s, u"a"_s}));
}

TEST(SheetLayoutTest, FileNamesFollowTheFormClass)
{
    EXPECT_EQ(SheetLayout::fileName(u"/p"_s, u"TDetailFrm"_s, false),
              u"/p/Layout/Layout/HelperTDetailFrmLayoutControl_Template.ini"_s);
    EXPECT_EQ(SheetLayout::fileName(u"/p"_s, u"TDetailFrm"_s, true),
              u"/p/Layout/Layout/HelperTDetailFrmLayoutControl_TemplateTemp.ini"_s);
}

class SheetLayoutControlTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"JqTemplete"_s,
                  {{u"MID"_s, u"S1"_s}, {u"cTempleteNo"_s, u"YB-01"_s}, {u"cWash"_s, u"水洗"_s}});
        sheet.setConnection(&connection());
        ASSERT_TRUE(sheet.open(u"SELECT * FROM JqTemplete"_s));
    }
    ClientDataSet sheet;
};

TEST_P(SheetLayoutControlTest, ReadBeforeASaveChangesNothingAndResetRestoresTheShownLayout)
{
    SheetLayoutControl control(sheet);
    control.setLayoutFiles(programFolder(), u"TDetailFrm"_s);
    EXPECT_EQ(control.shownValue(u"cTempleteNo"_s), u"YB-01"_s);
    EXPECT_EQ(control.shownValue(u"cWash"_s), u"水洗"_s);
    ASSERT_TRUE(control.ApplyAtShow());
    const QList<SheetLayout::Item> shown = control.arrangement();
    // Nothing has been saved yet, so this read finds no layout to apply and has to leave the shown
    // one alone.
    control.N_LayoutReadClick();
    EXPECT_EQ(control.arrangement(), shown);

    control.setArrangement(changed(shown));
    EXPECT_EQ(control.shownValue(u"cTempleteNo"_s), QString()) << "a hidden item shows nothing";
    control.N_LayoutSaveClick();
    // Going back to the designed layout first makes sure that the read brings the changes back,
    // and not the earlier call.
    control.setArrangement(SheetLayout::designed());
    control.N_LayoutReadClick();
    EXPECT_EQ(control.arrangement(), changed(shown));
    control.N_LayoutResetClick();
    EXPECT_EQ(control.arrangement(), shown) << "the reset file holds the layout of the show";
    ASSERT_TRUE(control.ApplyAtShow());
    EXPECT_EQ(control.arrangement(), changed(shown)) << "the saved layout is applied at the next show";
    // The second show applied the saved layout, so reset now leads to that one instead of the
    // layout of the first show.
    control.setArrangement(SheetLayout::designed());
    control.N_LayoutResetClick();
    EXPECT_EQ(control.arrangement(), changed(shown));
    EXPECT_TRUE(boxTexts().isEmpty());
}

TEST_P(SheetLayoutControlTest, AFolderThatCannotBeMadeIsToldAndNothingIsWritten)
{
    // A plain file takes the place of the program folder, so no folder can be made below it.
    // ApplyAtShow and the save both need one, hence the same message twice.
    const QString blocked = QDir(programFolder()).filePath(u"blocked"_s);
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    SheetLayoutControl control(sheet);
    control.setLayoutFiles(blocked, u"TDetailFrm"_s);
    EXPECT_FALSE(control.ApplyAtShow());
    control.N_LayoutSaveClick();
    EXPECT_EQ(boxTexts(),
              (QStringList{u"创建存储目录失败,无法保存布局"_s, u"创建存储目录失败,无法保存布局"_s}));
}

TEST_P(SheetLayoutControlTest, TheSettingsDialogChangesGroupPlaceAndVisibility)
{
    SheetLayoutDialog dialog(SheetLayout::designed());
    QTableWidget *table = dialog.items();
    // Spaces count as an empty group, so item 0 keeps its own and differs from the design by its
    // cleared tick alone. Columns 1, 2 and 3 hold group, order and visibility.
    table->item(0, 1)->setText(u"  "_s);
    table->item(1, 1)->setText(u"我的分组"_s);
    table->item(2, 2)->setData(Qt::EditRole, -1);
    table->item(0, 3)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(dialog.arrangement(), changed(SheetLayout::designed())) << "an empty group keeps the item's";
    SheetLayoutControl control(sheet);
    const QStringList commands{u"N_LayoutSet"_s, u"N_LayoutSave"_s, u"N_LayoutRead"_s, u"N_LayoutReset"_s};
    QStringList found;
    for (QAction *item : control.Pop_TemplatePic->findChild<QMenu *>(u"N_LayOut"_s)->actions())
        found << item->objectName();
    EXPECT_EQ(found, commands);
}

QELVO_BACKEND_TESTS(SheetLayoutControlTest);

} // namespace
