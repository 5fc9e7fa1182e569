// Publishing and auditing a stored drawing against both back ends: rows, popups, log types,
// the counters of the design task and the history copy, state by state.
#include "DrawingRelease.h"
#include "DocumentFixture.h"

#include "libs/sqldb/MessageBoxTypes.h"

namespace {

// Builds on the document fixture: one drawing is tied to the sheet and task rows that a release
// command touches, and small readers fetch what the command left there.
class DrawingReleaseTest : public DocumentFixture
{
protected:
    // A type-1 drawing of the sheet T1 and the design task D1 in the state, opened.
    void OpenInState(CSketchloomDoc &document, const QString &state)
    {
        AddRecord(QStringLiteral("R1"), QStringLiteral("style.qod"), state, KernelDrawing(1));
        // LID ties the file to the sheet T1, whose rows in JqTemplete and JqBasicStyle are
        // inserted next. A command needs them in place to have something to update.
        run(QStringLiteral("UPDATE TBX_File SET LID = 'T1' WHERE MID = 'R1'"));
        run(QStringLiteral("INSERT INTO JqTemplete (MID) VALUES ('T1')"));
        run(QStringLiteral("INSERT INTO JqBasicStyle (MID) VALUES ('T1')"));
        run(QStringLiteral("INSERT INTO MarketAnalysis (MID) VALUES ('D1')"));
        ASSERT_TRUE(Open(document, QStringLiteral("R1")));
        // Set after opening, so that the command sees these values whatever the load put there.
        document.m_strPaperState = state;
        document.m_nDocType = 1;
        document.m_strDesignTaskMID = QStringLiteral("D1");
    }
    // Most queries need no WHERE, because each table holds a single row of the test.
    QVariant Row(const QString &sql) { return m_sales.scalar(sql); }
    // A stored time reads back as a date of the command's minute.
    void ExpectNow(const QVariant &stored)
    {
        // Compared with the clock of the database server, allowing just under two minutes either
        // way.
        const QDateTime time = stored.toDateTime();
        ASSERT_TRUE(time.isValid()) << stored.toString().toStdString();
        EXPECT_LT(std::abs(time.secsTo(m_sales.serverTime())), 120) << stored.toString().toStdString();
    }
    // The edit-log row of the command, "" when it wrote none.
    QString CommandLogType()
    {
        // Compares as text: the commands log the types 5 to 8, while 4 and below come from saves.
        // Without such a row the value is null and reads as "".
        return Row(QStringLiteral(
                       "SELECT cMoveType FROM QoLogManager WHERE cFileMID = 'R1' AND cMoveType > '4'"))
            .toString();
    }
};

// Publishing switches between the states 1 and 2, auditing between 2 and 3. In any other state the
// command only shows a popup, and neither the rows nor the document may change.
TEST_P(DrawingReleaseTest, StatesAndCommands)
{
    struct DrawingReleaseCase
    {
        const char *state;
        // True calls OnAudit, false OnPublish.
        bool audit;
        const char *popup;
        const char *stateAfter;
        // Empty when the command is refused, as nothing is logged then.
        const char *logType;
        // The type on the sheet follows the new state of the drawing; it stays empty after a
        // refusal.
        const char *sheetType;
        // This and the next are the counters of the design task after one command. They start
        // unset and read as 0, so taking a publication back gives -1: the command subtracts
        // without stopping at zero.
        int endNum;
        int auditNum;
    };
    const DrawingReleaseCase cases[] = {
        {"1", false, "发布成功!", "2", "5", "2", 1, 0},
        {"2", false, "取消发布成功!", "1", "6", "1", -1, 0},
        {"3", false, "请先发审核后在反发布！", "3", "", "", 0, 0},
        {"4", false, "已打印，反审核反发布后再保存！", "4", "", "", 0, 0},
        {"0", false, "请先保存，再发布!", "0", "", "", 0, 0},
        {"2", true, "审核成功", "3", "7", "3", 0, 1},
        {"3", true, "取消审核成功", "2", "8", "2", 0, -1},
        {"1", true, "发布后才能审核", "1", "", "", 0, 0},
        {"4", true, "已打印，反审核反发布后再保存！", "4", "", "", 0, 0},
    };
    // Yes to the question a command asks; with no, the drawing would stay in its state.
    boxes.setAnswer(IDYES);
    for (const DrawingReleaseCase &c : cases) {
        SCOPED_TRACE(std::string(c.state) + (c.audit ? " audit" : " publish"));
        // Each round inserts the same keys R1, T1 and D1 again, so the rows of the round before
        // have to go first.
        for (const char *table :
             {"TBX_File", "TBX_File_Slave", "JqTemplete", "JqBasicStyle", "MarketAnalysis", "QoLogManager"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        // A popup left from the round before could otherwise be taken for the answer of this one.
        theApp.m_pPopupWnd.reset();
        CSketchloomDoc document;
        OpenInState(document, QLatin1String(c.state));
        if (c.audit)
            DrawingRelease::OnAudit(&document);
        else
            DrawingRelease::OnPublish(&document);
        EXPECT_EQ(PopupText(), QString::fromUtf8(c.popup));
        EXPECT_EQ(Row(QStringLiteral("SELECT cPaperState FROM TBX_File")).toString(),
                  QLatin1String(c.stateAfter));
        // The open document has to move together with the row, because the next command goes by
        // its state.
        EXPECT_EQ(document.m_strPaperState, QLatin1String(c.stateAfter));
        EXPECT_EQ(CommandLogType(), QLatin1String(c.logType));
        // Only the question of the command was asked.
        EXPECT_LE(boxes.boxes().size(), 1);
        // Emptied for each round, so the limit of one box holds per command.
        boxes.clear();
        EXPECT_EQ(Row(QStringLiteral("SELECT COALESCE(cType, '') FROM JqTemplete")).toString(),
                  QLatin1String(c.sheetType));
        EXPECT_EQ(Row(QStringLiteral("SELECT COALESCE(iEndNum, 0) FROM MarketAnalysis")).toInt(), c.endNum);
        EXPECT_EQ(Row(QStringLiteral("SELECT COALESCE(iAudit, 0) FROM MarketAnalysis")).toInt(), c.auditNum);
        // State plus command, such as "1p" for publishing in state 1, picks the rounds that have
        // more columns to check.
        const QString key = QLatin1String(c.state) + (c.audit ? QStringLiteral("a") : QStringLiteral("p"));
        if (key == QLatin1String("1p")) {
            EXPECT_EQ(Row(QStringLiteral("SELECT bIssuanced FROM TBX_File")).toInt(), 1);
            EXPECT_EQ(Row(QStringLiteral("SELECT bIssuanced FROM JqBasicStyle")).toInt(), 1);
            ExpectNow(Row(QStringLiteral("SELECT tIssuancetime FROM TBX_File")));
        } else if (key == QLatin1String("2a")) {
            EXPECT_EQ(Row(QStringLiteral("SELECT cAuditMan FROM TBX_File")).toString(),
                      QLatin1String(UserName));
            ExpectNow(Row(QStringLiteral("SELECT tAuditDate FROM TBX_File")));
        } else if (key == QLatin1String("3a")) {
            // Taking an audit back keeps one copy of the file row in TBX_File_Slave.
            EXPECT_EQ(Row(QStringLiteral("SELECT COUNT(*) FROM TBX_File_Slave WHERE MID = 'R1'")).toInt(), 1);
            // The auditor is overwritten with a single blank, while the date becomes null.
            EXPECT_EQ(Row(QStringLiteral("SELECT cAuditMan FROM TBX_File")).toString(), QStringLiteral(" "));
            EXPECT_TRUE(Row(QStringLiteral("SELECT tAuditDate FROM TBX_File")).isNull());
        }
    }
}

// Goes through the refusals one after another with the same document, so each step relies on the
// state still being 1.
TEST_P(DrawingReleaseTest, RefusalsAndFailuresChangeNothing)
{
    CSketchloomDoc document;
    OpenInState(document, QStringLiteral("1"));
    // Without a document the command only shows a popup and must not touch the pointer.
    DrawingRelease::OnPublish(nullptr);
    EXPECT_EQ(PopupText(), QStringLiteral("文档为空不能发布!"));

    // Not the maker; then the maker's code in another case may publish, but says no.
    run(QStringLiteral("UPDATE TBX_File SET cMaker = 'someone'"));
    DrawingRelease::OnPublish(&document);
    // One box tells that the record belongs to someone else; no question follows it.
    ASSERT_EQ(boxes.boxes().size(), 1);
    run(QStringLiteral("UPDATE TBX_File SET cMaker = 'MAKER'"));
    boxes.setAnswer(IDNO);
    DrawingRelease::OnPublish(&document);
    // The second box is the question itself, which shows that the maker was recognised in
    // capitals. The answer no then leaves the state alone.
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(Row(QStringLiteral("SELECT cPaperState FROM TBX_File")).toString(), QStringLiteral("1"));

    // A failing statement: nothing changes, no success popup.
    boxes.setAnswer(IDYES);
    // Makes just one of the command's statements fail, the update of the sheet, so the file row,
    // the log and the counter show whether the others were undone. NOT VALID adds the constraint
    // without checking the row already there; new writes are still checked.
    if (provider() == qelvo::ado::Provider::SQLite)
        run(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE ON JqTemplete BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    else
        ASSERT_TRUE(m_sales.executeScript(
            QStringLiteral("ALTER TABLE JqTemplete ADD CONSTRAINT refuse CHECK (cType IS NULL) NOT VALID")));
    // Needed for the next check: an empty text must mean that this publish showed no popup.
    theApp.m_pPopupWnd.reset();
    DrawingRelease::OnPublish(&document);
    EXPECT_TRUE(PopupText().isEmpty());
    EXPECT_EQ(Row(QStringLiteral("SELECT cPaperState FROM TBX_File")).toString(), QStringLiteral("1"));
    EXPECT_EQ(Row(QStringLiteral("SELECT COUNT(*) FROM QoLogManager")).toInt(), 0);
    EXPECT_EQ(Row(QStringLiteral("SELECT COALESCE(iEndNum, 0) FROM MarketAnalysis")).toInt(), 0);
    // The document may not run ahead of the database after a failure.
    EXPECT_EQ(document.m_strPaperState, QStringLiteral("1"));

    // Without the audit right an audit is refused.
    theApp.m_rights.m_bAudit = 0;
    // Puts the document into the published state, the one an audit needs. Otherwise the refusal
    // could come from the state and not from the right.
    document.SetPublished();
    DrawingRelease::OnAudit(&document);
    // The recorder still holds the boxes of the earlier steps, so only the last one belongs to
    // this audit.
    EXPECT_EQ(boxes.boxes().last().text, QStringLiteral("你没有审核权限，不能审核"));
}

QELVO_BACKEND_TESTS(DrawingReleaseTest);

} // namespace
