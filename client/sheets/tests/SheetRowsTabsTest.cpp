/*
 * Runs the packing, fusing and sewing-project tabs of the sheet editor through the commands they
 * share, and checks the rows each one stores. Edits go into a tab's dataset and reach the database
 * on saving, while message boxes, toasts and questions tell how a command ended. The tests also
 * cover refusals, fusing rows taken from the type tree and the size limit of a packing picture.
 * Boxes and rows add up within a test, so later checks depend on the earlier steps.
 */
#include "ChoiceDelegate.h"
#include "ClientDataSet.h"
#include "FusingTab.h"
#include "NeighbourWindows.h"
#include "PackingTab.h"
#include "SewingProjectTab.h"
#include "SheetsTest.h"
#include "SilentStop.h"
#include "TPublicFrm.h"
#include "TSizeFrm.h"
#include "TypeTreePage.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sheet {S} of u2 with two packing rows, one fusing row and a sewing-project line.
class SheetRowsTabsTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The sheet and its fusing row belong to u2 while the tests work as u1, so a maker
        // overwritten by an edit can be told from one that was kept.
        addSheet(u"{S}"_s, u"S-1"_s, u"ST-1"_s, {{u"cMaker"_s, u"u2"_s}});
        for (int row = 1; row <= 2; ++row)
            insertRow(u"JqPackImage"_s, {{u"MID"_s, u"{P%1}"_s.arg(row)},
                                         {u"LID"_s, u"{S}"_s},
                                         {u"iSerialNo"_s, row},
                                         {u"cPackType"_s, u"包装要求"_s},
                                         {u"cReamk"_s, u"pack %1"_s.arg(row)}});
        insertRow(u"TemplateFusing"_s, {{u"MID"_s, u"{F1}"_s},
                                        {u"LID"_s, u"{S}"_s},
                                        {u"iSerialNo"_s, 1},
                                        {u"cName"_s, u"领"_s},
                                        {u"cMaker"_s, u"u2"_s},
                                        {u"tMakeDate"_s, u"2026-01-02 10:00:00"_s}});
    }
    // The tabs share one order of commands: 0 adds, 1 edits, 2 deletes, 3 saves and 4 cancels.
    static void run(SheetRowsTab &tab, int position)
    {
        tab.command(position)->trigger();
        QApplication::processEvents();
    }
    // Writes to the current row of the dataset, so an edit or addition has to be started with run
    // first.
    static void setCell(SheetRowsTab &tab, const QString &field, const QVariant &value)
    {
        tab.rows().setFieldValue(field, value);
    }
};

TEST_P(SheetRowsTabsTest, EachTabAddsEditsSavesAndDeletesItsRows)
{
    auto editor = openEditor(u"{S}"_s, TSizeFrm::Packing);
    PackingTab &packing = editor->packing();
    EXPECT_EQ(listed(packing.rows(), u"cReamk"_s), (QStringList{u"pack 1"_s, u"pack 2"_s}));
    run(packing, 0);
    EXPECT_FALSE(editor->ToolBar1()->isEnabled()) << "packing locks the editor";
    EXPECT_FALSE(editor->AllowTabChange);
    // Rows 1 and 2 exist, so the addition is numbered 3.
    EXPECT_EQ(packing.rows().field(u"iSerialNo"_s).toInt(), 3);
    setCell(packing, u"cReamk"_s, u"boxed"_s);
    run(packing, 3);
    EXPECT_EQ(count(u"JqPackImage"_s, u"LID = '{S}' AND iSerialNo = 3 AND cReamk = 'boxed'"_s), 1);
    EXPECT_TRUE(editor->ToolBar1()->isEnabled());
    EXPECT_TRUE(toastTexts().contains(editor->Ary_Txt.at(53)));
    // Cancel drops an edit; "保存" without an edit posts the row unchanged.
    run(packing, 1);
    setCell(packing, u"cReamk"_s, u"dropped"_s);
    run(packing, 4);
    EXPECT_EQ(count(u"JqPackImage"_s, u"cReamk = 'dropped'"_s), 0);
    run(packing, 3);
    EXPECT_FALSE(packing.command(3)->isEnabled());
    // One answer for each of the two deletions: the first leaves three rows, the second leaves
    // two.
    answers = {false, true};
    run(packing, 2);
    EXPECT_EQ(count(u"JqPackImage"_s), 3) << "No keeps the row";
    run(packing, 2);
    EXPECT_EQ(count(u"JqPackImage"_s), 2);
    EXPECT_TRUE(toastTexts().contains(editor->Ary_Txt.at(29)));

    // Fusing: maker and time of creation stay when another user edits the row.
    editor->cxPageControl1()->setCurrentIndex(TSizeFrm::Fusing);
    QApplication::processEvents();
    FusingTab &fusing = editor->fusing();
    ASSERT_EQ(fusing.rows().recordCount(), 1);
    run(fusing, 1);
    setCell(fusing, u"cMemo"_s, u"edited"_s);
    run(fusing, 3);
    EXPECT_EQ(count(u"TemplateFusing"_s, u"MID = '{F1}' AND cMemo = 'edited' AND cMaker = 'u2'"_s), 1);
    run(fusing, 0);
    EXPECT_EQ(fusing.rows().field(u"cMaker"_s).toText(), u"u1"_s);
    // The new row follows {F1}, which has number 1. Cancelling it must leave {F1} as the only
    // stored row.
    EXPECT_EQ(fusing.rows().field(u"iSerialNo"_s).toInt(), 2);
    run(fusing, 4);
    EXPECT_EQ(count(u"TemplateFusing"_s), 1) << "a cancelled addition stores nothing";

    // The sewing project locks nothing and stamps who changed a line.
    editor->cxPageControl1()->setCurrentIndex(TSizeFrm::SewingProject);
    QApplication::processEvents();
    SewingProjectTab &project = editor->sewingProject();
    run(project, 0);
    EXPECT_TRUE(editor->ToolBar1()->isEnabled());
    setCell(project, u"cSerialNo"_s, u"A1"_s);
    setCell(project, u"cDesc"_s, u"合肩"_s);
    run(project, 3);
    EXPECT_EQ(
        count(u"SewingProject"_s,
              u"LID = '{S}' AND cSerialNo = 'A1' AND cMaker = 'u1' AND cModifyMan = 'u1' AND tModifyDate IS "
              "NOT NULL"_s),
        1);
    // Shows the page again, so the listing also covers the tab's own handling of being shown and
    // not just the row in the table.
    editor->sewingProject().cxTabSheet7Show();
    EXPECT_EQ(listed(project.rows(), u"cDesc"_s), QStringList{u"合肩"_s});
}

TEST_P(SheetRowsTabsTest, RefusalsComeBeforeAnyChange)
{
    auto editor = openEditor(u"{S}"_s, TSizeFrm::SewingProject);
    SewingProjectTab &project = editor->sewingProject();
    // No sewing-project row has been added at this point, so edit and delete have nothing to work
    // on and each gives the same message.
    run(project, 1);
    run(project, 2);
    EXPECT_EQ(boxTexts(), (QStringList{editor->Ary_Txt.at(34), editor->Ary_Txt.at(34)}));
    editor->cxPageControl1()->setCurrentIndex(TSizeFrm::Packing);
    QApplication::processEvents();
    // While the sheet itself is being edited, the packing tab refuses to delete or add. The boxes
    // add up, so mid(2) skips the two from the sewing project.
    editor->command(u"tbEdit"_s)->trigger();
    run(editor->packing(), 2);
    run(editor->packing(), 0);
    EXPECT_EQ(boxTexts().mid(2), (QStringList{editor->Ary_Txt.at(1), editor->Ary_Txt.at(1)}));
    editor->command(u"tbCancel"_s)->trigger();
    // The audit is written straight to the table, so a second editor is opened afterwards to load
    // the sheet with it. Its two refusals are boxes 5 and 6, hence mid(4).
    connection().execute(u"UPDATE JqTemplete SET cAuditMan = 'boss'"_s);
    auto audited = openEditor(u"{S}"_s, TSizeFrm::Fusing);
    run(audited->fusing(), 0);
    run(audited->fusing(), 2);
    EXPECT_EQ(boxTexts().mid(4), (QStringList{audited->Ary_Txt.at(44), audited->Ary_Txt.at(44)}));
    EXPECT_EQ(count(u"TemplateFusing"_s), 1);
    // The refusal must not leave the tab in the middle of an addition: a new one can still be
    // started.
    EXPECT_TRUE(audited->fusing().command(0)->isEnabled());
}

TEST_P(SheetRowsTabsTest, TickedFusingItemsBecomeStoredRowsOfTheChosenNode)
{
    const QString branch = u"{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}"_s;
    // Builds a tree of three levels: the root {R} named FusingItem, the node {N} under it and the
    // three items under {N}. The node's name becomes cType, an item's name cName and its cDesc the
    // memo.
    insertRow(u"JqNormalType"_s,
              {{u"MID"_s, u"{R}"_s}, {u"cTypeName"_s, u"FusingItem"_s}, {u"cBranchCode"_s, branch}});
    insertRow(u"JqNormalType"_s, {{u"MID"_s, u"{N}"_s},
                                  {u"PreMID"_s, u"{R}"_s},
                                  {u"cTypeName"_s, u"前片"_s},
                                  {u"cBranchCode"_s, branch}});
    for (int item = 1; item <= 3; ++item)
        insertRow(u"JqNormalType"_s, {{u"MID"_s, u"{I%1}"_s.arg(item)},
                                      {u"PreMID"_s, u"{N}"_s},
                                      {u"cTypeName"_s, u"item %1"_s.arg(item)},
                                      {u"cDesc"_s, u"memo %1"_s.arg(item)},
                                      {u"iSerialNo"_s, item},
                                      {u"cBranchCode"_s, branch}});
    auto editor = openEditor(u"{S}"_s, TSizeFrm::Fusing);
    FusingTab &fusing = editor->fusing();
    AnswerNextDialog(
        [](QWidget *dialog) {
            auto *picker = static_cast<TPublicFrm *>(dialog);
            TypeTreePage &page = picker->treePage();
            // A failed assertion leaves only this lambda, before the picker is accepted. The node
            // must be selected before the click handler runs, as that works on the selection.
            ASSERT_TRUE(page.selectNode(u"{N}"_s));
            page.dxDBTreeView1Click();
            page.cxButton57Click();
            picker->accept();
        },
        "TPublicFrm");
    fusing.toolBar()->findChild<QAction *>(u"ToolButton45"_s)->trigger();
    QApplication::processEvents();
    // Maker u1 and the type leave out {F1}, which was stored by u2 without a type.
    EXPECT_EQ(count(u"TemplateFusing"_s, u"LID = '{S}' AND cType = '前片' AND cMaker = 'u1'"_s), 3);
    // {F1} holds number 1, so item n is stored as n + 1: item 3 has number 4 and item 1 has number
    // 2.
    EXPECT_EQ(value(u"SELECT cMemo FROM TemplateFusing WHERE iSerialNo = 4"_s).toString(), u"memo 3"_s);
    EXPECT_EQ(value(u"SELECT cName FROM TemplateFusing WHERE iSerialNo = 2"_s).toString(), u"item 1"_s);
    // The category drop-down offers the first level under the root.
    fusing.command(1)->trigger();
    EXPECT_EQ(fusing.typeChoices()->choices(), QStringList{u"前片"_s});
}

TEST_P(SheetRowsTabsTest, APackingPictureIsTakenWithinTheLimitAndShown)
{
    QTemporaryDir folder;
    const QString small = folder.filePath(u"small.png"_s);
    QFile file(small);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(smallPng());
    // Closing flushes the bytes to disk before the tab reads the file by its path.
    file.close();
    Neighbours().choosePicture = [&small](const QString &, const QString &) { return small; };
    QList<QByteArray> shown;
    Neighbours().showPictures = [&shown](const QList<QByteArray> &pictures, const QString &caption, bool) {
        shown = pictures;
        EXPECT_EQ(caption, u"包装/装箱/大烫要求"_s);
    };
    auto editor = openEditor(u"{S}"_s, TSizeFrm::Packing);
    PackingTab &packing = editor->packing();
    // The same double click does two things: outside an edit it shows the stored picture, and
    // during an edit it asks for a file. The first click therefore finds nothing to show, the
    // second takes small.png and the one after saving shows it.
    packing.cellDoubleClicked(u"iPicture"_s);
    EXPECT_TRUE(shown.isEmpty()) << "no picture yet";
    run(packing, 1);
    packing.cellDoubleClicked(u"iPicture"_s);
    run(packing, 3);
    EXPECT_EQ(count(u"JqPackImage"_s, u"MID = '{P1}' AND iPicture IS NOT NULL"_s), 1);
    EXPECT_FALSE(packing.picture()->pixmap().isNull());
    packing.cellDoubleClicked(u"iPicture"_s);
    EXPECT_EQ(shown.size(), 1);
    // Over a limit of 0 KB (the setting's 0 means 3) a file of 4 KB is refused.
    const QString large = folder.filePath(u"large.png"_s);
    QFile big(large);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The file still begins with a real PNG, so its size is what gets it refused: 4096 added bytes
    // are already 4 KB, above the 3 KB named in the message.
    big.write(smallPng() + QByteArray(4096, 'x'));
    big.close();
    Neighbours().choosePicture = [&large](const QString &, const QString &) { return large; };
    run(packing, 1);
    RunUserOperation([&] { packing.cellDoubleClicked(u"iPicture"_s); });
    EXPECT_TRUE(boxTexts().last().contains(u"3 KB"_s)) << boxTexts().last().toStdString();
    // Ends the edit that the refused picture left open.
    run(packing, 4);
}

QELVO_BACKEND_TESTS(SheetRowsTabsTest);

} // namespace
