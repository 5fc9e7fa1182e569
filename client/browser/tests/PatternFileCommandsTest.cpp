#include "PatternFileCommands.h"
#include "DetailFrmTexts.h"
#include "RecordsTest.h"
#include "SilentStop.h"

using namespace Qt::Literals::StringLiterals;

namespace {

class PatternFileCommandsTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        commands = std::make_unique<PatternFileCommands>(data(), DetailFrmTexts::builtIn());
        commands->confirm = [this](const QString &) { return answer; };
        commands->tasksChanged = [this] { ++taskSignals; };
        insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{TPRJ}"_s},
                                     {u"iType"_s, 0},
                                     {u"cName"_s, u".prj"_s},
                                     {u"cFileType"_s, u"Pattern"_s}});
    }
    void addFile(const QString &mid, const QVariantMap &extra = {})
    {
        QVariantMap row{{u"MID"_s, mid},
                        {u"cFileName"_s, u"coat.prj"_s},
                        {u"cFileExt"_s, u".prj"_s},
                        {u"cType"_s, u"Outer"_s},
                        {u"cFileType_"_s, u"Pattern"_s},
                        {u"cMaker"_s, u"u1"_s},
                        {u"cStyleNo"_s, u"ST"_s},
                        {u"cTempletNo"_s, u"T-1"_s},
                        {u"LID"_s, u"{S1}"_s},
                        {u"cPaperState"_s, u"0"_s},
                        {u"cUnit"_s, u"CM"_s},
                        {u"iFile"_s, QByteArray("bytes")}};
        row.insert(extra);
        insertRow(u"TBX_File"_s, row);
    }

    std::unique_ptr<PatternFileCommands> commands;
    bool answer = true;
    int taskSignals = 0;
};

TEST_P(PatternFileCommandsTest, APastedNameKeepsTheSourcesExtensionAndMustBePlain)
{
    const std::pair<const char *, const char *> named[] = {
        {"coat.txt", "coat.prj"}, {"coat", "coat.prj"}, {" coat.PRJ ", "coat.PRJ"}, {"a.b.txt", "a.b.prj"}};
    for (const auto &[typed, expected] : named)
        EXPECT_EQ(commands->PastedName(QString::fromUtf8(typed), u".prj"_s), QString::fromUtf8(expected))
            << typed;
    for (const char *typed : {"../coat", "sub/coat.prj", "", "  "})
        EXPECT_FALSE(RunUserOperation([&] { commands->PastedName(QString::fromUtf8(typed), u".prj"_s); }))
            << typed;
}

TEST_P(PatternFileCommandsTest, ACopyIsANewRowOfTheUserWithoutSheetOrLock)
{
    addFile(u"{SRC}"_s, {{u"cMaker"_s, u"u2"_s}, {u"cAuditMan"_s, u"boss"_s}});
    QString key;
    ASSERT_TRUE(RunUserOperation([&] { key = commands->CopyPatternFile(u"{SRC}"_s, u"copy.prj"_s); }));
    ASSERT_FALSE(key.isEmpty());
    const auto copied = [&](const char *column) {
        return value(u"SELECT %1 FROM TBX_File WHERE MID = ?"_s.arg(QLatin1String(column)), {key});
    };
    EXPECT_EQ(copied("cFileName").toString(), u"copy.prj"_s);
    EXPECT_EQ(copied("cMaker").toString(), u"u1"_s);
    EXPECT_EQ(copied("cPaperState").toString(), u"1"_s);
    EXPECT_EQ(copied("cUnit").toString(), u"CM"_s);
    EXPECT_EQ(copied("iFile").toByteArray(), QByteArray("bytes"));
    for (const char *cleared : {"LID", "cStyleNo", "cTempletNo", "cAuditMan"})
        EXPECT_TRUE(copied(cleared).isNull()) << cleared;
    EXPECT_EQ(count(u"TBX_File"_s), 2);
}

TEST_P(PatternFileCommandsTest, DeletingAnOwnBoundPatternFileResetsItsSheet)
{
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{S1}"_s}, {u"cSynchState"_s, u"G"_s}, {u"cType"_s, u"1"_s}});
    addFile(u"{F}"_s);
    addFile(u"{LOCKED}"_s, {{u"cAuditMan"_s, u"boss"_s}});
    addFile(u"{THEIRS}"_s, {{u"cMaker"_s, u"u2"_s}});
    EXPECT_FALSE(RunUserOperation([&] { commands->DeletePatternFile(u"{LOCKED}"_s); }));
    EXPECT_FALSE(RunUserOperation([&] { commands->DeletePatternFile(u"{THEIRS}"_s); }));
    answer = false;
    ASSERT_TRUE(RunUserOperation([&] { commands->DeletePatternFile(u"{F}"_s); }));
    EXPECT_EQ(count(u"TBX_File"_s), 3);
    answer = true;
    ASSERT_TRUE(RunUserOperation([&] { commands->DeletePatternFile(u"{F}"_s); }));
    EXPECT_EQ(count(u"TBX_File"_s, u"MID = ?"_s, {u"{F}"_s}), 0);
    EXPECT_EQ(count(u"TBX_File_Slave"_s, u"MID = ? AND bIsDelete = 1"_s, {u"{F}"_s}), 1);
    EXPECT_TRUE(value(u"SELECT cSynchState FROM JqTemplete WHERE MID = '{S1}'"_s).isNull());
    EXPECT_EQ(value(u"SELECT cType FROM JqTemplete WHERE MID = '{S1}'"_s).toString(), u"0"_s);
    EXPECT_EQ(count(u"OperationLogFile"_s, u"LID = ? AND cOperateType = 'SyncState'"_s, {u"{S1}"_s}), 1);
    EXPECT_EQ(taskSignals, 1);
}

TEST_P(PatternFileCommandsTest, AFailingHistoryCopyLeavesThePatternFile)
{
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{S1}"_s}, {u"cSynchState"_s, u"G"_s}});
    addFile(u"{F}"_s);
    failInsertsInto(u"TBX_File_Slave"_s);
    EXPECT_FALSE(RunUserOperation([&] { commands->DeletePatternFile(u"{F}"_s); }));
    allowInsertsInto(u"TBX_File_Slave"_s);
    EXPECT_EQ(count(u"TBX_File"_s, u"MID = ? AND COALESCE(bIsDelete, 0) = 0"_s, {u"{F}"_s}), 1);
    EXPECT_EQ(value(u"SELECT cSynchState FROM JqTemplete WHERE MID = '{S1}'"_s).toString(), u"G"_s);
}

TEST_P(PatternFileCommandsTest, ASheetIsDeletedOnlyWithoutBoundFilesOfEnabledTypes)
{
    struct Case
    {
        const char *sheet;
        QVariantMap file;
        bool deleted;
    };
    const Case cases[] = {
        {"{DRAW}", {{u"cType"_s, u"Draw"_s}, {u"cFileExt"_s, u".qod"_s}}, true},
        {"{OFF}", {{u"cFileExt"_s, u".xyz"_s}}, true},
        {"{BOUND}", {}, false},
    };
    for (const Case &c : cases) {
        const QString sheet = QLatin1String(c.sheet);
        insertRow(u"JqTemplete"_s, {{u"MID"_s, sheet}});
        QVariantMap file = c.file;
        file.insert(u"LID"_s, sheet);
        addFile(sheet + u"F"_s, file);
        RunUserOperation([&] { commands->DeleteSheet(sheet); });
        EXPECT_EQ(count(u"JqTemplete"_s, u"MID = ?"_s, {sheet}), c.deleted ? 0 : 1) << c.sheet;
    }
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{LOCK}"_s}, {u"cAuditMan"_s, u"boss"_s}});
    EXPECT_FALSE(RunUserOperation([&] { commands->DeleteSheet(u"{LOCK}"_s); }));
    EXPECT_EQ(boxTexts().constLast(), DetailFrmTexts::builtIn().value(85));
}

TEST_P(PatternFileCommandsTest, GreenOnlyWhenTheProgressVersionsDiffer)
{
    int asked = 0;
    commands->confirmChange = [&](const QString &) { return ++asked > 0; };
    insertRow(u"JqTemplete"_s,
              {{u"MID"_s, u"{S1}"_s}, {u"cTempleteType"_s, u"二版"_s}, {u"cSynchState"_s, u"R"_s}});
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{S2}"_s}, {u"cSynchState"_s, u"R"_s}});
    struct Case
    {
        const char *file;
        const char *sheet;
        const char *version;
        const char *state;
        bool changed;
    };
    const Case cases[] = {
        {"{A}", "{S1}", "基本版", "R", true},  // takes the sheet's version
        {"{B}", "{S1}", "二版", "R", false},   // already agrees
        {"{C}", "{S2}", "基本版", "R", false}, // the sheet has no version: nothing, nothing shown
    };
    for (const Case &c : cases) {
        addFile(QLatin1String(c.file), {{u"LID"_s, QLatin1String(c.sheet)},
                                        {u"cSort"_s, QString::fromUtf8(c.version)},
                                        {u"cSynchState"_s, QLatin1String(c.state)}});
        bool changed = false;
        ASSERT_TRUE(
            RunUserOperation([&] { changed = commands->IgnoreRedState(QLatin1String(c.file), false); }));
        EXPECT_EQ(changed, c.changed) << c.file;
        EXPECT_EQ(
            value(u"SELECT cSynchState FROM TBX_File WHERE MID = ?"_s, {QLatin1String(c.file)}).toString(),
            c.changed ? u"G"_s : u"R"_s)
            << c.file;
    }
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(value(u"SELECT cSort FROM TBX_File WHERE MID = '{A}'"_s).toString(), u"二版"_s);
    EXPECT_EQ(count(u"OperationLogFile"_s, u"LID = '{A}' AND cOperateType = 'SyncState'"_s), 1);
    EXPECT_TRUE(boxTexts().isEmpty());
    // A sheet takes its first pattern file's version.
    ASSERT_TRUE(RunUserOperation([&] { EXPECT_TRUE(commands->IgnoreRedState(u"{S2}"_s, true)); }));
    EXPECT_EQ(value(u"SELECT cTempleteType FROM JqTemplete WHERE MID = '{S2}'"_s).toString(), u"基本版"_s);
    // A state changed meanwhile is refused.
    EXPECT_FALSE(RunUserOperation([&] { commands->IgnoreRedState(u"{S2}"_s, true); }));
    EXPECT_EQ(boxTexts().constLast(), u"当前记录的同步状态已变化,请及时刷新"_s);
}

QELVO_BACKEND_TESTS(PatternFileCommandsTest);

} // namespace
