/*
 * Works the sewing-process tab of the sheet editor through its commands and compares the list on
 * the tab, the WorkUpGuide rows and the messages. A note belongs either to the sheet or to its
 * work-up drawing, and the tab shows both kinds in one list. The first test builds on its own
 * steps: the note saved early on takes part in the later check of the order.
 */
#include "ClientDataSet.h"
#include "SewingProcessTab.h"
#include "SheetsTest.h"
#include "TSizeFrm.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sheet {S} of u2 (another maker), its notes and, when asked, its work-up drawing {W}.
class SewingProcessTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addSheet(u"{S}"_s, u"S-1"_s, u"ST-1"_s, {{u"cMaker"_s, u"u2"_s}});
    }
    // The owner is the key of a sheet or of a drawing; both are kept in LID. The maker is u2, so a
    // note that the user u1 makes can be told apart.
    void addNote(const QString &mid, const QString &owner, int serial, const QString &text)
    {
        insertRow(u"WorkUpGuide"_s, {{u"MID"_s, mid},
                                     {u"LID"_s, owner},
                                     {u"cType"_s, u"WorkUp"_s},
                                     {u"iSerialNo"_s, serial},
                                     {u"cContent"_s, text},
                                     {u"cMaker"_s, u"u2"_s}});
    }
    // Triggers the command, then handles the events it left in the queue, so the checks that
    // follow see its outcome.
    static void run(TSizeFrm &editor, const QString &command)
    {
        editor.sewingProcess().command(command)->trigger();
        QApplication::processEvents();
    }
};

TEST_P(SewingProcessTest, TheSheetsNotesAreListedWithOrWithoutADrawing)
{
    addNote(u"{N1}"_s, u"{S}"_s, 1, u"own"_s);
    auto editor = openEditor(u"{S}"_s, TSizeFrm::SewingProcess);
    SewingProcessTab &tab = editor->sewingProcess();
    EXPECT_EQ(listed(tab.ADOQuery2(), u"cContent"_s), QStringList{u"own"_s});
    // A note added on a sheet without a drawing stays listed; blanks are refused.
    run(*editor, u"tb_New_WorkUpGuide"_s);
    EXPECT_TRUE(tab.Panel2()->isVisible());
    // Three blanks count as empty. Save stays enabled after the refusal, and the same note is then
    // completed and saved.
    tab.cxDBMemo1()->setPlainText(u"   "_s);
    run(*editor, u"tb_Save_WorkUpGuide"_s);
    EXPECT_EQ(boxTexts(), QStringList{u"缝制工艺描述不能为空,请输入"_s});
    EXPECT_TRUE(tab.command(u"tb_Save_WorkUpGuide"_s)->isEnabled());
    // Number 4 leaves room for the drawing's notes 2 and 3, which are inserted later but must be
    // listed before this one.
    tab.serialBox()->setText(u"4"_s);
    tab.cxDBMemo1()->setPlainText(u"锁边"_s);
    run(*editor, u"tb_Save_WorkUpGuide"_s);
    EXPECT_EQ(count(u"WorkUpGuide"_s,
                    u"LID = '{S}' AND cContent = '锁边' AND iSerialNo = 4 AND cType = 'WorkUp' AND "
                    "cMaker = 'u1'"_s),
              1);
    // Called directly to read the list again, as if the tab were shown anew.
    tab.cxTabSheet2Show();
    EXPECT_EQ(listed(tab.ADOQuery2(), u"cContent"_s), (QStringList{u"own"_s, u"锁边"_s}));

    // With a drawing: its notes and the sheet's, by number.
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{W}"_s},
                              {u"LID"_s, u"{S}"_s},
                              {u"cType"_s, u"Draw"_s},
                              {u"cFileType"_s, u"WorkUp"_s},
                              {u"iImage"_s, smallPng()}});
    addNote(u"{D2}"_s, u"{W}"_s, 2, u"drawing 2"_s);
    addNote(u"{D3}"_s, u"{W}"_s, 3, u"drawing 3"_s);
    tab.cxTabSheet2Show();
    EXPECT_EQ(listed(tab.ADOQuery2(), u"cContent"_s),
              (QStringList{u"own"_s, u"drawing 2"_s, u"drawing 3"_s, u"锁边"_s}));
    EXPECT_FALSE(tab.drawingPicture()->pixmap().isNull());
    // Another maker's sheet: its notes are edited and deleted, the maker kept.
    ASSERT_TRUE(tab.ADOQuery2().locate({u"MID"_s}, {u"{D2}"_s}));
    // Edit and delete work on the current row, which the locate before has set to {D2}.
    run(*editor, u"tb_Edit_WorkUpGuide"_s);
    tab.cxDBMemo1()->setPlainText(u"drawing two"_s);
    run(*editor, u"tb_Save_WorkUpGuide"_s);
    EXPECT_EQ(count(u"WorkUpGuide"_s, u"MID = '{D2}' AND cContent = 'drawing two' AND cMaker = 'u2'"_s), 1);
    // The answer to the question that the delete command asks.
    answers = {true};
    run(*editor, u"tb_Del_WorkUpGuide"_s);
    EXPECT_EQ(count(u"WorkUpGuide"_s, u"MID = '{D2}'"_s), 0);
    EXPECT_TRUE(toastTexts().contains(editor->Ary_Txt.at(29)));
}

// The sheet is audited and has no notes either. Edit and delete both answer with text 34, New with
// text 44, and the edit panel stays closed.
TEST_P(SewingProcessTest, NotesOfAnAuditedSheetOrWithoutNotesAreRefused)
{
    // Comes before the editor is opened, so that it loads the sheet as audited.
    connection().execute(u"UPDATE JqTemplete SET cAuditMan = 'boss'"_s);
    auto editor = openEditor(u"{S}"_s, TSizeFrm::SewingProcess);
    run(*editor, u"tb_Edit_WorkUpGuide"_s);
    run(*editor, u"tb_Del_WorkUpGuide"_s);
    run(*editor, u"tb_New_WorkUpGuide"_s);
    EXPECT_EQ(boxTexts(),
              (QStringList{editor->Ary_Txt.at(34), editor->Ary_Txt.at(34), editor->Ary_Txt.at(44)}));
    EXPECT_FALSE(editor->sewingProcess().Panel2()->isVisible());
}

QELVO_BACKEND_TESTS(SewingProcessTest);

} // namespace
