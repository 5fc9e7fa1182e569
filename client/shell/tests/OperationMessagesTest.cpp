#include "OperationMessages.h"
#include "NoticeListener.h"
#include "PeerNotifier.h"
#include "RecordsTest.h"
#include "platform/ClientSettingsFile.h"
#include "platform/CodePage.h"
#include "platform/ado/Connection.h"

#include <IniFile.h>

#include <memory>

namespace {

// Messages of user u1 on the test's database, with a notice listener on loopback for u2.
class OperationMessagesTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        notifier = std::make_unique<PeerNotifier>(data().ADOConnection1(), codePage, 500);
        messages = std::make_unique<OperationMessages>(data(), *notifier, programFolder());
        messages->messagesChanged = [this] { ++changes; };
        messages->reportDatabaseError = [this](const QString &text) { failures << text; };
        messages->reportNoticeFailure = [this](const QString &text) { failures << text; };
        ASSERT_TRUE(listener.listenOnLoopback());
        login(QStringLiteral("u2"), listener.serverPort(), true);
        insertRow(QStringLiteral("TBX_File"), {{QStringLiteral("MID"), QStringLiteral("F1")},
                                               {QStringLiteral("cFileName"), QStringLiteral("A.prj")}});
        insertRow(QStringLiteral("JqTemplete"), {{QStringLiteral("MID"), QStringLiteral("S1")},
                                                 {QStringLiteral("cTempleteNo"), QStringLiteral("T-7")}});
    }

    void login(const QString &user, quint16 port, bool loggedIn)
    {
        insertRow(QStringLiteral("UserLoginList_Brisk"),
                  {{QStringLiteral("UserName"), user},
                   {QStringLiteral("LoginIP"), QStringLiteral("127.0.0.1")},
                   {QStringLiteral("LoginPort"), port},
                   {QStringLiteral("LoginState"), loggedIn ? 1 : 0}});
    }
    QVariant column(const QString &name)
    {
        return value(QStringLiteral("SELECT %1 FROM MessageCenter").arg(name));
    }

    const CodePage codePage{"CP936"};
    NoticeListener listener;
    std::unique_ptr<PeerNotifier> notifier;
    std::unique_ptr<OperationMessages> messages;
    int changes = 0;
    QStringList failures;
};

TEST_P(OperationMessagesTest, MessageRowIsStoredAndTheReceiverTold)
{
    IniFile(ClientSettingsFile::path(programFolder()))
        .writeString(QStringLiteral("MessageNoticeType"), QStringLiteral("Audit"), QStringLiteral("2"));
    ASSERT_TRUE(messages->PostOperationMessage(QStringLiteral("F1"), QStringLiteral("Plate"),
                                               QStringLiteral("Audit"), QStringLiteral("u2"),
                                               QStringLiteral("文件锁定")));
    EXPECT_EQ(count(QStringLiteral("MessageCenter")), 1);
    const QString mid = column(QStringLiteral("MID")).toString();
    EXPECT_EQ(mid.size(), 38);
    const struct
    {
        const char *column;
        QVariant value;
    } expected[] = {
        {"cType", QStringLiteral("Audit")},
        {"cSrcMID", QStringLiteral("F1")},
        {"cDestMID", QStringLiteral("F1")},
        {"cSrcFunc", QStringLiteral("Plate")},
        {"cDestFunc", QStringLiteral("Plate")},
        {"cMaker", QStringLiteral("u1")},
        {"cReceiver", QStringLiteral("u2")},
        {"cContent", QStringLiteral("[u1]对文件[A.prj]进行了[文件锁定]操作")},
        {"bSynchMsg", 0},
        {"iHintType", 2},
    };
    for (const auto &field : expected)
        EXPECT_EQ(column(QString::fromLatin1(field.column)).toString(), field.value.toString())
            << field.column;
    EXPECT_FALSE(column(QStringLiteral("tMakeDate")).isNull());
    EXPECT_EQ(changes, 1);
    const QByteArray notice = listener.received();
    ASSERT_EQ(notice.size(), 188 + 256 + 256);
    EXPECT_EQ(notice.mid(37, 6), QByteArray("Notice"));
    EXPECT_EQ(notice.mid(188 + 1, 38), mid.toLatin1());
    EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

TEST_P(OperationMessagesTest, SheetMessagesAndMessagesToOneselfAreStoredWithoutNotice)
{
    ASSERT_TRUE(messages->PostOperationMessage(QStringLiteral("S1"), QStringLiteral("Template"),
                                               QStringLiteral("Issue"), QStringLiteral("U1"),
                                               QStringLiteral("取消锁定")));
    EXPECT_EQ(column(QStringLiteral("cContent")).toString(),
              QStringLiteral("[u1]对板单信息[T-7]进行了[取消锁定]操作"));
    EXPECT_EQ(column(QStringLiteral("cDestFunc")).toString(), QStringLiteral("Template"));
    EXPECT_EQ(column(QStringLiteral("iHintType")).toInt(), -1) << "no MessageNoticeType key for the type";
    EXPECT_TRUE(listener.received().isEmpty());
    EXPECT_EQ(changes, 1);
}

TEST_P(OperationMessagesTest, NothingIsStoredOrSentForAMissingObject)
{
    const struct
    {
        const char *mid;
        const char *area;
    } cases[] = {{"F9", "Plate"}, {"S9", "Template"}, {"F1", "Material"}};
    for (const auto &c : cases)
        EXPECT_FALSE(messages->PostOperationMessage(QString::fromLatin1(c.mid), QString::fromLatin1(c.area),
                                                    QStringLiteral("Audit"), QStringLiteral("u2"),
                                                    QStringLiteral("x")))
            << c.mid;
    EXPECT_EQ(count(QStringLiteral("MessageCenter")), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(listener.received().isEmpty());
    EXPECT_TRUE(failures.isEmpty());
}

TEST_P(OperationMessagesTest, UnreachableReceiverKeepsTheRowAndTellsWhy)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    login(QStringLiteral("u3"), port, true);
    login(QStringLiteral("u4"), listener.serverPort(), false);
    EXPECT_TRUE(messages->PostOperationMessage(QStringLiteral("F1"), QStringLiteral("Plate"),
                                               QStringLiteral("Audit"), QStringLiteral("u3"),
                                               QStringLiteral("文件锁定")));
    EXPECT_EQ(failures.size(), 1);
    EXPECT_TRUE(messages->PostOperationMessage(QStringLiteral("F1"), QStringLiteral("Plate"),
                                               QStringLiteral("Audit"), QStringLiteral("u4"),
                                               QStringLiteral("文件锁定")));
    EXPECT_EQ(failures.size(), 1) << "a receiver who is not logged in is told by the row alone";
    EXPECT_TRUE(listener.received().isEmpty());
    EXPECT_EQ(count(QStringLiteral("MessageCenter")), 2);
}

TEST_P(OperationMessagesTest, TodaysUnviewedMessagesOfTheUserInTheWorkArea)
{
    const QDateTime now = connection().serverTime();
    ASSERT_TRUE(now.isValid());
    const QDateTime yesterday = now.addDays(-1);
    const struct
    {
        const char *receiver;
        const char *area;
        QDateTime made;
        QVariant viewed;
    } rows[] = {
        {"u1", "Plate", now, 0},
        {"u1", "Plate", now, QVariant()},
        {"u1", "Plate", now, 1},
        {"u1", "Plate", yesterday, 0},
        {"u2", "Plate", now, 0},
        {"u1", "Template", now, 0},
        {"u1", "Template", now, QVariant()},
    };
    int key = 0;
    for (const auto &row : rows) {
        QVariantMap values{{QStringLiteral("MID"), QStringLiteral("M%1").arg(++key)},
                           {QStringLiteral("cReceiver"), QString::fromLatin1(row.receiver)},
                           {QStringLiteral("cDestFunc"), QString::fromLatin1(row.area)},
                           {QStringLiteral("tMakeDate"), row.made}};
        if (row.viewed.isValid())
            values.insert(QStringLiteral("bViewed"), row.viewed);
        insertRow(QStringLiteral("MessageCenter"), values);
    }
    data().LoginMode = 1;
    EXPECT_EQ(messages->CountTodayMessages(), 2);
    data().LoginMode = 2;
    EXPECT_EQ(messages->CountTodayMessages(), 2);
    EXPECT_TRUE(failures.isEmpty());
}

QELVO_BACKEND_TESTS(OperationMessagesTest);

} // namespace
