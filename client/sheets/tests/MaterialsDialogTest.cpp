/*
 * Checks the material library dialog: its tree of types, the panel for editing a material, the
 * pictures and their size limit, and its use as a picker with ticks. The fixture writes a small
 * library to the database; a test then opens the dialog, drives it through its own menus, tool bar
 * and fields, and compares the message boxes, toasts and stored rows. Choosing a node lists its
 * materials, and the first one listed becomes the current one that Edit and the picture menu work
 * on. Messages are compared by their place in Ary_Txt, and the order in which they appear is part
 * of what is checked.
 */
#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "ListEditBar.h"
#include "MaterialEditPanel.h"
#include "NeighbourWindows.h"
#include "PickListBox.h"
#include "PictureShrink.h"
#include "SheetsTest.h"
#include "TMaterialFrm.h"
#include "TSysMgr.h"
#include "TickColumnModel.h"
#include "TypeTreeView.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(PictureFitsLimit, CountsWholeKilobytesRoundedUp)
{
    struct Case
    {
        qint64 bytes;
        int limitKb;
        bool fits;
    };
    // Sizes are rounded up to whole KB before comparing: 3072 bytes are 3 KB and fit a limit of 3,
    // 3073 count as 4 and do not. Even 1 byte counts as 1 KB, too much for a limit of 0. A limit
    // of -1 lets any of the sizes here pass.
    const Case cases[] = {{3072, 3, true},  {3073, 3, false},    {0, 3, true},    {1, 0, false},
                          {3073, -1, true}, {5000000, -1, true}, {1024, 1, true}, {1025, 1, false}};
    for (const Case &c : cases)
        EXPECT_EQ(PictureFitsLimit(c.bytes, c.limitKb), c.fits) << c.bytes << " bytes, limit " << c.limitKb;
}

// The material library: big types 面料 (MainMat) with the middle type 梭织, 辅料 ("Hardware",
// as other programs write it) and a big type also named 梭织 with the child 平纹; under the
// middle type 梭织 the small type 斜纹. Materials A01, B01, C01 of 面料 and Z01 of 辅料.
class MaterialsDialogTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // A type points to its parent by key, with an empty parent at the top level. The name 梭织
        // is given twice on purpose, at two levels, so a lookup by name alone would mix up {MT1}
        // and {BT3}.
        addType(u"{BT1}"_s, QString(), u"F"_s, u"面料"_s, u"MainMat"_s, u"1"_s);
        addType(u"{MT1}"_s, u"{BT1}"_s, u"F1"_s, u"梭织"_s, u"MainMat"_s, u"1"_s);
        addType(u"{ST1}"_s, u"{MT1}"_s, u"F11"_s, u"斜纹"_s, u"MainMat"_s, u"1"_s);
        addType(u"{BT2}"_s, QString(), u"H"_s, u"辅料"_s, u"Hardware"_s, u"2"_s);
        addType(u"{BT3}"_s, QString(), u"W"_s, u"梭织"_s, u"Other"_s, u"3"_s);
        addType(u"{MT3}"_s, u"{BT3}"_s, u"W1"_s, u"平纹"_s, u"Other"_s, u"1"_s);
        // A material names its types by text, not by key, so cBigType must match a cTypeName
        // letter for letter to be listed under it.
        addMaterial(u"{A}"_s, u"A01"_s, u"棉布"_s, u"面料"_s);
        addMaterial(u"{B}"_s, u"B01"_s, u"涤纶"_s, u"面料"_s);
        addMaterial(u"{C}"_s, u"C01"_s, u"麻布"_s, u"面料"_s);
        addMaterial(u"{Z}"_s, u"Z01"_s, u"拉链"_s, u"辅料"_s);
    }
    void addType(const QString &mid, const QString &parent, const QString &code, const QString &name,
                 const QString &kind, const QString &serial)
    {
        insertRow(u"JqMaterialType"_s, {{u"MID"_s, mid},
                                        {u"cParentCode"_s, parent},
                                        {u"cTypeNo"_s, code},
                                        {u"cTypeName"_s, name},
                                        {u"cType"_s, kind},
                                        {u"cSerialNo"_s, serial}});
    }
    // The middle and small type stay unset here; a test that needs them writes them itself.
    void addMaterial(const QString &mid, const QString &number, const QString &name, const QString &big)
    {
        insertRow(
            u"JqMaterial"_s,
            {{u"MID"_s, mid}, {u"cMaterialNo"_s, number}, {u"cMaterialName"_s, name}, {u"cBigType"_s, big}});
    }
    std::unique_ptr<TMaterialFrm> openDialog()
    {
        auto dialog = std::make_unique<TMaterialFrm>(services());
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }
    // A click on the node, as the user lists its materials.
    static void clickNode(TMaterialFrm &dialog, const QString &key)
    {
        QTreeWidgetItem *node = dialog.dxDBTreeView2()->itemByKey(key);
        ASSERT_TRUE(node) << key.toStdString();
        // Making an item current does not emit itemClicked, so the signal is sent by hand
        // afterwards. Both are needed to stand for a real click.
        dialog.dxDBTreeView2()->setCurrentItem(node);
        emit dialog.dxDBTreeView2()->itemClicked(node, 0);
    }
    static void typeMenu(TMaterialFrm &dialog, const char *item)
    {
        // The popup handler runs before the item is looked at, so the enabled state tested below
        // is the one the handler leaves for the current node.
        dialog.Pop_MaterialTypePopup();
        QAction *action = dialog.Pop_MaterialType()->findChild<QAction *>(QLatin1String(item));
        ASSERT_TRUE(action && action->isEnabled()) << item;
        action->trigger();
    }
    static void pressTypeSave(TMaterialFrm &dialog) { PressButton(&dialog, u"cxButton40"_s); }
    static void bar(TMaterialFrm &dialog, ListEditBar::Command command)
    {
        dialog.ToolBar6()->action(command)->trigger();
    }
    // A picture file of exactly the bytes (a small PNG, padded at its end).
    QString pictureFile(qint64 bytes)
    {
        QByteArray png = smallPng();
        // PNG data ends with its own end chunk, so zeros after it change the file's size and not
        // its picture. The size asked for must be at least that of the small PNG, or the file will
        // not have it.
        png.append(QByteArray(bytes - png.size(), '\0'));
        // The name carries the size, as in p3072.png, so two pictures of different size can be
        // told apart by the stored name. The file is closed, and so written out, when it goes out
        // of scope at the return.
        const QString path = pictures.filePath(u"p%1.png"_s.arg(bytes));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(png);
        return path;
    }
    void setPictureLimit(const QString &limit, bool shrink)
    {
        // The old row goes first, so that there is exactly one limit of type 5 to be found.
        connection().execute(u"DELETE FROM FilePathExt WHERE iType = 5"_s);
        insertRow(
            u"FilePathExt"_s,
            {{u"MID"_s, u"{PIC}"_s}, {u"iType"_s, 5}, {u"cSize"_s, limit}, {u"bCheck"_s, shrink ? 1 : 0}});
    }
    // Lives as long as the fixture, so the picture files are there for the whole test and are
    // removed after it.
    QTemporaryDir pictures;
};

TEST_P(MaterialsDialogTest, TypesAreSavedInTheOrderOfTheirChecks)
{
    auto dialog = openDialog();
    // The parentless types {BT1}, {BT2} and {BT3}; the other types sit below them.
    EXPECT_EQ(dialog->dxDBTreeView2()->topLevelItemCount(), 3);
    typeMenu(*dialog, "N_Mat_BigType");
    EXPECT_TRUE(dialog->typePanel()->isVisible());
    // While a type is being entered, the material side is locked.
    EXPECT_FALSE(dialog->materialSide()->isEnabled());
    struct Step
    {
        QString code, name;
        int kind;
    };
    // Each step mends what the one before was refused for and runs into the next check: a blank
    // code, the code f that differs from F only in case, a blank name, a name already in use, no
    // kind chosen (index 0). The sixth passes them all.
    const Step steps[] = {{u"  "_s, u"新类"_s, 1}, {u"f"_s, u"新类"_s, 1},  {u"N1"_s, u" "_s, 1},
                          {u"N1"_s, u"梭织"_s, 1}, {u"N1"_s, u"新类"_s, 0}, {u"N1"_s, u"新类"_s, 1}};
    for (const Step &step : steps) {
        dialog->typeCode()->setText(step.code);
        dialog->typeName()->setText(step.name);
        dialog->typeKind()->setCurrentIndex(step.kind);
        pressTypeSave(*dialog);
    }
    const QStringList texts = dialog->Ary_Txt;
    // Five refusals give texts 0 to 4 in that order; the sixth save adds no box, only the toast
    // with text 5. A check moved within the save would change this order.
    EXPECT_EQ(boxTexts(), (QStringList{texts.at(0), texts.at(1), texts.at(2), texts.at(3), texts.at(4)}));
    EXPECT_EQ(count(u"JqMaterialType"_s, u"cTypeNo = 'N1' AND cTypeName = '新类' AND cType = 'MainMat' AND "
                                         "COALESCE(cParentCode, '') = ''"_s),
              1);
    EXPECT_FALSE(dialog->typePanel()->isVisible());
    EXPECT_TRUE(toastTexts().contains(texts.at(5)));

    // A child takes its parent's kind, also when the parent's kind is spelt otherwise.
    const std::pair<QString, QString> parents[] = {{u"{BT1}"_s, u"MainMat"_s}, {u"{BT2}"_s, u"HardWare"_s}};
    int n = 0;
    for (const auto &[parent, kind] : parents) {
        // The new type goes under the current node, so the parent is made current before the menu
        // is used; no click is needed, as no materials have to be listed.
        dialog->dxDBTreeView2()->setCurrentItem(dialog->dxDBTreeView2()->itemByKey(parent));
        typeMenu(*dialog, "N_Mat_SmallType");
        // The kind cannot be chosen for a child, because it comes from the parent.
        EXPECT_FALSE(dialog->typeKind()->isEnabled());
        dialog->typeCode()->setText(u"K%1"_s.arg(++n));
        dialog->typeName()->setText(u"子%1"_s.arg(n));
        pressTypeSave(*dialog);
        EXPECT_EQ(value(u"SELECT cParentCode FROM JqMaterialType WHERE cTypeNo = ?"_s, {u"K%1"_s.arg(n)})
                      .toString(),
                  parent);
        // The row of {BT2} says Hardware, while its child is stored as HardWare: the kind is
        // recognised whatever its case and written in the dialog's own spelling.
        EXPECT_EQ(
            value(u"SELECT cType FROM JqMaterialType WHERE cTypeNo = ?"_s, {u"K%1"_s.arg(n)}).toString(),
            kind);
    }
    // Still the five refusals from above, so neither child raised a message.
    EXPECT_EQ(boxTexts().size(), 5);
}

TEST_P(MaterialsDialogTest, TypesWithMaterialsOrChildrenAreKept)
{
    auto dialog = openDialog();
    clickNode(*dialog, u"{BT1}"_s);
    EXPECT_EQ(listed(dialog->Qry_Mat(), u"cMaterialNo"_s), (QStringList{u"A01"_s, u"B01"_s, u"C01"_s}));
    // {BT1} is refused for its materials, with text 17. {BT3} has none, but it has the child
    // {MT3}, which gives text 18.
    typeMenu(*dialog, "N_MatType_Del");
    clickNode(*dialog, u"{BT3}"_s);
    EXPECT_EQ(dialog->Qry_Mat().recordCount(), 0);
    typeMenu(*dialog, "N_MatType_Del");
    EXPECT_EQ(boxTexts(), (QStringList{dialog->Ary_Txt.at(17), dialog->Ary_Txt.at(18)}));
    clickNode(*dialog, u"{MT3}"_s);
    // A type with neither materials nor children can go, but only after a question; this is the
    // yes to it.
    answers = {true};
    typeMenu(*dialog, "N_MatType_Del");
    EXPECT_EQ(count(u"JqMaterialType"_s, u"MID = '{MT3}'"_s), 0);
    EXPECT_FALSE(dialog->dxDBTreeView2()->itemByKey(u"{MT3}"_s));
    // The middle type's materials match it and its parent; the small type's all three.
    connection().execute(u"UPDATE JqMaterial SET cMiddleType = '梭织' WHERE MID IN ('{A}', '{B}')"_s);
    // Now B01 has all three levels set, A01 the upper two and C01 the big type alone. The middle
    // node therefore lists A01 and B01, and the small one B01.
    connection().execute(u"UPDATE JqMaterial SET cSmallType = '斜纹' WHERE MID = '{B}'"_s);
    clickNode(*dialog, u"{MT1}"_s);
    EXPECT_EQ(listed(dialog->Qry_Mat(), u"cMaterialNo"_s), (QStringList{u"A01"_s, u"B01"_s}));
    clickNode(*dialog, u"{ST1}"_s);
    EXPECT_EQ(listed(dialog->Qry_Mat(), u"cMaterialNo"_s), QStringList{u"B01"_s});
}

TEST_P(MaterialsDialogTest, AMaterialIsSavedAfterItsChecksUnderItsDeepestType)
{
    // Gives the unit lists a value to choose; the width unit is set to it further down.
    insertRow(u"JqBasicUnit"_s, {{u"MID"_s, u"{U1}"_s}, {u"cUnitNo"_s, u"1"_s}, {u"cUnitName"_s, u"米"_s}});
    auto dialog = openDialog();
    bar(*dialog, ListEditBar::Add);
    MaterialEditPanel *panel = dialog->editPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(dialog->cxGrid3DBTableView1()->isEnabled());
    // A middle type named like a big type: the middle list holds the parentless one's children.
    panel->pick(u"cBigType"_s)->refill();
    panel->pick(u"cBigType"_s)->setText(u"梭织"_s);
    // The middle list depends on the big type, so it is filled again only after that text is set.
    panel->pick(u"cMiddleType"_s)->refill();
    QStringList middles;
    for (int at = 0; at < panel->pick(u"cMiddleType"_s)->count(); ++at)
        middles << panel->pick(u"cMiddleType"_s)->itemText(at);
    // An empty entry comes first, then the child of {BT3}. The type 斜纹 must not appear: its parent
    // is also called 梭织, but is itself a middle type.
    EXPECT_EQ(middles, (QStringList{QString(), u"平纹"_s}));
    panel->pick(u"cMiddleType"_s)->setText(u"平纹"_s);
    // Another big type clears the middle type.
    panel->pick(u"cBigType"_s)->setText(QString());
    EXPECT_TRUE(panel->pick(u"cMiddleType"_s)->text().isEmpty());

    struct Step
    {
        QString number, name, big;
    };
    // Again each step gets past one more check: a blank number, the number a01 that matches A01
    // without regard to case, an empty name, the name of A01, no big type. The last one is
    // complete.
    const Step steps[] = {{u" "_s, u"新料"_s, u"辅料"_s},   {u"a01"_s, u"新料"_s, u"辅料"_s},
                          {u"N01"_s, u""_s, u"辅料"_s},     {u"N01"_s, u"棉布"_s, u"辅料"_s},
                          {u"N01"_s, u"新料"_s, QString()}, {u"N01"_s, u"新料"_s, u"辅料"_s}};
    for (const Step &step : steps) {
        panel->box(u"cMaterialNo"_s)->setText(step.number);
        panel->box(u"cMaterialName"_s)->setText(step.name);
        panel->pick(u"cBigType"_s)->refill();
        panel->pick(u"cBigType"_s)->setText(step.big);
        // Only the width unit is set and the plain unit never, so the stored row can show that the
        // one does not end up in the other's column.
        if (!step.big.isEmpty()) {
            panel->pick(u"cWidthUnit"_s)->setText(u"米"_s);
        }
        bar(*dialog, ListEditBar::Save);
    }
    QStringList refusals;
    // Texts 20 to 24 belong to the first five steps, in their order.
    for (int message : {20, 21, 22, 23, 24})
        refusals << dialog->Ary_Txt.at(message);
    EXPECT_EQ(boxTexts(), refusals);
    // A refused save leaves the panel open for the next step; the one that succeeds closes it.
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(
        count(u"JqMaterial"_s, u"cMaterialNo = 'N01' AND cWidthUnit = '米' AND COALESCE(cUnit, '') = ''"_s),
        1);
    // Saved with a big type only: that node is chosen and lists the material, current.
    EXPECT_EQ(TypeTreeView::keyOf(dialog->dxDBTreeView2()->currentItem()), u"{BT2}"_s);
    EXPECT_EQ(listed(dialog->Qry_Mat(), u"cMaterialNo"_s), (QStringList{u"N01"_s, u"Z01"_s}));
    EXPECT_EQ(dialog->Qry_Mat().field(u"cMaterialNo"_s).toText(), u"N01"_s);
}

TEST_P(MaterialsDialogTest, PicturesKeepTheSizeLimit)
{
    struct Case
    {
        QString limit;
        bool shrink;
        qint64 bytes;
        bool stored;
        bool shrunk;
    };
    // 3072 bytes just fit 3 KB. 3073 are refused, or made smaller where that is allowed. With -1
    // there is no limit. A limit of 0 is treated as 3 KB, which the message expected below shows.
    const Case cases[] = {{u"3"_s, false, 3072, true, false},
                          {u"3"_s, false, 3073, false, false},
                          {u"3"_s, true, 3073, true, true},
                          {u"-1"_s, false, 3073, true, false},
                          {u"0"_s, false, 3073, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit.toStdString() + " KB, " + std::to_string(c.bytes));
        // A picture left by the case before would be counted as stored in a case that should
        // refuse it.
        connection().execute(u"DELETE FROM jqerppictur.JqPicture"_s);
        setPictureLimit(c.limit, c.shrink);
        const QString path = pictureFile(c.bytes);
        // Stands in for the file chooser, so it must be set before the menu item is triggered. The
        // path is captured by value, so the function stays good after this round's variables are
        // gone.
        Neighbours().choosePicture = [path](const QString &, const QString &) { return path; };
        auto dialog = openDialog();
        // The click lists A01 first and so makes it current; that is why the picture is looked for
        // under {A}.
        clickNode(*dialog, u"{BT1}"_s);
        bar(*dialog, ListEditBar::Edit);
        // Boxes add up over the cases; cleared here, the list holds this case's message alone.
        boxes.boxes.clear();
        dialog->editPanel()->pictureMenu()->findChild<QAction *>(u"MenuItem3"_s)->trigger();
        // The picture is written by the menu item itself, not by a later save of the material.
        const int rows = count(u"jqerppictur.JqPicture"_s, u"LID = '{A}'"_s);
        EXPECT_EQ(rows, c.stored ? 1 : 0);
        if (!c.stored) {
            EXPECT_EQ(boxTexts(), QStringList{SysMgr().Text(27) + u"\r\n上传图片大小限制：3 KB"_s});
        } else {
            const QByteArray stored =
                value(u"SELECT iPicture FROM jqerppictur.JqPicture WHERE LID = '{A}'"_s).toByteArray();
            // FF D8 are the first two bytes of a JPEG file. The PNG is thus converted on its way
            // in, while the stored name keeps the .png of the file chosen.
            EXPECT_EQ(stored.startsWith("\xFF\xD8"), true) << "stored as JPEG";
            EXPECT_EQ(value(u"SELECT cPictureName FROM jqerppictur.JqPicture WHERE LID = '{A}'"_s).toString(),
                      QFileInfo(path).fileName());
            if (c.shrunk) {
                EXPECT_LT(stored.size(), c.bytes);
            }
        }
        bar(*dialog, ListEditBar::Cancel);
    }
    // A second picture replaces the first.
    setPictureLimit(u"-1"_s, false);
    auto dialog = openDialog();
    clickNode(*dialog, u"{BT1}"_s);
    bar(*dialog, ListEditBar::Edit);
    // Two sizes give two names, so p2500.png at the end proves that the second picture is the one
    // kept.
    for (qint64 bytes : {2000, 2500}) {
        const QString path = pictureFile(bytes);
        Neighbours().choosePicture = [path](const QString &, const QString &) { return path; };
        dialog->editPanel()->pictureMenu()->findChild<QAction *>(u"MenuItem3"_s)->trigger();
    }
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = '{A}'"_s), 1);
    EXPECT_EQ(value(u"SELECT cPictureName FROM jqerppictur.JqPicture WHERE LID = '{A}'"_s).toString(),
              u"p2500.png"_s);
    // A new material's picture goes with its cancel.
    bar(*dialog, ListEditBar::Cancel);
    // The picture of {A} outlives the cancel of its edit. The new material's picture therefore
    // makes two, and cancelling the Add takes away that one alone.
    bar(*dialog, ListEditBar::Add);
    // The chooser set in the last round of the loop is still in place and answers with p2500.png
    // once more.
    dialog->editPanel()->pictureMenu()->findChild<QAction *>(u"MenuItem3"_s)->trigger();
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s), 2);
    bar(*dialog, ListEditBar::Cancel);
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s), 1);
}

TEST_P(MaterialsDialogTest, TwoPickersReturnOnlyTheirOwnTicks)
{
    auto first = openDialog();
    auto second = openDialog();
    for (TMaterialFrm *picker : {first.get(), second.get()}) {
        TMaterialFrm::SetUpMultiSelect(*picker, u"选择面料辅料"_s);
        clickNode(*picker, u"{BT1}"_s);
        EXPECT_FALSE(picker->cxGrid3DBTableView1()->isColumnHidden(
            picker->cxGrid3DBTableView1()->ticks()->tickColumn()));
    }
    // Rows 0, 1 and 2 are A01, B01 and C01. Each dialog is given different rows, so a shared store
    // of ticks would show up in both answers.
    first->cxGrid3DBTableView1()->ticks()->setTicked(0, true);
    second->cxGrid3DBTableView1()->ticks()->setTicked(1, true);
    second->cxGrid3DBTableView1()->ticks()->setTicked(2, true);
    EXPECT_EQ(first->tickedMaterials(), QStringList{u"{A}"_s});
    EXPECT_EQ(second->tickedMaterials(), (QStringList{u"{B}"_s, u"{C}"_s}));
    // Ticks are held in the dialog and never written to the material's row, where another picker
    // would see them.
    EXPECT_EQ(count(u"JqMaterial"_s, u"bSelected IS NOT NULL"_s), 0);
    // Closing while a material is edited is refused.
    first->ToolBar6()->action(ListEditBar::Edit)->trigger();
    first->reject();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(boxTexts(), QStringList{first->Ary_Txt.at(10)});
}

TEST_P(MaterialsDialogTest, TicksUnderEveryCategoryAreKeptUntilConfirmed)
{
    auto picker = openDialog();
    TMaterialFrm::SetUpMultiSelect(*picker, u"选择面料辅料"_s);
    // The same model is used while the categories change, so a new listing must not replace it.
    TickColumnModel *ticks = picker->cxGrid3DBTableView1()->ticks();
    // Ticks through the model's check state, the way a click on the box does, and not through
    // setTicked.
    const auto tick = [&](int row, bool on) {
        ticks->setData(ticks->index(row, ticks->tickColumn()), on ? Qt::Checked : Qt::Unchecked,
                       Qt::CheckStateRole);
    };
    clickNode(*picker, u"{BT1}"_s);
    tick(2, true);
    tick(0, true);
    clickNode(*picker, u"{BT2}"_s);
    ASSERT_EQ(picker->Qry_Mat().recordCount(), 1);
    // Row 0 is Z01 now and was A01 a moment ago, so ticks have to be remembered by material and
    // not by row.
    tick(0, true);
    // Back under the first category its ticks show again; one taken off is gone.
    clickNode(*picker, u"{BT1}"_s);
    EXPECT_TRUE(ticks->isTicked(0));
    tick(2, false);
    // C01 was ticked and taken off again. Z01 counts although its category is not the one listed.
    EXPECT_EQ(picker->tickedMaterials(), (QStringList{u"{A}"_s, u"{Z}"_s}));
}

QELVO_BACKEND_TESTS(MaterialsDialogTest);

} // namespace
