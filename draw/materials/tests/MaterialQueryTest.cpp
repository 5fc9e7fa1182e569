#include "MaterialDatabase.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CTypeTreeCtrl.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/materials/CMarkFastenerDlg.h"
#include "draw/materials/CMatInfoDlg.h"
#include "draw/materials/CMatTypeDlg.h"
#include "draw/materials/CMaterialInfoDlg.h"
#include "draw/materials/CMaterialQueryDlg.h"
#include "draw/materials/CQueryComplexMatDlg.h"
#include "guikit/CMyListCtrl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

class MaterialQueryTest : public MaterialDatabase
{
protected:
    // The base set-up runs first, then the tree is seeded: Big (T1) and Empty (T2) have an empty
    // parent key and so stand at the top, while Mid (T3) hangs under Big. Tests rely on these keys
    // and on there being exactly two top-level categories.
    void setUpDatabase() override
    {
        MaterialDatabase::setUpDatabase();
        category(QStringLiteral("T1"), QStringLiteral("01"), QStringLiteral("Big"), QString());
        category(QStringLiteral("T2"), QStringLiteral("02"), QStringLiteral("Empty"), QString());
        category(QStringLiteral("T3"), QStringLiteral("03"), QStringLiteral("Mid"), QStringLiteral("T1"));
    }
    // n active materials in the category Big, keys K000 ... in code order Z..A.
    void materials(int n)
    {
        // Keys are padded to three digits so that text order equals numeric order. Codes run the
        // other way: i = 0 gives K000 with C999, i = 100 gives K100 with C899. A list sorted by
        // key therefore differs visibly from one sorted by code. Codes keep three digits up to i =
        // 899.
        for (int i = 0; i < n; ++i)
            material(QStringLiteral("K%1").arg(i, 3, 10, QLatin1Char('0')),
                     QStringLiteral("C%1").arg(999 - i), QStringLiteral("Name %1").arg(i),
                     QStringLiteral("Big"));
    }
    // The caller owns the dialog, which is created but not run modally, so a test can call its
    // handlers directly and read its fields. Tests that send mouse clicks to it call show() first.
    // Context settings that matter during creation must be made before this call.
    std::unique_ptr<CMaterialQueryDlg> query()
    {
        auto dialog = std::make_unique<CMaterialQueryDlg>(context);
        dialog->Create();
        return dialog;
    }
    // Looks through the whole tree for an exact text and returns the first hit, or null when there
    // is none. With two nodes of the same name the result is ambiguous, so such a test has to walk
    // down from the parent instead. The item stays owned by the tree.
    static QTreeWidgetItem *node(CMaterialQueryDlg &dialog, const QString &text)
    {
        const QList<QTreeWidgetItem *> found =
            dialog.m_wndTree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    static QWidget *control(CMaterialQueryDlg &dialog, int id) { return FindControl(&dialog, id); }
    static QStringList pages(CMaterialQueryDlg &dialog)
    {
        auto *combo = static_cast<QComboBox *>(control(dialog, CMaterialQueryDlg::PageCombo));
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    // Checks a row without mouse events. SyncChosenWithRow() takes no argument, so m_nCurRow has
    // to name the row before the call; the check state must be set by then too, since it decides
    // whether the material joins or leaves the chosen list.
    static void check(CMaterialQueryDlg &dialog, int row)
    {
        dialog.m_wndFoundList->CheckItem(row);
        dialog.m_nCurRow = row;
        dialog.SyncChosenWithRow();
    }
    // Clicks the row's check box in the found list as a user does.
    static void clickCheckBox(CMaterialQueryDlg &dialog, int row)
    {
        CReportCtrl *list = dialog.m_wndFoundList;
        QStyleOptionViewItem option;
        // The box position is asked from the current style rather than hard-coded, so the click
        // hits under any platform style. The style needs the cell rectangle of column 0, and it
        // reserves room for a box only when HasCheckIndicator is set.
        option.rect = list->visualRect(list->model()->index(row, 0));
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
        // Apart enough that two clicks are no double click.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        // The rectangle is in viewport coordinates, so the click goes to the viewport and not to
        // the list widget itself. Pending events are then processed, so that work queued by the
        // click is done before the caller looks at the lists.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        QCoreApplication::processEvents();
    }
};

// Covers the page limit of 100 from both sides and the empty category, then contrasts the paged
// category list with the unpaged search.
TEST_P(MaterialQueryTest, ACategoryListsItsFirstHundredActiveMaterials)
{
    // 100 materials fill one page exactly, so there is no second page; 101 leave a single row for
    // page 2; with 0 the page combo has no entries at all and the current page is 0 instead of 1.
    const struct
    {
        int materials;
        QStringList pages;
        bool next;
        int rows;
    } cases[] = {{100, {QStringLiteral("1/1")}, false, 100},
                 {101, {QStringLiteral("1/2"), QStringLiteral("2/2")}, true, 100},
                 {0, {}, false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.materials);
        // The cases share one database, and materials() starts again at K000 each time, so rows of
        // the previous case have to go first.
        run(QStringLiteral("DELETE FROM JqMaterial"));
        materials(c.materials);
        // Test materials and inactive ones are never listed.
        material(QStringLiteral("X1"), QStringLiteral("X1"), QStringLiteral("X1"), QStringLiteral("Big"));
        material(QStringLiteral("X2"), QStringLiteral("X2"), QStringLiteral("X2"), QStringLiteral("Big"));
        material(QStringLiteral("X3"), QStringLiteral("X3"), QStringLiteral("X3"), QStringLiteral("Big"));
        // X1 is left out for its test flag alone. X2 and X3 cover the two forms of inactive, NULL
        // and 0, which a plain comparison with 0 in SQL would not treat alike.
        run(QStringLiteral("UPDATE JqMaterial SET IsTestMat = 1 WHERE MID = 'X1'"));
        run(QStringLiteral("UPDATE JqMaterial SET bIsActive = NULL WHERE MID = 'X2'"));
        run(QStringLiteral("UPDATE JqMaterial SET bIsActive = 0 WHERE MID = 'X3'"));
        auto dialog = query();
        dialog->m_wndTree->setCurrentItem(node(*dialog, QStringLiteral("Big")));
        EXPECT_EQ(pages(*dialog), c.pages);
        EXPECT_FALSE(control(*dialog, CMaterialQueryDlg::PrevPageButton)->isEnabled());
        EXPECT_EQ(control(*dialog, CMaterialQueryDlg::NextPageButton)->isEnabled(), c.next);
        ASSERT_EQ(dialog->m_wndFoundList->GetItemCount(), c.rows);
        // The total counts the matches of the whole query, not the rows on the page: with 101
        // materials the list holds 100 rows while m_nTotal is 101.
        EXPECT_EQ(dialog->m_nTotal, c.materials);
        EXPECT_EQ(dialog->m_nCurPage, c.materials ? 1 : 0);
        if (c.rows) {
            // Column 20 holds the material key. The category list runs in ascending key order, so
            // row 99 is K099 and K100 is the first one left for the next page.
            EXPECT_EQ(dialog->m_wndFoundList->GetItemText(0, 20), QStringLiteral("K000"));
            EXPECT_EQ(dialog->m_wndFoundList->GetItemText(99, 20), QStringLiteral("K099"));
        }
        if (c.next) {
            // Page 2 holds 101 - 100 = 1 row. On the last page the buttons swap roles: back is
            // enabled and forward is not.
            static_cast<QPushButton *>(control(*dialog, CMaterialQueryDlg::NextPageButton))->click();
            ASSERT_EQ(dialog->m_wndFoundList->GetItemCount(), 1);
            EXPECT_EQ(dialog->m_wndFoundList->GetItemText(0, 20), QStringLiteral("K100"));
            EXPECT_TRUE(control(*dialog, CMaterialQueryDlg::PrevPageButton)->isEnabled());
            EXPECT_FALSE(control(*dialog, CMaterialQueryDlg::NextPageButton)->isEnabled());
            EXPECT_EQ(dialog->m_sCountText, QStringLiteral("共查询到101条记录,当前页有1条记录"));
        }
        // The search never lists them either; an empty one lists every material by code.
        dialog->OnSearch();
        // A search is not split into pages, so 101 materials appear as 101 rows in one list.
        ASSERT_EQ(dialog->m_wndFoundList->GetItemCount(), c.materials);
        if (c.materials) {
            // Column 2 holds the code. The lowest code belongs to the last key created: for 101
            // materials that is K100 with 999 - 100 = 899, the same as 1000 - 101. A list still
            // sorted by key would show C999 here.
            EXPECT_EQ(dialog->m_wndFoundList->GetItemText(0, 2),
                      QStringLiteral("C%1").arg(1000 - c.materials));
        }
    }
}

// Runs one search per field with the same dialog, so it also shows that a new search replaces the
// rows of the one before, down to an empty list.
TEST_P(MaterialQueryTest, SearchMatchesEachFieldAndEmptiesTheListWhenNothingMatches)
{
    // Gives K000 to K002 with the codes C999, C998 and C997 and the names Name 0 to Name 2; the
    // supplier and the old number are set on K001 alone.
    materials(3);
    run(QStringLiteral("UPDATE JqMaterial SET cSupplierName = 'Acme', cOldMatNo = 'OLD' WHERE MID = 'K001'"));
    auto dialog = query();
    // Texts match anywhere in the field: "cm" finds Acme and "e 2" finds Name 2. The text also
    // acts as a LIKE pattern, so the underscore in "C_97" stands for one arbitrary character and
    // finds C997. "C99" is contained in all three codes.
    const struct
    {
        int edit;
        const char *text;
        int rows;
    } cases[] = {{CMaterialQueryDlg::MatNoEdit, "C99", 3},   {CMaterialQueryDlg::MatNameEdit, "e 2", 1},
                 {CMaterialQueryDlg::SupplierEdit, "cm", 1}, {CMaterialQueryDlg::OldMatNoEdit, "OL", 1},
                 {CMaterialQueryDlg::MatNoEdit, "C_97", 1},  {CMaterialQueryDlg::MatNoEdit, "nothing", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The other fields are emptied so that the field of this case is the one that decides the
        // number of rows, not a text left by the case before.
        for (int id : {CMaterialQueryDlg::MatNoEdit, CMaterialQueryDlg::MatNameEdit,
                       CMaterialQueryDlg::SupplierEdit, CMaterialQueryDlg::OldMatNoEdit})
            static_cast<QLineEdit *>(control(*dialog, id))->clear();
        auto *edit = static_cast<QLineEdit *>(control(*dialog, c.edit));
        edit->setText(QLatin1String(c.text));
        // Enter in a search field searches and does not close the dialog.
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(dialog->m_wndFoundList->GetItemCount(), c.rows);
        // Qt dialogs normally press their default button on Enter; had that happened here, the
        // result would have become IDOK.
        EXPECT_EQ(dialog->result(), 0);
    }
}

// One tree widget shows either categories or themes, depending on the radio buttons. The test
// checks the shape of both trees and the list that a node of each brings up.
TEST_P(MaterialQueryTest, TreesFollowTheCategoriesAndThemes)
{
    // L1 names L2 as its parent and L2 names L1, so neither leads up to a top-level category.
    // Building the tree has to cope with this without running forever.
    run(QStringLiteral(
        "INSERT INTO JqMaterialType (MID, cTypeNo, cTypeName, cParentCode) VALUES ('L1', '1', 'Loop', "
        "'L2'), ('L2', '2', 'Loop2', 'L1')"));
    // F1 has no type, so its theme becomes a top-level node by itself. F2 and F3 share the type
    // Spring and become the two children of one node.
    run(QStringLiteral(
        "INSERT INTO FashionManage (MID, cType, cTheme) VALUES ('F1', NULL, 'Solo'), ('F2', 'Spring', "
        "'A'), ('F3', 'Spring', 'B')"));
    material(QStringLiteral("K1"), QStringLiteral("C1"), QStringLiteral("N1"), QStringLiteral("Big"),
             QStringLiteral("Mid"));
    // Links material K1 to theme F3: LID is the theme's key and TID the material's.
    run(QStringLiteral("INSERT INTO FashionThemePlate (LID, TID, cType) VALUES ('F3', 'K1', 'Material')"));
    auto dialog = query();
    ASSERT_EQ(dialog->m_wndTree->topLevelItemCount(), 2);
    ASSERT_NE(node(*dialog, QStringLiteral("Mid")), nullptr);
    EXPECT_EQ(node(*dialog, QStringLiteral("Mid"))->parent(), node(*dialog, QStringLiteral("Big")));
    // A category whose parents form a loop is not shown.
    EXPECT_EQ(node(*dialog, QStringLiteral("Loop")), nullptr);
    dialog->m_wndTree->setCurrentItem(node(*dialog, QStringLiteral("Mid")));
    // Selecting a node splits its path into the three levels. Mid lies on the second level, so the
    // small type stays empty and K1, filed under Big/Mid, is listed.
    EXPECT_EQ(dialog->m_sBigType, QStringLiteral("Big"));
    EXPECT_EQ(dialog->m_sMiddleType, QStringLiteral("Mid"));
    EXPECT_EQ(dialog->m_sSmallType, QString());
    EXPECT_EQ(dialog->m_wndFoundList->GetItemCount(), 1);

    static_cast<QRadioButton *>(control(*dialog, CMaterialQueryDlg::ThemeTreeRadio))->click();
    ASSERT_EQ(dialog->m_wndTree->topLevelItemCount(), 2);
    QTreeWidgetItem *solo = dialog->m_wndTree->topLevelItem(0), *spring = dialog->m_wndTree->topLevelItem(1);
    EXPECT_EQ(solo->text(0), QStringLiteral("Solo"));
    EXPECT_EQ(solo->childCount(), 0);
    EXPECT_EQ(spring->text(0), QStringLiteral("Spring"));
    // The type node has no row of its own and carries the key of its first theme, F2. That key
    // must not be mistaken for a sign that the node is a theme.
    EXPECT_EQ(spring->data(0, Qt::UserRole).toString(), QStringLiteral("F2"));
    ASSERT_EQ(spring->childCount(), 2);
    EXPECT_EQ(spring->child(1)->data(0, Qt::UserRole).toString(), QStringLiteral("F3"));
    dialog->m_wndTree->setCurrentItem(spring->child(1));
    ASSERT_EQ(dialog->m_wndFoundList->GetItemCount(), 1);
    EXPECT_EQ(dialog->m_wndFoundList->GetItemText(0, 20), QStringLiteral("K1"));
    // Selecting the type node clears the row that F3 had brought up; materials of the themes below
    // it are not gathered.
    dialog->m_wndTree->setCurrentItem(spring);
    EXPECT_EQ(dialog->m_wndFoundList->GetItemCount(), 0);
}

// Follows one material from the check box into the chosen list and out to the record that a caller
// reads. The material is checked, unchecked, checked again and finally checked a second time from
// a search, and must still be handed over once.
TEST_P(MaterialQueryTest, ChosenMaterialsAreHandedOverOnceAsRecords)
{
    material(QStringLiteral("K1"), QStringLiteral("C1"), QStringLiteral("N1"), QStringLiteral("Big"));
    // Fills columns that the tested slots pick up later; columns not set here have to arrive as
    // empty texts or as the defaults listed below.
    run(QStringLiteral(
        "UPDATE JqMaterial SET cGrain = 'warp', cThickness = '2mm', bComplexMat = 1, cWidthUnit = 'cm' "
        "WHERE MID = 'K1'"));
    auto dialog = query();
    dialog->show();
    dialog->m_bPickForCaller = 1;
    dialog->m_wndTree->setCurrentItem(node(*dialog, QStringLiteral("Big")));
    clickCheckBox(*dialog, 0);
    ASSERT_EQ(dialog->m_wndChosenList->GetItemCount(), 1);
    // Unchecking takes the material out again.
    clickCheckBox(*dialog, 0);
    EXPECT_EQ(dialog->m_wndChosenList->GetItemCount(), 0);
    clickCheckBox(*dialog, 0);
    ASSERT_EQ(dialog->m_wndChosenList->GetItemCount(), 1);
    // The same material checked again in a search replaces its chosen row.
    dialog->OnSearch();
    // The search has rebuilt the found list, so K1 has to be checked anew. Its chosen row from the
    // category list is still there, and the material key has to tie the two together to avoid a
    // duplicate.
    check(*dialog, 0);
    ASSERT_EQ(dialog->m_wndChosenList->GetItemCount(), 1);
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), IDOK);
    // The hand-over is reported to the context once, however often the row was toggled before.
    EXPECT_EQ(context.changes, 1);
    ASSERT_EQ(dialog->m_aChosenMats.size(), 1);
    const StruMatInfo &record = dialog->m_aChosenMats.first();
    // Pairs of record slot and expected text. Slots 1 to 4 hold the key, big category, code and
    // name; 22 holds the width unit, 31 the grain and 32 the thickness. Slot numbers are a
    // contract with the readers of StruMatInfo, so moving one breaks the dialogs that take a
    // record.
    const std::pair<int, const char *> expected[] = {
        {0, "-1"},    {1, "K1"},   {2, "Big"}, {3, "C1"}, {4, "N1"}, {21, "1"}, {22, "cm"},
        {31, "warp"}, {32, "2mm"}, {34, "1"},  {35, "1"}, {36, "0"}, {18, ""}};
    for (const auto &[slot, text] : expected)
        EXPECT_EQ(record.GetText(slot), QString::fromUtf8(text)) << slot;
    for (int slot = 37; slot <= 46; ++slot)
        EXPECT_EQ(record.GetText(slot), QString()) << slot;
}

// In binding mode OnOK() checks the chosen materials against JqComplexMat before it closes the
// dialog. A refusal keeps it open, so the choice can be corrected and confirmed again.
TEST_P(MaterialQueryTest, BindingPickRefusesMaterialsBoundToAPart)
{
    material(QStringLiteral("K1"), QStringLiteral("C1"), QStringLiteral("N1"), QStringLiteral("Big"));
    material(QStringLiteral("K2"), QStringLiteral("C2"), QStringLiteral("N2"), QStringLiteral("Big"));
    // Both materials occur as cMaterialMID, so that alone does not make one bound. K1's row
    // carries a name and no serial number, and it is refused; K2's row is a numbered layer of the
    // composite K9, and it is accepted.
    run(QStringLiteral("INSERT INTO JqComplexMat (LID, cMaterialMID, cName) VALUES ('G1', 'K1', 'part')"));
    run(QStringLiteral("INSERT INTO JqComplexMat (LID, cMaterialMID, iSerialNo) VALUES ('K9', 'K2', 1)"));
    auto dialog = query();
    dialog->m_bBindPick = 1;
    dialog->m_wndTree->setCurrentItem(node(*dialog, QStringLiteral("Big")));
    check(*dialog, 0);
    dialog->OnOK();
    EXPECT_NE(dialog->result(), IDOK);
    // One box appears, and its text starts with the code and name of the offending material joined
    // without a space: C1 and N1.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text,
              QStringLiteral("C1N1物料已绑定扣具，不能重复绑定!只能添加未绑定的物料!"));
    dialog->m_wndFoundList->CheckItem(0, false);
    // m_nCurRow is still 0 from the earlier check(), so this takes K1 out of the chosen list.
    // Without it the next OnOK() would meet K1 again.
    dialog->SyncChosenWithRow();
    check(*dialog, 1);
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), IDOK);
    ASSERT_EQ(dialog->m_aChosenMats.size(), 1);
    EXPECT_EQ(dialog->m_aChosenMats.first().GetText(StruMatInfo::kMID), QStringLiteral("K2"));
}

TEST_P(MaterialQueryTest, WithoutADrawingTheQueryOffersNothing)
{
    // Has to be set before query(), because the tree is filled while the dialog is created. The
    // seeded categories are in the database, yet none is shown.
    context.activeDocument = false;
    auto dialog = query();
    EXPECT_EQ(dialog->m_wndTree->topLevelItemCount(), 0);
    // Confirming is ignored as well: the result stays 0 and does not become IDOK.
    dialog->OnOK();
    EXPECT_EQ(dialog->result(), 0);
}

// Goes from a right click on Big through the menu command and the category dialog to the new row
// and the new tree node.
TEST_P(MaterialQueryTest, TheCategoryMenuAddsCategoriesThroughTheDialog)
{
    AnsweringMenu menu;
    auto dialog = query();
    dialog->show();
    QTreeWidgetItem *big = node(*dialog, QStringLiteral("Big"));
    dialog->m_wndTree->setCurrentItem(big);
    // A point a few pixels inside the item's rectangle, so the right click lands on the label of
    // Big.
    const QPoint label = dialog->m_wndTree->visualItemRect(big).topLeft() + QPoint(8, 6);
    // The menu does not wait for a user: it returns this command as soon as it is opened, so the
    // answer must be in place before the right click.
    menu.answer = CTypeTreeCtrl::CommandNewSubType;
    // The right click does not return while the category dialog is open, so the dialog's fields
    // are filled and OK is pressed in the second function.
    WithModal<CMatTypeDlg>(
        [&] {
            QTest::mouseClick(dialog->m_wndTree->viewport(), Qt::RightButton, {}, label);
            QCoreApplication::processEvents();
        },
        [&](CMatTypeDlg &types) {
            // The sub-category takes its parent's kind.
            EXPECT_FALSE(FindControl(&types, CMatTypeDlg::KindCombo)->isEnabled());
            static_cast<QLineEdit *>(FindControl(&types, CMatTypeDlg::TypeNoEdit))
                ->setText(QStringLiteral("09"));
            static_cast<QLineEdit *>(FindControl(&types, CMatTypeDlg::TypeNameEdit))
                ->setText(QStringLiteral("Snaps"));
            Screenshot(types, "materials-1710-category");
            static_cast<QPushButton *>(FindControl(&types, IDOK))->click();
        });
    ASSERT_EQ(menu.items.size(), 1);
    // No command of the menu is withheld.
    EXPECT_TRUE(menu.items.first().isEmpty());
    // The stored row points to its parent by key (T1), not by name, and carries the kind although
    // the disabled combo was never touched.
    EXPECT_EQ(count(QStringLiteral("JqMaterialType"),
                    QStringLiteral("cTypeName = 'Snaps' AND cParentCode = 'T1' AND "
                                   "cType = 'Hardware' AND cBranchCode = 'B1'")),
              1);
    // The new node is in the tree and selected without the dialog being reopened.
    ASSERT_NE(node(*dialog, QStringLiteral("Snaps")), nullptr);
    EXPECT_EQ(dialog->m_wndTree->currentItem(), node(*dialog, QStringLiteral("Snaps")));
}

// The right click on a row flagged as composite opens the list of its layers.
TEST_P(MaterialQueryTest, ACompositeRowShowsItsLayersFromTheListMenu)
{
    material(QStringLiteral("K1"), QStringLiteral("C1"), QStringLiteral("N1"), QStringLiteral("Big"));
    run(QStringLiteral("UPDATE JqMaterial SET bComplexMat = 1"));
    // LID is the composite and cMaterialMID the layer, so this makes K7, shown by its number L1,
    // the single layer of K1. K7 needs no row in JqMaterial to be listed.
    run(QStringLiteral(
        "INSERT INTO JqComplexMat (LID, cMaterialMID, cMaterialNo, iSerialNo) VALUES ('K1', 'K7', 'L1', "
        "1)"));
    AnsweringMenu menu;
    auto dialog = query();
    dialog->show();
    dialog->m_wndTree->setCurrentItem(node(*dialog, QStringLiteral("Big")));
    // The row is selected before the right click, so the menu command has a material to work on.
    dialog->m_wndFoundList->SelectItem(0);
    menu.answer = CMaterialQueryDlg::ShowCompositeCommand;
    const QPoint cell =
        dialog->m_wndFoundList->visualItemRect(dialog->m_wndFoundList->topLevelItem(0)).center();
    WithModal<CQueryComplexMatDlg>(
        [&] { QTest::mouseClick(dialog->m_wndFoundList->viewport(), Qt::RightButton, {}, cell); },
        [&](CQueryComplexMatDlg &list) {
            EXPECT_EQ(list.m_ctrlList->GetItemCount(), 1);
            EXPECT_EQ(list.m_ctrlList->GetItemText(0, 1), QStringLiteral("L1"));
            list.EndDialog(IDCANCEL);
        });
    EXPECT_EQ(menu.shown.first().first, CMaterialQueryDlg::CompositeMenu);
    // The key of the composite is shared through a global. It has to be empty once the list has
    // closed, or a later opening could start from the wrong material.
    EXPECT_TRUE(g_sComplexMatMID.isEmpty());
}

// Here the query is opened by another dialog, which takes the picked record over into its own
// fields.
TEST_P(MaterialQueryTest, TheFastenerDialogPicksAMaterialThroughTheQuery)
{
    material(QStringLiteral("K1"), QStringLiteral("C1"), QStringLiteral("Snap button"),
             QStringLiteral("Big"));
    // The context is what enables the pick button; a dialog built without one, as at the end of
    // this test, shows it disabled.
    CMarkFastenerDlg fastener(nullptr, &context);
    fastener.show();
    auto *price = static_cast<QLineEdit *>(FindControl(&fastener, 1268));
    // Typed before the pick, so that the test can tell a kept text from one overwritten by the
    // record.
    price->setText(QStringLiteral("3.5"));
    auto *pick = static_cast<QPushButton *>(FindControl(&fastener, CMarkFastenerDlg::PickMaterialId));
    ASSERT_TRUE(pick->isEnabled());
    WithModal<CMaterialQueryDlg>([&] { pick->click(); },
                                 [&](CMaterialQueryDlg &dialog) {
                                     dialog.m_wndTree->setCurrentItem(node(dialog, QStringLiteral("Big")));
                                     // Checking the box puts the material into the chosen list,
                                     // which is what OK hands over; the selection after it just
                                     // highlights the row.
                                     clickCheckBox(dialog, 0);
                                     dialog.m_wndFoundList->SelectItem(0);
                                     Screenshot(dialog, "materials-1197-query");
                                     static_cast<QPushButton *>(FindControl(&dialog, IDOK))->click();
                                 });
    EXPECT_EQ(static_cast<QLineEdit *>(FindControl(&fastener, 1557))->text(), QStringLiteral("Snap button"));
    // A text the record leaves empty keeps what was typed.
    EXPECT_EQ(price->text(), QStringLiteral("3.5"));
    CMarkFastenerDlg without(nullptr);
    EXPECT_FALSE(FindControl(&without, CMarkFastenerDlg::PickMaterialId)->isEnabled());
}

// The picked record is not the whole source here: book, page and shop names come from the columns
// of the picked material's row.
TEST_P(MaterialQueryTest, TheMaterialInformationDialogTakesBookAndShopsFromThePickedRow)
{
    material(QStringLiteral("K1"), QStringLiteral("C1"), QStringLiteral("Wool"), QStringLiteral("Big"));
    // The two names are easy to swap: cCustomerName ends up in the merchant's full name,
    // cSupplierName in the supplier's short name.
    run(QStringLiteral("UPDATE JqMaterial SET cClothBook = 'B7', iClothBookPage = 12, cClothBookNo = 'N3', "
                       "cCustomerName = 'Full name', cSupplierName = 'Short'"));
    CMaterialInfoDlg info(nullptr, &context);
    info.show();
    // Fills the fields with a marker, so that afterwards an untouched field, a filled one and an
    // emptied one can be told apart.
    for (int field = 0; field < CMaterialInfoDlg::FieldCount; ++field)
        info.Edit(CMaterialInfoDlg::Field(field))->setText(QStringLiteral("typed"));
    auto *pick = static_cast<QPushButton *>(FindControl(&info, CMaterialInfoDlg::PickMaterialId));
    ASSERT_TRUE(pick->isEnabled());
    // Opens the query, checks the first material of Big and then confirms or cancels. The row is
    // checked in both cases, so the cancelled run shows that a checked row alone is not handed
    // over.
    const auto pickFirst = [&](bool confirm) {
        WithModal<CMaterialQueryDlg>([&] { pick->click(); },
                                     [&](CMaterialQueryDlg &dialog) {
                                         dialog.m_wndTree->setCurrentItem(
                                             node(dialog, QStringLiteral("Big")));
                                         clickCheckBox(dialog, 0);
                                         if (confirm)
                                             static_cast<QPushButton *>(FindControl(&dialog, IDOK))->click();
                                         else
                                             dialog.EndDialog(IDCANCEL);
                                     });
    };
    // A cancelled query keeps every typed text.
    pickFirst(false);
    for (int field = 0; field < CMaterialInfoDlg::FieldCount; ++field)
        EXPECT_EQ(info.Text(CMaterialInfoDlg::Field(field)), QStringLiteral("typed")) << field;

    pickFirst(true);
    // Address and Phone expect an empty text, not the marker: after a confirmed pick these fields
    // are cleared when there is nothing to put in them. The fastener dialog differs, as it keeps
    // what was typed.
    const std::pair<CMaterialInfoDlg::Field, QString> expected[] = {
        {CMaterialInfoDlg::Name, QStringLiteral("Wool")},
        {CMaterialInfoDlg::ClothBook, QStringLiteral("B7")},
        {CMaterialInfoDlg::Page, QStringLiteral("12")},
        {CMaterialInfoDlg::Number, QStringLiteral("N3")},
        {CMaterialInfoDlg::SupplierShortName, QStringLiteral("Short")},
        {CMaterialInfoDlg::MerchantFullName, QStringLiteral("Full name")},
        {CMaterialInfoDlg::Address, QString()},
        {CMaterialInfoDlg::Phone, QString()},
    };
    for (const auto &[field, text] : expected)
        EXPECT_EQ(info.Text(field), text) << field;
    // The record itself is kept beside the field texts, so the key of the picked material remains
    // available after the query has closed.
    EXPECT_EQ(info.Material().GetText(StruMatInfo::kMID), QStringLiteral("K1"));
    EXPECT_EQ(info.Material().GetText(4), QStringLiteral("Wool"));
    Screenshot(info, "materials-858-information");

    CMaterialInfoDlg without(nullptr);
    EXPECT_FALSE(FindControl(&without, CMaterialInfoDlg::PickMaterialId)->isEnabled());
}

// Covers the edit button without a selection, then a full edit in which one field changes and the
// others must survive the save.
TEST_P(MaterialQueryTest, TheBandEditsTheSelectedMaterial)
{
    material(QStringLiteral("K1"), QStringLiteral("C1"), QStringLiteral("N1"), QStringLiteral("Big"),
             QStringLiteral("Mid"));
    run(QStringLiteral("UPDATE JqMaterial SET cUnit = 'm', cBrand = 'brand', cWidthUnit = 'cm'"));
    auto dialog = query();
    dialog->show();
    dialog->m_wndTree->setCurrentItem(node(*dialog, QStringLiteral("Big")));
    // Nothing is selected yet, so the button leaves a message and opens no editor; otherwise the
    // click would block in a modal dialog.
    static_cast<QPushButton *>(FindControl(dialog.get(), CMaterialQueryDlg::EditButton))->click();
    EXPECT_EQ(context.messages(), QStringList{QStringLiteral("请选择一条要编辑的物料!")});
    dialog->m_wndFoundList->SelectItem(0);
    WithModal<CMatInfoDlg>(
        [&] {
            static_cast<QPushButton *>(FindControl(dialog.get(), CMaterialQueryDlg::EditButton))->click();
        },
        [&](CMatInfoDlg &editor) {
            EXPECT_EQ(editor.windowTitle(), QStringLiteral("编辑物料"));
            // The brand is loaded into the editor even though the test never changes it. Saving
            // writes it back, so a field missed while loading would be lost in the database.
            EXPECT_EQ(editor.m_sBrand, QStringLiteral("brand"));
            EXPECT_EQ(
                static_cast<QComboBox *>(FindControl(&editor, CMatInfoDlg::MiddleTypeCombo))->currentText(),
                QStringLiteral("Mid"));
            static_cast<QLineEdit *>(FindControl(&editor, CMatInfoDlg::LengthEdit))
                ->setText(QStringLiteral("12"));
            Screenshot(editor, "materials-1703-editor");
            static_cast<QPushButton *>(FindControl(&editor, IDOK))->click();
        });
    EXPECT_EQ(scalar(QStringLiteral("SELECT cLength FROM JqMaterial WHERE MID = 'K1'")).toString(),
              QStringLiteral("12"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cBrand FROM JqMaterial WHERE MID = 'K1'")).toString(),
              QStringLiteral("brand"));
    // After a saved edit the found list is empty although K1 still exists; a new query is needed
    // to see it.
    EXPECT_EQ(dialog->m_wndFoundList->GetItemCount(), 0);
}

// Turning a page repeats the condition of the query that filled page 1. The test switches from a
// category to a theme to show that the condition changes with the source and is not left over.
TEST_P(MaterialQueryTest, PagesFollowTheFirstQuerysCondition)
{
    materials(250);
    // A theme of 150 of them and materials of other categories beside it.
    run(QStringLiteral("INSERT INTO FashionManage (MID, cType, cTheme) VALUES ('F1', 'Spring', 'Rain')"));
    // Links K050 to K199 to the theme, 150 of the 250 materials. The offset of 50 makes its pages
    // start at other keys than the pages of the category.
    for (int i = 0; i < 150; ++i)
        run(QStringLiteral("INSERT INTO FashionThemePlate (LID, TID, cType) VALUES ('F1', ?, 'Material')"),
            {QStringLiteral("K%1").arg(i + 50, 3, 10, QLatin1Char('0'))});
    // Lies in another category and must not be counted: the total stays at 250.
    material(QStringLiteral("Z1"), QStringLiteral("Z1"), QStringLiteral("Z1"), QStringLiteral("Other"));
    auto dialog = query();
    dialog->m_wndTree->setCurrentItem(node(*dialog, QStringLiteral("Big")));
    // 250 materials make two full pages and a third with 50 rows.
    EXPECT_EQ(pages(*dialog),
              (QStringList{QStringLiteral("1/3"), QStringLiteral("2/3"), QStringLiteral("3/3")}));
    auto *combo = static_cast<QComboBox *>(control(*dialog, CMaterialQueryDlg::PageCombo));
    // The pages are visited from last to first, so each step is a real change from page 1 onwards
    // and covers the three button states: last, middle and first page.
    const struct
    {
        int page;
        int rows;
        QString first;
        bool previous, next;
    } steps[] = {{3, 50, QStringLiteral("K200"), true, false},
                 {2, 100, QStringLiteral("K100"), true, true},
                 {1, 100, QStringLiteral("K000"), false, true}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.page);
        // The combo index starts at 0 while pages start at 1, so page 3 is index 2. The handler is
        // called explicitly after the index is set.
        combo->setCurrentIndex(step.page - 1);
        dialog->OnPageChange();
        ASSERT_EQ(dialog->m_wndFoundList->GetItemCount(), step.rows);
        EXPECT_EQ(dialog->m_wndFoundList->GetItemText(0, 20), step.first);
        EXPECT_EQ(dialog->m_sCountText, QStringLiteral("共查询到250条记录,当前页有%1条记录").arg(step.rows));
        EXPECT_EQ(static_cast<QLabel *>(control(*dialog, CMaterialQueryDlg::CountLabel))->text(),
                  dialog->m_sCountText);
        EXPECT_EQ(control(*dialog, CMaterialQueryDlg::PrevPageButton)->isEnabled(), step.previous);
        EXPECT_EQ(control(*dialog, CMaterialQueryDlg::NextPageButton)->isEnabled(), step.next);
    }
    // The page already shown runs no query: the list keeps a row taken out of it.
    dialog->m_wndFoundList->DeleteItem(0);
    dialog->OnPageChange();
    // 100 rows less the deleted one. A repeated query would have brought the row back and given
    // 100.
    EXPECT_EQ(dialog->m_wndFoundList->GetItemCount(), 99);

    // The theme's second page holds its last 50, not the category's.
    static_cast<QRadioButton *>(control(*dialog, CMaterialQueryDlg::ThemeTreeRadio))->click();
    dialog->m_wndTree->setCurrentItem(node(*dialog, QStringLiteral("Rain")));
    ASSERT_EQ(pages(*dialog), (QStringList{QStringLiteral("1/2"), QStringLiteral("2/2")}));
    // Page 2 of the theme starts at K150, its 101st material. With the condition of the category
    // still in use it would start at K100 and hold 100 rows.
    static_cast<QPushButton *>(control(*dialog, CMaterialQueryDlg::NextPageButton))->click();
    ASSERT_EQ(dialog->m_wndFoundList->GetItemCount(), 50);
    EXPECT_EQ(dialog->m_wndFoundList->GetItemText(0, 20), QStringLiteral("K150"));
    EXPECT_EQ(dialog->m_wndFoundList->GetItemText(49, 20), QStringLiteral("K199"));
}

// Deletes several selected rows at once, with a refusal by the user first and a refusal by the
// database at the end.
TEST_P(MaterialQueryTest, TheBandDeletesTheSelectedMaterialsWithTheirOwnComponents)
{
    materials(5);
    // Three composites with one component each. K000 and K002 will be deleted as owners; K004 will
    // be deleted too, but appears as a component of K009.
    run(QStringLiteral("INSERT INTO JqComplexMat (LID, cMaterialMID, iSerialNo) VALUES ('K000', 'K009', 1), "
                       "('K002', 'K008', 1), ('K009', 'K004', 1)"));
    auto dialog = query();
    dialog->show();
    dialog->m_wndTree->setCurrentItem(node(*dialog, QStringLiteral("Big")));
    auto *remove = static_cast<QPushButton *>(FindControl(dialog.get(), CMaterialQueryDlg::DeleteButton));
    // Without a selection there is a message but no confirmation box.
    remove->click();
    EXPECT_EQ(context.messages(), QStringList{QStringLiteral("请选择一条要删除的物料!")});
    EXPECT_TRUE(boxes.boxes().isEmpty());

    dialog->m_wndFoundList->SelectItem(0);
    // Adds to the selection instead of replacing it, so rows 0, 2 and 4 are selected: K000, K002
    // and K004.
    dialog->m_wndFoundList->topLevelItem(2)->setSelected(true);
    dialog->m_wndFoundList->topLevelItem(4)->setSelected(true);
    // Answering no comes first and must leave the five materials as they are; the selection
    // survives it and is used again for the confirmed run.
    boxes.setAnswer(IDNO);
    remove->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("真的要删除所有的物料吗?"));
    EXPECT_EQ(count(QStringLiteral("JqMaterial")), 5);

    boxes.setAnswer(IDYES);
    remove->click();
    EXPECT_EQ(count(QStringLiteral("JqMaterial")), 2);
    EXPECT_EQ(count(QStringLiteral("JqMaterial"), QStringLiteral("MID IN ('K001', 'K003')")), 2);
    // Their own components go; a row naming a deleted material as a component stays.
    EXPECT_EQ(count(QStringLiteral("JqComplexMat")), 1);
    EXPECT_EQ(count(QStringLiteral("JqComplexMat"), QStringLiteral("LID = 'K009'")), 1);
    // The deleted rows leave the list, and K001 and K003 move up to rows 0 and 1. The last part of
    // the test counts on K003 being row 1.
    ASSERT_EQ(dialog->m_wndFoundList->GetItemCount(), 2);
    EXPECT_EQ(dialog->m_wndFoundList->GetItemText(0, 20), QStringLiteral("K001"));
    EXPECT_EQ(dialog->m_wndFoundList->GetItemText(1, 20), QStringLiteral("K003"));
    EXPECT_EQ(context.messages().last(), QStringLiteral("删除物料成功!"));

    // A material that cannot be deleted keeps its row and its components; no success.
    context.popups.clear();
    // Makes the database refuse to delete K003; OLD stands for the row about to be deleted.
    refuseWhen(QStringLiteral("keep_k003"), QStringLiteral("DELETE"), QStringLiteral("JqMaterial"),
               QStringLiteral("OLD.MID = 'K003'"));
    run(QStringLiteral("INSERT INTO JqComplexMat (LID, cMaterialMID, iSerialNo) VALUES ('K003', 'K007', 1)"));
    dialog->m_wndFoundList->SelectItem(1);
    remove->click();
    EXPECT_EQ(count(QStringLiteral("JqMaterial"), QStringLiteral("MID = 'K003'")), 1);
    // The component was added after the first deletion and has to survive with its owner. Material
    // and components go together or not at all, so a failed deletion must not leave a composite
    // without its layers.
    EXPECT_EQ(count(QStringLiteral("JqComplexMat"), QStringLiteral("LID = 'K003'")), 1);
    EXPECT_EQ(dialog->m_wndFoundList->GetItemCount(), 2);
    EXPECT_FALSE(context.messages().contains(QStringLiteral("删除物料成功!")));
}

// Materials store the names of their categories, not keys, so a rename has to reach the materials
// as well, restricted to the full path because the same name may occur under another parent.
TEST_P(MaterialQueryTest, EditingACategoryRenamesTheMaterialsOfItsPathOnly)
{
    // Big/Mid (T1/T3) and another Mid under Empty (T2/T4).
    category(QStringLiteral("T4"), QStringLiteral("04"), QStringLiteral("Mid"), QStringLiteral("T2"));
    material(QStringLiteral("K1"), QStringLiteral("C1"), QStringLiteral("N1"), QStringLiteral("Big"),
             QStringLiteral("Mid"));
    material(QStringLiteral("K2"), QStringLiteral("C2"), QStringLiteral("N2"), QStringLiteral("Empty"),
             QStringLiteral("Mid"));
    AnsweringMenu menu;
    menu.answer = CTypeTreeCtrl::CommandEdit;
    auto dialog = query();
    dialog->show();
    // Taken from Big directly, as a search by text could return the Mid under Empty.
    QTreeWidgetItem *mid = node(*dialog, QStringLiteral("Big"))->child(0);
    dialog->m_wndTree->setCurrentItem(mid);
    // Renames through the menu and the dialog. The label position is worked out anew on each call,
    // and the check for the old name on the second call confirms that the failed rename left the
    // text alone.
    const auto rename = [&](const QString &name) {
        WithModal<CMatTypeDlg>(
            [&] {
                const QPoint label = dialog->m_wndTree->visualItemRect(mid).topLeft() + QPoint(8, 6);
                QTest::mouseClick(dialog->m_wndTree->viewport(), Qt::RightButton, {}, label);
                QCoreApplication::processEvents();
            },
            [&](CMatTypeDlg &types) {
                EXPECT_EQ(static_cast<QLineEdit *>(FindControl(&types, CMatTypeDlg::TypeNameEdit))->text(),
                          QStringLiteral("Mid"));
                static_cast<QLineEdit *>(FindControl(&types, CMatTypeDlg::TypeNameEdit))->setText(name);
                static_cast<QPushButton *>(FindControl(&types, IDOK))->click();
            });
    };

    // A failing material update renames nothing: row, materials and node keep the old name.
    refuseWhen(QStringLiteral("keep_names"), QStringLiteral("UPDATE"), QStringLiteral("JqMaterial"),
               QStringLiteral("NEW.cMiddleType = 'Bad'"));
    rename(QStringLiteral("Bad"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cTypeName FROM JqMaterialType WHERE MID = 'T3'")).toString(),
              QStringLiteral("Mid"));
    EXPECT_EQ(mid->text(0), QStringLiteral("Mid"));

    rename(QStringLiteral("M2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cTypeName FROM JqMaterialType WHERE MID = 'T3'")).toString(),
              QStringLiteral("M2"));
    // K1 under Big/Mid follows the new name, while K2 under Empty/Mid keeps the old one.
    EXPECT_EQ(scalar(QStringLiteral("SELECT cMiddleType FROM JqMaterial WHERE MID = 'K1'")).toString(),
              QStringLiteral("M2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cMiddleType FROM JqMaterial WHERE MID = 'K2'")).toString(),
              QStringLiteral("Mid"));
    // The item pointer is still in use, so the node has to be changed in place; rebuilding the
    // tree would leave it dangling.
    EXPECT_EQ(mid->text(0), QStringLiteral("M2"));
    EXPECT_EQ(dialog->m_wndTree->currentItem(), mid);
}

// Tries the menu's delete command on a node of each kind: with children on the first level, with
// children on the second, with a material, and free to go.
TEST_P(MaterialQueryTest, DeletingACategoryRefusesChildrenAndMaterials)
{
    // With the three seeded categories this makes five. Small lies under Mid, and Leaf is a child
    // of Big with neither children nor materials.
    category(QStringLiteral("T5"), QStringLiteral("05"), QStringLiteral("Small"), QStringLiteral("T3"));
    category(QStringLiteral("T6"), QStringLiteral("06"), QStringLiteral("Leaf"), QStringLiteral("T1"));
    // Only an inactive test material is filed under Big/Mid/Small: it still counts.
    material(QStringLiteral("K1"), QStringLiteral("C1"), QStringLiteral("N1"), QStringLiteral("Big"),
             QStringLiteral("Mid"), QStringLiteral("Small"));
    run(QStringLiteral("UPDATE JqMaterial SET bIsActive = 0, IsTestMat = 1"));
    AnsweringMenu menu;
    menu.answer = CTypeTreeCtrl::CommandDelete;
    auto dialog = query();
    dialog->show();
    // Clears earlier messages, selects the node, sends the right click and returns the messages
    // that this one attempt produced.
    const auto removeNode = [&](QTreeWidgetItem *item) {
        context.popups.clear();
        dialog->m_wndTree->setCurrentItem(item);
        const QPoint label = dialog->m_wndTree->visualItemRect(item).topLeft() + QPoint(8, 6);
        QTest::mouseClick(dialog->m_wndTree->viewport(), Qt::RightButton, {}, label);
        QCoreApplication::processEvents();
        return context.messages();
    };
    QTreeWidgetItem *big = node(*dialog, QStringLiteral("Big"));
    // Items under a collapsed parent have no rectangle on screen, so the click would miss them;
    // both parents are opened first.
    big->setExpanded(true);
    node(*dialog, QStringLiteral("Mid"))->setExpanded(true);
    // The last number is the count of categories left. Leaf comes last because it is the one that
    // is really deleted, taking the count from 5 to 4.
    const struct
    {
        const char *node;
        QString message;
        int types;
    } cases[] = {
        {"Big", QStringLiteral("该大类下面有中类，不能删除!"), 5},
        {"Mid", QStringLiteral("中类下面有子类，不能删除!"), 5},
        {"Small", QStringLiteral("该类下面有物料，请移除后再删除!"), 5},
        {"Leaf", QStringLiteral("共查询到"), 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.node);
        EXPECT_EQ(removeNode(node(*dialog, QLatin1String(c.node))), QStringList{c.message});
        EXPECT_EQ(count(QStringLiteral("JqMaterialType")), c.types);
    }
    // The deleted node is gone from the tree, while a refused one stays in place.
    EXPECT_EQ(node(*dialog, QStringLiteral("Leaf")), nullptr);
    EXPECT_NE(node(*dialog, QStringLiteral("Small")), nullptr);
}

QELVO_BACKEND_TESTS(MaterialQueryTest);
