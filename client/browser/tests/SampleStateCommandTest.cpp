#include "SampleStateCommand.h"
#include "DetailFrmTexts.h"
#include "MessageFormat.h"
#include "NoticeListener.h"
#include "PeerNotifier.h"
#include "RecordsTest.h"
#include "RowCommandContext.h"
#include "SilentStop.h"
#include "TInformationFrm.h"
#include "TSysMgr.h"
#include "platform/CodePage.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sample states and exception records as user u1, with a notice listener on loopback for u2.
class SampleStateCommandTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        notifier = std::make_unique<PeerNotifier>(data().ADOConnection1(), codePage, 500);
        ASSERT_TRUE(listener.listenOnLoopback());
        insertRow(u"UserLoginList_Brisk"_s, {{u"UserName"_s, u"u2"_s},
                                             {u"LoginIP"_s, u"127.0.0.1"_s},
                                             {u"LoginPort"_s, listener.serverPort()},
                                             {u"LoginState"_s, 1}});
        context = std::make_unique<RowCommandContext>(data(), DetailFrmTexts::builtIn());
        context->returnToRow = [this](const QString &key) { window << u"return "_s + key; };
        context->messagesChanged = [this] { window << u"messages"_s; };
        context->notifyPeer = [this](const QString &key, const QString &receiver) {
            window << u"notice "_s + receiver;
            notifier->NotifyPeer(key, receiver, u"Notice"_s);
        };
        insertRow(u"JqTemplete"_s,
                  {{u"MID"_s, u"S1"_s}, {u"cTempleteNo"_s, u"T-1"_s}, {u"cStatus"_s, u"x"_s}});
    }
    void addPattern(const QString &mid, const QVariantMap &extra = {})
    {
        QVariantMap row{{u"MID"_s, mid},
                        {u"LID"_s, u"S1"_s},
                        {u"cFileName"_s, u"coat.prj"_s},
                        {u"cFileExt"_s, u".prj"_s},
                        {u"cFileType_"_s, u"Pattern"_s},
                        {u"cMaker"_s, u"u1"_s},
                        {u"cSort"_s, u"v1"_s}};
        row.insert(extra);
        insertRow(u"TBX_File"_s, row);
    }
    // The sample prompt is answered with the remark.
    void answerSamplePrompt(const QString &remark)
    {
        AnswerNextDialog([remark](QWidget *dialog) {
            dialog->findChild<QPlainTextEdit *>(u"descriptionMemo"_s)->setPlainText(remark);
            PressButton(dialog, u"cxButton1"_s);
        });
    }
    QString formText(int n) const { return DetailFrmTexts::builtIn().value(n); }

    const CodePage codePage{"CP936"};
    NoticeListener listener;
    std::unique_ptr<PeerNotifier> notifier;
    std::unique_ptr<RowCommandContext> context;
    QStringList window;
};

TEST_P(SampleStateCommandTest, ConfirmingOnesOwnFileWritesNoMessage)
{
    addPattern(u"F1"_s);
    answerSamplePrompt(u"fits"_s);
    SampleStateCommand command(*context);
    ASSERT_TRUE(RunUserOperation([&] {
        command.SetSampleState(1, {u"F1"_s, u"PATTERN"_s, u"S1"_s, QString()}, 0);
    })) << boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(u"TBX_File"_s, u"cConfirmState = '1' AND cConfirmDesc = 'fits' AND cConfirmMan = 'u1'"_s),
              1);
    EXPECT_EQ(count(u"JqTemplete"_s, u"tCheckDate IS NOT NULL AND cStatus = '完成'"_s), 1);
    EXPECT_EQ(count(u"OperationLogFile"_s,
                    u"LID = 'F1' AND cOperateType = 'CADException' AND cDesc = 'fits' AND cMaker = 'u1'"_s),
              1);
    EXPECT_EQ(count(u"MessageCenter"_s), 0);
    EXPECT_EQ(window, QStringList{u"return F1"_s});
    EXPECT_TRUE(listener.received().isEmpty());
}

TEST_P(SampleStateCommandTest, AnotherUsersFileGetsTheMessageAndTheNoticeAfterTheCommit)
{
    addPattern(u"F1"_s, {{u"cMaker"_s, u"u2"_s}, {u"cConfirmState"_s, u"1"_s}});
    answerSamplePrompt(u"seam open"_s);
    SampleStateCommand command(*context);
    ASSERT_TRUE(RunUserOperation([&] {
        command.SetSampleState(2, {u"S1"_s, {}, {}, u"T-1"_s}, 1);
    })) << boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(count(u"TBX_File"_s, u"cConfirmState = '2' AND cConfirmMan = 'u1'"_s), 1);
    EXPECT_EQ(count(u"JqTemplete"_s, u"tCheckDate IS NULL AND cStatus IS NULL"_s), 1);
    const QString content = FormatMessage(SysMgr().Text(112), {u"coat.prj"_s, u"u1"_s});
    EXPECT_EQ(
        count(u"MessageCenter"_s,
              u"cSrcMID = 'S1' AND cDestMID = 'F1' AND cSrcFunc = 'Template' AND cDestFunc = 'Plate' AND "
              "cMaker = 'u1' AND tMakeDate IS NOT NULL AND cReceiver = 'u2' AND bSynchMsg = 0 AND "
              "cContent = ?"_s,
              {content}),
        1);
    EXPECT_EQ(window, (QStringList{u"messages"_s, u"notice u2"_s}));
    const QByteArray notice = listener.received();
    ASSERT_EQ(notice.size(), 188 + 256 + 256);
    EXPECT_EQ(notice.mid(37, 6), QByteArray("Notice"));
    EXPECT_EQ(notice.mid(188 + 1, 38), value(u"SELECT MID FROM MessageCenter"_s).toString().toLatin1());
}

TEST_P(SampleStateCommandTest, RefusalsWriteNothing)
{
    addPattern(u"F1"_s);
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"F2"_s}, {u"cFileType_"_s, u"Marker"_s}});
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"S2"_s}, {u"cTempleteNo"_s, u"T-2"_s}});
    const struct
    {
        const char *name;
        int function;
        SampleStateCommand::Row row;
        int tag;
        QString warning;
    } cases[] = {
        {"empty file list", 1, {}, 0, formText(218)},
        {"empty sheet list", 2, {}, 0, formText(218)},
        {"not a pattern file", 1, {u"F2"_s, u"Marker"_s, {}, {}}, 0, SysMgr().Text(115)},
        {"sheet without pattern file", 2, {u"S2"_s, {}, {}, u"T-2"_s}, 0, SysMgr().Text(116)},
        {"reset of state 0",
         1,
         {u"F1"_s, u"Pattern"_s, u"S1"_s, {}},
         2,
         FormatMessage(SysMgr().Text(136), {u"coat.prj"_s})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        SampleStateCommand command(*context);
        EXPECT_FALSE(RunUserOperation([&] { command.SetSampleState(c.function, c.row, c.tag); }));
        EXPECT_EQ(boxTexts(), QStringList{c.warning});
    }
    EXPECT_EQ(count(u"TBX_File"_s, u"cConfirmMan IS NULL"_s), 2);
    EXPECT_EQ(count(u"OperationLogFile"_s), 0);
    EXPECT_TRUE(window.isEmpty());
}

TEST_P(SampleStateCommandTest, AFailingMessageKeepsTheStateAndSendsNoNotice)
{
    addPattern(u"F1"_s, {{u"cMaker"_s, u"u2"_s}});
    failInsertsInto(u"MessageCenter"_s);
    answerSamplePrompt(u"fits"_s);
    SampleStateCommand command(*context);
    EXPECT_FALSE(RunUserOperation([&] {
        command.SetSampleState(1, {u"F1"_s, u"Pattern"_s, u"S1"_s, {}}, 0);
    }));
    allowInsertsInto(u"MessageCenter"_s);
    EXPECT_EQ(count(u"TBX_File"_s, u"cConfirmState IS NULL"_s), 1);
    EXPECT_EQ(count(u"JqTemplete"_s, u"cStatus = 'x'"_s), 1);
    EXPECT_EQ(count(u"OperationLogFile"_s), 0);
    EXPECT_TRUE(window.isEmpty());
    EXPECT_TRUE(listener.received().isEmpty());
}

TEST_P(SampleStateCommandTest, ExceptionRecordFindsTheSheetByTheFilesSheetNumber)
{
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"S2"_s}, {u"cTempleteNo"_s, u"T-2"_s}});
    QString headline;
    AnswerNextDialog([&headline](QWidget *dialog) {
        headline = qobject_cast<TInformationFrm *>(dialog)->Headline();
        dialog->findChild<QLineEdit *>(u"makerEdit"_s)->setText(u"Master Li"_s);
        dialog->findChild<QPlainTextEdit *>(u"descriptionMemo"_s)->setPlainText(u"collar too tight"_s);
        PressButton(dialog, u"cxButton1"_s);
    });
    SampleStateCommand command(*context);
    ASSERT_TRUE(RunUserOperation([&] {
        command.RecordTemplateException(1, {u"F1"_s, {}, u"S1"_s, u"T-2"_s});
    })) << boxTexts().join(u'\n').toStdString();
    EXPECT_EQ(headline, u"确定记录板单[T-2]的车板异样?\r\n该操作用于记录车板过程中的问题"_s);
    EXPECT_EQ(
        count(u"OperationLogFile"_s,
              u"LID = 'S2' AND cOperator = 'Master Li' AND cDesc = 'collar too tight' AND cMaker = 'u1' "
              "AND tMakeDate IS NOT NULL AND cOperateType = 'TemplateException'"_s),
        1);

    const struct
    {
        const char *name;
        int function;
        SampleStateCommand::Row row;
        QString warning;
    } refusals[] = {
        {"empty file list", 1, {}, u"无可操作的版型开发信息"_s},
        {"file without sheet number", 1, {u"F1"_s, {}, u"S1"_s, {}}, u"所选记录未关联板单信息"_s},
        {"sheet number gone", 1, {u"F1"_s, {}, u"S1"_s, u"T-9"_s}, u"所选记录关联板单信息已被删除或不存在"_s},
        {"empty sheet list", 2, {}, u"无可操作的板单信息"_s},
    };
    for (const auto &c : refusals) {
        SCOPED_TRACE(c.name);
        boxes.boxes.clear();
        EXPECT_FALSE(RunUserOperation([&] { command.RecordTemplateException(c.function, c.row); }));
        EXPECT_EQ(boxTexts(), QStringList{c.warning});
    }
    EXPECT_EQ(count(u"OperationLogFile"_s), 1);
}

QELVO_BACKEND_TESTS(SampleStateCommandTest);

} // namespace
