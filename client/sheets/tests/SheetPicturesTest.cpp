/*
 * Checks how pictures reach the database from the sheet editor, for the product style through its
 * picture menu and for the sheet's own entries through the pictures tab. The file dialog is
 * replaced by a stub, so a triggered command runs straight through to the stored rows. The tests
 * compare picture rows, entry rows, message boxes and questions after each step, including a
 * failed insert, a refused file and a write by another user. Several checks build on the rows and
 * boxes left by earlier steps, so the order inside a test matters.
 */
#include "ClientDataSet.h"
#include "NeighbourWindows.h"
#include "ProductPictureMenu.h"
#include "SheetPicturesTab.h"
#include "SheetsTest.h"
#include "SilentStop.h"
#include "TSizeFrm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolBar>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sheet {S} of u1 for style ST-1; the picture dialog answers with a small picture whose
// name is 56 characters and ".jpg".
class SheetPicturesTest : public SheetsTest
{
protected:
    // A skip or fatal failure in the base SetUp returns from that function only. Without the check
    // this one would go on to add rows to a fixture that is not ready.
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addSheet(u"{S}"_s, u"S-1"_s, u"ST-1"_s);
        ASSERT_TRUE(m_folder.isValid());
        // 46 + 10 characters and the 4 of ".jpg" make 60, long enough for both shortenings tested
        // below: 50 characters for a stored picture name, 30 for an entry name.
        m_path = m_folder.filePath(QString(46, u'n') + u"0123456789.jpg"_s);
        answerPictureDialogWith(m_path, m_dialogs);
    }
    void addStyle()
    {
        insertRow(u"JqBasicStyle"_s, {{u"MID"_s, u"{STY}"_s}, {u"cCompStyleNo"_s, u"ST-1"_s}});
        addStylePicture(u"{STY}"_s);
    }
    std::unique_ptr<TSizeFrm> editing()
    {
        auto editor = openEditor(u"{S}"_s, TSizeFrm::Pictures);
        editor->command(u"tbEdit"_s)->trigger();
        return editor;
    }
    // Events still queued after the trigger are handled before returning, so the checks that
    // follow see the finished state.
    static void run(QAction *action)
    {
        action->trigger();
        QApplication::processEvents();
    }

    QTemporaryDir m_folder;
    QString m_path;
    // Handed to answerPictureDialogWith together with the path; still 0 after a refused addition,
    // which shows the refusal came before the file dialog.
    int m_dialogs = 0;
};

TEST_P(SheetPicturesTest, AnExistingStylesSecondPictureReplacesTheFirstInOneStep)
{
    addStyle();
    auto editor = editing();
    ProductPictureMenu &menu = editor->productPicture();
    // Without the setting the style's picture stays, and no file is asked for.
    run(menu.addAction());
    EXPECT_EQ(boxTexts(), QStringList{editor->Ary_Txt.at(64)});
    EXPECT_EQ(m_dialogs, 0);
    setSystemFlag(u"b10"_s, true);
    run(menu.addAction());
    // The picture row must have a new MID instead of {OLD}, while the TBX_File row below must
    // still be {F} with colour C7. The counts without further conditions then rule out a second
    // row left beside either.
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s,
                    u"LID = '{STY}' AND cFileType = 'Plate' AND MID <> '{OLD}' AND "
                    u"cPictureName = '款式图-ST-1'"_s),
              1);
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = '{STY}'"_s), 1);
    EXPECT_EQ(count(u"TBX_File"_s,
                    u"LID = '{STY}' AND cFileType = 'ProductStyle' AND MID = '{F}' AND cColorNo = "
                    u"'C7' AND cFileName = '产品款式图-ST-1' AND iImage IS NOT NULL"_s),
              1);
    EXPECT_EQ(count(u"TBX_File"_s, u"LID = '{STY}'"_s), 1);
    EXPECT_TRUE(toastTexts().contains(editor->Ary_Txt.at(3)));
    EXPECT_FALSE(editor->ImageEnDBView3()->pixmap().isNull());
    // A failing record keeps the stored picture.
    const QString stored = value(u"SELECT MID FROM jqerppictur.JqPicture WHERE LID = '{STY}'"_s).toString();
    failInsertsInto(connection(), u"TBX_File"_s);
    run(menu.addAction());
    EXPECT_EQ(value(u"SELECT MID FROM jqerppictur.JqPicture WHERE LID = '{STY}'"_s).toString(), stored);
    EXPECT_EQ(count(u"TBX_File"_s, u"MID = '{F}'"_s), 1);
    // Lifted again so that the deletion below starts from a working table.
    allowInsertsInto(u"TBX_File"_s);
    // Deleting asks, then both go.
    answers = {true};
    run(menu.deleteAction());
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = '{STY}'"_s), 0);
    EXPECT_EQ(count(u"TBX_File"_s, u"LID = '{STY}'"_s), 0);
}

TEST_P(SheetPicturesTest, ANewStylesPictureWaitsForTheSave)
{
    auto editor = editing();
    ProductPictureMenu &menu = editor->productPicture();
    // With no style number there is nothing to attach a picture to, so the addition ends in a
    // message. The number typed next has no JqBasicStyle row yet, which is why the picture waits
    // with a null LID.
    type(box(*editor, u"cCompStyleNo"_s), QString());
    run(menu.addAction());
    EXPECT_EQ(boxTexts(), QStringList{editor->Ary_Txt.at(73)});
    type(box(*editor, u"cCompStyleNo"_s), u"NEW-1"_s);
    run(menu.addAction());
    // The file name has 60 characters, so the first 10 are cut: 46 - 10 = 36 times n, then the 14
    // of "0123456789.jpg".
    EXPECT_EQ(value(u"SELECT cPictureName FROM jqerppictur.JqPicture WHERE LID IS NULL"_s).toString(),
              QString(36, u'n') + u"0123456789.jpg"_s)
        << "the last 50 characters";
    editor->command(u"tbSave"_s)->trigger();
    const QString style = value(u"SELECT MID FROM JqBasicStyle WHERE cCompStyleNo = 'NEW-1'"_s).toString();
    ASSERT_FALSE(style.isEmpty());
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = ? AND cFileType = 'Plate'"_s, {style}), 1);
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID IS NULL"_s), 0) << "the waiting row goes";
}

TEST_P(SheetPicturesTest, EntriesKeepTheirPictureAndAreNamedFromTheFile)
{
    // The folder also contains ".jpg", so cutting at the first match in the path would give a
    // wrong name.
    EXPECT_EQ(SheetPicturesTab::EntryNameOf(u"/p/a.jpg.x/b.jpg"_s), u"b"_s);
    auto editor = openEditor(u"{S}"_s, TSizeFrm::Pictures);
    SheetPicturesTab &tab = editor->sheetPictures();
    // The sheet has no entry yet, so changing and deleting each end in the same message.
    run(tab.command(u"ToolButton4"_s));
    run(tab.command(u"ToolButton5"_s));
    EXPECT_EQ(boxTexts(), (QStringList{editor->Ary_Txt.at(34), editor->Ary_Txt.at(34)}));
    run(tab.command(u"ToolButton3"_s));
    EXPECT_FALSE(editor->ToolBar1()->isEnabled());
    EXPECT_TRUE(tab.cxGroupBox5()->isVisible());
    // The entry's key is made during the addition, so it is read from the dataset. The picture is
    // already stored under it, although the entry itself is saved further down.
    const QString entry = tab.ADOQuery4().field(u"MID"_s).toText();
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = ?"_s, {entry}), 1) << "stored at once";
    // The last 30 of the 56 characters before ".jpg": 20 times n and the ten digits.
    EXPECT_EQ(tab.nameBox()->text(), QString(20, u'n') + u"0123456789"_s);
    tab.nameBox()->clear();
    run(tab.command(u"ToolButton6"_s));
    EXPECT_EQ(boxTexts().last(), editor->Ary_Txt.at(41));
    tab.nameBox()->setText(u"正面图"_s);
    run(tab.command(u"ToolButton6"_s));
    EXPECT_EQ(count(u"JqTempletPic"_s,
                    u"MID = ? AND LID = '{S}' AND cPicName = '正面图' AND cPicCode = 'Face' AND "
                    u"iSerialNo = 1"_s,
                    {entry}),
              1);
    EXPECT_TRUE(editor->ToolBar1()->isEnabled());
    EXPECT_FALSE(tab.entryPicture()->pixmap().isNull());
    // A second picture replaces the entry's first.
    run(tab.command(u"ToolButton4"_s));
    tab.A2Click();
    run(tab.command(u"ToolButton7"_s));
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = ?"_s, {entry}), 1);
    answers = {true};
    run(tab.command(u"ToolButton5"_s));
    EXPECT_EQ(count(u"JqTempletPic"_s), 0);
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = ?"_s, {entry}), 0);
}

TEST_P(SheetPicturesTest, AnAdditionWhosePictureIsRefusedOrNotChosenEndsInBrowsing)
{
    struct Case
    {
        const char *name;
        QByteArray file; // the chosen file's bytes; none: the dialog is cancelled
        bool refused;
    };
    // The order matters: the cancelled case replaces choosePicture, and that stub would still be
    // in place for a case after it. The first case keeps the stub from SetUp and only overwrites
    // the file at m_path.
    const Case cases[] = {{"a file that is no picture", "no picture", true},
                          {"the dialog cancelled", {}, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file.isEmpty()) {
            Neighbours().choosePicture = [](const QString &, const QString &) { return QString(); };
        } else {
            QFile file(m_path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
        }
        auto editor = openEditor(u"{S}"_s, TSizeFrm::Pictures);
        SheetPicturesTab &tab = editor->sheetPictures();
        // Emptied so that the size below counts this case's boxes alone.
        boxes.boxes.clear();
        run(tab.command(u"ToolButton3"_s));
        EXPECT_EQ(boxTexts().size(), c.refused ? 1 : 0);
        EXPECT_FALSE(tab.command(u"ToolButton6"_s)->isEnabled());
        EXPECT_TRUE(tab.command(u"ToolButton3"_s)->isEnabled());
        EXPECT_TRUE(editor->ToolBar1()->isEnabled());
        EXPECT_TRUE(editor->AllowTabChange);
        EXPECT_EQ(tab.ADOQuery4().recordCount(), 0);
        // Nothing is left to save: closing asks nothing.
        boxes.boxes.clear();
        EXPECT_TRUE(editor->close());
        EXPECT_TRUE(questions.isEmpty()) << questions.join(u'|').toStdString();
        EXPECT_EQ(count(u"JqTempletPic"_s), 0);
    }
}

TEST_P(SheetPicturesTest, AnEntrysPictureWrittenOverAnotherUsersWriteIsRefusedAndNothingChanges)
{
    insertRow(u"JqTempletPic"_s, {{u"MID"_s, u"{E}"_s}, {u"LID"_s, u"{S}"_s}, {u"cPicName"_s, u"正面"_s}});
    insertRow(u"jqerppictur.JqPicture"_s,
              {{u"MID"_s, u"{P}"_s}, {u"LID"_s, u"{E}"_s}, {u"cPictureName"_s, u"theirs.jpg"_s}});
    auto editor = openEditor(u"{S}"_s, TSizeFrm::Pictures);
    SheetPicturesTab &tab = editor->sheetPictures();
    // Editing has to start before the other user's save, so that the editor holds the older state
    // when it writes.
    run(tab.command(u"ToolButton4"_s));
    // Meanwhile another user saves the sheet's pictures.
    savedElsewhere(u"JqTempletPic"_s, u"{S}"_s, u"u2"_s);
    // The second count covers the whole table, so a new picture stored beside theirs fails as well
    // as a lost one.
    const auto theirsStays = [this] {
        return count(u"jqerppictur.JqPicture"_s, u"LID = '{E}' AND cPictureName = 'theirs.jpg'"_s) == 1 &&
               count(u"jqerppictur.JqPicture"_s) == 1;
    };

    // A new picture and the picture's delete: each refused, naming them; kept in the editor.
    answers = {false};
    tab.A2Click();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions.last().contains(u"样板图片已被[u2]于[2026-01-02 03:04:05]"_s))
        << questions.last().toStdString();
    EXPECT_TRUE(theirsStays());
    EXPECT_TRUE(tab.cxGroupBox5()->isVisible());
    // Answers are used in order: yes to the deletion, then no to the conflict. Together with the
    // earlier question that makes three.
    answers = {true, false};
    tab.D3Click();
    ASSERT_EQ(questions.size(), 3);
    EXPECT_TRUE(questions.last().contains(u"[u2]"_s)) << questions.last().toStdString();
    EXPECT_TRUE(theirsStays());

    // Reloaded, the tab is shown as stored; the picture chosen again replaces theirs.
    answers = {true};
    // Yes to the conflict reloads instead of writing, so their picture is still there and editing
    // has ended. It must be started again before the next picture is chosen, and that write raises
    // no question.
    tab.A2Click();
    ASSERT_EQ(questions.size(), 4);
    EXPECT_FALSE(tab.cxGroupBox5()->isVisible());
    EXPECT_TRUE(theirsStays());
    run(tab.command(u"ToolButton4"_s));
    tab.A2Click();
    EXPECT_EQ(questions.size(), 4);
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = '{E}' AND cPictureName = 'theirs.jpg'"_s), 0);
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = '{E}'"_s), 1);
    run(tab.command(u"ToolButton6"_s));
    EXPECT_EQ(questions.size(), 4) << questions.join(u" | "_s).toStdString();
}

QELVO_BACKEND_TESTS(SheetPicturesTest);

} // namespace
