/*
 * Checks how sheets are assigned, to a pattern master by schedule or notice or to another owner,
 * and what the work-item window lists and demands along the way. The fixture gives the commands
 * callbacks that write what happened into one list of strings and return prepared answers, so a
 * test can compare the order of questions, returns and notices as well as the stored row. Notices
 * also go over loopback to a listener that stands for user u2. Several tests run through tables of
 * cases, where an empty warning means that no message box may appear.
 */
#include "ClientDataSet.h"
#include "DetailFrmTexts.h"
#include "FileTypeTable.h"
#include "MessageFormat.h"
#include "NoticeListener.h"
#include "PeerNotifier.h"
#include "RecordsTest.h"
#include "RowCommandContext.h"
#include "SheetScheduleCommand.h"
#include "SilentStop.h"
#include "TPublicFrm2.h"
#include "TSysMgr.h"
#include "platform/CodePage.h"

#include <QDir>
#include <QLocale>
#include <QMenu>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The work-item window and the sheet assignment commands as user u1; u2 listens for task
// notices on loopback.
class SheetSchedulingTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Registers .prj as a pattern file type. The task list test relies on it: sheet C has such
        // a file and is left out of the follow-up page.
        insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{T-PRJ}"_s},
                                     {u"iType"_s, 0},
                                     {u"cName"_s, u".prj"_s},
                                     {u"cFileType"_s, u"Pattern"_s}});
        notifier = std::make_unique<PeerNotifier>(data().ADOConnection1(), codePage, 500);
        // The listener must be running before u2's login row is written, because the row carries
        // the port and the port is known after listening has begun.
        ASSERT_TRUE(listener.listenOnLoopback());
        insertRow(u"UserLoginList_Brisk"_s, {{u"UserName"_s, u"u2"_s},
                                             {u"LoginIP"_s, u"127.0.0.1"_s},
                                             {u"LoginPort"_s, listener.serverPort()},
                                             {u"LoginState"_s, 1}});
        context = std::make_unique<RowCommandContext>(data(), DetailFrmTexts::builtIn());
        context->returnToRow = [this](const QString &key) { window << u"return "_s + key; };
        context->refreshList = [this] { window << u"refresh"_s; };
        context->tasksChanged = [this] { window << u"tasks"_s; };
        context->confirm = [this](const QString &text, const QString &caption) {
            window << u"ask "_s + caption + u": "_s + text;
            return confirmAnswer;
        };
        context->askYesCancel = [this](const QString &text) {
            window << u"ask "_s + text;
            return confirmAnswer;
        };
        command = std::make_unique<SheetScheduleCommand>(*context);
        command->scheduleSheet = [this](const QString &master) -> std::optional<SheetSchedule> {
            window << u"schedule "_s + master;
            return scheduleAnswer;
        };
        command->pickUser = [this](const QString &mode, const QString &caption) {
            window << u"pick "_s + mode + u" "_s + caption;
            return pickAnswer;
        };
        // Logs the receiver and also sends a real notice, so that one test can read the bytes from
        // the listener while others compare the log.
        command->sendTaskNotice = [this](const QString &receiver) {
            window << u"notice "_s + receiver;
            notifier->NotifyPeer(u"{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}"_s, receiver, u"Task"_s);
        };
    }
    // Inserts a sheet with numbers derived from its key: A becomes T-A and ST-A. The values in
    // extra are put in last, and QMap's insert replaces existing keys, so a test can override
    // these defaults.
    void addSheet(const QString &mid, const QVariantMap &extra = {})
    {
        QVariantMap row{
            {u"MID"_s, mid}, {u"cTempleteNo"_s, u"T-"_s + mid}, {u"cCompStyleNo"_s, u"ST-"_s + mid}};
        row.insert(extra);
        insertRow(u"JqTemplete"_s, row);
    }
    QVariant column(const QString &mid, const QString &name)
    {
        return value(u"SELECT %1 FROM JqTemplete WHERE MID = ?"_s.arg(name), {mid});
    }
    QString formText(int n) const { return DetailFrmTexts::builtIn().value(n); }
    static QStringList rowsOf(ClientDataSet &tasks, const QString &field)
    {
        QStringList values;
        for (int row = 0; row < tasks.recordCount(); ++row)
            values << tasks.value(row, tasks.fieldIndex(field)).toString();
        return values;
    }

    // Members are destroyed in reverse order. The notifier was built with codePage and the command
    // with *context, so codePage and context stand before them and outlive them.
    const CodePage codePage{"CP936"};
    NoticeListener listener;
    std::unique_ptr<PeerNotifier> notifier;
    std::unique_ptr<RowCommandContext> context;
    std::unique_ptr<SheetScheduleCommand> command;
    QStringList window;
    bool confirmAnswer = true;
    std::optional<SheetSchedule> scheduleAnswer;
    QString pickAnswer;
};

TEST_P(SheetSchedulingTest, TaskPagesListTheirTasks)
{
    // The follow-up page lists u1's own sheets of type '0' without a pattern file: A and B stay, C
    // drops out for its .prj file, D because its type is '1' and E because it has none. B counts
    // as an OrderTask because cPTAuditMan is filled.
    addSheet(u"A"_s, {{u"cTempleteMan"_s, u"u1"_s}, {u"cType"_s, u"0"_s}});
    addSheet(u"B"_s, {{u"cTempleteMan"_s, u"u1"_s}, {u"cType"_s, u"0"_s}, {u"cPTAuditMan"_s, u"boss"_s}});
    addSheet(u"C"_s, {{u"cTempleteMan"_s, u"u1"_s}, {u"cType"_s, u"0"_s}});
    insertRow(u"TBX_File"_s,
              {{u"MID"_s, u"F"_s}, {u"LID"_s, u"C"_s}, {u"cType"_s, u"Outer"_s}, {u"cFileExt"_s, u".prj"_s}});
    addSheet(u"D"_s, {{u"cTempleteMan"_s, u"u1"_s}, {u"cType"_s, u"1"_s}});
    addSheet(u"E"_s, {{u"cTempleteMan"_s, u"u1"_s}});
    addSheet(u"F"_s, {{u"cType"_s, u"1"_s}});                               // nobody's: free
    addSheet(u"G"_s, {{u"cTempleteMan"_s, u"u2"_s}, {u"cType"_s, u"0"_s}}); // another's notice: free
    addSheet(u"H"_s, {{u"cTempleteMan"_s, u"u2"_s}, {u"cType"_s, u"0"_s}, {u"cPTAuditMan"_s, u"boss"_s}});
    addSheet(u"I"_s, {{u"cTempleteMan"_s, u"u2"_s}, {u"cType"_s, u"1"_s}});

    TPublicFrm2 followUp;
    followUp.page = TPublicFrm2::Page::FollowUp;
    followUp.loadTasks();
    EXPECT_EQ(rowsOf(followUp.Qry_TemplateTask(), u"cTempleteNo"_s), (QStringList{u"T-A"_s, u"T-B"_s}));
    EXPECT_EQ(rowsOf(followUp.Qry_TemplateTask(), u"TaskType"_s),
              (QStringList{u"NormalTask"_s, u"OrderTask"_s}));
    EXPECT_EQ(TPublicFrm2::CountFollowUpWorkItems(data().ADOConnection1(), u"u1"_s), 2);

    TPublicFrm2 selfPick;
    selfPick.page = TPublicFrm2::Page::SelfPick;
    selfPick.loadTasks();
    EXPECT_EQ(rowsOf(selfPick.Qry_TemplateTask(), u"cTempleteNo"_s), (QStringList{u"T-F"_s, u"T-G"_s}));
}

TEST_P(SheetSchedulingTest, ATaskIsCheckedBeforeAFileIsMadeForIt)
{
    addSheet(u"A"_s, {{u"cTempleteMan"_s, u"u1"_s},
                      {u"cType"_s, u"0"_s},
                      {u"cStyleType"_s, u"Coats"_s},
                      {u"cTempleteType"_s, u"v2"_s}});
    struct SheetSchedulingCase
    {
        const char *name;
        TPublicFrm2::Page page;
        std::function<void()> change;
        // Empty means that the file is created, an asterisk that just the start of the message is
        // compared, and other text has to match in full.
        QString warning;
    };
    // The cases share sheet A and depend on their order. The first gives it to u2, which takes it
    // off u1's follow-up page and makes it free for self-pick in the second; the third adds a
    // file, and the last deletes the sheet.
    const SheetSchedulingCase cases[] = {
        {"master changed on the follow-up page", TPublicFrm2::Page::FollowUp,
         [this] { connection().execute(u"UPDATE JqTemplete SET cTempleteMan = 'u2'"_s); },
         u"所选板单信息已修改纸样师傅,无法继续操作"_s},
        {"master changed on the self-pick page", TPublicFrm2::Page::SelfPick, [] {}, QString()},
        {"a pattern file since", TPublicFrm2::Page::SelfPick,
         [this] {
             insertRow(u"TBX_File"_s, {{u"MID"_s, u"F"_s},
                                       {u"LID"_s, u"A"_s},
                                       {u"cFileType_"_s, u"Grading"_s},
                                       {u"cFileName"_s, u"a.grd"_s}});
         },
         u"*"_s},
        {"the sheet gone", TPublicFrm2::Page::SelfPick,
         [this] { connection().execute(u"DELETE FROM JqTemplete"_s); },
         u"所选板单信息已被删除或不存在,无法继续操作"_s},
    };
    for (const SheetSchedulingCase &c : cases) {
        TPublicFrm2 items;
        items.page = c.page;
        items.loadTasks();
        ASSERT_EQ(items.Qry_TemplateTask().recordCount(), 1) << c.name;
        QStringList created;
        WorkTask task;
        items.createAndOpenFile = [&](const QString &extension) { created << extension; };
        items.setCurrentTask = [&](const WorkTask &current) { task = current; };
        // The change comes after loadTasks(), so the window still holds the old row and
        // CreateFileForTask has to look at the database again.
        c.change();
        boxes.boxes.clear();
        const bool done = RunUserOperation([&] { items.CreateFileForTask(u".prj"_s); });
        EXPECT_EQ(done, c.warning.isEmpty()) << c.name;
        if (c.warning.isEmpty()) {
            EXPECT_EQ(created, QStringList{u".prj"_s}) << c.name;
            EXPECT_EQ(task.key, u"A"_s);
            EXPECT_EQ(task.styleType, u"Coats"_s);
            EXPECT_EQ(task.progressVersion, u"v2"_s);
            EXPECT_EQ(items.result(), QDialog::Accepted);
        } else {
            // A warning means one box and no file made. The list has then been read again: it is
            // empty after the first and last case, while the sheet with the new file stays listed
            // on the self-pick page.
            EXPECT_TRUE(created.isEmpty()) << c.name;
            ASSERT_EQ(boxTexts().size(), 1) << c.name;
            if (c.warning == u"*"_s)
                EXPECT_TRUE(
                    boxTexts().first().startsWith(u"所选板单信息已存在对应的电子文件,无法继续操作\n"_s))
                    << c.name;
            else
                EXPECT_EQ(boxTexts().first(), c.warning) << c.name;
            // Reloaded: the list leaves out what it no longer selects.
            EXPECT_EQ(items.Qry_TemplateTask().recordCount(),
                      c.page == TPublicFrm2::Page::FollowUp || c.warning.startsWith(u"所选板单信息已被删除"_s)
                          ? 0
                          : 1)
                << c.name;
        }
    }
}

TEST_P(SheetSchedulingTest, SchedulingPageChecksItsDatesInOrder)
{
    const QDate d(2026, 3, 10);
    struct SheetSchedulingCase
    {
        std::optional<QDate> pattern, sample, required;
        const char *master;
        QString warning;
    };
    // The rows follow the order of the checks: a missing date first, then the order of the dates,
    // then the master. With the required date one day before the other two, both pattern and
    // sample are late, and the message names the pattern. Equal dates pass, as the row with d
    // three times and a master shows.
    const SheetSchedulingCase cases[] = {
        {std::nullopt, d, d, "u2", u"请选择纸样交板期"_s},
        {d, std::nullopt, d, "u2", u"请选择样板交板期"_s},
        {d, d, std::nullopt, "u2", u"请选择车板交板期"_s},
        {d, d, d.addDays(-1), "u2", u"纸样交板期不能晚于要求交板期"_s},
        {d, d.addDays(-1), d, "u2", u"纸样交板期不能晚于车板交板期"_s},
        {d, d.addDays(2), d.addDays(1), "u2", u"车板交板期不能晚于要求交板期"_s},
        {d, d, d, "", u"请选择纸样师傅"_s},
        {d, d, d, "u2", QString()},
        {d, d.addDays(1), d.addDays(2), "u2", QString()},
    };
    for (const SheetSchedulingCase &c : cases) {
        TPublicFrm2 scheduling;
        scheduling.page = TPublicFrm2::Page::Scheduling;
        scheduling.setSchedule({c.pattern, c.sample, c.required, QString::fromLatin1(c.master), QString()});
        boxes.boxes.clear();
        scheduling.Btn_OkClick();
        EXPECT_EQ(boxTexts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning})
            << c.warning.toStdString();
        EXPECT_EQ(scheduling.result() == QDialog::Accepted, c.warning.isEmpty());
    }
    TPublicFrm2 picker;
    // This picker knows one question, so it shows what the two buttons ask: the first passes this
    // mode and caption and fills patternMaster, the second asks something else and gets an empty
    // name.
    picker.pickUser = [](const QString &mode, const QString &caption) {
        return mode == u"Plate"_s && caption == u"后续工作项通知人选择"_s ? u"u2"_s : QString();
    };
    picker.cxButtonEdit1PropertiesButtonClick();
    picker.cxButtonEdit2PropertiesButtonClick();
    EXPECT_EQ(picker.schedule().patternMaster, u"u2"_s);
    EXPECT_TRUE(picker.schedule().sampleMaster.isEmpty());
}

TEST_P(SheetSchedulingTest, FileKindMenuHasOneEntryPerKindAfterTheDrawingFile)
{
    FileTypeTable types;
    for (const bool enabled : {false, true}) {
        // The first kind is the drawing file and gets no menu entry: one kind gives an empty menu,
        // three give two entries. An entry shows the caption as its text and the extension as its
        // tool tip.
        types.FileExts = enabled ? QStringList{u".qod"_s, u".prj"_s, u".mkr"_s} : QStringList{u".qod"_s};
        types.FileTypeCaptions = enabled ? QStringList{u"DrawFile"_s, u"Pattern(.prj)"_s, u"Marker(.mkr)"_s}
                                         : QStringList{u"DrawFile"_s};
        TPublicFrm2 items;
        items.fileTypes = &types;
        items.show();
        QStringList entries;
        for (QAction *entry : items.newFileMenu()->actions())
            entries << entry->text() + u" "_s + entry->toolTip();
        EXPECT_EQ(entries,
                  enabled ? (QStringList{u"Pattern(.prj) .prj"_s, u"Marker(.mkr) .mkr"_s}) : QStringList());
        if (enabled) {
            addSheet(u"A"_s,
                     {{u"cTempleteMan"_s, u"u1"_s}, {u"cType"_s, u"0"_s}, {u"cPTAuditMan"_s, u"boss"_s}});
            items.loadTasks();
            items.grab().save(QDir(QString::fromLatin1(QELVO_BIN_DIR)).filePath(u"../TPublicFrm2.png"_s));
        }
        items.close();
    }
}

TEST_P(SheetSchedulingTest, SchedulingWritesDateValuesAndSendsATaskNotice)
{
    const QLocale before;
    // German dates are written day first, such as 04.03.2026. Sent as text of the default locale
    // and read month first, that would become 3 April, so the dates read back below show that real
    // date values are stored.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    addSheet(u"A"_s, {{u"cTechnician"_s, u"old"_s}});
    scheduleAnswer =
        SheetSchedule{QDate(2026, 3, 4), QDate(2026, 3, 11), QDate(2026, 12, 1), u"u2"_s, QString()};
    ASSERT_TRUE(
        RunUserOperation([&] { command->N_TemplateOrderClick(u"A"_s, u"样板排期"_s, u"样板排期"_s); }));
    QLocale::setDefault(before);
    EXPECT_EQ(window, (QStringList{u"schedule "_s, u"return A"_s, u"notice u2"_s}));
    EXPECT_EQ(column(u"A"_s, u"tPaperTempState"_s).toDate(), QDate(2026, 3, 4));
    EXPECT_EQ(column(u"A"_s, u"tTechnicDate"_s).toDate(), QDate(2026, 3, 11));
    EXPECT_EQ(column(u"A"_s, u"tTempleteDate"_s).toDate(), QDate(2026, 12, 1));
    // u1 ran the command and is stored as cTempPlaner and as cPTAuditMan. The schedule named no
    // sample master, so cTechnician keeps its old value.
    EXPECT_EQ(count(u"JqTemplete"_s,
                    u"cTempleteMan = 'u2' AND cTempPlaner = 'u1' AND cPTAuditMan = 'u1' AND "
                    "tTempPlanDate IS NOT NULL AND tPTtAuditDate IS NOT NULL AND cType = '0' AND "
                    "cTechnician = 'old'"_s),
              1);
    EXPECT_EQ(boxes.boxes.size(), 0u);
    const QByteArray notice = listener.received();
    // The notice is 700 bytes long: a head of 188 and two blocks of 256. The GUID text starts one
    // byte into the first block and is 38 characters long with its braces.
    ASSERT_EQ(notice.size(), 188 + 256 + 256);
    EXPECT_EQ(notice.mid(37, 4), QByteArray("Task"));
    EXPECT_EQ(notice.mid(188 + 1, 38), QByteArray("{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}"));
}

TEST_P(SheetSchedulingTest, SchedulingStatesAsATable)
{
    struct SheetSchedulingCase
    {
        const char *name;
        QVariantMap sheet;
        const char *caption;
        bool answer;
        QStringList window;
        QString warning;
        const char *check; // a condition on the sheet afterwards
    };
    const SheetSchedule values{QDate(2026, 1, 2), QDate(2026, 1, 2), QDate(2026, 1, 2), u"u2"_s, u"u3"_s};
    // The real question goes on with the time of the schedule, which the test does not fix, so the
    // text stops here and the logged entry is cut to this length before the comparison.
    const QString cancelQuestion =
        u"ask 取消: 确定取消样板排期？\r\n纸样师傅：u2\r\n排期人：u1\r\n排期时间："_s;
    // A type of one space or '1' refuses scheduling, while '0' with a master leads to a question
    // first. An asterisk in the log stands for cancelQuestion. Cancelling turns '0' into null but
    // leaves an empty type empty, and it keeps cTechnician.
    const SheetSchedulingCase cases[] = {
        {"a blank type cannot be scheduled",
         {{u"cType"_s, u" "_s}},
         "样板排期",
         true,
         {},
         SysMgr().Text(122),
         "cTempleteMan IS NULL"},
        {"started work",
         {{u"cType"_s, u"1"_s}},
         "样板排期",
         true,
         {},
         SysMgr().Text(122),
         "cTempleteMan IS NULL"},
        {"locked", {{u"cAuditMan"_s, u"boss"_s}}, "样板排期", true, {}, formText(85), "cTempleteMan IS NULL"},
        {"re-scheduling refused",
         {{u"cTempleteMan"_s, u"u4"_s}, {u"cType"_s, u"0"_s}},
         "样板排期",
         false,
         {u"ask 样板排期: 当前板单已作后续打版工作通告,是否重新排期？\r\n纸样师傅：u4"_s},
         QString(),
         "cTempleteMan = 'u4'"},
        {"re-scheduling",
         {{u"cTempleteMan"_s, u"u4"_s}, {u"cType"_s, u"0"_s}},
         "样板排期",
         true,
         {u"ask 样板排期: 当前板单已作后续打版工作通告,是否重新排期？\r\n纸样师傅：u4"_s, u"schedule u4"_s,
          u"return S"_s, u"notice u2"_s},
         QString(),
         "cTempleteMan = 'u2' AND cTechnician = 'u3' AND cType = '0'"},
        {"cancel nulls a '0' type",
         {{u"cTempleteMan"_s, u"u2"_s},
          {u"cPTAuditMan"_s, u"u1"_s},
          {u"cTempPlaner"_s, u"u1"_s},
          {u"cType"_s, u"0"_s},
          {u"cTechnician"_s, u"u3"_s}},
         "取消样板排期",
         true,
         {u"*"_s, u"return S"_s},
         QString(),
         "cType IS NULL AND cTempleteMan IS NULL AND cPTAuditMan IS NULL AND cTechnician = 'u3'"},
        {"cancel keeps an empty type",
         {{u"cTempleteMan"_s, u"u2"_s},
          {u"cPTAuditMan"_s, u"u1"_s},
          {u"cTempPlaner"_s, u"u1"_s},
          {u"cType"_s, u""_s}},
         "取消样板排期",
         true,
         {u"*"_s, u"return S"_s},
         QString(),
         "cType = '' AND cPTAuditMan IS NULL"},
    };
    for (const SheetSchedulingCase &c : cases) {
        // The table is emptied for each case, so S is the one row and a count of 1 for the check
        // means that S meets it.
        connection().execute(u"DELETE FROM JqTemplete"_s);
        addSheet(u"S"_s, c.sheet);
        window.clear();
        boxes.boxes.clear();
        confirmAnswer = c.answer;
        scheduleAnswer = values;
        RunUserOperation(
            [&] { command->N_TemplateOrderClick(u"S"_s, QString::fromUtf8(c.caption), u"取消"_s); });
        QStringList expected = c.window;
        if (!expected.isEmpty() && expected.first() == u"*"_s)
            expected.first() = cancelQuestion;
        if (!expected.isEmpty() && expected.first() == cancelQuestion && !window.isEmpty())
            window.first() = window.first().left(cancelQuestion.size());
        EXPECT_EQ(window, expected) << c.name;
        EXPECT_EQ(boxTexts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning}) << c.name;
        EXPECT_EQ(count(u"JqTemplete"_s, QString::fromLatin1(c.check)), 1) << c.name;
    }
}

TEST_P(SheetSchedulingTest, NoticeStatesAsATable)
{
    struct SheetSchedulingCase
    {
        const char *name;
        QVariantMap sheet;
        // Number of the form text used as the caption: 159 sends a notice to a user, 160 takes it
        // back.
        int caption;
        QString picked;
        QStringList window;
        QString warning;
        const char *check;
    };
    const QString pick = u"pick Plate "_s + formText(11);
    // A notice accepts what scheduling refuses: a blank type becomes '0', and started work keeps
    // '1' and still gets the user. Cancelling needs work that has not started. The tasks entry
    // comes last even after a closed picker or a refused cancel; a sheet that is gone leads to a
    // refresh instead.
    const SheetSchedulingCase cases[] = {
        {"a blank type gets '0'",
         {{u"cType"_s, u" "_s}},
         159,
         u"u2"_s,
         {pick, u"return S"_s, u"notice u2"_s, u"tasks"_s},
         QString(),
         "cType = '0' AND cTempleteMan = 'u2' AND cTempPlaner = 'u1' AND tTempPlanDate IS NOT NULL"},
        {"started work still gets the user",
         {{u"cType"_s, u"1"_s}},
         159,
         u"u2"_s,
         {pick, u"return S"_s, u"notice u2"_s, u"tasks"_s},
         QString(),
         "cType = '1' AND cTempleteMan = 'u2'"},
        {"picker closed", {}, 159, QString(), {pick, u"tasks"_s}, QString(), "cTempleteMan IS NULL"},
        {"cancel of started work",
         {{u"cType"_s, u"1"_s}, {u"cTempleteMan"_s, u"u2"_s}},
         160,
         QString(),
         {u"tasks"_s},
         formText(134),
         "cTempleteMan = 'u2'"},
        {"cancel",
         {{u"cType"_s, u"0"_s}, {u"cTempleteMan"_s, u"u2"_s}},
         160,
         QString(),
         {u"ask 取消: "_s + FormatMessage(formText(108), {u"u2"_s}), u"return S"_s, u"tasks"_s},
         QString(),
         "cType IS NULL AND cTempleteMan IS NULL"},
        {"a gone sheet", {}, 159, QString(), {u"refresh"_s}, formText(77), "1 = 1"},
    };
    for (const SheetSchedulingCase &c : cases) {
        connection().execute(u"DELETE FROM JqTemplete"_s);
        addSheet(u"S"_s, c.sheet);
        window.clear();
        boxes.boxes.clear();
        pickAnswer = c.picked;
        // The case of the gone sheet is recognised by its warning and asks for the key GONE. S
        // stays in the table, so its check 1 = 1 still counts one row.
        const QString key = c.warning == formText(77) ? u"GONE"_s : u"S"_s;
        RunUserOperation([&] { command->N68Click(key, formText(c.caption), u"取消"_s); });
        EXPECT_EQ(window, c.window) << c.name;
        EXPECT_EQ(boxTexts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning}) << c.name;
        EXPECT_EQ(count(u"JqTemplete"_s, QString::fromLatin1(c.check)), 1) << c.name;
    }
}

TEST_P(SheetSchedulingTest, OwnerChange)
{
    addSheet(u"S"_s, {{u"cMaker"_s, u"u1"_s}});
    // A filled second argument stops the change with a message. The log is not cleared before the
    // next call, so the comparison below also shows that this one asked and picked nothing.
    ASSERT_FALSE(RunUserOperation([&] { command->N_ModifyMakerClick(u"S"_s, u"boss"_s); }));
    EXPECT_EQ(boxTexts(), QStringList{SysMgr().Text(117)});
    pickAnswer = u"u2"_s;
    ASSERT_TRUE(RunUserOperation([&] { command->N_ModifyMakerClick(u"S"_s, QString()); }));
    // The question comes through askYesCancel, so the entry has no caption and its text starts
    // with a line break. The picker is opened in mode Template, unlike the Plate mode of the
    // notices.
    EXPECT_EQ(window,
              (QStringList{u"ask \r\n"_s + formText(2), u"pick Template "_s + formText(1), u"return S"_s}));
    EXPECT_EQ(column(u"S"_s, u"cMaker"_s).toString(), u"u2"_s);
}

QELVO_BACKEND_TESTS(SheetSchedulingTest);

} // namespace
