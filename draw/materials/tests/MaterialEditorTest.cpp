/*
 * Tests the material, category, unit and composite dialogs without a modal loop: a dialog is
 * filled, built with Create(), closed through a direct OnOK() call, and judged by result(), the
 * logged messages and the stored rows. The fixture starts with two materials whose branch and
 * brand differ from what an editor or the context would supply, so a rewritten column can be told
 * from a kept one. Several tests loop over a case table on one database, so earlier cases shape
 * what later ones find. Saves that race with another change are played out by opening editors
 * before that change is made.
 */
#include "MaterialDatabase.h"

#include "draw/materials/CEditUnitDlg.h"
#include "draw/materials/CMatInfoDlg.h"
#include "draw/materials/CMatTypeDlg.h"
#include "draw/materials/CQueryComplexMatDlg.h"
#include "draw/materials/MaterialCategory.h"
#include "draw/materials/MaterialCategoryStore.h"
#include "draw/materials/MaterialRecords.h"
#include "guikit/CMyListCtrl.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

class MaterialEditorTest : public MaterialDatabase
{
protected:
    void fill()
    {
        // M1 has the big type "Fabric" and M2 has none. Branch B0 differs from the context's B1,
        // and "old brand" from the editor's "brand".
        material(QStringLiteral("M1"), QStringLiteral("A1"), QStringLiteral("N1"), QStringLiteral("Fabric"));
        material(QStringLiteral("M2"), QStringLiteral("B2"), QStringLiteral("N2"));
        run(QStringLiteral("UPDATE JqMaterial SET cBranchCode = 'B0', cBrand = 'old brand'"));
    }
    void setUpDatabase() override
    {
        MaterialDatabase::setUpDatabase();
        fill();
    }
    // An empty key opens the editor for a new material, any other key for an existing one. The
    // members are set before Create(), and a following OnOK() is expected to save them with
    // nothing typed.
    std::unique_ptr<CMatInfoDlg> editor(const QString &mid, const QString &code, const QString &name)
    {
        auto dialog = std::make_unique<CMatInfoDlg>(context);
        dialog->m_bEdit = mid.isEmpty() ? 0 : 1;
        dialog->m_sMID = mid;
        dialog->m_sMaterialNo = code;
        dialog->m_sMaterialName = name;
        dialog->m_sBigType = QStringLiteral("Fabric");
        dialog->m_sUnit = QStringLiteral("m");
        dialog->m_sBrand = QStringLiteral("brand");
        dialog->Create();
        return dialog;
    }
    // Both arguments become part of the SQL text, since a column name cannot be bound as a
    // parameter. Callers therefore pass literals or a key read from the database.
    QString column(const char *name, const QString &where)
    {
        return scalar(QStringLiteral("SELECT %1 FROM JqMaterial WHERE %2").arg(QLatin1String(name), where))
            .toString();
    }
    // The cast is unchecked, so the id must belong to a line edit.
    QLineEdit *edit(QWidget &dialog, int id) { return static_cast<QLineEdit *>(FindControl(&dialog, id)); }
};

TEST_P(MaterialEditorTest, CodesAndNamesStayUnique)
{
    const struct
    {
        // An empty mid means a new material. The two "after" texts are what the fields show once
        // OK was pressed: a refused value is emptied and the other one stays. With code A1 taken,
        // for example, the code field ends empty and the name field keeps "N3".
        const char *mid, *code, *name;
        const char *message;
        bool closed;
        const char *codeAfter, *nameAfter;
        int rows;
    } cases[] = {
        {"", "A1", "N3", "物料码号已存在!", false, "", "N3", 2},
        {"", "C3", "N1", "物料名称已存在!", false, "C3", "", 2},
        {"", "C3", "N3", "保存物料成功!", true, "C3", "N3", 3},
        {"M1", "A1", "N1", "更新物料信息成功!", true, "A1", "N1", 3},
        {"M1", "B2", "N1", "物料码号已存在!", false, "", "N1", 3},
    };
    // The order matters: the third case adds C3, so the row count goes from 2 to 3 and stays
    // there. The fourth keeps M1's own code and name, which must not count as duplicates; the
    // fifth asks for B2, which belongs to M2.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.mid) + " " + c.code + " " + c.name);
        context.popups.clear();
        auto dialog = editor(QLatin1String(c.mid), QLatin1String(c.code), QLatin1String(c.name));
        dialog->OnOK();
        EXPECT_EQ(context.messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(dialog->result() == IDOK, c.closed);
        EXPECT_EQ(edit(*dialog, CMatInfoDlg::MaterialNoEdit)->text(), QLatin1String(c.codeAfter));
        EXPECT_EQ(edit(*dialog, CMatInfoDlg::MaterialNameEdit)->text(), QLatin1String(c.nameAfter));
        EXPECT_EQ(count(QStringLiteral("JqMaterial")), c.rows);
    }
    // The new material: branch code, active, its key read back.
    const QString key =
        scalar(QStringLiteral("SELECT MID FROM JqMaterial WHERE cMaterialNo = 'C3'")).toString();
    // The key is looked up by material code because the test never supplied one.
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(column("cBranchCode", QStringLiteral("MID = '%1'").arg(key)), QStringLiteral("B1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT bIsActive FROM JqMaterial WHERE MID = ?"), {key}).toInt(), 1);
    // The update rewrote the carried fields but kept the branch code; the refused one wrote nothing.
    EXPECT_EQ(column("cBrand", QStringLiteral("MID = 'M1'")), QStringLiteral("brand"));
    EXPECT_EQ(column("cBranchCode", QStringLiteral("MID = 'M1'")), QStringLiteral("B0"));
    EXPECT_EQ(column("cMaterialNo", QStringLiteral("MID = 'M1'")), QStringLiteral("A1"));
    EXPECT_EQ(column("cBrand", QStringLiteral("MID = 'M2'")), QStringLiteral("old brand"));
}

TEST_P(MaterialEditorTest, ASaveOverAnotherUsersSaveIsRefusedWithTheirName)
{
    // Two editors open M1; the other one saves first.
    auto mine = editor(QStringLiteral("M1"), QStringLiteral("A1"), QStringLiteral("N1"));
    // Both editors must be open before either saves, so that mine still holds the state from
    // before the other save. They share one context, which is why the refusal names U1 although it
    // stands for another user.
    auto theirs = editor(QStringLiteral("M1"), QStringLiteral("A1"), QStringLiteral("N1-theirs"));
    theirs->OnOK();
    ASSERT_EQ(theirs->result(), IDOK);
    context.popups.clear();
    mine->OnOK();
    ASSERT_EQ(context.messages().size(), 1);
    EXPECT_TRUE(context.messages().first().contains(QStringLiteral("[U1]")))
        << context.messages().first().toStdString();
    EXPECT_NE(mine->result(), IDOK);
    EXPECT_EQ(column("cMaterialName", QStringLiteral("MID = 'M1'")), QStringLiteral("N1-theirs"));
    // Opened again, it saves.
    auto again = editor(QStringLiteral("M1"), QStringLiteral("A1"), QStringLiteral("N1-mine"));
    again->OnOK();
    EXPECT_EQ(again->result(), IDOK);
    EXPECT_EQ(column("cMaterialName", QStringLiteral("MID = 'M1'")), QStringLiteral("N1-mine"));
}

TEST_P(MaterialEditorTest, AMaterialRenamedOrDeletedSinceTheEditorOpenedItIsNotSavedOver)
{
    // The rename needs a category row to work on. M1 refers to it by the name "Fabric", so
    // renaming the category to "Woven" has to change M1 as well.
    category(QStringLiteral("T1"), QStringLiteral("01"), QStringLiteral("Fabric"), QVariant());
    const struct
    {
        const char *name;
        // Runs after the editor was opened and before its OK. The deletion has to be the last
        // case, since M1 no longer exists afterwards.
        std::function<bool(CSQLDataSetBase &)> change;
        const char *storedBigType; // nullptr: the material is gone
    } cases[] = {
        {"category renamed",
         [](CSQLDataSetBase &data) {
             MaterialCategory renamed;
             renamed.mid = QStringLiteral("T1");
             renamed.typeNo = QStringLiteral("01");
             renamed.typeName = QStringLiteral("Woven");
             // U9 is not the context's user, so the "[U9]" expected in the message can come just
             // from what this change recorded.
             return MaterialCategoryStore(data).UpdateRenamingMaterials(renamed, {QStringLiteral("Fabric")},
                                                                        QStringLiteral("U9"));
         },
         "Woven"},
        {"material deleted",
         [](CSQLDataSetBase &data) {
             return MaterialRecords(data).DeleteMaterial(QStringLiteral("M1"), QStringLiteral("U9"));
         },
         nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto mine = editor(QStringLiteral("M1"), QStringLiteral("A1"), QStringLiteral("N1-mine"));
        ASSERT_TRUE(c.change(data));
        context.popups.clear();
        mine->OnOK();
        ASSERT_EQ(context.messages().size(), 1);
        EXPECT_TRUE(context.messages().first().contains(QStringLiteral("[U9]")))
            << context.messages().first().toStdString();
        EXPECT_NE(mine->result(), IDOK);
        // The refused save must leave the other change in place: the editor still held "Fabric",
        // but "Woven" stays stored, and a deleted material is not brought back.
        if (c.storedBigType)
            EXPECT_EQ(column("cBigType", QStringLiteral("MID = 'M1'")), QLatin1String(c.storedBigType));
        else
            EXPECT_EQ(count(QStringLiteral("JqMaterial"), QStringLiteral("MID = 'M1'")), 0);
    }
}

TEST_P(MaterialEditorTest, AFailedInsertKeepsTheDialogOpenWithoutPicture)
{
    QFile picture(folder.filePath(QStringLiteral("p.jpg")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("jpeg");
    // Closing flushes the bytes to disk, so the dialog could read the whole file if it got as far
    // as storing it.
    picture.close();
    refuseWhen(QStringLiteral("refuse_material"), QStringLiteral("INSERT"), QStringLiteral("JqMaterial"),
               QStringLiteral("NEW.cMaterialNo = 'C3'"));
    auto dialog = editor(QString(), QStringLiteral("C3"), QStringLiteral("N3"));
    dialog->m_sPicPath = picture.fileName();
    dialog->OnOK();
    EXPECT_NE(dialog->result(), IDOK);
    EXPECT_FALSE(context.messages().contains(QStringLiteral("保存物料成功!")));
    // A picture row here would belong to a material that does not exist. The key must stay empty
    // for the same reason, as no row was written for it.
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture")), 0);
    EXPECT_TRUE(dialog->m_sMID.isEmpty());
}

TEST_P(MaterialEditorTest, StoredCategoryNamesAreSelectedOnlyWhenListed)
{
    // One top-level category has an invalid parent and the other an empty one, and both must be
    // listed. "Woven" has a parent, so the big type combo holds 2 entries and not 3.
    category(QStringLiteral("T1"), QStringLiteral("01"), QStringLiteral("Fabric"), QVariant());
    category(QStringLiteral("T2"), QStringLiteral("02"), QStringLiteral("Fabrics"), QString());
    category(QStringLiteral("T3"), QStringLiteral("03"), QStringLiteral("Woven"), QStringLiteral("T2"));
    const struct
    {
        // "Fab" begins both listed names but equals neither, so it stays as typed. "fabrics"
        // matches without regard to case and takes the listed spelling. "Fabric" must not be
        // mistaken for the longer "Fabrics".
        const char *stored, *shown;
    } cases[] = {{"Fab", "Fab"}, {"fabrics", "Fabrics"}, {"Fabric", "Fabric"}};
    for (const auto &c : cases) {
        CMatInfoDlg dialog(context);
        dialog.m_bEdit = 1;
        dialog.m_sMID = QStringLiteral("M2");
        dialog.m_sBigType = QLatin1String(c.stored);
        dialog.Create();
        auto *big = static_cast<QComboBox *>(FindControl(&dialog, CMatInfoDlg::BigTypeCombo));
        EXPECT_EQ(big->currentText(), QLatin1String(c.shown)) << c.stored;
        EXPECT_EQ(big->count(), 2);
    }
    // A middle type that is no child of the big type is saved as it stands.
    auto dialog = editor(QStringLiteral("M2"), QStringLiteral("B2"), QStringLiteral("N2"));
    auto *middle = static_cast<QComboBox *>(FindControl(dialog.get(), CMatInfoDlg::MiddleTypeCombo));
    // "Knit" is no category at all; the combo accepts free text, and the save must not drop or
    // replace it.
    middle->setEditText(QStringLiteral("Knit"));
    dialog->OnOK();
    EXPECT_EQ(column("cMiddleType", QStringLiteral("MID = 'M2'")), QStringLiteral("Knit"));
}

TEST_P(MaterialEditorTest, ChosenPictureIsStoredByOkAndRemembersItsType)
{
    QFile picture(folder.filePath(QStringLiteral("p.bmp")));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("bitmap");
    picture.close();
    context.chosenPicture = picture.fileName();
    // The remembered extension decides which filter comes first, so JPG must put the JPEG entry at
    // the front. Choosing a .bmp file then replaces it with "bmp".
    context.extension = QStringLiteral("JPG");
    auto dialog = editor(QStringLiteral("M1"), QStringLiteral("A1"), QStringLiteral("N1"));
    dialog->ChoosePicture();
    EXPECT_TRUE(context.filters.first().startsWith(QStringLiteral("JPEG File (*.jpg)")));
    EXPECT_EQ(context.extension, QStringLiteral("bmp"));
    // Choosing a file merely notes it. The picture table stays empty until OK, which stores the
    // bytes under the material's key as LID.
    EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture")), 0);
    dialog->OnOK();
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT iPicture FROM jqerppictur.JqPicture WHERE LID = 'M1'")).toByteArray(),
        QByteArray("bitmap"));
}

TEST_P(MaterialEditorTest, CategoryDialogRefusesSiblingCodesAndNames)
{
    // T1 and T2 are siblings at the top although their parent is given in two forms. T3 reuses
    // code "01" below T1, which is allowed because codes need to be unique among siblings alone.
    category(QStringLiteral("T1"), QStringLiteral("01"), QStringLiteral("Buttons"), QVariant());
    category(QStringLiteral("T2"), QStringLiteral("02"), QStringLiteral("Zips"), QString());
    category(QStringLiteral("T3"), QStringLiteral("01"), QStringLiteral("Metal"), QStringLiteral("T1"));
    enum Mode
    {
        Top,
        Sub,
        Edit
    };
    const struct
    {
        // A null message means the dialog accepts and closes silently. "Metal" is free at the top
        // because T3 lies below T1, and "02"/"Zips" is free below T1 because T2 is at the top.
        // Editing T1 with its own "01"/"Buttons" passes, while "02" collides with T2.
        Mode mode;
        const char *code, *name;
        const char *message;
    } cases[] = {
        {Top, "01", "New", "物料编号已存在, 请重新输入!"},
        {Top, "05", "Buttons", "物料名称已存在, 请重新输入!"},
        {Top, "05", "Metal", nullptr},
        {Sub, "01", "New", "物料编号已存在, 请重新输入!"},
        {Sub, "02", "Zips", nullptr},
        {Edit, "01", "Buttons", nullptr},
        {Edit, "02", "Buttons", "物料编号已存在, 请重新输入!"},
        {Top, "", "X", "分类编码不能为空!"},
        {Top, "07", "", "分类名称不能为空!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.name);
        context.popups.clear();
        CMatTypeDlg dialog(context);
        dialog.m_bNewTop = c.mode == Top;
        dialog.m_bNewSub = c.mode == Sub;
        dialog.m_bEdit = c.mode == Edit;
        // T1 plays a different part in each mode: it is the parent of a new subcategory and the
        // category being edited. For a new top-level category it must not narrow the comparison to
        // T1's children.
        dialog.m_sMID = QStringLiteral("T1");
        dialog.m_sTypeNo = QLatin1String(c.code);
        dialog.m_sTypeName = QLatin1String(c.name);
        dialog.m_nType = 1;
        dialog.Create();
        dialog.OnOK();
        EXPECT_EQ(dialog.result() == IDOK, c.message == nullptr);
        EXPECT_EQ(context.messages(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
    }
}

TEST_P(MaterialEditorTest, UnitsAreUniqueByAllThreeValues)
{
    CEditUnitDlg first(context);
    first.PrepareAdd();
    first.Create();
    edit(first, CEditUnitDlg::UnitNoEdit)->setText(QStringLiteral("01"));
    edit(first, CEditUnitDlg::UnitNameEdit)->setText(QStringLiteral("m"));
    edit(first, CEditUnitDlg::UnitMarkEdit)->setText(QStringLiteral("M"));
    Screenshot(first, "materials-940-unit");
    first.OnOK();
    EXPECT_EQ(first.result(), IDOK);
    // The same three values as before, so the save has to be refused. The refusal arrives as a
    // message box and not as a context popup, which is why boxes is checked.
    CEditUnitDlg second(context);
    second.PrepareAdd();
    second.Create();
    edit(second, CEditUnitDlg::UnitNoEdit)->setText(QStringLiteral("01"));
    edit(second, CEditUnitDlg::UnitNameEdit)->setText(QStringLiteral("m"));
    edit(second, CEditUnitDlg::UnitMarkEdit)->setText(QStringLiteral("M"));
    second.OnOK();
    EXPECT_NE(second.result(), IDOK);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("error"));
    EXPECT_EQ(count(QStringLiteral("JqBasicUnit")), 1);

    // An edit without a change closes and writes the same row; a new symbol is written.
    CEditUnitDlg same(context);
    // The unit is found by its name, and its symbol "M" must appear in the field. Saving unchanged
    // must not treat the unit's own row as the duplicate.
    same.PrepareEdit(QStringLiteral("m"));
    same.Create();
    EXPECT_EQ(edit(same, CEditUnitDlg::UnitMarkEdit)->text(), QStringLiteral("M"));
    same.OnOK();
    EXPECT_EQ(same.result(), IDOK);
    CEditUnitDlg changed(context);
    changed.PrepareEdit(QStringLiteral("m"));
    changed.Create();
    edit(changed, CEditUnitDlg::UnitMarkEdit)->setText(QStringLiteral("metre"));
    changed.OnOK();
    EXPECT_EQ(changed.result(), IDOK);
    // The query has no WHERE clause and relies on a single row being there, which the count that
    // follows confirms.
    EXPECT_EQ(scalar(QStringLiteral("SELECT cUnitMark FROM JqBasicUnit")).toString(),
              QStringLiteral("metre"));
    EXPECT_EQ(count(QStringLiteral("JqBasicUnit")), 1);
    // Still the one box from the refused duplicate, so neither edit raised another.
    EXPECT_EQ(boxes.boxes().size(), 1);
}

TEST_P(MaterialEditorTest, CompositeListsItsLayersInOrder)
{
    // Layers go in as 2, 1, 3 under keys C1, C2, C3. Neither insertion order nor key order gives
    // 1, 2, 3, so the list has to sort by iSerialNo.
    for (const auto &[mid, layer] : {std::pair{"C1", 2}, std::pair{"C2", 1}, std::pair{"C3", 3}})
        run(QStringLiteral(
                "INSERT INTO JqComplexMat (MID, LID, cMaterialMID, cMaterialNo, iSerialNo) VALUES (?, 'M1', "
                "'M2', ?, ?)"),
            {QLatin1String(mid), QStringLiteral("code %1").arg(layer), layer});
    // This global is how the dialog learns which composite to list, so it is set before Create().
    // It is cleared right after so that the empty list below, and later tests, do not inherit M1.
    g_sComplexMatMID = QStringLiteral("M1");
    CQueryComplexMatDlg list(context);
    list.Create();
    g_sComplexMatMID.clear();
    ASSERT_EQ(list.m_ctrlList->GetItemCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list.m_ctrlList->GetItemText(row, 0), QString::number(row + 1));
        EXPECT_EQ(list.m_ctrlList->GetItemText(row, 5), QStringLiteral("M1"));
    }
    EXPECT_TRUE(list.m_ctrlList->isColumnHidden(4));
    EXPECT_FALSE(list.m_ctrlList->isColumnHidden(3));
    list.resize(460, 200);
    Screenshot(list, "materials-1698-composite");

    CQueryComplexMatDlg empty(context);
    empty.Create();
    // With no composite chosen there are no rows, yet the 7 columns must still be set up.
    EXPECT_EQ(empty.m_ctrlList->GetItemCount(), 0);
    EXPECT_EQ(empty.m_ctrlList->columnCount(), 7);
}

QELVO_BACKEND_TESTS(MaterialEditorTest);
