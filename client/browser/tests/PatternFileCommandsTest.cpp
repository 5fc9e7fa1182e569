/*
 * Checks the commands on pattern files and their sheets by what they leave in the database:
 * copying, deleting, pasting, overruling a red sync state and starting new files.
 * PatternFileCommands puts its questions through hooks such as confirm and confirmPrompt, and
 * reaches its pages through Neighbours(). Tests set these to lambdas that answer and record, while
 * two tests near the end install the real pages and type into them. RunUserOperation() gives false
 * when a command is stopped, so a refusal reads as false, whereas a declined question is an
 * ordinary end and reads as true.
 */
#include "PatternFileCommands.h"
#include "ClientDataSet.h"
#include "DesignFilePage.h"
#include "DetailFrmTexts.h"
#include "NeighbourWindows.h"
#include "NewFileCommands.h"
#include "NewSheetPage.h"
#include "RecordsTest.h"
#include "SheetWindows.h"
#include "SilentStop.h"
#include "TPublicFrm.h"
#include "TSysMgr.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Holds the commands with hooks whose answers a test can change, a registered .prj file type, and
// builders for files and sheets that belong together through the key {S1}.
class PatternFileCommandsTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Created here and not with the fixture, because data() is ready only after the base
        // SetUp().
        commands = std::make_unique<PatternFileCommands>(data(), DetailFrmTexts::builtIn());
        // The lambda reads answer when it is called, so a test can switch between yes and no
        // without setting the hook again.
        commands->confirm = [this](const QString &) { return answer; };
        commands->tasksChanged = [this] { ++taskSignals; };
        // Makes .prj an enabled pattern file type. Deleting a sheet depends on this: files whose
        // ending isn't registered don't hold a sheet.
        insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{TPRJ}"_s},
                                     {u"iType"_s, 0},
                                     {u"cName"_s, u".prj"_s},
                                     {u"cFileType"_s, u"Pattern"_s}});
    }
    // The defaults describe u1's own unlocked pattern file, bound to sheet {S1} by LID. The sheet
    // itself isn't created, so a test that needs it must insert it.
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
        // Columns given in extra win over the defaults, which is how a test makes a file locked,
        // foreign or bound to another sheet.
        row.insert(extra);
        insertRow(u"TBX_File"_s, row);
    }
    // Sheet {S1} T-1 of style ST-1, category Coats and series Winter; further columns by name.
    void addCoatsSheet(const QVariantMap &extra)
    {
        QVariantMap row{{u"MID"_s, u"{S1}"_s},
                        {u"cTempleteNo"_s, u"T-1"_s},
                        {u"cCompStyleNo"_s, u"ST-1"_s},
                        {u"cStyleType"_s, u"Coats"_s},
                        {u"cStyleSeries"_s, u"Winter"_s}};
        row.insert(extra);
        insertRow(u"JqTemplete"_s, row);
    }

    void TearDown() override
    {
        // Neighbours() outlives the fixture, and the hooks set in it hold this and references to a
        // test's locals; they have to go before those are used again.
        Neighbours() = NeighbourWindows();
        RecordsTest::TearDown();
    }
    // The design-file page answers with the name (nullopt: Cancel).
    void typeName(std::optional<QString> name)
    {
        // The name is captured by value because the hook runs after typeName() has returned. On
        // Cancel fileName is left as it came, and the false result alone tells the caller.
        Neighbours().nameDesignFile = [this, name](const QString &extension, QString &fileName) {
            askedExtension = extension;
            if (name)
                fileName = *name;
            return name.has_value();
        };
    }
    // Lists the name of each row, duplicates included, in name order so that lists can be compared
    // directly.
    QStringList fileNames()
    {
        QStringList names;
        qelvo::ado::Recordset rows(data().ADOConnection1());
        EXPECT_TRUE(rows.open(u"SELECT cFileName FROM TBX_File ORDER BY cFileName"_s));
        for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
            names << rows.field(u"cFileName"_s).toText();
        return names;
    }

    std::unique_ptr<PatternFileCommands> commands;
    QString askedExtension;
    bool answer = true;
    int taskSignals = 0;
};

// The ending typed is replaced by that of the source: "a.b.txt" loses just its last part and
// becomes "a.b.prj". An ending that already agrees apart from letter case stays as typed, so "
// coat.PRJ " is trimmed to "coat.PRJ".
TEST_P(PatternFileCommandsTest, APastedNameKeepsTheSourcesExtensionAndMustBePlain)
{
    const std::pair<const char *, const char *> named[] = {
        {"coat.txt", "coat.prj"}, {"coat", "coat.prj"}, {" coat.PRJ ", "coat.PRJ"}, {"a.b.txt", "a.b.prj"}};
    for (const auto &[typed, expected] : named)
        EXPECT_EQ(commands->PastedName(QString::fromUtf8(typed), u".prj"_s), QString::fromUtf8(expected))
            << typed;
    // A name with a path in it, or with nothing left after trimming, stops the operation instead
    // of being repaired.
    for (const char *typed : {"../coat", "sub/coat.prj", "", "  "})
        EXPECT_FALSE(RunUserOperation([&] { commands->PastedName(QString::fromUtf8(typed), u".prj"_s); }))
            << typed;
}

TEST_P(PatternFileCommandsTest, ACopyIsANewRowOfTheUserWithoutSheetOrLock)
{
    // The source belongs to another user and is locked by cAuditMan, which shows that neither
    // prevents copying.
    addFile(u"{SRC}"_s, {{u"cMaker"_s, u"u2"_s}, {u"cAuditMan"_s, u"boss"_s}});
    QString key;
    ASSERT_TRUE(RunUserOperation([&] { key = commands->CopyPatternFile(u"{SRC}"_s, u"copy.prj"_s); }));
    ASSERT_FALSE(key.isEmpty());
    // A column name can't be a bound parameter, so it is put into the text, while the key is
    // bound.
    const auto copied = [&](const char *column) {
        return value(u"SELECT %1 FROM TBX_File WHERE MID = ?"_s.arg(QLatin1String(column)), {key});
    };
    EXPECT_EQ(copied("cFileName").toString(), u"copy.prj"_s);
    EXPECT_EQ(copied("cMaker").toString(), u"u1"_s);
    // The source has "0" here because it belongs to a sheet; the copy has none and gets "1".
    EXPECT_EQ(copied("cPaperState").toString(), u"1"_s);
    EXPECT_EQ(copied("cUnit").toString(), u"CM"_s);
    EXPECT_EQ(copied("iFile").toByteArray(), QByteArray("bytes"));
    // These columns bind a file to its sheet and style or lock it. Carried over, they would give
    // sheet {S1} a second pattern file or make the copy uneditable from the start.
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
    // A locked file and another user's file are refused even though answer is true, so consent
    // doesn't replace the right to delete.
    EXPECT_FALSE(RunUserOperation([&] { commands->DeletePatternFile(u"{LOCKED}"_s); }));
    EXPECT_FALSE(RunUserOperation([&] { commands->DeletePatternFile(u"{THEIRS}"_s); }));
    answer = false;
    // Answering no isn't an error: the operation ends normally and all three rows are still there.
    ASSERT_TRUE(RunUserOperation([&] { commands->DeletePatternFile(u"{F}"_s); }));
    EXPECT_EQ(count(u"TBX_File"_s), 3);
    answer = true;
    ASSERT_TRUE(RunUserOperation([&] { commands->DeletePatternFile(u"{F}"_s); }));
    EXPECT_EQ(count(u"TBX_File"_s, u"MID = ?"_s, {u"{F}"_s}), 0);
    // The row moves rather than vanishes: its copy in TBX_File_Slave carries the deletion mark.
    EXPECT_EQ(count(u"TBX_File_Slave"_s, u"MID = ? AND bIsDelete = 1"_s, {u"{F}"_s}), 1);
    // Without its pattern file the sheet returns to its unstarted state: the sync state G is
    // cleared, cType goes from "1" to "0", and the change is logged under the sheet's key.
    EXPECT_TRUE(value(u"SELECT cSynchState FROM JqTemplete WHERE MID = '{S1}'"_s).isNull());
    EXPECT_EQ(value(u"SELECT cType FROM JqTemplete WHERE MID = '{S1}'"_s).toString(), u"0"_s);
    EXPECT_EQ(count(u"OperationLogFile"_s, u"LID = ? AND cOperateType = 'SyncState'"_s, {u"{S1}"_s}), 1);
    // The two refusals and the declined question must not announce a change of tasks; just the
    // deletion that happened does.
    EXPECT_EQ(taskSignals, 1);
}

// Deleting is all or nothing. If the history copy can't be stored, neither the file row nor the
// sheet's sync state may change, or the file would be lost without a trace.
TEST_P(PatternFileCommandsTest, AFailingHistoryCopyLeavesThePatternFile)
{
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{S1}"_s}, {u"cSynchState"_s, u"G"_s}});
    addFile(u"{F}"_s);
    failInsertsInto(u"TBX_File_Slave"_s);
    EXPECT_FALSE(RunUserOperation([&] { commands->DeletePatternFile(u"{F}"_s); }));
    allowInsertsInto(u"TBX_File_Slave"_s);
    // COALESCE counts a null mark as not deleted, so the check fails both for a removed row and
    // for one that was only marked.
    EXPECT_EQ(count(u"TBX_File"_s, u"MID = ? AND COALESCE(bIsDelete, 0) = 0"_s, {u"{F}"_s}), 1);
    EXPECT_EQ(value(u"SELECT cSynchState FROM JqTemplete WHERE MID = '{S1}'"_s).toString(), u"G"_s);
}

TEST_P(PatternFileCommandsTest, ASheetIsDeletedOnlyWithoutBoundFilesOfEnabledTypes)
{
    struct PatternFileCommandsCase
    {
        const char *sheet;
        QVariantMap file;
        bool deleted;
    };
    // Whether a file holds its sheet depends on its kind. The drawing and the file with the
    // unregistered ending .xyz leave the sheet free; the last case adds nothing to the defaults
    // and is thus a .prj file, which holds it.
    const PatternFileCommandsCase cases[] = {
        {"{DRAW}", {{u"cType"_s, u"Draw"_s}, {u"cFileExt"_s, u".qod"_s}}, true},
        {"{OFF}", {{u"cFileExt"_s, u".xyz"_s}}, true},
        {"{BOUND}", {}, false},
    };
    for (const PatternFileCommandsCase &c : cases) {
        const QString sheet = QLatin1String(c.sheet);
        insertRow(u"JqTemplete"_s, {{u"MID"_s, sheet}});
        QVariantMap file = c.file;
        // Replaces the default {S1}, so that each file is bound to the sheet of its own case and
        // can't affect the others.
        file.insert(u"LID"_s, sheet);
        addFile(sheet + u"F"_s, file);
        // The result isn't looked at, as the row count below decides in each case.
        RunUserOperation([&] { commands->DeleteSheet(sheet); });
        EXPECT_EQ(count(u"JqTemplete"_s, u"MID = ?"_s, {sheet}), c.deleted ? 0 : 1) << c.sheet;
    }
    // This sheet has no files at all, so the lock alone must be the reason for the refusal.
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{LOCK}"_s}, {u"cAuditMan"_s, u"boss"_s}});
    EXPECT_FALSE(RunUserOperation([&] { commands->DeleteSheet(u"{LOCK}"_s); }));
    EXPECT_EQ(boxTexts().constLast(), DetailFrmTexts::builtIn().value(85));
}

TEST_P(PatternFileCommandsTest, GreenOnlyWhenTheProgressVersionsDiffer)
{
    int asked = 0;
    // Answers yes each time and counts, so asked shows how often the user was really questioned.
    commands->confirmPrompt = [&](const QString &, const QString &title) {
        EXPECT_EQ(title, u"忽略红灯同步状态"_s);
        return ++asked > 0;
    };
    insertRow(u"JqTemplete"_s,
              {{u"MID"_s, u"{S1}"_s}, {u"cTempleteType"_s, u"二版"_s}, {u"cSynchState"_s, u"R"_s}});
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{S2}"_s}, {u"cSynchState"_s, u"R"_s}});
    struct PatternFileCommandsCase
    {
        const char *file;
        const char *sheet;
        const char *version;
        const char *state;
        bool changed;
    };
    // {A} has 基本版 while its sheet has 二版: the question comes, the file takes 二版 and turns from R
    // to G. {B} has the same version as the sheet and {C} has nothing to compare with, so both
    // stay red.
    const PatternFileCommandsCase cases[] = {
        {"{A}", "{S1}", "基本版", "R", true},  // takes the sheet's version
        {"{B}", "{S1}", "二版", "R", false},   // already agrees
        {"{C}", "{S2}", "基本版", "R", false}, // the sheet has no version: nothing, nothing shown
    };
    for (const PatternFileCommandsCase &c : cases) {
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
    // One question for three files: where nothing can be changed, the user isn't asked.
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

// A .prj file can be pasted in two ways, chosen by the question: no stores a copy as a new row,
// yes writes the file and its picture to TempFolder and opens it without adding a row. Other types
// are copied without being asked.
TEST_P(PatternFileCommandsTest, PastingAPatternFileCopiesOrOpensAProjectForSaveAs)
{
    addFile(u"P"_s, {{u"iImage"_s, QByteArray("picture")}});
    addFile(u"D"_s, {{u"cFileName"_s, u"coat.dxf"_s}, {u"cFileExt"_s, u".dxf"_s}});
    const QString tempFolder = programFolder() + u"/TempFolder/"_s;
    struct PatternFileCommandsCase
    {
        const char *source;
        const char *typed;
        bool saveAs;              // the answer to the ".prj" question
        int questions;            // how often it is asked
        QStringList addedRows;    // rows besides coat.prj and coat.dxf
        QStringList writtenFiles; // in TempFolder
    };
    const PatternFileCommandsCase cases[] = {
        {"P", "coat2.txt", false, 1, {u"coat2.prj"_s}, {}},
        {"P", "coat3", true, 1, {}, {u"coat3.emf"_s, u"coat3.prj"_s}},
        {"D", "coat4.DXF", true, 0, {u"coat4.DXF"_s}, {}},
    };
    for (const PatternFileCommandsCase &c : cases) {
        SCOPED_TRACE(c.typed);
        int questions = 0;
        // The hook is set anew in each round because it refers to that round's counter and case.
        commands->confirmPrompt = [&](const QString &question, const QString &title) {
            ++questions;
            EXPECT_EQ(title, u"粘贴"_s);
            EXPECT_TRUE(question.startsWith(u"操作对象为prj打版文件"_s));
            EXPECT_TRUE(question.endsWith(u"\r\n选择[取消]将自动复制文件"_s));
            return c.saveAs;
        };
        QStringList opened;
        commands->openDocument = [&](const QString &path) {
            opened << path;
            // Checked inside the hook since the exclusion ends some time after the call;
            // afterwards it would be too late to tell whether it held during opening.
            EXPECT_TRUE(SysMgr().IsExcludedPath(tempFolder)) << "written and opened while excluded";
        };
        typeName(QString::fromUtf8(c.typed));
        const QStringList before = fileNames();
        // Removed in each round, so that files written by an earlier case aren't taken for those
        // of this one.
        QDir(tempFolder).removeRecursively();
        // Starts as Cancelled, so Done can only come from the call.
        PatternFileCommands::Paste outcome = PatternFileCommands::Paste::Cancelled;
        EXPECT_TRUE(RunUserOperation(
            [&] { outcome = commands->PastePatternFile(QString::fromLatin1(c.source), u"粘贴"_s); }));
        EXPECT_EQ(outcome, PatternFileCommands::Paste::Done);
        EXPECT_EQ(questions, c.questions);
        QStringList added = fileNames();
        // Takes away one entry for each row that was there before. A second row of an existing
        // name would therefore remain and be noticed.
        for (const QString &name : before)
            added.removeOne(name);
        EXPECT_EQ(added, c.addedRows);
        EXPECT_EQ(QDir(tempFolder).entryList(QDir::Files, QDir::Name), c.writtenFiles);
        // Two files are written for coat3 but one is opened; its content below shows that it is
        // the project and not the picture.
        EXPECT_EQ(opened.size(), c.writtenFiles.isEmpty() ? 0 : 1);
        if (!opened.isEmpty()) {
            QFile written(opened.constFirst());
            EXPECT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_EQ(written.readAll(), QByteArray("bytes"));
        }
    }
    // The last case pasted a .dxf file, and the page is told the ending of the source, not the one
    // that was typed.
    EXPECT_EQ(askedExtension, u".dxf"_s);
    // The folder is watched again once the written copies have settled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !SysMgr().IsExcludedPath(tempFolder); }, 10000));
}

TEST_P(PatternFileCommandsTest, APasteOfAGoneOrEmptySourceOrACancelledNameChangesNothing)
{
    addFile(u"E"_s, {{u"iFile"_s, QByteArray()}});
    commands->confirmPrompt = [](const QString &, const QString &) { return true; };
    // In none of these cases may a document be opened, so the hook itself reports the failure.
    commands->openDocument = [](const QString &) { ADD_FAILURE() << "nothing to open"; };
    typeName(u"new"_s);
    // A missing source gives a message and an outcome of its own but doesn't stop the operation,
    // hence the call without RunUserOperation().
    EXPECT_EQ(commands->PastePatternFile(u"GONE"_s, u"粘贴"_s), PatternFileCommands::Paste::SourceGone);
    ASSERT_FALSE(boxTexts().isEmpty());
    EXPECT_EQ(boxTexts().constLast(), u"复制的源文件已删除或不存在,无法操作"_s);
    typeName(std::nullopt);
    // The source is empty, yet the outcome is Cancelled: the name is asked for first, and the
    // content is looked at only once there is one.
    EXPECT_EQ(commands->PastePatternFile(u"E"_s, u"粘贴"_s), PatternFileCommands::Paste::Cancelled);
    typeName(u"new"_s);
    EXPECT_FALSE(RunUserOperation([&] { commands->PastePatternFile(u"E"_s, u"粘贴"_s); }));
    ASSERT_FALSE(boxTexts().isEmpty());
    EXPECT_EQ(boxTexts().constLast(), u"复制来源文件对应的数据库源文件为空,无法继续操作"_s);
    // Just the source row remains, under its default name.
    EXPECT_EQ(fileNames(), QStringList{u"coat.prj"_s});
    EXPECT_FALSE(QFile::exists(programFolder() + u"/TempFolder/new.prj"_s));
    // Checked without waiting, unlike after a successful paste: an attempt that wrote nothing may
    // not leave the folder excluded.
    EXPECT_FALSE(SysMgr().IsExcludedPath(programFolder() + u"/TempFolder/"_s));
}

TEST_P(PatternFileCommandsTest, PastingASheetCopiesItWithTheDetailsPageValues)
{
    addCoatsSheet({{u"cTempleteType"_s, u"基本版"_s}, {u"cMaker"_s, u"u2"_s}});
    std::optional<SheetDetails> shown;
    bool ok = false;
    // Keeps what the page is given before overwriting it. The values are filled in even when ok is
    // false, so the first call shows that a cancelled page's entries are dropped.
    Neighbours().completeSheetDetails = [&](SheetDetails &details) {
        shown = details;
        details.sheetNo = u"T-2"_s;
        details.styleNo = u"ST-2"_s;
        details.sizes = u"S|M"_s;
        details.standardSize = u"M"_s;
        details.followUpMan = u"u1"_s;
        return ok;
    };
    PatternFileCommands::PastedSheet pasted = commands->PasteSheet(u"{S1}"_s);
    EXPECT_EQ(pasted.outcome, PatternFileCommands::Paste::Cancelled);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->styleNo, u"ST-1"_s);
    EXPECT_EQ(shown->styleType, u"Coats"_s);
    EXPECT_EQ(shown->styleSeries, u"Winter"_s);
    EXPECT_EQ(shown->progressVersion, u"基本版"_s);
    // The follow-up person is preset with the maker of the source sheet, not with the current
    // user.
    EXPECT_EQ(shown->followUpMan, u"u2"_s);
    EXPECT_EQ(count(u"JqTemplete"_s), 1) << "a cancelled page makes no sheet";

    ok = true;
    ASSERT_TRUE(RunUserOperation([&] { pasted = commands->PasteSheet(u"{S1}"_s); }))
        << boxTexts().join(u'\n').toStdString();
    ASSERT_EQ(pasted.outcome, PatternFileCommands::Paste::Done);
    EXPECT_EQ(value(u"SELECT cTempleteNo FROM JqTemplete WHERE MID = ?"_s, {pasted.key}).toString(),
              u"T-2"_s);
    EXPECT_EQ(value(u"SELECT cCompStyleNo FROM JqTemplete WHERE MID = ?"_s, {pasted.key}).toString(),
              u"ST-2"_s);
    // The sizes come as one text, "S|M", and are stored as one row each, so two rows belong to the
    // new sheet.
    EXPECT_EQ(count(u"JqStyleSize"_s, u"LID = ?"_s, {pasted.key}), 2);
    // The page left category and series alone, so these are the source's values, while the style
    // number is the one entered. The caller gets all three along with the key.
    EXPECT_EQ(pasted.styleType, u"Coats"_s);
    EXPECT_EQ(pasted.styleSeries, u"Winter"_s);
    EXPECT_EQ(pasted.styleNo, u"ST-2"_s);

    EXPECT_EQ(commands->PasteSheet(u"{GONE}"_s).outcome, PatternFileCommands::Paste::SourceGone);
    ASSERT_FALSE(boxTexts().isEmpty());
    EXPECT_EQ(boxTexts().constLast(), u"复制的源板单已删除或不存在,无法操作"_s);
}

TEST_P(PatternFileCommandsTest, NewFilesTakeTheirKindFromTheHintAndASheetWithoutPatternFileBecomesTheTask)
{
    NewFileCommands newFiles;
    QStringList created;
    // Begins with a task so that the checks below prove it is taken away, rather than never having
    // been set.
    std::optional<WorkTask> task = WorkTask{u"stale"_s};
    int taskCalls = 0;
    newFiles.createFile = [&](const QString &extension) { created << extension; };
    newFiles.setCurrentTask = [&](const std::optional<WorkTask> &given) {
        ++taskCalls;
        task = given;
    };
    // The named hints lead to .qod whatever their letter case; a hint that is itself an ending is
    // used unchanged, so .PLA stays in capitals.
    const std::pair<const char *, const char *> hints[] = {
        {"Spec", ".qod"}, {"WORKUP", ".qod"}, {".prj", ".prj"}, {".PLA", ".PLA"}};
    for (const auto &[hint, extension] : hints) {
        created.clear();
        newFiles.NewFileOfType(QString::fromLatin1(hint));
        EXPECT_EQ(created, QStringList{QString::fromLatin1(extension)}) << hint;
        EXPECT_FALSE(task) << "a file of a type has no task";
    }

    addCoatsSheet({{u"cTempleteType"_s, u"基本版"_s}});
    // {S2} gets a pattern file and {S1} none, which is the one difference that decides between the
    // two calls below.
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{S2}"_s}, {u"cTempleteNo"_s, u"T-2"_s}});
    addFile(u"F2"_s, {{u"LID"_s, u"{S2}"_s}});
    ClientDataSet sheets;
    sheets.setConnection(&data().ADOConnection1());
    // Ordered by key so that the data set opens on {S1}; the command works on the row the data set
    // stands on.
    ASSERT_TRUE(sheets.open(u"SELECT * FROM JqTemplete ORDER BY MID"_s));
    created.clear();
    taskCalls = 0;
    ASSERT_TRUE(RunUserOperation([&] { newFiles.NewPatternFileForSheet(sheets, u".prj"_s); }));
    EXPECT_EQ(created, QStringList{u".prj"_s});
    ASSERT_TRUE(task);
    EXPECT_EQ(task->key, u"{S1}"_s);
    EXPECT_EQ(task->sheetNo, u"T-1"_s);
    EXPECT_EQ(task->styleNo, u"ST-1"_s);
    EXPECT_EQ(task->styleType, u"Coats"_s);
    EXPECT_EQ(task->styleSeries, u"Winter"_s);
    EXPECT_EQ(task->progressVersion, u"基本版"_s);

    // A sheet that has its pattern file is refused before anything changes.
    ASSERT_TRUE(sheets.locate({u"MID"_s}, {u"{S2}"_s}));
    created.clear();
    taskCalls = 0;
    EXPECT_FALSE(RunUserOperation([&] { newFiles.NewPatternFileForSheet(sheets, u".prj"_s); }));
    ASSERT_FALSE(boxTexts().isEmpty());
    EXPECT_TRUE(boxTexts().constLast().startsWith(u"系统设置限定同一板单对应一个打版文件"_s))
        << boxTexts().constLast().toStdString();
    EXPECT_TRUE(created.isEmpty());
    // The task is not touched either: a refusal must come before it is set, or the user's current
    // task would be lost.
    EXPECT_EQ(taskCalls, 0);
}

TEST_P(PatternFileCommandsTest, ThePastedFileIsNamedInTheDesignFilePage)
{
    addFile(u"D"_s, {{u"cFileName"_s, u"coat.dxf"_s}, {u"cFileExt"_s, u".dxf"_s}});
    commands->confirmPrompt = [](const QString &, const QString &) { return false; };
    // Puts the real pages behind Neighbours(), so that the paste runs through the window itself.
    InstallSheetWindows(Neighbours());
    // What is typed in turn into "文件名："; each refusal leaves the page open for the next.
    struct Case
    {
        const char *typed;
        const char *refusal;
    };
    // Uniqueness is checked on the finished name: "coat" and "coat.txt" both become coat.dxf,
    // which exists. The last entry is trimmed, becomes jacket.dxf and is accepted.
    const Case cases[] = {{"  ", "文件名不能为空,请输入"},
                          {"coat.dxf", "已存在该类型同名文件,请重新输入新文件名"},
                          {"coat", "已存在该类型同名文件,请重新输入新文件名"},
                          {"coat.txt", "已存在该类型同名文件,请重新输入新文件名"},
                          {" jacket.txt ", nullptr}};
    QStringList refusals;
    QString caption;
    // Set up before the paste, because the dialog is shown and answered while PastePatternFile()
    // is still running.
    AnswerNextDialog(
        [&](QWidget *dialog) {
            auto *frame = static_cast<TPublicFrm *>(dialog);
            caption = frame->windowTitle();
            DesignFilePage &page = frame->designFilePage();
            for (const Case &c : cases) {
                page.cxTextEdit12()->clear();
                QTest::keyClicks(page.cxTextEdit12(), QString::fromUtf8(c.typed));
                // Emptied before each click, so the text read afterwards belongs to this entry and
                // an accepted name gives an empty one.
                boxes.boxes.clear();
                QTest::mouseClick(page.cxButton33(), Qt::LeftButton);
                refusals << (boxTexts().isEmpty() ? QString() : boxTexts().constLast());
                if (!dialog->isVisible())
                    return;
            }
            // Reached only if no entry closed the page. Rejecting it ends the call, so the test
            // fails on its checks instead of waiting for an answer.
            frame->reject();
        },
        "TPublicFrm");
    EXPECT_EQ(commands->PastePatternFile(u"D"_s, u"粘贴"_s), PatternFileCommands::Paste::Done);
    EXPECT_EQ(caption, u"设计文件"_s);
    QStringList expected;
    for (const Case &c : cases)
        expected << (c.refusal ? QString::fromUtf8(c.refusal) : QString());
    EXPECT_EQ(refusals, expected);
    EXPECT_EQ(fileNames(), (QStringList{u"coat.dxf"_s, u"jacket.dxf"_s}));
    // Cancel names nothing and pastes nothing.
    AnswerNextDialog([](QWidget *dialog) { PressButton(dialog, u"cxButton34"_s); }, "TPublicFrm");
    EXPECT_EQ(commands->PastePatternFile(u"D"_s, u"粘贴"_s), PatternFileCommands::Paste::Cancelled);
    EXPECT_EQ(fileNames(), (QStringList{u"coat.dxf"_s, u"jacket.dxf"_s}));
}

// The same paste as with the replaced page, now typed into the real one: presets are read first,
// then a number already in use is tried, then a free one.
TEST_P(PatternFileCommandsTest, ThePastedSheetIsDescribedInTheNewSheetPage)
{
    addCoatsSheet({{u"cMaker"_s, u"u2"_s}});
    InstallSheetWindows(Neighbours());
    QString caption, presetStyle, presetCategory, refusal;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            auto *frame = static_cast<TPublicFrm *>(dialog);
            caption = frame->windowTitle();
            NewSheetPage &page = frame->newSheetPage();
            presetStyle = page.cxComboBox4()->currentText();
            presetCategory = page.cxTextEdit4()->text();
            // T-1 is the number of the source sheet itself, so the page must refuse it and stay
            // open for the second try.
            QTest::keyClicks(page.cxButtonEdit3(), u"T-1"_s);
            QTest::mouseClick(page.okButton(), Qt::LeftButton);
            refusal = boxTexts().isEmpty() ? QString() : boxTexts().constLast();
            // Typed keys are added to the text that is there; without clearing, the number would
            // become T-1T-2.
            page.cxButtonEdit3()->clear();
            QTest::keyClicks(page.cxButtonEdit3(), u"T-2"_s);
            QTest::mouseClick(page.okButton(), Qt::LeftButton);
        },
        "TPublicFrm");
    PatternFileCommands::PastedSheet pasted;
    ASSERT_TRUE(RunUserOperation([&] { pasted = commands->PasteSheet(u"{S1}"_s); }));
    EXPECT_EQ(caption, u"请完善板单信息"_s);
    EXPECT_EQ(presetStyle, u"ST-1"_s);
    EXPECT_EQ(presetCategory, u"Coats"_s);
    EXPECT_EQ(refusal, u"板单信息中已存在该板单号,请重新输入"_s);
    ASSERT_EQ(pasted.outcome, PatternFileCommands::Paste::Done);
    EXPECT_EQ(value(u"SELECT cTempleteNo FROM JqTemplete WHERE MID = ?"_s, {pasted.key}).toString(),
              u"T-2"_s);
    // The setup stored only the sheet, which named the style in its own columns, so this row can
    // only come from the paste.
    EXPECT_EQ(
        count(u"JqBasicStyle"_s, u"cCompStyleNo = 'ST-1' AND cStyleA = 'Coats' AND cStyleB = 'Winter'"_s), 1)
        << "the style the sheet named is stored now";
}

QELVO_BACKEND_TESTS(PatternFileCommandsTest);

} // namespace
