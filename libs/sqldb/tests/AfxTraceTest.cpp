/*
 * Follows SQL statements from the database object to a trace window, which here is a MessagePort
 * whose handler collects the texts. A statement arrives only when a window handle is set and
 * tracing is switched on, and the test turns the two on separately to show that neither is enough
 * alone.
 */
#include "AfxTrace.h"
#include "SqlDbFixture.h"

#include "platform/MessagePort.h"

namespace {

class Trace : public SqlDbFixture
{
protected:
    void fill() override
    {
        ASSERT_TRUE(window.open()) << window.errorString().toStdString();
        window.setHandler([this](const WindowMessage &message) {
            if (message.message == WM_TRACE_TEXT)
                texts << message.text;
            return qint64(0);
        });
    }
    void TearDown() override
    {
        // The handle is cleared first, so a statement traced during the base teardown has no
        // window to go to.
        AfxSetDeBugWnd(0);
        SqlDbFixture::TearDown();
    }
    MessagePort window;
    QStringList texts;
};

TEST_P(Trace, StatementsReachTheTraceWindowWhileTracing)
{
    db.Open(QStringLiteral("Sample"), QString());
    db.SetIsTrace(1);
    db.Open(QStringLiteral("Sample"), QString()); // no trace window yet
    EXPECT_TRUE(texts.isEmpty());

    AfxSetDeBugWnd(window.handle());
    db.SetIsTrace(0);
    db.ExecSql(QStringLiteral("SELECT 1 AS num"));
    EXPECT_TRUE(texts.isEmpty());

    db.SetIsTrace(1);
    EXPECT_EQ(db.GetIsTrace(), 1);
    db.Open(QStringLiteral("Sample"), QString());
    db.ExecSql(QStringLiteral("SELECT MID FROM Sample WHERE MID = ?"), QVariantList{QStringLiteral("x")});
    db.QueryRecordSet(QStringLiteral("SELECT cName FROM Sample"));
    // DeleteSql sends nothing to the trace window.
    db.DeleteSql(QStringLiteral("DELETE FROM Sample WHERE MID = ?"), QVariantList{QStringLiteral("x")});
    AfxQoTrace(QStringLiteral("from the program"), 1);
    // A bare table name arrives as the full SELECT built from it. Bound values are not part of the
    // trace: the second text still has its placeholder and not x.
    EXPECT_EQ(texts,
              QStringList({QStringLiteral("SELECT * FROM Sample"),
                           QStringLiteral("SELECT MID FROM Sample WHERE MID = ?"),
                           QStringLiteral("SELECT cName FROM Sample"), QStringLiteral("from the program")}));
    AfxSetDeBugWnd(0);
    AfxQoTrace(QStringLiteral("after"), 1);
    EXPECT_EQ(texts.size(), 4);
}

QELVO_BACKEND_TESTS(Trace);

} // namespace
