/*
 * Takes a drawing document through opening a record, editing, saving, closing and autosaving, and
 * checks what each step leaves in the document, in the popup or message box, and in the tables
 * TBX_File and QoLogManager. A typical case adds a record, opens it, edits it and calls one
 * command. The document and the tests share theApp and the recorder of message boxes, so popups,
 * boxes and rights have to be reset before a step whose result depends on them. The plain tests at
 * the end check the log times and the folder names without a database.
 */
#include "DocumentFixture.h"
#include "EditLogTimes.h"

#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/DateTimeText.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Gives the parameterised tests their own suite name; the helpers they call are inherited from the
// fixture.
class DocumentTest : public DocumentFixture
{
};

// The full round trip. The second save of the same open document must update the log row of the
// first instead of adding another.
TEST_P(DocumentTest, OpensARecordEditsAndSavesItBackTwice)
{
    // Three curves to begin with, so the counts below can be followed: 3 as read, 5 after two are
    // added, 6 after one more.
    const QByteArray stored = KernelDrawing(3);
    AddRecord(QStringLiteral("M1"), QStringLiteral("jacket.qod"), QStringLiteral("1"), stored);
    CSketchloomDoc document;
    ASSERT_TRUE(Open(document, QStringLiteral("M1")));
    QFile working(document.WorkingFilePath());
    // Opening copies the blob byte for byte into the working file; the kernel does not rewrite it
    // on the way.
    ASSERT_TRUE(working.open(QIODevice::ReadOnly));
    EXPECT_EQ(working.readAll(), stored);
    // The folder carries the record's file name, below the program folder.
    EXPECT_TRUE(working.fileName().startsWith(theApp.m_strProgramFolder +
                                              QStringLiteral("File/TempFile/jacket.qod/")));
    EXPECT_EQ(document.Layer().GetCurveApt().GetSize(), 3);
    EXPECT_EQ(document.GetTitle(), QStringLiteral("jacket.qod(进行中)"));
    EXPECT_EQ(document.m_nSerialNo, 3);
    EXPECT_FALSE(document.IsModified());

    Edit(document, 2);
    ASSERT_TRUE(document.IsModified());
    // The drawing as read is the first step of its history: the edit goes and comes back.
    ASSERT_TRUE(document.Layer().GetCanUndo());
    // Step 1 is the drawing as read, step 2 the edited one. The test has to end on step 2, because
    // the save below is expected to store five curves.
    ASSERT_TRUE(document.Layer().DaoTempFileRead(1));
    EXPECT_EQ(document.Layer().GetCurveApt().GetSize(), 3);
    ASSERT_TRUE(document.Layer().DaoTempFileRead(2));
    EXPECT_EQ(document.Layer().GetCurveApt().GetSize(), 5);
    document.OnFileSave();
    EXPECT_EQ(PopupText(), QStringLiteral("保存成功!"));
    EXPECT_FALSE(document.IsModified());
    // A separate layer parses the stored blob, so the count comes from the database and not from
    // the open document.
    CZqLayer saved;
    ASSERT_TRUE(saved.FromQodBytes(Blob(QStringLiteral("M1"))));
    EXPECT_EQ(saved.GetCurveApt().GetSize(), 5);
    EXPECT_EQ(value(QStringLiteral("SELECT cModifyMan FROM TBX_File WHERE MID = ?"), QStringLiteral("M1"))
                  .toString(),
              QLatin1String(UserName));
    // The stored time comes back as text and is compared with the clock of the database server,
    // not of this machine. Five seconds either way allow for the time between the save and this
    // query.
    const QDateTime modified = qelvo::ado::parseDateTimeText(
        value(QStringLiteral("SELECT tModifyDate FROM TBX_File WHERE MID = ?"), QStringLiteral("M1"))
            .toString());
    EXPECT_LE(qAbs(modified.secsTo(m_sales.serverTime())), 5);
    EXPECT_EQ(value(QStringLiteral("SELECT cPaperState FROM TBX_File WHERE MID = ?"), QStringLiteral("M1"))
                  .toString(),
              QStringLiteral("1"));
    // The first save logs type 2; the second, further down, turns the same row into type 4.
    EXPECT_EQ(
        value(QStringLiteral("SELECT cMoveType FROM QoLogManager WHERE cFileMID = ?"), QStringLiteral("M1"))
            .toString(),
        QStringLiteral("2"));

    // One more curve makes the document modified again, so this save has something new to write.
    Edit(document);
    document.OnFileSave();
    EXPECT_EQ(LogRows(QStringLiteral("M1")), 1);
    EXPECT_EQ(
        value(QStringLiteral("SELECT cMoveType FROM QoLogManager WHERE cFileMID = ?"), QStringLiteral("M1"))
            .toString(),
        QStringLiteral("4"));
    ASSERT_TRUE(saved.FromQodBytes(Blob(QStringLiteral("M1"))));
    EXPECT_EQ(saved.GetCurveApt().GetSize(), 6);
}

// Records in the states 2, 3 and 4 still open and can be edited, but none of the three ways to
// save may write them: the command, a yes to the close question, or the timer.
TEST_P(DocumentTest, LateStatesRefuseSaveCloseAndTimer)
{
    struct DocumentCase
    {
        // Used as the record's paper state and as the tail of its MID.
        const char *state;
        const char *saveText;
        // The close path has its own wording for the states 2 and 3; for 4 both paths say the
        // same.
        const char *closeText;
    };
    const DocumentCase cases[] = {
        {"2", "已发布，反发布后再保存！", "已发布文件，不能保存"},
        {"3", "已审核，反审核反发布后再保存！", "已审核文件不能保存"},
        {"4", "已打印，反审核反发布后再保存！", "已打印，反审核反发布后再保存！"},
    };
    const QByteArray stored = KernelDrawing(1);
    for (const DocumentCase &c : cases) {
        // Gives S2, S3 and S4. The rows of earlier rounds stay in the table, so each round needs
        // its own MID.
        const QString mid = QStringLiteral("S") + QLatin1String(c.state);
        AddRecord(mid, mid + QStringLiteral(".qod"), QLatin1String(c.state), stored);
        CSketchloomDoc document;
        ASSERT_TRUE(Open(document, mid)) << c.state;
        Edit(document);
        document.OnFileSave();
        EXPECT_EQ(PopupText(), QString::fromUtf8(c.saveText)) << c.state;
        // Drops the popup of the save command, so that the next text read can only come from the
        // close path.
        theApp.m_pPopupWnd.reset();
        // Yes makes the close path try the save. The save is refused, and false keeps the document
        // open with its edit.
        boxes.setAnswer(IDYES);
        EXPECT_FALSE(document.SaveModified()) << c.state;
        EXPECT_EQ(PopupText(), QString::fromUtf8(c.closeText)) << c.state;
        theApp.m_pPopupWnd.reset();
        // The timer is refused as well, but without a popup, since nobody asked for this save.
        document.OnAutoSaveTimer();
        EXPECT_EQ(PopupText(), QString()) << c.state;
        // Checked after all three attempts: the blob is untouched and the edit still counts as
        // unsaved.
        EXPECT_EQ(Blob(mid), stored) << c.state;
        EXPECT_TRUE(document.IsModified()) << c.state;
    }
}

// Whether a save is refused depends on the record's maker together with the audit right, so the
// same foreign record is tried with the right on and off.
TEST_P(DocumentTest, AnotherUsersRecordIsRefusedAndAnUnchangedOwnRecordOnlyLogs)
{
    const QByteArray stored = KernelDrawing(1);
    AddRecord(QStringLiteral("O1"), QStringLiteral("other.qod"), QStringLiteral("1"), stored,
              QStringLiteral("else"));
    // This maker counts as the current user, so the save at the end succeeds although the audit
    // right is set.
    AddRecord(QStringLiteral("U1"), QStringLiteral("own.qod"), QStringLiteral("1"), stored,
              QStringLiteral("MAKER"));
    {
        CSketchloomDoc other;
        ASSERT_TRUE(Open(other, QStringLiteral("O1")));
        Edit(other);
        other.OnFileSave();
        EXPECT_EQ(PopupText(), QStringLiteral("权限受限，不能保存"));
        EXPECT_EQ(Blob(QStringLiteral("O1")), stored);
        EXPECT_TRUE(other.IsModified());
    }
    theApp.m_rights.m_bAudit = 0;
    {
        // A new document reads the record again, so nothing of the refused edit above is carried
        // over.
        CSketchloomDoc other;
        ASSERT_TRUE(Open(other, QStringLiteral("O1")));
        Edit(other);
        other.OnFileSave();
        EXPECT_EQ(PopupText(), QStringLiteral("保存成功!")) << "a user without the audit right writes back";
    }
    // Set back before the own record is saved; otherwise its success would show nothing about the
    // maker.
    theApp.m_rights.m_bAudit = 1;
    CSketchloomDoc own;
    ASSERT_TRUE(Open(own, QStringLiteral("U1")));
    // Saved without an edit: the user still sees the success popup and a log row is written, while
    // the blob keeps its bytes.
    own.OnFileSave();
    EXPECT_EQ(PopupText(), QStringLiteral("保存成功!"));
    EXPECT_EQ(Blob(QStringLiteral("U1")), stored);
    EXPECT_EQ(LogRows(QStringLiteral("U1")), 1);
}

// The file row and the log row must change together or not at all. A save that fails half way
// leaves both tables, and the document's modified state, as they were before.
TEST_P(DocumentTest, AFailedWriteLeavesRowAndLogAsTheyWere)
{
    const QByteArray stored = KernelDrawing(2);
    AddRecord(QStringLiteral("F1"), QStringLiteral("fault.qod"), QStringLiteral("1"), stored);
    CSketchloomDoc document;
    ASSERT_TRUE(Open(document, QStringLiteral("F1")));
    Edit(document);
    // The log row fails after the blob was written.
    if (provider() == qelvo::ado::Provider::SQLite) {
        // SQLite gets a trigger that aborts each insert into the log. The other back end gets a
        // check constraint that only a row without a move type could pass.
        run(QStringLiteral(
            "CREATE TRIGGER refuse_log BEFORE INSERT ON QoLogManager BEGIN SELECT RAISE(ABORT, "
            "'refused'); END"));
    } else {
        ASSERT_TRUE(m_sales.executeScript(
            QStringLiteral("ALTER TABLE QoLogManager ADD CONSTRAINT refuse_log CHECK (cMoveType IS NULL)")));
    }
    document.OnFileSave();
    EXPECT_NE(PopupText(), QStringLiteral("保存成功!"));
    EXPECT_EQ(Blob(QStringLiteral("F1")), stored);
    // Null and empty text both count as a modifier that was not written.
    EXPECT_TRUE(value(QStringLiteral("SELECT cModifyMan FROM TBX_File WHERE MID = ?"), QStringLiteral("F1"))
                    .isNull() ||
                value(QStringLiteral("SELECT cModifyMan FROM TBX_File WHERE MID = ?"), QStringLiteral("F1"))
                    .toString()
                    .isEmpty());
    EXPECT_EQ(LogRows(QStringLiteral("F1")), 0);
    EXPECT_TRUE(document.IsModified());
    // No log time may be remembered for a log row that was not kept.
    EXPECT_TRUE(document.m_strLastLogTime.isEmpty());

    // A damaged working file is refused before anything is written.
    if (provider() == qelvo::ado::Provider::SQLite)
        run(QStringLiteral("DROP TRIGGER refuse_log"));
    else
        ASSERT_TRUE(
            m_sales.executeScript(QStringLiteral("ALTER TABLE QoLogManager DROP CONSTRAINT refuse_log")));
    // The log refusal is gone by now, so only the damaged file can stop the next save.
    QFile working(document.WorkingFilePath());
    // Opening for writing alone truncates the file, so nothing of the drawing remains behind the
    // new text.
    ASSERT_TRUE(working.open(QIODevice::WriteOnly));
    working.write("not a drawing");
    // Closing flushes the text to disk; the save might otherwise still find an empty file.
    working.close();
    // Forgets the boxes of the failed save, so that the count of one belongs to this save alone.
    boxes.clear();
    document.OnFileSave();
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(Blob(QStringLiteral("F1")), stored);
    EXPECT_EQ(LogRows(QStringLiteral("F1")), 0);
    EXPECT_TRUE(document.IsModified());
}

// Runs the three answers to the close question, each with a save that works and with one that is
// refused. The result of SaveModified says whether the document may close.
TEST_P(DocumentTest, TheCloseQuestion)
{
    struct DocumentCase
    {
        int answer;
        // Brought about by giving the record paper state 3, in which a save is refused.
        bool saveFails;
        // The expected result of SaveModified. It is false for cancel, and for a yes whose save
        // fails, because closing would then lose the edit.
        bool closes;
        // Whether the stored blob differs afterwards, which happens only for a yes with a save
        // that works.
        bool written;
    };
    const DocumentCase cases[] = {
        {IDYES, false, true, true}, {IDYES, true, false, false},     {IDNO, false, true, false},
        {IDNO, true, true, false},  {IDCANCEL, false, false, false}, {IDCANCEL, true, false, false},
    };
    const QByteArray stored = KernelDrawing(1);
    int n = 0;
    for (const DocumentCase &c : cases) {
        const QString mid = QStringLiteral("C%1").arg(++n);
        AddRecord(mid, mid + QStringLiteral(".qod"), c.saveFails ? QStringLiteral("3") : QStringLiteral("1"),
                  stored);
        CSketchloomDoc document;
        ASSERT_TRUE(Open(document, mid));
        Edit(document);
        boxes.clear();
        boxes.setAnswer(c.answer);
        EXPECT_EQ(document.SaveModified(), c.closes) << n;
        // One box even when the save is refused, because that refusal is shown as a popup and not
        // as a second box.
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.boxes().first().text,
                  QStringLiteral("档%1内容已经改变,需要存档吗?").arg(document.GetTitle()));
        EXPECT_EQ(Blob(mid) != stored, c.written) << n;
    }
    // A document without changes may close at once, so no question is asked.
    CSketchloomDoc unchanged;
    boxes.clear();
    EXPECT_TRUE(unchanged.SaveModified());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The handler is called directly, so no test waits for a real interval. The timers themselves are
// checked only for interval, owner and activity.
TEST_P(DocumentTest, TheAutoSaveTimer)
{
    const QByteArray stored = KernelDrawing(1);
    AddRecord(QStringLiteral("T1"), QStringLiteral("timed.qod"), QStringLiteral("1"), stored);
    AddRecord(QStringLiteral("T2"), QStringLiteral("blank.qod"), QStringLiteral("1"), QByteArray());
    // The setting is in minutes and the timer in milliseconds: 3 minutes give 3 * 60000 = 180000.
    // Zero switches the autosave off.
    for (const auto &[minutes, interval] : {std::pair{0, 0}, std::pair{1, 60000}, std::pair{3, 180000}}) {
        theApp.m_settings.TimeSaveSet = minutes;
        CSketchloomDoc document;
        document.OnNewDocument();
        // Having no timer and having an interval of 0 are taken as the same here.
        EXPECT_EQ(document.autoSaveTimer() ? document.autoSaveTimer()->interval() : 0, interval) << minutes;
    }
    // The loop left the setting at 3. It has to be set before the documents start their timers.
    theApp.m_settings.TimeSaveSet = 1;
    CSketchloomDoc timed;
    ASSERT_TRUE(Open(timed, QStringLiteral("T1")));
    CSketchloomDoc second;
    second.OnNewDocument();
    ASSERT_TRUE(timed.autoSaveTimer() && second.autoSaveTimer());
    // Each document has a timer of its own, so stopping one at the end of the test must not stop
    // the other.
    EXPECT_NE(timed.autoSaveTimer(), second.autoSaveTimer());
    EXPECT_TRUE(timed.autoSaveTimer()->isActive());

    timed.OnAutoSaveTimer();
    EXPECT_EQ(Blob(QStringLiteral("T1")), stored) << "unchanged: nothing written";
    EXPECT_EQ(LogRows(QStringLiteral("T1")), 0);
    Edit(timed);
    timed.OnAutoSaveTimer();
    EXPECT_NE(Blob(QStringLiteral("T1")), stored);
    EXPECT_EQ(PopupText(), QString()) << "silent";
    EXPECT_FALSE(timed.IsModified());
    // The flag must be down again once the timer's save is over.
    EXPECT_EQ(timed.m_bAutoSave, 0);

    // A blank record is left alone by the timer: even with an edit pending, iFile stays null.
    CSketchloomDoc blank;
    blank.OnNewDocument();
    blank.m_strMID = QStringLiteral("T2");
    EXPECT_FALSE(blank.LoadFromDB(QStringLiteral("T2"), QStringLiteral("blank.qod"), QStringLiteral("1")));
    Edit(blank);
    blank.OnAutoSaveTimer();
    EXPECT_TRUE(
        value(QStringLiteral("SELECT iFile FROM TBX_File WHERE MID = ?"), QStringLiteral("T2")).isNull());
    timed.KillDocumentTimer();
    EXPECT_TRUE(second.autoSaveTimer()->isActive());
}

// A record without a drawing still opens, as an empty document with its state and label set and a
// box that tells the user.
TEST_P(DocumentTest, ABlankRowOpensEmpty)
{
    AddRecord(QStringLiteral("B1"), QStringLiteral("blank.qod"), QStringLiteral("0"), QByteArray(),
              QStringLiteral("x"));
    CSketchloomDoc document;
    document.OnNewDocument();
    document.m_strMID = QStringLiteral("B1");
    // False says that no drawing was read. The document is usable all the same, as the checks
    // below show.
    EXPECT_FALSE(document.LoadFromDB(QStringLiteral("B1"), QStringLiteral("blank.qod"), QStringLiteral("0")));
    EXPECT_EQ(document.m_bBlankRecord, 1);
    EXPECT_EQ(document.m_strPaperState, QStringLiteral("0"));
    EXPECT_EQ(document.m_strStateLabel, QStringLiteral("(未开始)"));
    EXPECT_EQ(document.Layer().GetCurveApt().GetSize(), 0);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("是空白文档"));
}

// The file name of a record becomes a folder name. Whatever it contains, the folder must lie
// directly below File/TempFile, and two open documents must not work in the same one.
TEST_P(DocumentTest, WorkingFoldersStayInsideAndAreNeverShared)
{
    const QByteArray stored = KernelDrawing(1);
    // The folder has to exist first, because canonicalPath returns an empty string for a path that
    // does not.
    ASSERT_TRUE(QDir().mkpath(theApp.m_strProgramFolder + QStringLiteral("File/TempFile")));
    const QString root = QDir(theApp.m_strProgramFolder + QStringLiteral("File/TempFile")).canonicalPath();
    int n = 0;
    for (const char *name : {"../x", "a/b", "C:x", "..", "a\\b"}) {
        const QString mid = QStringLiteral("W%1").arg(++n);
        AddRecord(mid, QLatin1String(name), QStringLiteral("1"), stored);
        CSketchloomDoc document;
        ASSERT_TRUE(Open(document, mid)) << name;
        // The canonical path has ".." resolved, so a folder that had escaped would show another
        // parent: "../x" used as it stands would end up as File/x.
        const QString folder = QDir(document.Layer().GetTempFolder()).canonicalPath();
        EXPECT_EQ(QFileInfo(folder).path(), root) << name;
    }
    AddRecord(QStringLiteral("D1"), QStringLiteral("same.qod"), QStringLiteral("1"), stored);
    // Same file name but four curves instead of one, so a mix-up of the two working files would
    // show in the counts below.
    AddRecord(QStringLiteral("D2"), QStringLiteral("same.qod"), QStringLiteral("1"), KernelDrawing(4));
    CSketchloomDoc first;
    CSketchloomDoc second;
    ASSERT_TRUE(Open(first, QStringLiteral("D1")));
    ASSERT_TRUE(Open(second, QStringLiteral("D2")));
    EXPECT_NE(first.Layer().GetTempFolder(), second.Layer().GetTempFolder());
    // The first document holds the plain name, so the second gets a numbered suffix.
    EXPECT_TRUE(second.Layer().GetTempFolder().endsWith(QStringLiteral("same.qod~2")));
    EXPECT_EQ(first.Layer().GetCurveApt().GetSize(), 1);
    EXPECT_EQ(second.Layer().GetCurveApt().GetSize(), 4);
    EXPECT_NE(first.GetTitle(), QString());
    // New documents without a record must be kept apart as well.
    CSketchloomDoc third;
    third.OnNewDocument();
    CSketchloomDoc fourth;
    fourth.OnNewDocument();
    EXPECT_NE(third.Layer().GetTempFolder(), fourth.Layer().GetTempFolder());
}

// When the kernel cannot read the blob, the document gives up its MID. A later save then has no
// record to write to, and the unreadable blob stays as it is.
TEST_P(DocumentTest, AWorkingFileTheKernelRefusesLeavesTheDocumentUnbound)
{
    AddRecord(QStringLiteral("K1"), QStringLiteral("broken.qod"), QStringLiteral("1"),
              QByteArray("not a drawing"));
    CSketchloomDoc document;
    EXPECT_FALSE(Open(document, QStringLiteral("K1")));
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(document.m_strMID.isEmpty());
    // An edit and a save after the failed open are the way in which the record could be
    // overwritten.
    Edit(document);
    document.OnFileSave();
    EXPECT_EQ(Blob(QStringLiteral("K1")), QByteArray("not a drawing"));
}

TEST_P(DocumentTest, PaperStatesAndTheirRepair)
{
    CSketchloomDoc document;
    // The texts "1" to "4" give their own number; an empty text and one outside the range, such as
    // "5", give 0.
    const std::pair<const char *, int> states[] = {{"", 0},  {"0", 0}, {"1", 1}, {"2", 2},
                                                   {"3", 3}, {"4", 4}, {"5", 0}};
    for (const auto &[text, code] : states) {
        document.m_strPaperState = QLatin1String(text);
        EXPECT_EQ(document.GetPaperState(), code) << text;
    }
    // The row is inserted without a paper state. Reading it gives "0", and the row must hold "0"
    // afterwards too.
    run(QStringLiteral("INSERT INTO TBX_File (MID, cType, cFileName) VALUES ('N1', 'Draw', 'n.qod')"));
    document.m_strMID = QStringLiteral("N1");
    EXPECT_EQ(document.ReadPaperState(), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT cPaperState FROM TBX_File WHERE MID = ?"), QStringLiteral("N1"))
                  .toString(),
              QStringLiteral("0"));
}

QELVO_BACKEND_TESTS(DocumentTest);

// Minutes are whole and rounded down: 59999 ms give 0 and 60 s give 1. The time text has no
// leading zeros, so 09:07:03 becomes 9:7:3.
TEST(EditLogTimes, MinutesAndTexts)
{
    const QDateTime start(QDate(2024, 3, 5), QTime(9, 7, 3));
    EXPECT_EQ(EditLogMinutes(start, start.addMSecs(59999)), 0);
    EXPECT_EQ(EditLogMinutes(start, start.addSecs(60)), 1);
    EXPECT_EQ(EditLogMinutes(start, start.addSecs(3600)), 60);
    EXPECT_EQ(EditLogTimeText(start), QStringLiteral("2024-3-5 9:7:3"));
}

TEST(SafeFolderNames, SeparatorsDotsAndControls)
{
    // In "../x" the two dots become one underscore and the slash another, which gives "__x". An
    // empty name becomes "_", since it would otherwise point at the parent folder itself. A single
    // dot inside a name stays, so "a.qod" is unchanged.
    const std::pair<const char *, const char *> cases[] = {
        {"../x", "__x"}, {"a/b", "a_b"},  {"C:x", "C_x"}, {"a\\b", "a_b"},
        {"..", "_"},     {"a\tb", "a_b"}, {"", "_"},      {"a.qod", "a.qod"},
    };
    for (const auto &[name, safe] : cases)
        EXPECT_EQ(CSketchloomDoc::SafeFolderName(QLatin1String(name)), QLatin1String(safe)) << name;
}

} // namespace
