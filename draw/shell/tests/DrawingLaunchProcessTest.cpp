/*
 * Starts the drawing program as a process of its own and judges it from outside: by the session
 * block it publishes in named memory, its error output, its exit code and the working file it
 * leaves. The fixture prepares a program folder and the launch values, and
 * DrawingCommandLine::handOver turns these into arguments while the passwords wait in m_handOver.
 * That object has to live until the program has redeemed them. One test follows a good launch to
 * its end, the other checks that a bad one is refused with a single message.
 */
#include "DrawDatabase.h"
#include "DrawStrings.h"
#include "ProgramRun.h"
#include "SessionBlock.h"

#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"
#include "platform/DrawingCommandLine.h"
#include "platform/DrawingSecretHandOver.h"
#include "platform/IniFile.h"
#include "platform/NamedMemory.h"
#include "platform/SystemSettings.h"
#include "platform/ado/DatabaseSettings.h"

#include <QTemporaryDir>

namespace {

// The client's start of the drawing program, with this process as the client: the
// installation's database setting in the program folder, the passwords deposited in a
// hand-over block of this process.
class DrawingLaunchProcessTest : public DrawDatabase
{
protected:
    // Adds the program folder to the account set that the base class prepares.
    void setUpDatabase() override
    {
        // Has to come first: it opens m_sales, through which the test inserts the drawing's row.
        DrawDatabase::setUpDatabase();
        addClientProgram(m_home.path());
        const qelvo::ado::ConnectionString installation = database().connectionString();
        // The file holds only the provider and the database of the installation. Server, login and
        // passwords are part of the launch values instead.
        IniFile settings(QDir(m_home.path()).filePath(QStringLiteral("softconfig.ini")));
        const QString section = QLatin1String(DatabaseSettings::Section);
        settings.writeString(section, QStringLiteral("Provider"),
                             qelvo::ado::ConnectionString::providerName(installation.provider()));
        settings.writeString(section, QStringLiteral("Database"), installation.database());
    }

    // Only the user's password is left to the caller, so a test can spoil the login while all
    // other values stay right.
    DrawingLaunch launch(const QString &userPassword) const
    {
        DrawingLaunch values;
        // Must equal the MID of the row that the first test inserts, because the program opens the
        // record by it.
        values.fileMid = QStringLiteral("{FILE-MID}");
        values.databaseName = QLatin1String(AccountSet);
        values.databaseServer = server();
        values.databaseUser = login();
        // Belongs to the database login and is separate from the password of the user admin below.
        values.databasePassword = loginPassword();
        values.user = QStringLiteral("admin");
        values.userPassword = userPassword;
        values.drawingKind = QStringLiteral("Draw");
        values.sheetMid = QStringLiteral("{SHEET-MID}");
        return values;
    }

    RuntimeScope m_scope;
    QTemporaryDir m_home;
    // Holds the deposited passwords; pendingCount falls only when redeemed ones are released.
    DrawingSecretHandOver m_handOver;
};

// Covers the whole good path: the arguments are redeemed, the user logs in, the record opens and
// the session block is written.
TEST_P(DrawingLaunchProcessTest, ConnectsFromTheClientsCommandLineAndWritesTheSessionBlock)
{
    const QString key = SystemSettings().sharedKeyText();
    const QStringList arguments =
        DrawingCommandLine::handOver(launch(QLatin1String(AdminPassword)), m_handOver, key);
    ASSERT_FALSE(arguments.isEmpty());
    // The row the command line names holds a kernel-made drawing.
    CZqLayer drawing;
    // Two points are enough for a drawing that the kernel can read back.
    CZqCurve curve;
    curve.Add(CZqPoint(0, 0, 0), 0);
    curve.Add(CZqPoint(50, 80, 0), 0);
    drawing.AddCurve(curve);
    const QByteArray stored = drawing.ToQodBytes();
    // The row has to be there before the program starts, since the program looks for it while
    // starting.
    run(QStringLiteral("INSERT INTO TBX_File (MID, cType, cFileName, cPaperState, cMaker, iFile) "
                       "VALUES (?, 'Draw', 'launch.qod', '1', 'admin name', ?)"),
        {QStringLiteral("{FILE-MID}"), stored});
    QByteArray block;
    // Reads a text field of fixed width. The offset counts bytes, the length UTF-16 units. Reading
    // stops at the first zero or at the end of the field, so a text that fills its field does not
    // run into the next one.
    const auto text = [&](qsizetype offset, qsizetype units) {
        const auto *data = reinterpret_cast<const char16_t *>(block.constData() + offset);
        qsizetype length = 0;
        while (length < units && data[length] != 0)
            ++length;
        return QString::fromUtf16(data, length);
    };
    // The block names are the machine's: the block counts once it names this test's server.
    const ProgramRun run = runDrawingProgram(m_scope, m_home.path(), arguments, [&] {
        // A block that cannot be opened, or whose first byte is not 1, does not count yet.
        NamedMemory session;
        if (!session.open(SessionBlock::blockName(QStringLiteral("admin"))) || session.constData()[0] != 1)
            return false;
        // Kept in the outer variable, so the checks below do not need the program's memory any
        // more.
        block = session.toByteArray();
        // The size is compared first, because text() reads at fixed offsets and would run past the
        // end of a shorter block.
        return block.size() == SessionBlock::Size &&
               text(SessionBlock::ServerOffset, SessionBlock::TextUnits) == server();
    });
    // Stops the test here when no full block was found, since the reads below rely on its size.
    // The program's error output is printed to show why.
    ASSERT_EQ(block.size(), SessionBlock::Size) << run.errors.toStdString();
    EXPECT_EQ(text(SessionBlock::UserOffset, SessionBlock::TextUnits), QStringLiteral("admin"));
    // The user's password and the database password lie in separate fields and must not be
    // swapped.
    EXPECT_EQ(text(SessionBlock::PasswordOffset, SessionBlock::PasswordUnits), QLatin1String(AdminPassword));
    EXPECT_EQ(text(SessionBlock::ServerOffset, SessionBlock::TextUnits), server());
    EXPECT_EQ(text(SessionBlock::DatabaseUserOffset, SessionBlock::TextUnits), login());
    EXPECT_EQ(text(SessionBlock::DatabasePasswordOffset, SessionBlock::TextUnits), loginPassword());
    EXPECT_EQ(text(SessionBlock::CatalogOffset, SessionBlock::CatalogUnits), QLatin1String(AccountSet));
    // A message box leaves a "box " entry in the error output, so a good start must have none.
    EXPECT_FALSE(run.errors.contains(QStringLiteral("box "))) << run.errors.toStdString();
    // The record opened before the session block was written: its working copy is the blob.
    QFile working(
        QDir(m_home.path()).filePath(QStringLiteral("File/TempFile/launch.qod/Inkframe Express1.qod")));
    ASSERT_TRUE(working.open(QIODevice::ReadOnly)) << run.errors.toStdString();
    EXPECT_EQ(working.readAll(), stored);
    // The block of passwords was redeemed: it serves once.
    m_handOver.releaseRedeemed();
    // Nothing pending after the release proves that the program took its passwords from the block
    // and that no deposit is left over.
    EXPECT_EQ(m_handOver.pendingCount(), 0);
}

// Both lines are well formed; one fails at the login, the other because its passwords are already
// used up.
TEST_P(DrawingLaunchProcessTest, AWrongPasswordOrAnUnredeemableLineIsRefused)
{
    const QString key = SystemSettings().sharedKeyText();
    QStringList wrongPassword =
        DrawingCommandLine::handOver(launch(QStringLiteral("wrong")), m_handOver, key);
    // Every value of this launch is right. It is spoiled only by the redeem call below, which uses
    // up the block before the program gets the line.
    QStringList redeemedBefore =
        DrawingCommandLine::handOver(launch(QLatin1String(AdminPassword)), m_handOver, key);
    DrawingCommandLine::redeem(redeemedBefore, key);
    for (const QStringList &arguments : {wrongPassword, redeemedBefore}) {
        const ProgramRun run = runDrawingProgram(m_scope, m_home.path(), arguments);
        EXPECT_EQ(run.exitCode, 1);
        // Both causes must end in exactly one box with the same login text, and not in a chain of
        // follow-up messages.
        EXPECT_EQ(run.errors.count(QStringLiteral("box ")), 1) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(DrawStringTable().value(IDS_LOGIN_REFUSED)))
            << run.errors.toStdString();
    }
}

QELVO_BACKEND_TESTS(DrawingLaunchProcessTest);

} // namespace
