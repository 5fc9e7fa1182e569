// The fastener management dialog on a real database and part folder: groups and their rows,
// the preview grid, the links of a part's materials and the binding mode, opened from the
// materials panel's group tree as a user opens it.
#include "MaterialDatabase.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/tests/AnsweringMenu.h"
#include "draw/materials/panes/CFastenerManageDlg.h"
#include "draw/materials/panes/CZokPeiJianDlg.h"
#include "draw/resources/CNewGroupDlg.h"
#include "draw/resources/tools/CZqPartSaveTool.h"
#include "draw/resources/tools/tests/PartSaveGestures.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "guikit/CReportCtrl.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPartDatas.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

// Each test writes group files and table rows first and opens the dialog afterwards. It then calls
// the dialog's handlers directly and checks three places that have to agree: the widgets, the
// tables and the files in the part folder.
class FastenerManageTest : public MaterialDatabase
{
protected:
    // QELVO_HOME belongs to the whole process, not to one test. It points at this test's own
    // folder, so groups written through CQoPartFile land where containerFile() looks for them.
    void setUpDatabase() override
    {
        MaterialDatabase::setUpDatabase();
        qputenv("QELVO_HOME", folder.path().toUtf8());
    }
    // The variable is taken back before the base tears down, so that a later test in the same
    // process does not inherit this folder's path.
    void TearDown() override
    {
        qunsetenv("QELVO_HOME");
        MaterialDatabase::TearDown();
    }
    // A group file of parts P0 ... (fitting names the same), each a 30 x 20 outline, and its
    // row with the key G<name> unless told otherwise.
    void group(const QString &name, int n, bool withRow = true)
    {
        // Mode 1 is passed here, where a group is made; the tests pass 0 when they read a saved
        // group back.
        CQoPartFile file;
        file.OpenContainer(name, 1);
        for (int i = 0; i < n; ++i) {
            auto *part = new CZqPartDatas;
            part->SetPartName(QStringLiteral("P%1").arg(i));
            part->GetPeiJianInfo().name = part->GetPartName();
            part->SetContainerName(name);
            // Two corner points are enough for an outline: (0,0) to (30,20) gives the length 30
            // and width 20 that the size fields are checked against. The part receives a clone,
            // since the curve itself ends with the loop pass.
            CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
            curve.Add(CZqPoint(0, 0, 0), 1);
            curve.Add(CZqPoint(30, 20, 0), 1);
            part->AddData(curve.Clone());
            file.AddPart(part);
        }
        // An ASSERT in a helper leaves only the helper, not the test that called it. After a
        // failed save the row below is not inserted, and the test goes on with the failure
        // recorded.
        ASSERT_TRUE(file.SaveContainer());
        if (withRow)
            run(QStringLiteral(
                    "INSERT INTO TBX_Fittings (MID, cName, cType, cKind) VALUES (?, ?, 'Fitting', 'Draw')"),
                {QStringLiteral("G") + name, name});
    }
    // A link names its part by text, not by a key: LID is the key of the group's row and cName the
    // part's name. Renaming a part therefore has to rewrite its links, and equal part names in two
    // groups are told apart by LID alone.
    void link(const QString &groupKey, const QString &materialKey, const QString &part)
    {
        run(QStringLiteral("INSERT INTO JqComplexMat (LID, cMaterialMID, cName) VALUES (?, ?, ?)"),
            {groupKey, materialKey, part});
    }
    // Each link comes back as "material|part", for example "M1|P0", sorted by material key so that
    // comparisons do not hang on the order of storage. A query that fails gives an empty list, the
    // same as a group without links.
    QStringList links(const QString &groupKey)
    {
        QStringList found;
        if (!data.ExecSql(
                QStringLiteral("SELECT cMaterialMID, cName FROM JqComplexMat WHERE LID = ? ORDER BY "
                               "cMaterialMID"),
                SqlParameters(QVariantList{groupKey})))
            return found;
        for (data.MoveFirst(); !data.IsEof(); data.MoveNext())
            found << data.GetFieldValue(QStringLiteral("cMaterialMID")) + QLatin1Char('|') +
                         data.GetFieldValue(QStringLiteral("cName"));
        data.Close();
        return found;
    }
    int number(const QString &sql) { return scalar(sql).toInt(); }
    // The mode is set before the dialog is shown. It is shown modeless, so the test body keeps
    // control and can call handlers one after another; the binding test builds its own dialog
    // because it needs DoModal().
    std::unique_ptr<CFastenerManageDlg> dialog()
    {
        auto made = std::make_unique<CFastenerManageDlg>(viewHost, context);
        made->m_bManageMode = 1;
        made->show();
        return made;
    }
    // Chooses a group, or one of its parts when a part name is given. Without the recursive flag
    // findItems() looks at top-level items only, so a part that has the same name as a group
    // cannot be taken for it; value(0) turns "no match" into null for the ASSERT.
    static void choose(CFastenerManageDlg &dialog, const QString &group, const QString &part = QString())
    {
        QTreeWidgetItem *item = dialog.Tree()->findItems(group, Qt::MatchExactly).value(0);
        ASSERT_TRUE(item);
        // On a match the variable moves from the group to the part, and the loop condition then
        // counts the part's own children, which ends the walk. A part name that matches nothing
        // leaves the group itself chosen.
        if (!part.isEmpty())
            for (int child = 0; child < item->childCount(); ++child)
                if (item->child(child)->text(0) == part)
                    item = item->child(child);
        // Making the item current is what drives the dialog: the scroll range, preview cells,
        // fields and material list checked by the tests follow from this change of the tree.
        dialog.Tree()->setCurrentItem(item);
    }
    QString containerFile(const QString &name) const
    {
        return folder.path() + QStringLiteral("/part_dir/") + name + QStringLiteral(".qoprt");
    }

    // The dialogs get this host in their constructor. They are locals of the test bodies, so they
    // are gone before the fixture and this member are destroyed.
    CQoViewHost viewHost;
};

// The scroll range is counted in parts and ends on multiples of six. 18 parts need no scrolling;
// the 19th opens one step, so the range ends at 6; 24 parts end at 12.
TEST_P(FastenerManageTest, TheGridScrollsOnePartAtATimeOverRowsOfSix)
{
    struct Case
    {
        int parts, rangeEnd;
    };
    const Case cases[] = {{18, 0}, {19, 6}, {24, 12}};
    // These groups get files but no rows in TBX_Fittings. That choose() still finds them shows
    // that the tree is filled from the part folder and not from the table.
    for (const Case &c : cases)
        group(QStringLiteral("G%1").arg(c.parts), c.parts, false);
    auto shown = dialog();
    for (const Case &c : cases) {
        choose(*shown, QStringLiteral("G%1").arg(c.parts));
        EXPECT_EQ(shown->ScrollBar()->maximum(), c.rangeEnd) << c.parts;
    }
    choose(*shown, QStringLiteral("G19"));
    // At position 6 the first six of the 19 parts are scrolled off: cell 0 shows P6, cell 12 shows
    // P18, the last part, and the cells from 13 on must hold no part.
    shown->ScrollBar()->setValue(6);
    for (int cell = 0; cell < CFastenerManageDlg::CellCount; ++cell) {
        CZqPartDatas *part = shown->Cell(cell)->GetPartDatas();
        if (cell <= 12) {
            ASSERT_TRUE(part) << cell;
            EXPECT_EQ(part->GetPartName(), QStringLiteral("P%1").arg(cell + 6));
        } else {
            EXPECT_FALSE(part) << cell;
        }
    }
    Screenshot(*shown, "materials-1713-fastener-management");
}

// A group is a file and a row, and the two can exist apart. The test covers names that must not
// become a file, a name that has only its row, and a name whose group is already loaded.
TEST_P(FastenerManageTest, AGroupNameMustStayAFileNameAndGetsOneRow)
{
    group(QStringLiteral("RowOnly"), 0, true);
    // group() writes a file even for no parts, so it is removed again to leave the row alone.
    QFile::remove(containerFile(QStringLiteral("RowOnly")));
    auto shown = dialog();
    // One recorder covers all the adds below. The count of 1 at the end therefore also shows that
    // neither the three refused names nor the first accepted one brought up a box.
    MessageBoxRecorder boxes;
    // OnAddGroup() blocks in its modal dialog, so the name is typed and confirmed by the second
    // callable, which WithModal runs while the dialog is open.
    const auto add = [&](const QString &name) {
        WithModal<CNewGroupDlg>(
            [&] { shown->OnAddGroup(); },
            [&](CNewGroupDlg &ask) {
                static_cast<QLineEdit *>(FindControl(&ask, CNewGroupDlg::NameEdit))->setText(name);
                static_cast<QPushButton *>(FindControl(&ask, IDOK))->click();
            });
    };
    // Each refused name must leave the single row of RowOnly and an empty tree. The tree is empty
    // from the start, because a row without a file is not listed.
    for (const QString &refused : {QStringLiteral("../x"), QStringLiteral("a/b"), QString()}) {
        add(refused);
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM TBX_Fittings")), 1) << refused.toStdString();
        EXPECT_EQ(shown->Tree()->topLevelItemCount(), 0) << refused.toStdString();
    }
    // Groups are stored as part_dir/<name>.qoprt, so "../x" would resolve to x.qoprt one level up,
    // directly in the test's folder. This is the place where an unchecked name would show.
    EXPECT_FALSE(QFile::exists(folder.path() + QStringLiteral("/x.qoprt")));
    // A name known only as a row: its file is made and stored into that row, no second row.
    add(QStringLiteral("RowOnly"));
    EXPECT_TRUE(QFile::exists(containerFile(QStringLiteral("RowOnly"))));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM TBX_Fittings WHERE cName = 'RowOnly'")), 1);
    // group() inserts its row without iFile, so a value there can only come from the add that
    // stored the new file.
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM TBX_Fittings WHERE iFile IS NOT NULL")), 1);
    EXPECT_EQ(shown->Tree()->topLevelItemCount(), 1);
    // A loaded group of the name is refused with 61510.
    add(QStringLiteral("RowOnly"));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("存在此分组"));
    EXPECT_TRUE(shown->m_bChanged);
}

// Both groups have a part named P0 with a link, so deletion has to go by the group's key: removing
// links by part name would also take M2|P0 from group A.
TEST_P(FastenerManageTest, DeletingAGroupTakesItsRowsLinksAndFile)
{
    group(QStringLiteral("A"), 2);
    group(QStringLiteral("B"), 1);
    link(QStringLiteral("GB"), QStringLiteral("M1"), QStringLiteral("P0"));
    link(QStringLiteral("GA"), QStringLiteral("M2"), QStringLiteral("P0"));
    auto shown = dialog();
    // A part of the group to be deleted is chosen on purpose. Afterwards the dialog may keep no
    // pointer to it: the current part becomes null and the current group moves to A.
    choose(*shown, QStringLiteral("B"), QStringLiteral("P0"));
    ASSERT_TRUE(shown->CurrentPart());
    MessageBoxRecorder boxes(IDYES);
    shown->OnDeleteGroup();
    EXPECT_FALSE(QFile::exists(containerFile(QStringLiteral("B"))));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM TBX_Fittings WHERE cName = 'B'")), 0);
    EXPECT_EQ(links(QStringLiteral("GB")), QStringList());
    EXPECT_EQ(links(QStringLiteral("GA")), QStringList{QStringLiteral("M2|P0")});
    EXPECT_EQ(shown->CurrentPart(), nullptr);
    ASSERT_TRUE(shown->CurrentGroup());
    EXPECT_EQ(shown->CurrentGroup()->GetContainerName(), QStringLiteral("A"));
    // A cell may be empty or show a part of A. A cell still showing B would refer to a part whose
    // group has been deleted.
    for (int cell = 0; cell < CFastenerManageDlg::CellCount; ++cell)
        if (CZqPartDatas *part = shown->Cell(cell)->GetPartDatas()) {
            EXPECT_EQ(part->GetContainerName(), QStringLiteral("A"));
        }
}

// Deleting a part rewrites the group's file and the copy in its row but leaves JqComplexMat alone:
// the link M1|P1 stays, although P1 no longer exists.
TEST_P(FastenerManageTest, DeletingAPartKeepsItsLinksAndNoCellShowsIt)
{
    group(QStringLiteral("A"), 3);
    link(QStringLiteral("GA"), QStringLiteral("M1"), QStringLiteral("P1"));
    auto shown = dialog();
    choose(*shown, QStringLiteral("A"), QStringLiteral("P1"));
    // P1 is the second part of the group, so choosing it in the tree must make cell 1 the active
    // preview.
    ASSERT_TRUE(shown->Cell(1)->IsActivePreview());
    MessageBoxRecorder boxes;
    shown->OnDeletePart();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    ASSERT_EQ(shown->CurrentGroup()->GetPartNum(), 2);
    // P0 and P2 remain and close up into cells 0 and 1. Both cells must therefore hold a part, and
    // neither may be P1.
    for (int cell = 0; cell < 2; ++cell)
        EXPECT_NE(shown->Cell(cell)->GetPartDatas()->GetPartName(), QStringLiteral("P1"));
    // The group is read again from disk, because the count in the dialog's memory would be right
    // even if nothing had been saved.
    CQoPartFile reread;
    ASSERT_TRUE(reread.OpenContainer(QStringLiteral("A"), 0));
    EXPECT_EQ(reread.GetPartNum(), 2);
    EXPECT_EQ(
        number(QStringLiteral("SELECT COUNT(*) FROM TBX_Fittings WHERE cName = 'A' AND iFile IS NOT NULL")),
        1);
    EXPECT_EQ(links(QStringLiteral("GA")), QStringList{QStringLiteral("M1|P1")});
}

// group() sets only the name in the part's fitting information. Length and width must then come
// from the outline, (0,0) to (30,20), and are shown with four decimals.
TEST_P(FastenerManageTest, APartShowsItsOutlineWhereNoSizeIsStored)
{
    group(QStringLiteral("A"), 1);
    auto shown = dialog();
    choose(*shown, QStringLiteral("A"), QStringLiteral("P0"));
    EXPECT_EQ(shown->Field(CFastenerManageDlg::NameEdit)->text(), QStringLiteral("P0"));
    EXPECT_EQ(shown->Field(CFastenerManageDlg::LengthEdit)->text(), QStringLiteral("30.0000"));
    EXPECT_EQ(shown->Field(CFastenerManageDlg::WidthEdit)->text(), QStringLiteral("20.0000"));
}

// The first half renames P0 to F2 and expects the link to follow, since links hold the part's
// name. The second half adds a material that another group has already bound and expects the whole
// save to be refused.
TEST_P(FastenerManageTest, ARenamedFittingKeepsItsMaterialsAndAMaterialBoundElsewhereIsRefused)
{
    material(QStringLiteral("M1"), QStringLiteral("C1"), QStringLiteral("Snap"));
    material(QStringLiteral("M2"), QStringLiteral("C2"), QStringLiteral("Rivet"));
    group(QStringLiteral("A"), 1);
    link(QStringLiteral("GA"), QStringLiteral("M1"), QStringLiteral("P0"));
    auto shown = dialog();
    choose(*shown, QStringLiteral("A"), QStringLiteral("P0"));
    ASSERT_EQ(shown->List()->GetItemCount(), 1);
    // The part is put into editing before its name field is changed and saved. The second save
    // below needs the same call again.
    shown->OnModifyPart();
    shown->Field(CFastenerManageDlg::NameEdit)->setText(QStringLiteral("F2"));
    MessageBoxRecorder boxes;
    shown->OnSaveFastener();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(links(QStringLiteral("GA")), QStringList{QStringLiteral("M1|F2")});
    EXPECT_EQ(shown->Tree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("F2"));

    // M2 is bound as F3 in another group: its code and name come before 62022; nothing stored.
    link(QStringLiteral("GX"), QStringLiteral("M2"), QStringLiteral("F3"));
    // The new row carries a material key and nothing else. The code C2 and the name Rivet in the
    // refusal can thus only come from the material's record, not from the list.
    shown->List()->InsertItem(QStringList(CFastenerManageDlg::ColumnCount, QString()));
    const int row = shown->List()->GetItemCount() - 1;
    auto *item = shown->List()->topLevelItem(row);
    item->setText(CFastenerManageDlg::KeyColumn, QStringLiteral("M2"));
    shown->OnModifyPart();
    shown->OnSaveFastener();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("C2Rivet 物料已绑定扣具，不能重复绑定!"));
    // A refused save leaves the dialog as it was before: the flag is set, the stored links still
    // hold M1 only, and the save button stays visible so the user can correct the list and save
    // again.
    EXPECT_TRUE(shown->m_bSaveRefused);
    EXPECT_EQ(links(QStringLiteral("GA")), QStringList{QStringLiteral("M1|F2")});
    EXPECT_TRUE(FindControl(shown.get(), CFastenerManageDlg::SaveButton)->isVisible());
}

TEST_P(FastenerManageTest, RemovingWithNothingCheckedOrSelectedRemovesNothing)
{
    material(QStringLiteral("M1"), QStringLiteral("C1"), QStringLiteral("Snap"));
    material(QStringLiteral("M2"), QStringLiteral("C2"), QStringLiteral("Rivet"));
    group(QStringLiteral("A"), 1);
    link(QStringLiteral("GA"), QStringLiteral("M1"), QStringLiteral("P0"));
    link(QStringLiteral("GA"), QStringLiteral("M2"), QStringLiteral("P0"));
    auto shown = dialog();
    choose(*shown, QStringLiteral("A"), QStringLiteral("P0"));
    ASSERT_EQ(shown->List()->GetItemCount(), 2);
    // Questions are answered with yes, so that a removal started by mistake would really go
    // through and show up in the link count.
    MessageBoxRecorder boxes(IDYES);
    // The selection is cleared explicitly, so the test does not depend on which row the list
    // selects when it is filled.
    shown->List()->UnSelectAllItems();
    shown->OnRemoveMaterials();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("没有物料信息可删除"));
    EXPECT_EQ(links(QStringLiteral("GA")).size(), 2);
    // The selected row goes at once, after the question.
    const int m2 =
        shown->List()->GetItemText(0, CFastenerManageDlg::KeyColumn) == QLatin1String("M2") ? 0 : 1;
    // The row of M2 is looked up by its key because the list's order is not assumed. Only this row
    // may go; M1 keeps its link.
    shown->List()->SelectItem(m2);
    shown->OnRemoveMaterials();
    EXPECT_EQ(boxes.boxes().last().text, QStringLiteral("确定要删除物料信息？"));
    EXPECT_EQ(links(QStringLiteral("GA")), QStringList{QStringLiteral("M1|P0")});
}

// Binding mode offers a given material to one part. The tree selection and the active preview cell
// are set to different parts here, to show which of them decides.
TEST_P(FastenerManageTest, BindingStoresTheLinksOfThePartOfTheActiveCell)
{
    material(QStringLiteral("M9"), QStringLiteral("C9"), QStringLiteral("Button"));
    group(QStringLiteral("A"), 3);
    CFastenerManageDlg binding(viewHost, context);
    binding.m_bManageMode = 1;
    // The material to bind has to be known before DoModal() starts. In this mode the dialog hides
    // its material list, as the first check inside it shows.
    binding.PrepareBinding(QStringLiteral("M9"));
    int result = 0;
    WithModal<CFastenerManageDlg>([&] { result = binding.DoModal(); },
                                  [&](CFastenerManageDlg &shown) {
                                      EXPECT_FALSE(shown.List()->isVisible());
                                      // OK without an active cell keeps the dialog open.
                                      CQoPartPreviewView::SetActivePreview(nullptr);
                                      shown.OnOK();
                                      EXPECT_TRUE(shown.isVisible());
                                      EXPECT_TRUE(shown.m_bChanged);
                                      // The tree stands on P1 while the click makes cell 2, which
                                      // shows P2, active. The stored link M9|P2 proves that OK
                                      // goes by the active cell.
                                      choose(shown, QStringLiteral("A"), QStringLiteral("P1"));
                                      ASSERT_EQ(shown.CurrentPart()->GetPartName(), QStringLiteral("P1"));
                                      QTest::mouseClick(shown.Cell(2), Qt::LeftButton);
                                      shown.OnOK();
                                  });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(binding.m_strBindGroup, QStringLiteral("A"));
    EXPECT_EQ(binding.m_strBindPart, QStringLiteral("P2"));
    EXPECT_EQ(links(QStringLiteral("GA")), QStringList{QStringLiteral("M9|P2")});
}

TEST_P(FastenerManageTest, ThePanelsGroupMenuOpensTheManagementAndReloadsTheGroups)
{
    group(QStringLiteral("A"), 1);
    PaneHost withoutDrawing;
    CZokPeiJianDlg panel(viewHost, withoutDrawing);
    panel.SetContext(&context);
    panel.show();
    QTest::mouseClick(FindControl(&panel, CZokPeiJianDlg::GraphicModeRadio), Qt::LeftButton);
    ASSERT_EQ(panel.GroupTreeWidget()->topLevelItemCount(), 1);
    // Group B is written only after the panel has listed its groups, so the panel still shows one.
    // The dialog reads the folder anew and finds two, and closing it must bring the panel up to
    // two as well.
    group(QStringLiteral("B"), 2);
    AnsweringMenu menu;
    menu.answer = CZokPeiJianDlg::ManageFastenersCommand;
    QTreeWidget *tree = panel.GroupTreeWidget();
    const QPoint at = tree->visualItemRect(tree->topLevelItem(0)).center();
    // The menu signal is sent by hand with a point inside the first group's item, and
    // AnsweringMenu returns the chosen command instead of waiting for a user.
    WithModal<CFastenerManageDlg>([&] { emit tree->customContextMenuRequested(at); },
                                  [&](CFastenerManageDlg &shown) {
                                      EXPECT_EQ(shown.Tree()->topLevelItemCount(), 2);
                                      static_cast<QPushButton *>(FindControl(&shown, IDOK))->click();
                                  });
    ASSERT_EQ(menu.shown.size(), 1);
    EXPECT_EQ(menu.shown[0].first, CZokPeiJianDlg::GroupMenu);
    EXPECT_EQ(tree->topLevelItemCount(), 2);
}

TEST_P(FastenerManageTest, NewFastenerFilesTheFramedElementsInTheCurrentGroup)
{
    TwoLineDrawing drawing(&data);
    MessageBoxRecorder boxes;
    CZokPeiJianDlg panel(drawing.host, drawing.panes);
    panel.SetContext(&context);
    // The host hands out panels by name. The entry makes this panel the one found when a framed
    // part is to be filed in the panel's current group.
    drawing.host.panels.insert(QStringLiteral("CZokPeiJianDlg"), &panel);
    panel.show();
    QTest::mouseClick(FindControl(&panel, CZokPeiJianDlg::GraphicModeRadio), Qt::LeftButton);
    QTreeWidget *tree = panel.GroupTreeWidget();
    AnsweringMenu menu;
    menu.answer = CZokPeiJianDlg::NewFastenerCommand;
    // One whole pass: the menu command switches the drawing's view to the part-save tool with its
    // fastener kind, then the elements in the frame from (0,0) to (60,60) are saved under the
    // given name.
    const auto frameAndSave = [&](const QString &name) {
        emit tree->customContextMenuRequested(QPoint(2, 2));
        ASSERT_EQ(drawing.view->GetViewClassName(), QStringLiteral("CZqPartSaveView"));
        EXPECT_EQ(drawing.view->MemberAs<CZqPartSaveTool>(QStringLiteral("E"))->m_nSaveKind,
                  CZqPartSaveTool::FastenerKind);
        FrameElements(drawing, 0, 0, 60, 60);
        SaveFramedPart(drawing, [&name](CAddAttachmentDlg &dialog) { NameAndConfirm(dialog, name); });
    };

    // No group yet: the panel refuses and files nothing.
    ASSERT_EQ(panel.CurrentGroup(), nullptr);
    frameAndSave(QStringLiteral("Lost"));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("请首先选择附件组"));

    group(QStringLiteral("A"), 1);
    // The panel has already read its groups, so the file written just now appears only after a
    // reload; after that the group is made current by hand.
    panel.ReloadGroups(0);
    tree->setCurrentItem(tree->topLevelItem(0));
    ASSERT_NE(panel.CurrentGroup(), nullptr);
    frameAndSave(QStringLiteral("Clip"));
    // Group A began with P0, so the new part becomes the second one, at index 1 in the group and
    // in part view 1.
    ASSERT_EQ(panel.CurrentGroup()->GetPartNum(), 2);
    EXPECT_EQ(panel.CurrentGroup()->GetPartPtr(1)->GetPartName(), QStringLiteral("Clip"));
    EXPECT_EQ(panel.PartView(1)->m_strPartName, QStringLiteral("Clip"));
    CQoPartFile stored;
    ASSERT_TRUE(stored.OpenContainer(QStringLiteral("A"), 0));
    EXPECT_EQ(stored.GetPartNum(), 2);
    QFile file(containerFile(QStringLiteral("A")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The database keeps a full copy of the group's file. Comparing it byte for byte catches a row
    // that was written before the file's last save.
    EXPECT_EQ(scalar(QStringLiteral("SELECT iFile FROM TBX_Fittings WHERE MID = 'GA'")).toByteArray(),
              file.readAll());
    // Still only the refusal from the first pass: filing into a chosen group brings up no further
    // box.
    EXPECT_EQ(boxes.boxes().size(), 1);
}

// The bodies of TEST_P run only for parameters their suite is instantiated with, which this line
// does for the suite.
QELVO_BACKEND_TESTS(FastenerManageTest);
