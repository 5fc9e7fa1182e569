/*
 * Runs the download of stored pattern files on rows of a test database and a temporary work
 * folder, from the query that lists the files to the window that ticks and fetches them. Tests
 * insert rows with addFile(), then pass keys to PatternFileDownload through download(), read a
 * PatternDownloadQuery through listedKeys(), or drive TDownloadPatternFilesFrm with its commands
 * and mouse clicks. The key lists last and sinceStart go to the download by pointer, so what a run
 * records in them can be checked afterwards. The folder's exclusion in SysMgr() may outlast the
 * call, so tests wait for its end.
 */
#include "FileRoutines.h"
#include "ImageFormat.h"
#include "NeighbourWindows.h"
#include "PatternDownloadQuery.h"
#include "PatternFileDownload.h"
#include "PictureFromField.h"
#include "RecordsTest.h"
#include "SilentStop.h"
#include "TDownloadPatternFilesFrm.h"
#include "TPictrue.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/ado/Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QListView>
#include <QListWidget>
#include <QStyle>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// The length is given because the content holds a zero byte: 15 characters of text plus two bytes
// make 17. Without it the array would end before the zero, and a download that cuts binary content
// there would go unnoticed.
const QByteArray Stored = QByteArray("stored pattern \x00\x01", 17);
const QByteArray Local = QByteArray("local copy");

// A file that can't be opened reads as empty, so a missing file equals an expected content of {}.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts the Local bytes at the path with a chosen file time, so that a test can tell a kept copy
// from a rewritten one by its content alone.
bool writeLocal(const QString &path, const QDateTime &time)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Local) != Local.size())
        return false;
    // Closed before the time is set, since data still buffered would be written later and change
    // the time again.
    file.close();
    return SetFileTimes(path, time);
}

// Gives each test its own work folder one level inside a temporary directory, so that a file
// written outside the work folder but beside it can still be found.
class PatternDownloadTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // Returning from the base SetUp() doesn't end this one when it skipped or failed, so the
        // state is asked for here.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The trailing slash stays in the path; the tests append file names to folder directly.
        folder = QDir(work.path()).filePath(u"work/"_s);
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        // The list belongs to SysMgr() and not to the fixture, so a folder still excluded here
        // would be carried into the next test.
        SysMgr().ExclusionList.clear();
        RecordsTest::TearDown();
    }

    // Stores a confirmed outer pattern file made by u1 today, named after its key: "A" becomes
    // "A.dxf".
    void addFile(const QString &mid, const QVariantMap &extra = {})
    {
        QVariantMap row{{u"MID"_s, mid},
                        {u"cType"_s, u"Outer"_s},
                        {u"cFileType_"_s, u"Pattern"_s},
                        {u"cFileName"_s, mid + u".dxf"_s},
                        {u"cFileExt"_s, u".dxf"_s},
                        {u"cConfirmState"_s, u"1"_s},
                        {u"cMaker"_s, u"u1"_s},
                        {u"tMakeDate"_s, QDateTime::currentDateTime()},
                        {u"tLastAccessTime"_s, StoredTime},
                        {u"iFile"_s, Stored}};
        // Values in extra replace the defaults of the same column, so a test names just what
        // differs.
        row.insert(extra);
        insertRow(u"TBX_File"_s, row);
    }
    // Each call uses a new PatternFileDownload, but last and sinceStart belong to the fixture and
    // carry over from call to call. If the operation is stopped, the result stays as
    // default-constructed and *stopped becomes true.
    PatternFileDownload::Result download(const QStringList &keys, bool *stopped = nullptr)
    {
        PatternFileDownload::Result result;
        PatternFileDownload run(data().ADOConnection1(), folder, {&last, &sinceStart});
        const bool done = RunUserOperation([&] { result = run.download(keys); });
        if (stopped)
            *stopped = !done;
        return result;
    }
    QStringList listedKeys(const PatternDownloadQuery &query)
    {
        const SqlFragment statement = query.statement();
        qelvo::ado::Recordset rows(data().ADOConnection1());
        EXPECT_TRUE(rows.open(statement.sql, statement.parameters)) << rows.errorText().toStdString();
        QStringList keys;
        for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
            keys << rows.field(u"MID"_s).toText();
        // Sorted so that the comparison doesn't depend on the order in which the statement returns
        // its rows.
        keys.sort();
        return keys;
    }

    // The seconds are even because DOS file times count in steps of two seconds; an odd value
    // could not be matched by a file.
    const QDateTime StoredTime{QDate(2026, 3, 4), QTime(10, 20, 30)};
    QTemporaryDir work;
    QString folder;
    // Both lists start filled to show how they differ: a run replaces the contents of last, while
    // sinceStart keeps its keys and gains those that are new.
    QStringList last{u"old"_s};
    QStringList sinceStart{u"A"_s};
};

TEST_P(PatternDownloadTest, LocalCopiesAtTheStoredTimeAreCountedOthersWritten)
{
    // What the row holds, what lies in the folder beforehand and what must be there afterwards.
    // The content tells what happened: Local means kept, Stored means written, empty means no
    // file.
    struct PatternDownloadCase
    {
        const char *key;
        QTime storedTime;
        bool localCopy;
        bool storedBytes;
        bool counted;
        QByteArray afterwards;
    };
    const PatternDownloadCase cases[] = {
        {"A", QTime(10, 20, 30), true, true, true, Local},   // same DOS time: kept
        {"B", QTime(10, 20, 31), true, true, true, Stored},  // odd seconds never match
        {"C", QTime(10, 20, 30), false, true, true, Stored}, // missing: written
        {"D", QTime(10, 20, 30), false, false, false, {}},   // no stored bytes: skipped
        {"E", QTime(10, 20, 32), true, true, true, Stored},  // another time: rewritten
    };
    QStringList keys;
    for (const PatternDownloadCase &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        const QDateTime stored(QDate(2026, 3, 4), c.storedTime);
        // The null variant keeps the byte array type, so D is stored without content but with a
        // correctly typed parameter.
        addFile(key, {{u"tLastAccessTime"_s, stored},
                      {u"iFile"_s,
                       c.storedBytes ? QVariant(Stored) : QVariant(QMetaType::fromType<QByteArray>())}});
        if (c.localCopy) {
            // Local copies all get 10:20:30 while the stored time varies, so A differs by 0
            // seconds, B by 1 and E by 2. Just A may keep its copy.
            ASSERT_TRUE(
                writeLocal(folder + key + u".dxf"_s, QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30))));
        }
        keys << key;
    }
    const PatternFileDownload::Result result = download(keys);
    // A counts although nothing was written for it, as do B, C and E; D has nothing to deliver and
    // doesn't.
    EXPECT_EQ(result.counted, 4);
    EXPECT_TRUE(result.refusedNames.isEmpty());
    for (const PatternDownloadCase &c : cases) {
        const QString path = folder + QLatin1String(c.key) + u".dxf"_s;
        EXPECT_EQ(contentOf(path), c.afterwards) << c.key;
        EXPECT_EQ(last.contains(QLatin1String(c.key)), c.counted) << c.key;
    }
    EXPECT_FALSE(last.contains(u"old"_s));
    // A was in the list before the run and is counted again by it, yet appears once: A, then B, C
    // and E make four.
    EXPECT_EQ(sinceStart.count(u"A"_s), 1);
    EXPECT_EQ(sinceStart.size(), 4);
    EXPECT_EQ(GetFileTimeText(folder + u"C.dxf"_s, FileTimeKind::LastWrite),
              PatternFileDownload::storedTimeText(StoredTime));
    // Excluded until the written files have settled, on every way out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !SysMgr().IsExcludedPath(folder); }, 10000));
}

// The picture in iImage goes beside the project under the same base name with the ending .emf. The
// upper-case .PRJ must be recognised too, and the pair counts as one file.
TEST_P(PatternDownloadTest, AProjectBringsItsPictureWithTheStoredTime)
{
    addFile(u"P"_s,
            {{u"cFileName"_s, u"coat.PRJ"_s}, {u"cFileExt"_s, u".PRJ"_s}, {u"iImage"_s, QByteArray("emf")}});
    EXPECT_EQ(download({u"P"_s}).counted, 1);
    EXPECT_EQ(contentOf(folder + u"coat.PRJ"_s), Stored);
    EXPECT_EQ(contentOf(folder + u"coat.emf"_s), QByteArray("emf"));
    EXPECT_EQ(GetFileTimeText(folder + u"coat.emf"_s, FileTimeKind::LastWrite),
              PatternFileDownload::storedTimeText(StoredTime));
}

// The project's picture would be written as coat.emf, the very name of the second stored file.
// Whichever key comes first keeps the plain name and the other becomes "coat (2).emf", so the
// order of the keys decides and both orders are run.
TEST_P(PatternDownloadTest, APictureAndAStoredFileOfOneNameAreBothKept)
{
    addFile(
        u"P"_s,
        {{u"cFileName"_s, u"coat.prj"_s}, {u"cFileExt"_s, u".prj"_s}, {u"iImage"_s, QByteArray("picture")}});
    addFile(u"E"_s, {{u"cFileName"_s, u"coat.emf"_s}, {u"cFileExt"_s, u".emf"_s}});
    const struct
    {
        QStringList keys;
        QString renamed;
        QByteArray plain;
        QByteArray second;
    } cases[] = {
        {{u"P"_s, u"E"_s}, u"coat.emf → coat (2).emf"_s, QByteArray("picture"), Stored},
        {{u"E"_s, u"P"_s}, u"coat.emf → coat (2).emf"_s, Stored, QByteArray("picture")},
    };
    for (const auto &c : cases) {
        // Emptied between the orders; files left by the first would otherwise take the names that
        // the second is to give out.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        const PatternFileDownload::Result result = download(c.keys);
        EXPECT_EQ(result.counted, 2);
        // One entry tells old and new name, and it reads the same in both orders, since it doesn't
        // say which of the two contents was moved.
        EXPECT_EQ(result.renamed, QStringList{c.renamed});
        EXPECT_EQ(contentOf(folder + u"coat.prj"_s), Stored);
        EXPECT_EQ(contentOf(folder + u"coat.emf"_s), c.plain);
        EXPECT_EQ(contentOf(folder + u"coat (2).emf"_s), c.second);
    }
}

TEST_P(PatternDownloadTest, NamesThatLeaveTheFolderAreListedAndNothingIsWritten)
{
    for (const QString &name : {u"../a.prj"_s, u"sub/b.dxf"_s, u".."_s}) {
        // The names hold slashes and dots, so the key is made from a hash to give each row its own
        // plain MID.
        const QString key = u"K"_s + QString::number(qHash(name));
        addFile(key, {{u"cFileName"_s, name}, {u"cFileExt"_s, u".prj"_s}});
        const PatternFileDownload::Result result = download({key});
        EXPECT_EQ(result.counted, 0) << name.toStdString();
        EXPECT_EQ(result.refusedNames, QStringList{name});
    }
    // "../a.prj" seen from the work folder would land in the temporary directory above it; the
    // .emf is the name its picture would take there.
    EXPECT_FALSE(QFileInfo::exists(QDir(work.path()).filePath(u"a.prj"_s)));
    EXPECT_FALSE(QFileInfo::exists(QDir(work.path()).filePath(u"a.emf"_s)));
    // Covers "sub/b.dxf" as well: not even the subfolder may have been created.
    EXPECT_TRUE(QDir(folder).isEmpty());
}

TEST_P(PatternDownloadTest, AFailedWriteStopsAndEndsTheExclusion)
{
    addFile(u"W"_s);
    // Opening a path for writing fails when a directory has that name, which forces the error
    // without touching access rights.
    ASSERT_TRUE(QDir().mkpath(folder + u"W.dxf"_s)); // a folder where the file should go
    bool stopped = false;
    download({u"W"_s}, &stopped);
    EXPECT_TRUE(stopped);
    // Excluded until the written files have settled, on every way out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !SysMgr().IsExcludedPath(folder); }, 10000));
    ASSERT_FALSE(boxTexts().isEmpty());
    // The message has to name the file that failed, as a run may hold many keys.
    EXPECT_TRUE(boxTexts().constLast().contains(u"W.dxf"_s));
}

// Each extra row differs from the plain one in a single respect, so a wrong list points at the
// condition that failed. The unconfirmed file is in no expected list, whatever the options.
TEST_P(PatternDownloadTest, TheListKeepsToOptionsRightsAndDates)
{
    const QDate today = QDate::currentDate();
    addFile(u"own"_s);
    addFile(u"other"_s, {{u"cMaker"_s, u"u2"_s}});
    addFile(u"unconfirmed"_s, {{u"cConfirmState"_s, QVariant(QMetaType::fromType<QString>())}});
    addFile(u"grading"_s, {{u"cFileType_"_s, u"Grading"_s}});
    addFile(u"marked"_s);
    addFile(u"layout"_s, {{u"cFileType_"_s, u"Layout"_s}});
    // This link makes "marked" a file already used in a layout; such files are left out unless the
    // third option is false.
    insertRow(u"TBX_MarkFileList"_s, {{u"MID"_s, u"marked"_s}, {u"LID"_s, u"layout"_s}});
    // The times sit close to the range limits. Six days back at 23:00 is within the week and seven
    // days back at 01:00 isn't; two days back at 00:01 still counts for three days. The ranges
    // therefore go by calendar days that include today, not by spans of hours.
    addFile(u"week"_s, {{u"tMakeDate"_s, QDateTime(today.addDays(-6), QTime(23, 0))}});
    addFile(u"older"_s, {{u"tMakeDate"_s, QDateTime(today.addDays(-7), QTime(1, 0))}});
    addFile(u"third"_s, {{u"tMakeDate"_s, QDateTime(today.addDays(-2), QTime(0, 1))}});

    struct PatternDownloadCase
    {
        const char *name;
        PatternDownloadQuery::Options options;
        PatternDownloadQuery::DateItem date;
        QStringList expected;
    };
    using Date = PatternDownloadQuery::DateItem;
    // The values are positional. Compared with own, everyone sets the fourth to list other makers'
    // files, grading sets the first to add grading files, and marked clears the third.
    PatternDownloadQuery::Options own{false, true, true, false, u"u1"_s};
    PatternDownloadQuery::Options everyone{false, true, true, true, u"u1"_s};
    PatternDownloadQuery::Options grading{true, true, true, false, u"u1"_s};
    PatternDownloadQuery::Options marked{false, true, false, false, u"u1"_s};
    const PatternDownloadCase cases[] = {
        {"own files", own, Date::All, {u"older"_s, u"own"_s, u"third"_s, u"week"_s}},
        {"others with rights",
         everyone,
         Date::All,
         {u"older"_s, u"other"_s, u"own"_s, u"third"_s, u"week"_s}},
        {"grading on request",
         grading,
         Date::All,
         {u"grading"_s, u"older"_s, u"own"_s, u"third"_s, u"week"_s}},
        {"marked kept", marked, Date::All, {u"marked"_s, u"older"_s, u"own"_s, u"third"_s, u"week"_s}},
        {"today", own, Date::Today, {u"own"_s}},
        {"three days", own, Date::LastThreeDays, {u"own"_s, u"third"_s}},
        {"week", own, Date::LastWeek, {u"own"_s, u"third"_s, u"week"_s}},
    };
    for (const PatternDownloadCase &c : cases) {
        PatternDownloadQuery query;
        query.setBase(c.options);
        // The day is passed in, so the query measures from the same date as the rows above.
        query.setDate(c.date, today);
        EXPECT_EQ(listedKeys(query), c.expected) << c.name;
    }
}

// The characters % and _ are wildcards in SQL LIKE and must be escaped. As a pattern, "t%1" would
// also find coat11.dxf, and "_" would find every name; taken literally they find one file and
// none. Letter case is ignored: "ST-1" also finds "st-1".
TEST_P(PatternDownloadTest, SearchWaysMatchTheTextLiterally)
{
    addFile(u"a"_s, {{u"cFileName"_s, u"coat%1.dxf"_s}, {u"cStyleNo"_s, u"ST-1"_s}});
    addFile(u"b"_s, {{u"cFileName"_s, u"coat11.dxf"_s}, {u"cStyleNo"_s, u"XST-12"_s}});
    addFile(u"c"_s, {{u"cFileName"_s, u"jacket.dxf"_s}, {u"cStyleNo"_s, u"st-1"_s}});
    using Way = PatternDownloadQuery::SearchWay;
    using Field = PatternDownloadQuery::SearchField;
    struct PatternDownloadCase
    {
        Field field;
        Way way;
        QString text;
        QStringList expected;
    };
    const PatternDownloadCase cases[] = {
        {Field::FileName, Way::Contains, u"t%1"_s, {u"a"_s}},
        {Field::FileName, Way::BeginsWith, u"coat"_s, {u"a"_s, u"b"_s}},
        {Field::FileName, Way::EndsWith, u"1.dxf"_s, {u"a"_s, u"b"_s}},
        {Field::FileName, Way::Exact, u"jacket.dxf"_s, {u"c"_s}},
        {Field::StyleNo, Way::Contains, u"ST-1"_s, {u"a"_s, u"b"_s, u"c"_s}},
        {Field::StyleNo, Way::Exact, u"ST-1"_s, {u"a"_s, u"c"_s}},
        {Field::FileName, Way::Contains, u"_"_s, {}},
    };
    for (const PatternDownloadCase &c : cases) {
        PatternDownloadQuery query;
        query.setBase({false, true, true, false, u"u1"_s});
        query.setSearch(c.field, c.way, c.text);
        EXPECT_EQ(listedKeys(query), c.expected) << c.text.toStdString();
    }
}

TEST_P(PatternDownloadTest, ThePrintOutputFolderIsRefusedInAnyCase)
{
    // Written before the window is built, in upper case, so that neither choice below agrees with
    // the setting letter for letter.
    IniFile(ClientSettingsFile::path(programFolder()))
        .writeString(u"Output"_s, u"OutputPath"_s, folder.toUpper());
    QString workFolder = u"/kept/"_s;
    TDownloadPatternFilesFrm window(data(), {&workFolder, {&last, &sinceStart}});
    for (const QString &chosen : {folder.toLower(), folder}) {
        // Stands in for the folder dialog: true means that a folder was picked, and picked carries
        // it back.
        Neighbours().browseForFolder = [&chosen](const QString &, const QString &, QString &picked) {
            picked = chosen;
            return true;
        };
        EXPECT_FALSE(RunUserOperation([&] { window.ChooseWorkFolder(); }));
        EXPECT_EQ(boxTexts().constLast(), window.Ary_Txt.value(3));
        // The window changes the caller's string through the pointer it was given, so a refused
        // choice must leave that string alone.
        EXPECT_EQ(workFolder, u"/kept/"_s);
    }
    const QString other = QDir(work.path()).filePath(u"other"_s);
    Neighbours().browseForFolder = [&other](const QString &, const QString &, QString &picked) {
        picked = other;
        return true;
    };
    EXPECT_TRUE(RunUserOperation([&] { window.ChooseWorkFolder(); }));
    // The chosen path had no trailing slash; the window adds it, as file names are appended
    // directly.
    EXPECT_EQ(workFolder, other + u"/"_s);
}

TEST_P(PatternDownloadTest, TheWindowDownloadsTheMarkedRowsAndStartsTheMarkerProgram)
{
    addFile(u"{F1}"_s,
            {{u"cFileName"_s, u"coat.dxf"_s}, {u"cStyleNo"_s, u"ST-1"_s}, {u"cTempletNo"_s, u"T-1"_s}});
    addFile(u"{F2}"_s, {{u"cFileName"_s, u"skirt.dxf"_s}, {u"cStyleNo"_s, u"ST-2"_s}});
    addFile(u"{F3}"_s, {{u"cFileName"_s, u"shirt.dxf"_s}, {u"cStyleNo"_s, u"ST-3"_s}});
    QString workFolder = folder;
    TDownloadPatternFilesFrm window(data(), {&workFolder, {&last, &sinceStart}});
    window.show();
    QTreeWidget *list = window.fileList();
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // A click on a row's tick box ticks it, as a click beside the box in its column does.
    const auto clickTick = [list](int row, bool onTheBox) {
        const QRect cell = list->visualItemRect(list->topLevelItem(row));
        const QPoint at(onTheBox ? cell.left() + list->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 4
                                 : list->header()->sectionSize(0) - 6,
                        cell.center().y());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    };
    clickTick(0, true);
    clickTick(2, false);
    EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(list->topLevelItem(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(window.selectedList()->count(), 2);
    const QString folderShots = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
    QDir().mkpath(folderShots);
    // The backend is part of the picture's name, so the runs on different databases don't
    // overwrite each other's screenshots.
    const QString backend = QString::fromStdString(providerName({provider(), 0})).toLower();
    EXPECT_TRUE(window.grab().save(folderShots + u"/download-pattern-files-"_s + backend + u".png"_s));
    // The names are read from the rows because the test doesn't assume in which order the list
    // shows them.
    const QString first = list->topLevelItem(0)->text(2);
    const QString third = list->topLevelItem(2)->text(2);
    // No marker-file type is set up: the marker program's warning ends the command.
    EXPECT_FALSE(RunUserOperation([&] { window.cxButton14Click(); }));
    EXPECT_TRUE(boxTexts().constLast().startsWith(u"Brisk设置中尚未启用"_s));
    EXPECT_EQ(contentOf(folder + first), Stored);
    EXPECT_EQ(contentOf(folder + third), Stored);
    // Exactly two: the row left unticked must not have been fetched.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    EXPECT_EQ(last.size(), 2);
    EXPECT_EQ(window.selectedList()->count(), 0);
    // Excluded until the written files have settled, on every way out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !SysMgr().IsExcludedPath(folder); }, 10000));
}

TEST_P(PatternDownloadTest, TheCardViewsShowTheFilesAndOpenTheirPictures)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QByteArray jpeg = JpegBytes(picture);
    addFile(u"{F1}"_s, {{u"cFileName"_s, u"coat.dxf"_s},
                        {u"cStyleNo"_s, u"ST-1"_s},
                        {u"iMinPicture"_s, jpeg},
                        {u"iImage"_s, jpeg}});
    addFile(u"{F2}"_s, {{u"cFileName"_s, u"skirt.dxf"_s}});
    // The style picture is found in two steps: the file's style number ST-1 leads to style {S1},
    // and the picture row names that style in LID. The second file has no style number and so no
    // way to a picture.
    insertRow(u"JqBasicStyle"_s, {{u"MID"_s, u"{S1}"_s}, {u"cCompStyleNo"_s, u"ST-1"_s}});
    insertRow(
        u"jqerppictur.JqPicture"_s,
        {{u"MID"_s, u"{P1}"_s}, {u"LID"_s, u"{S1}"_s}, {u"iMinPicture"_s, jpeg}, {u"iPicture"_s, jpeg}});
    QList<QByteArray> shownPreviews;
    Neighbours().showPictures = [&](const QList<QByteArray> &pictures, const QString &, bool) {
        shownPreviews = pictures;
    };
    QString workFolder = folder;
    TDownloadPatternFilesFrm window(data(), {&workFolder, {&last, &sinceStart}});
    window.resize(1000, 620);
    window.show();
    ASSERT_EQ(window.fileList()->topLevelItemCount(), 2);
    // With two rows, 1 - coatRow is the other one, whichever order the list has.
    const int coatRow = window.fileList()->topLevelItem(0)->text(2) == u"coat.dxf"_s ? 0 : 1;

    // A card: the picture on top, then file name, selection box and style number.
    const auto spotOf = [&](TDownloadPatternFilesFrm::View view, int row, const QString &field) {
        QListView *cards = window.cardView(view);
        const QRect card = cards->visualRect(cards->model()->index(row, 2));
        for (int y = card.top(); y <= card.bottom(); y += 2)
            if (window.cardFieldAt(view, QPoint(card.center().x(), y)) == field)
                return QPoint(card.center().x(), y);
        ADD_FAILURE() << field.toStdString();
        return QPoint();
    };
    const auto doubleClick = [&](TDownloadPatternFilesFrm::View view, int row, const QString &field) {
        QWidget *viewport = window.cardView(view)->viewport();
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, spotOf(view, row, field));
    };
    QTabBar *views = window.viewBar();
    ASSERT_EQ(views->count(), 3);
    EXPECT_EQ(views->tabText(1), u"以款式图卡片显示"_s);
    QTest::mouseClick(views, Qt::LeftButton, Qt::NoModifier, views->tabRect(1).center());
    QListView *styleCards = window.cardView(TDownloadPatternFilesFrm::StyleCards);
    ASSERT_TRUE(styleCards->isVisible());
    EXPECT_EQ(styleCards->model()->rowCount(), 2);

    // A double click on a text field switches the tick of the same row in the file list. It sets
    // it here and clears it in the preview view further down, so both card views work on one
    // selection.
    doubleClick(TDownloadPatternFilesFrm::StyleCards, coatRow, u"cFileName"_s);
    EXPECT_EQ(window.fileList()->topLevelItem(coatRow)->checkState(0), Qt::Checked);
    EXPECT_EQ(window.selectedList()->count(), 1);
    const QString shots = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
    QDir().mkpath(shots);
    EXPECT_TRUE(window.grab().save(shots + u"/download-style-cards.png"_s));

    doubleClick(TDownloadPatternFilesFrm::StyleCards, 1 - coatRow, u"StylePic"_s);
    EXPECT_EQ(boxTexts().value(0), window.Ary_Txt.value(17)) << "no style number";
    doubleClick(TDownloadPatternFilesFrm::StyleCards, coatRow, u"StylePic"_s);
    ASSERT_NE(SharedPictureViewer(), nullptr);
    EXPECT_TRUE(SharedPictureViewer()->isVisible());
    EXPECT_EQ(SharedPictureViewer()->windowTitle(), window.Ary_Txt.value(16) + u" - ST-1"_s);
    // The viewer is shared beyond this window and is released here, before the next view is tried.
    FreeSharedPictureViewer();

    QTest::mouseClick(views, Qt::LeftButton, Qt::NoModifier, views->tabRect(2).center());
    ASSERT_TRUE(window.cardView(TDownloadPatternFilesFrm::PreviewCards)->isVisible());
    doubleClick(TDownloadPatternFilesFrm::PreviewCards, coatRow, u"iMinPicture"_s);
    EXPECT_EQ(shownPreviews, QList<QByteArray>{jpeg}) << "the file's preview picture";
    doubleClick(TDownloadPatternFilesFrm::PreviewCards, coatRow, u"cStyleNo"_s);
    EXPECT_EQ(window.fileList()->topLevelItem(coatRow)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(window.grab().save(shots + u"/download-preview-cards.png"_s));
}

QELVO_BACKEND_TESTS(PatternDownloadTest);

} // namespace
