#include "DrawingCommandLine.h"
#include "DrawingLaunchChecks.h"
#include "DrawingSecretHandOver.h"
#include "NamedMemory.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

const QString KeyText = QStringLiteral("quibt");
const QString FileMid = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
const QString SheetMid = QStringLiteral("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");

DrawingLaunch FixedLaunch()
{
    DrawingLaunch launch;
    launch.fileMid = FileMid;
    launch.databaseName = QStringLiteral("QelvoDB");
    launch.databaseServer = QStringLiteral("127.0.0.1");
    launch.databaseUser = QStringLiteral("sa");
    launch.databasePassword = QStringLiteral("dbpw");
    launch.user = QStringLiteral("admin");
    launch.userPassword = QStringLiteral("userpw");
    launch.drawingKind = QStringLiteral("Spec");
    launch.sheetMid = SheetMid;
    return launch;
}

// AES texts made with openssl enc -aes-256-ecb -nopad under "quibt" zero-filled to 32 bytes,
// behind the 8-byte little-endian length.
const QStringList ExpectedArguments{
    FileMid,
    QStringLiteral("070000000000000065518B564FABA4ABB294EFEC7240FEE0"),
    QStringLiteral("0900000000000000320F0D8255E7E3B476ABABEE171419B5"),
    QStringLiteral("0200000000000000320DCE2C15019F8E3EB08C1E5F853849"),
    QStringLiteral("0400000000000000586205542184C0C055DF18EE25B00C6A"),
    QStringLiteral("0500000000000000069C764F69F2F6ABFFD18B94ADE8AB5B"),
    QStringLiteral("06000000000000007C82896C2BBEB028490A047E6D9DD812"),
    QStringLiteral("0800000000000000E53A00E700B0114DA9DBA9262F1BE828"),
    QStringLiteral("060000000000000026C90348BFFE4BD44798A87B45ADED9D"),
    QStringLiteral("0400000000000000437ACCCAEA5373BD4A97867521183C85"),
    SheetMid,
    QStringLiteral("brisk"),
};

} // namespace

TEST(DrawingCommandLineTest, FullFormEqualsHandMadeVectorAndReadsBack)
{
    const DrawingLaunch launch = FixedLaunch();
    const QStringList arguments =
        DrawingCommandLine::arguments(launch, launch.databasePassword, launch.userPassword, KeyText);
    EXPECT_EQ(arguments, ExpectedArguments);
    for (const QString &argument : arguments)
        EXPECT_FALSE(argument.contains(QLatin1Char(' '))) << argument.toStdString();

    const std::optional<DrawingLaunch> read = DrawingCommandLine::read(arguments, KeyText);
    ASSERT_TRUE(read);
    ExpectSameLaunch(*read, launch);
}

TEST(DrawingCommandLineTest, ShortFormHasNineArguments)
{
    DrawingLaunch launch = FixedLaunch();
    launch.shortForm = true;
    launch.drawingKind.clear();
    launch.sheetMid.clear();
    const QStringList arguments =
        DrawingCommandLine::arguments(launch, launch.databasePassword, launch.userPassword, KeyText);
    EXPECT_EQ(arguments, ExpectedArguments.mid(0, 9));
    const std::optional<DrawingLaunch> read = DrawingCommandLine::read(arguments, KeyText);
    ASSERT_TRUE(read);
    ExpectSameLaunch(*read, launch);
}

TEST(DrawingCommandLineTest, FormWithoutProductWordHasElevenArguments)
{
    DrawingLaunch launch = FixedLaunch();
    launch.productWord = false;
    const QStringList arguments =
        DrawingCommandLine::arguments(launch, launch.databasePassword, launch.userPassword, KeyText);
    EXPECT_EQ(arguments, ExpectedArguments.mid(0, DrawingCommandLine::WithoutProductWordCount));
    const std::optional<DrawingLaunch> read = DrawingCommandLine::read(arguments, KeyText);
    ASSERT_TRUE(read);
    ExpectSameLaunch(*read, launch);
}

TEST(DrawingCommandLineTest, MalformedArgumentsAreRefused)
{
    struct Case
    {
        const char *what;
        int index;
        QString value;
    };
    const Case cases[] = {
        {"odd hexadecimal", 1, QStringLiteral("0700000000000000ABC")},
        {"lower-case text", 2, QStringLiteral("not an aes text")},
        {"empty", 3, QString()},
        {"wrong product word", 11, QStringLiteral("other")},
    };
    for (const Case &c : cases) {
        QStringList arguments = ExpectedArguments;
        arguments[c.index] = c.value;
        EXPECT_FALSE(DrawingCommandLine::read(arguments, KeyText)) << c.what;
    }
    EXPECT_FALSE(DrawingCommandLine::read(ExpectedArguments.mid(0, 10), KeyText));
    EXPECT_FALSE(DrawingCommandLine::read({}, KeyText));
}

TEST(DrawingCommandLineTest, PasswordsTravelThroughTheHandOverBlockOnce)
{
    DrawingSecretHandOver handOver;
    const DrawingLaunch launch = FixedLaunch();
    const QStringList arguments = DrawingCommandLine::handOver(launch, handOver, KeyText);
    ASSERT_EQ(arguments.size(), DrawingCommandLine::FullCount);
    const QString joined = arguments.join(QLatin1Char(' '));
    EXPECT_FALSE(arguments.contains(ExpectedArguments.at(4)));
    EXPECT_FALSE(arguments.contains(ExpectedArguments.at(6)));
    EXPECT_FALSE(joined.contains(QLatin1String("dbpw")));
    EXPECT_EQ(handOver.pendingCount(), 1);

    const std::optional<DrawingLaunch> redeemed = DrawingCommandLine::redeem(arguments, KeyText);
    ASSERT_TRUE(redeemed);
    ExpectSameLaunch(*redeemed, launch);

    EXPECT_FALSE(DrawingCommandLine::redeem(arguments, KeyText)) << "a block is redeemed once";
    handOver.releaseRedeemed();
    EXPECT_EQ(handOver.pendingCount(), 0);
    EXPECT_FALSE(DrawingCommandLine::redeem(arguments, KeyText));
}

TEST(DrawingCommandLineTest, RedeemedBlockHoldsNoSecret)
{
    DrawingSecretHandOver handOver;
    const QString name = handOver.deposit({QStringLiteral("dbpw"), QStringLiteral("userpw")});
    ASSERT_TRUE(DrawingSecretHandOver::isHandOverName(name));
    DrawingSecretHandOver::Secrets secrets;
    ASSERT_TRUE(DrawingSecretHandOver::redeem(name, secrets));
    EXPECT_EQ(secrets.userPassword, QStringLiteral("userpw"));

    NamedMemory block;
    ASSERT_TRUE(block.open(name));
    const QByteArray bytes = block.toByteArray();
    EXPECT_EQ(bytes.at(0), char(DrawingSecretHandOver::Redeemed));
    EXPECT_EQ(bytes.mid(4).count('\0'), bytes.size() - 4);
}

TEST(DrawingCommandLineTest, HandOverRefusesForeignNamesAndOversizedSecrets)
{
    DrawingSecretHandOver::Secrets secrets;
    for (const QString &name : {QStringLiteral("QELVOPenrodToBrisk"), QStringLiteral("../etc"),
                                QStringLiteral("QELVODrawingSecrets-0123"), QString()})
        EXPECT_FALSE(DrawingSecretHandOver::redeem(name, secrets)) << name.toStdString();

    DrawingSecretHandOver handOver;
    EXPECT_TRUE(handOver.deposit({QString(300, QLatin1Char('x')), QString()}).isEmpty());
    EXPECT_TRUE(handOver.deposit({QString(), QString(255, QLatin1Char('x'))}).isEmpty());
    EXPECT_FALSE(handOver.deposit({QString(254, QLatin1Char('x')), QString()}).isEmpty());
}
