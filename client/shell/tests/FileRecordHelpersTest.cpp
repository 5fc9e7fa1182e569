/*
 * Tests the helpers that fetch, show and change records around files and sheets, using rows
 * inserted into a test database. Windows and dialogs are replaced by callbacks in Neighbours(),
 * which record what they are given and return prepared answers. Calls that may stop early run
 * inside RunUserOperation, whose result tells whether the operation reached its end, and the texts
 * of message boxes are read back through boxTexts(). Boxes pile up within a test, so they are
 * cleared wherever a later comparison expects only new ones.
 */
#include "ClientDataSet.h"
#include "FileRecordQueries.h"
#include "NeighbourWindows.h"
#include "OperationLogViews.h"
#include "RecordsTest.h"
#include "SheetRecordEdits.h"
#include "SilentStop.h"
#include "StandInProgram.h"
#include "StoredFileView.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

class FileRecordHelpersTest : public RecordsTest
{
protected:
    // lid is the key of the record that the entry belongs to, a file such as F1 or a sheet such as
    // S1; the log table holds both and tells them apart by key and type.
    void addLog(const QString &mid, const QString &lid, const QString &type, const QDateTime &time)
    {
        insertRow(QStringLiteral("OperationLogFile"), {{QStringLiteral("MID"), mid},
                                                       {QStringLiteral("LID"), lid},
                                                       {QStringLiteral("cOperateType"), type},
                                                       {QStringLiteral("tMakeDate"), time}});
    }
    // Values in extra replace the defaults of the same name, since inserting one map into another
    // overwrites existing keys. Every sheet gets style number ST-9 unless extra changes it, which
    // is what links it to the JqBasicStyle rows in the picture test.
    void addSheet(const QString &mid, const QVariantMap &extra = {})
    {
        QVariantMap row = {{QStringLiteral("MID"), mid},
                           {QStringLiteral("cCompStyleNo"), QStringLiteral("ST-9")}};
        row.insert(extra);
        insertRow(QStringLiteral("JqTemplete"), row);
    }
    // The values of one column of a data set, in its order.
    static QStringList column(ClientDataSet &rows, const QString &name)
    {
        QStringList values;
        // Starting with first() makes the result independent of where the cursor stood. The loop
        // leaves the cursor at the end, so a caller that needs a current row has to move it again.
        for (bool more = rows.first(); more && !rows.isEof(); more = rows.next())
            values << rows.field(name).toText();
        return values;
    }
};

TEST_P(FileRecordHelpersTest, OperationLogWindowsGetTheirRows)
{
    QStringList shown;
    // The window is handed a statement and its values, not rows. Running them here proves that the
    // SQL is valid on the database in use and selects the right entries. A failed ASSERT leaves
    // only this lambda, which must return void for it to compile.
    Neighbours().showOutputPrintRecords = [&](const QString &name, const QString &sql,
                                              const QVariantList &values) {
        ClientDataSet rows;
        rows.setConnection(&data().ADOConnection1());
        ASSERT_TRUE(rows.open(sql, values));
        shown << name << column(rows, QStringLiteral("MID"));
    };
    // With no log entries the window callback must not run; the user gets a message instead.
    ShowOutputPrintLog(QStringLiteral("F1"), QStringLiteral("a.prj"));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(boxTexts(), QStringList{SysMgr().Text(174)});

    const QDateTime day(QDate(2026, 3, 5), QTime(9, 0));
    // L2 to L4 share the file with L1 but have other types, so the first window may list L1 alone.
    // L3 and L4 are a day apart to make the sort order visible, and L5 belongs to a sheet.
    addLog(QStringLiteral("L1"), QStringLiteral("F1"), QStringLiteral("OutputPrint"), day);
    addLog(QStringLiteral("L2"), QStringLiteral("F1"), QStringLiteral("SyncState"), day);
    addLog(QStringLiteral("L3"), QStringLiteral("F1"), QStringLiteral("CADException"), day);
    addLog(QStringLiteral("L4"), QStringLiteral("F1"), QStringLiteral("CADException"), day.addDays(1));
    addLog(QStringLiteral("L5"), QStringLiteral("S1"), QStringLiteral("TemplateException"), day);
    ShowOutputPrintLog(QStringLiteral("F1"), QStringLiteral("a.prj"));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("a.prj"), QStringLiteral("L1")}));

    // mode starts at -1 so that the later comparison with 0 cannot pass when the callback was
    // never called.
    struct Shown
    {
        QString key;
        int mode = -1;
        QString caption;
        QStringList rows;
    } exception;
    Neighbours().showExceptionRecords = [&](const QString &key, int mode, const QString &caption,
                                            const QString &sql, const QVariantList &values) {
        ClientDataSet rows;
        rows.setConnection(&data().ADOConnection1());
        ASSERT_TRUE(rows.open(sql, values));
        exception = {key, mode, caption, column(rows, QStringLiteral("MID"))};
    };
    ASSERT_TRUE(RunUserOperation([] {
        ShowOperationLogRecords(QStringLiteral("F1"), QStringLiteral("CADException"), QStringLiteral("a.prj"),
                                0);
    }));
    EXPECT_EQ(exception.key, QStringLiteral("F1"));
    EXPECT_EQ(exception.mode, 0);
    EXPECT_EQ(exception.caption, QStringLiteral("版型文件样品状态记录 - 文件名称：a.prj"));
    EXPECT_EQ(exception.rows, (QStringList{QStringLiteral("L4"), QStringLiteral("L3")})) << "newest first";
    // The last argument selects the wording: 0 builds the caption for a file, 1 the one for a
    // sheet number.
    ASSERT_TRUE(RunUserOperation([] {
        ShowOperationLogRecords(QStringLiteral("S1"), QStringLiteral("TemplateException"),
                                QStringLiteral("T-01"), 1);
    }));
    EXPECT_EQ(exception.caption, QStringLiteral("车板异样记录 - 样板号： T-01"));

    // Each key has entries, but none of the type asked for: S1 has only TemplateException and F1
    // has no such entry. Both calls must stop, with a different message for each mode. The box
    // left from the empty log above is cleared first.
    boxes.boxes.clear();
    EXPECT_FALSE(RunUserOperation(
        [] { ShowOperationLogRecords(QStringLiteral("S1"), QStringLiteral("CADException"), QString(), 0); }));
    EXPECT_FALSE(RunUserOperation([] {
        ShowOperationLogRecords(QStringLiteral("F1"), QStringLiteral("TemplateException"), QString(), 1);
    }));
    EXPECT_EQ(boxTexts(), (QStringList{SysMgr().Text(170), SysMgr().Text(175)}));
}

TEST_P(FileRecordHelpersTest, StoredFilesAreWrittenForViewing)
{
    // The stored name climbs out of its folder with "../". Viewing has to keep just the last part,
    // so the copy is expected as outside.prj inside ViewFiles. F2 has a name but no content.
    insertRow(QStringLiteral("TBX_File"), {{QStringLiteral("MID"), QStringLiteral("F1")},
                                           {QStringLiteral("cFileName"), QStringLiteral("../outside.prj")},
                                           {QStringLiteral("cMaker"), QStringLiteral("u2")},
                                           {QStringLiteral("iFile"), QByteArray("current")}});
    insertRow(QStringLiteral("TBX_File"), {{QStringLiteral("MID"), QStringLiteral("F2")},
                                           {QStringLiteral("cFileName"), QStringLiteral("empty.prj")}});
    const struct
    {
        int serial;
        const char *type;
        const char *content;
    } history[] = {{1, "Version", "version 1"},
                   {2, "Modify", "modified"},
                   {3, "Grading", "graded"},
                   {4, "Other", "other"}};
    // All backups carry the same file name, so each view writes to the same path and only the
    // content shows which backup was taken.
    for (const auto &h : history)
        insertRow(QStringLiteral("TBX_File_Slave"), {{QStringLiteral("MID"), QStringLiteral("F1")},
                                                     {QStringLiteral("SerialNo"), h.serial},
                                                     {QStringLiteral("cBakupType"), QLatin1String(h.type)},
                                                     {QStringLiteral("cFileName"), QStringLiteral("a.prj")},
                                                     {QStringLiteral("iFile"), QByteArray(h.content)}});
    // The folder is declared before the opener that uses its path, so it is removed only after the
    // opener is gone.
    QTemporaryDir bin;
    const StandInDesktopOpener desktop(bin.path());
    ClientDataSet rows;
    rows.setConnection(&data().ADOConnection1());
    const QString viewed = QDir(programFolder()).filePath(QStringLiteral("TempFolder/ViewFiles/"));
    // Builds a one-row data set from constants, so the helper gets nothing but the key and the
    // serial number and has to load name and content itself.
    auto view = [&](int mode, const QString &mid, int serial) {
        EXPECT_TRUE(rows.open(QStringLiteral("SELECT ? AS MID, ? AS SerialNo"), QVariantList{mid, serial}));
        return RunUserOperation([&] { OpenStoredFileForView(mode, rows); });
    };
    // An absent file yields a marker text, which keeps it distinct from a file that exists but is
    // empty.
    auto content = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    };
    struct FileRecordHelpersCase
    {
        int mode;
        const char *mid;
        int serial;
        bool shown;
        const char *file;
        const char *content;
    };
    // Mode 0 accepts Version backups and refuses others, so serial 1 opens and serial 2 does not.
    // Mode 1 accepts Modify and Grading but not Other. Mode 2 takes the current content of the
    // file row, where the serial plays no part; it refuses F2, which has no content, and F9, which
    // does not exist.
    const FileRecordHelpersCase cases[] = {
        {0, "F1", 1, true, "a.prj", "version 1"}, {0, "F1", 2, false, nullptr, nullptr},
        {1, "F1", 2, true, "a.prj", "modified"}, // overwrites the earlier copy
        {1, "F1", 3, true, "a.prj", "graded"},   // grading backups open like the others
        {1, "F1", 4, false, nullptr, nullptr},    {2, "F1", 0, true, "outside.prj", "current"},
        {2, "F2", 0, false, nullptr, nullptr},    {2, "F9", 0, false, nullptr, nullptr},
    };
    for (const FileRecordHelpersCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + c.mid + std::to_string(c.serial));
        boxes.boxes.clear();
        EXPECT_EQ(view(c.mode, QLatin1String(c.mid), c.serial), c.shown);
        if (c.shown) {
            EXPECT_EQ(content(viewed + QLatin1String(c.file)), QByteArray(c.content));
            // The opener must receive exactly one argument, the absolute path of the copy just
            // written. Checking the content alone would not show that anything was opened.
            EXPECT_EQ(WaitForStart(desktop.opener()).arguments,
                      QStringList{QDir(viewed).absoluteFilePath(QLatin1String(c.file))});
        } else
            EXPECT_EQ(boxTexts(), QStringList{SysMgr().Text(33)});
    }
    // From ViewFiles, "../outside.prj" would resolve to this path, so a file here would mean that
    // the stored name was used unchanged.
    EXPECT_FALSE(QFile::exists(QDir(programFolder()).filePath(QStringLiteral("TempFolder/outside.prj"))));
    // The log row carries the bare name and names the maker of the file, u2, as the person
    // concerned. Four of the views above succeed, yet one row is expected in total.
    EXPECT_EQ(count(QStringLiteral("QoLogManager"),
                    QStringLiteral("cFileName = 'outside.prj' AND cMoveType = '3' AND cFileMID = 'F1' AND "
                                   "cAttriPerson = 'u2'")),
              1);
    EXPECT_EQ(count(QStringLiteral("QoLogManager")), 1) << "only viewing the file itself is logged";
}

TEST_P(FileRecordHelpersTest, HistoryPictureAndAttachmentSelections)
{
    for (int serial = 1; serial <= 5; ++serial) {
        // Serials 1 and 5 are Version backups; 2, 3 and 4 have other types. Mode 0 must return 5
        // and 1, mode 1 must return 4, 3 and 2, both with the highest serial first.
        const char *types[] = {"Version", "Modify", "OutputPrint", "Grading", "Version"};
        insertRow(QStringLiteral("TBX_File_Slave"),
                  {{QStringLiteral("MID"), QStringLiteral("F1")},
                   {QStringLiteral("SerialNo"), serial},
                   {QStringLiteral("cBakupType"), QLatin1String(types[serial - 1])},
                   {QStringLiteral("cReason"), QStringLiteral("r%1").arg(serial)}});
    }
    ClientDataSet query;
    ASSERT_TRUE(RunUserOperation([&] { OpenFileSlaveRows(QStringLiteral("F1"), 0, query); }));
    EXPECT_EQ(column(query, QStringLiteral("SerialNo")),
              (QStringList{QStringLiteral("5"), QStringLiteral("1")}));
    // Fixes the width of the selection: adding or dropping a column in the query needs a change
    // here too.
    EXPECT_EQ(query.fieldNames().size(), 24);
    ASSERT_TRUE(RunUserOperation([&] { OpenFileSlaveRows(QStringLiteral("F1"), 1, query); }));
    EXPECT_EQ(column(query, QStringLiteral("cReason")),
              (QStringList{QStringLiteral("r4"), QStringLiteral("r3"), QStringLiteral("r2")}));

    // The sheet has no direct link to its pictures; they are reached through the style number,
    // which B1 and B2 share. Only the pictures of B1 are expected, so P3 of the second style and
    // P4, stored under the sheet's own key, must stay out.
    addSheet(QStringLiteral("S1"));
    insertRow(QStringLiteral("JqBasicStyle"), {{QStringLiteral("MID"), QStringLiteral("B1")},
                                               {QStringLiteral("cCompStyleNo"), QStringLiteral("ST-9")}});
    insertRow(QStringLiteral("JqBasicStyle"), {{QStringLiteral("MID"), QStringLiteral("B2")},
                                               {QStringLiteral("cCompStyleNo"), QStringLiteral("ST-9")}});
    for (const auto &[mid, lid] : {std::pair{"P1", "B1"}, {"P2", "B1"}, {"P3", "B2"}, {"P4", "S1"}})
        insertRow(QStringLiteral("jqerppictur.JqPicture"),
                  {{QStringLiteral("MID"), QLatin1String(mid)}, {QStringLiteral("LID"), QLatin1String(lid)}});
    ClientDataSet pictures;
    // With false the call must succeed without opening the data set. The same data set is then
    // opened with true, which shows that it was usable all along.
    ASSERT_TRUE(RunUserOperation([&] { OpenStylePictures(false, pictures, QStringLiteral("S1")); }));
    EXPECT_FALSE(pictures.isActive());
    ASSERT_TRUE(RunUserOperation([&] { OpenStylePictures(true, pictures, QStringLiteral("S1")); }));
    QStringList keys = column(pictures, QStringLiteral("MID"));
    // Sorted because the order of the pictures is not part of what is checked.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));

    insertRow(QStringLiteral("jqerppictur.JqFileStorage"),
              {{QStringLiteral("MID"), QStringLiteral("A1")},
               {QStringLiteral("LID"), QStringLiteral("S1")},
               {QStringLiteral("cMemo"), QStringLiteral("note")}});
    // An attachment of another sheet, which would add a second value to the list if the filter on
    // LID were lost.
    insertRow(QStringLiteral("jqerppictur.JqFileStorage"),
              {{QStringLiteral("MID"), QStringLiteral("A2")}, {QStringLiteral("LID"), QStringLiteral("S2")}});
    ClientDataSet attachments;
    attachments.setTag(1);
    ASSERT_TRUE(RunUserOperation([&] { OpenSheetAttachments(attachments, QStringLiteral("S1")); }));
    EXPECT_EQ(column(attachments, QStringLiteral("cMemo")), QStringList{QStringLiteral("note")});
    EXPECT_EQ(attachments.fieldNames().size(), 11);
}

TEST_P(FileRecordHelpersTest, FilePicturesAndWorkUpGuide)
{
    // The quote in the name would end a string literal early if the value were pasted into the
    // SQL. The condition below therefore has a placeholder, and the value travels separately.
    insertRow(QStringLiteral("TBX_File"), {{QStringLiteral("MID"), QStringLiteral("F1")},
                                           {QStringLiteral("LID"), QStringLiteral("S1")},
                                           {QStringLiteral("cFileName"), QStringLiteral("a'b")},
                                           {QStringLiteral("iImage"), QByteArray("image")}});
    const struct
    {
        const char *mid, *lid, *type;
        // The serial numbers run against the insertion order, so the expected G4, G1, G3 follows
        // from 0, 2, 3 and not from the order of the rows. G2 drops out by its type and G5 by its
        // sheet, while G3 shows that an entry without a type is kept.
        int serial;
    } labels[] = {{"G1", "F1", "WorkUp", 2},
                  {"G2", "F1", "Other", 1},
                  {"G3", "S1", nullptr, 3},
                  {"G4", "S1", "Spec", 0},
                  {"G5", "S2", "WorkUp", 1}};
    for (const auto &l : labels)
        insertRow(QStringLiteral("WorkUpGuide"),
                  {{QStringLiteral("MID"), QLatin1String(l.mid)},
                   {QStringLiteral("LID"), QLatin1String(l.lid)},
                   {QStringLiteral("cType"), l.type ? QVariant(QLatin1String(l.type)) : QVariant()},
                   {QStringLiteral("iSerialNo"), l.serial}});
    ClientDataSet files;
    ClientDataSet guide;
    ASSERT_TRUE(RunUserOperation(
        [&] { OpenFilePictures(files, QStringLiteral("cFileName = ?"), {QStringLiteral("a'b")}); }));
    EXPECT_EQ(column(files, QStringLiteral("iImage")), QStringList{QStringLiteral("image")});
    // The condition picks the file; the guide then gathers the entries of that file and of its
    // sheet, here those under F1 and S1.
    ASSERT_TRUE(RunUserOperation(
        [&] { OpenFileWorkUpGuide(files, guide, QStringLiteral("MID = ?"), {QStringLiteral("F1")}); }));
    EXPECT_EQ(column(guide, QStringLiteral("MID")),
              (QStringList{QStringLiteral("G4"), QStringLiteral("G1"), QStringLiteral("G3")}));
    // A fresh data set is needed because guide is still open from the call above and could not
    // show that nothing was opened for a missing file.
    ClientDataSet noGuide;
    ASSERT_TRUE(RunUserOperation(
        [&] { OpenFileWorkUpGuide(files, noGuide, QStringLiteral("MID = ?"), {QStringLiteral("F9")}); }));
    EXPECT_FALSE(noGuide.isActive());
}

TEST_P(FileRecordHelpersTest, YearsAndMonthsOfChanges)
{
    // Registers .prj as the one extension with a type, which is what leaves the .xyz file below
    // out of the list.
    insertRow(QStringLiteral("FilePathExt"), {{QStringLiteral("MID"), QStringLiteral("T1")},
                                              {QStringLiteral("iType"), 0},
                                              {QStringLiteral("cName"), QStringLiteral(".prj")},
                                              {QStringLiteral("cFileType"), QStringLiteral("Pattern")}});
    const struct
    {
        const char *mid, *maker, *type, *ext;
        // F5 to F8 each break one condition: type Draw, empty type, unknown extension and another
        // maker. Each has a year of its own, so a lost condition shows up as that extra year, such
        // as 2024 for F5. F2 and F3 share January 2026, which may be listed only once.
        QDateTime changed;
    } files[] = {
        {"F1", "u1", "Pattern", ".prj", QDateTime(QDate(2025, 11, 3), QTime(8, 0))},
        {"F2", "U1", "Pattern", ".prj", QDateTime(QDate(2026, 1, 9), QTime(8, 0))},
        {"F3", "u1", "Pattern", ".prj", QDateTime(QDate(2026, 1, 30), QTime(8, 0))},
        {"F4", "u1", "Pattern", ".prj", QDateTime(QDate(2026, 12, 1), QTime(23, 59))},
        {"F5", "u1", "Draw", ".prj", QDateTime(QDate(2024, 1, 1), QTime(8, 0))},
        {"F6", "u1", "", ".prj", QDateTime(QDate(2023, 1, 1), QTime(8, 0))},
        {"F7", "u1", "Pattern", ".xyz", QDateTime(QDate(2022, 1, 1), QTime(8, 0))},
        {"F8", "u2", "Pattern", ".prj", QDateTime(QDate(2021, 1, 1), QTime(8, 0))},
    };
    for (const auto &f : files)
        insertRow(QStringLiteral("TBX_File"), {{QStringLiteral("MID"), QLatin1String(f.mid)},
                                               {QStringLiteral("cMaker"), QLatin1String(f.maker)},
                                               {QStringLiteral("cType"), QLatin1String(f.type)},
                                               {QStringLiteral("cFileExt"), QLatin1String(f.ext)},
                                               {QStringLiteral("tModifyDate"), f.changed}});
    addSheet(QStringLiteral("S1"),
             {{QStringLiteral("cMaker"), QStringLiteral("u1")},
              {QStringLiteral("tModifyDate"), QDateTime(QDate(2020, 7, 4), QTime(1, 0))}});
    // A sheet without a change date must not add an empty entry to the list.
    addSheet(QStringLiteral("S2"), {{QStringLiteral("cMaker"), QStringLiteral("u1")}});
    // Kind 1 reads files, kind 2 reads sheets and kind 3 yields nothing. An empty year asks for
    // the years present, a given year for its months in the form 2026-01, both ascending. A year
    // without changes, such as 2019, gives an empty list and still counts as success.
    const struct
    {
        int kind;
        const char *year;
        QStringList expected;
    } cases[] = {
        {1, "", {QStringLiteral("2025"), QStringLiteral("2026")}},
        {1, "2026", {QStringLiteral("2026-01"), QStringLiteral("2026-12")}},
        {1, "2019", {}},
        {2, "", {QStringLiteral("2020")}},
        {2, "2020", {QStringLiteral("2020-07")}},
        {3, "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + c.year);
        // The old entry must vanish, even in the cases with no result: the list is replaced, not
        // extended.
        QStringList list{QStringLiteral("stale")};
        ASSERT_TRUE(RunUserOperation([&] { ListFileDates(list, c.kind, QLatin1String(c.year)); }));
        EXPECT_EQ(list, c.expected);
    }
}

TEST_P(FileRecordHelpersTest, RemarkEditorOffersRecentValues)
{
    // Of six remarks two are offered: "memo a" counts once although it occurs twice, and the empty
    // one, the one of a drawing and the one by another user are left out.
    const struct
    {
        const char *memo, *type, *man;
        int day;
    } backups[] = {{"memo a", "Pattern", "u1", 1}, {"memo b", "Pattern", "u1", 2},
                   {"memo a", "Pattern", "u1", 3}, {"", "Pattern", "u1", 4},
                   {"drawn", "Draw", "u1", 5},     {"other", "Pattern", "u2", 6}};
    int serial = 0;
    for (const auto &b : backups)
        insertRow(QStringLiteral("TBX_File_Slave"),
                  {{QStringLiteral("MID"), QStringLiteral("F1")},
                   {QStringLiteral("SerialNo"), ++serial},
                   {QStringLiteral("cBakMemo"), QLatin1String(b.memo)},
                   {QStringLiteral("cType"), QLatin1String(b.type)},
                   {QStringLiteral("cModifyMan"), QLatin1String(b.man)},
                   {QStringLiteral("tModifyDate"), QDateTime(QDate(2026, 2, b.day), QTime(8, 0))}});
    // Twelve rows give eleven different remarks, since i % 11 makes A0 and A11 both m0. A11 is the
    // newest, so m0 comes first and m10 of A10 second. The limit of ten then cuts off m1, the
    // oldest by its latest use.
    for (int i = 0; i < 12; ++i)
        insertRow(QStringLiteral("jqerppictur.JqFileStorage"),
                  {{QStringLiteral("MID"), QStringLiteral("A%1").arg(i)},
                   {QStringLiteral("cMemo"), QStringLiteral("m%1").arg(i % 11)},
                   {QStringLiteral("cModifyMan"), QStringLiteral("u1")},
                   {QStringLiteral("tModifyDate"), QDateTime(QDate(2026, 1, 1 + i), QTime(8, 0))}});
    QStringList offered;
    QString typed;
    // Plays the editor: a null typed stands for Cancel, any other value is what the user entered.
    // The offered values are recorded in both cases.
    Neighbours().editRemark = [&](QString &text, const QStringList &values) {
        offered = values;
        if (typed.isNull())
            return false;
        text = typed;
        return true;
    };
    QString text = QStringLiteral("before");
    // Cancel must return false and leave the caller's text untouched.
    EXPECT_FALSE(EditRemarkText(false, QStringLiteral("TBX_File_Slave"), QStringLiteral("cBakMemo"), text));
    EXPECT_EQ(text, QStringLiteral("before"));
    offered.sort();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("memo a"), QStringLiteral("memo b")}));

    typed = QStringLiteral("after");
    // The rows were inserted under jqerppictur, yet the call gives the bare table name; the first
    // argument is true here and false for the table without that prefix.
    EXPECT_TRUE(EditRemarkText(true, QStringLiteral("JqFileStorage"), QStringLiteral("cMemo"), text));
    EXPECT_EQ(text, QStringLiteral("after"));
    ASSERT_EQ(offered.size(), 10);
    EXPECT_EQ(offered.first(), QStringLiteral("m0")) << "newest first (A11 has m0)";
    EXPECT_EQ(offered.at(1), QStringLiteral("m10"));

    // A table name cannot be bound as a value, so one that carries further SQL has to stop the
    // operation before it reaches the database.
    EXPECT_FALSE(RunUserOperation([&] {
        EditRemarkText(false, QStringLiteral("TBX_File_Slave; DROP TABLE x"), QStringLiteral("cBakMemo"),
                       text);
    }));
}

TEST_P(FileRecordHelpersTest, SheetEditorChecks)
{
    // The maker differs from the current user u1 only in case and must still count as the owner.
    addSheet(QStringLiteral("OWN"), {{QStringLiteral("cMaker"), QStringLiteral("U1")}});
    addSheet(QStringLiteral("NOMAKER"));
    addSheet(QStringLiteral("LOCKED"), {{QStringLiteral("cMaker"), QStringLiteral("u1")},
                                        {QStringLiteral("cAuditMan"), QStringLiteral("boss")}});
    addSheet(QStringLiteral("OTHERS"), {{QStringLiteral("cMaker"), QStringLiteral("u2")}});
    QStringList opened;
    // Joins the three arguments into one text, so a single comparison covers key, state and
    // caption, and the list length shows how often the editor was opened.
    Neighbours().editSheet = [&](const QString &key, const QString &state, const QString &caption) {
        opened << key + u'/' + state + u'/' + caption;
    };
    TSysMgr &sys = SysMgr();
    // The refusal is a pattern with a %s in it, filled with the same text that serves as the
    // editor's caption.
    const QString refusedOthers = QString(sys.Text(178)).replace(QStringLiteral("%s"), sys.Text(179));
    struct FileRecordHelpersCase
    {
        const char *sheet;
        quint32 rights;
        bool globalSwitch;
        QString refusal; // empty: opened
    };
    // A locked sheet is refused even to its own maker with every right bit of 0xFFFF and the
    // switch on, so the lock outranks the rest. For a sheet of another user, either the bit 0x200
    // or the switch b12 is enough. A sheet without a maker is open to everyone.
    const FileRecordHelpersCase cases[] = {
        {"OWN", 0, false, {}},
        {"NOMAKER", 0, false, {}},
        {"LOCKED", 0xFFFF, true, sys.Text(117)},
        {"GONE", 0, false, sys.Text(119)},
        {"OTHERS", 0, false, refusedOthers},
        {"OTHERS", 0x200, false, {}},
        {"OTHERS", 0, true, {}},
    };
    for (const FileRecordHelpersCase &c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + std::to_string(c.rights) + (c.globalSwitch ? " on" : " off"));
        // Switch, rights and recorded calls are set anew in each round, because they outlive it
        // and would leak into the next case.
        setSystemFlag(QStringLiteral("b12"), c.globalSwitch);
        data().UserRights = c.rights;
        opened.clear();
        boxes.boxes.clear();
        ClientDataSet rows;
        rows.setConnection(&data().ADOConnection1());
        // The data set holds nothing but the key, so maker and lock must be looked up in the
        // table. That is also how GONE is recognised as deleted.
        ASSERT_TRUE(rows.open(QStringLiteral("SELECT ? AS MID"), QVariantList{QLatin1String(c.sheet)}));
        const bool passed = RunUserOperation([&] { EditTemplateSheet(rows); });
        EXPECT_EQ(passed, c.refusal.isEmpty());
        if (c.refusal.isEmpty())
            EXPECT_EQ(opened,
                      QStringList{QLatin1String(c.sheet) + QStringLiteral("/dsEdit/") + sys.Text(179)});
        else
            EXPECT_EQ(boxTexts(), QStringList{c.refusal});
    }

    ClientDataSet empty;
    empty.setConnection(&data().ADOConnection1());
    // The condition is never true: the data set is open and has its column but no current row,
    // which needs a message of its own.
    ASSERT_TRUE(empty.open(QStringLiteral("SELECT MID FROM JqTemplete WHERE 1 = 0")));
    boxes.boxes.clear();
    EXPECT_FALSE(RunUserOperation([&] { EditTemplateSheet(empty); }));
    EXPECT_EQ(boxTexts(), QStringList{sys.Text(131)});

    ClientDataSet editing;
    editing.setConnection(&data().ADOConnection1());
    ASSERT_TRUE(editing.open(QStringLiteral("SELECT MID, cMaker FROM JqTemplete WHERE MID = 'OWN'")));
    // OWN would open normally, as the first case shows. With unsaved edits in the data set the
    // call must stop silently, with neither a message nor an editor.
    ASSERT_TRUE(editing.edit());
    boxes.boxes.clear();
    opened.clear();
    EXPECT_FALSE(RunUserOperation([&] { EditTemplateSheet(editing); }));
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_P(FileRecordHelpersTest, ProductPictureOfASheet)
{
    addSheet(QStringLiteral("S1"), {{QStringLiteral("cMaker"), QStringLiteral("u1")}});
    addSheet(QStringLiteral("S2"), {{QStringLiteral("cMaker"), QStringLiteral("u2")}});
    QTemporaryDir folder;
    const QString picturePath = folder.filePath(QStringLiteral("product.png"));
    // The size is chosen for the thumbnail check: 400 by 200 scaled to a width of 128 keeps the
    // ratio of 2 to 1 and gives 128 by 64.
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(picturePath));
    QStringList asked;
    bool answer = true;
    Neighbours().askYesCancel = [&](const QString &text) {
        asked << text;
        return answer;
    };
    // An empty choice stands for a cancelled file dialog.
    QString chosen;
    QStringList dialogs;
    Neighbours().choosePicture = [&](const QString &title, const QString &filter) {
        dialogs << title + u'|' + filter;
        return chosen;
    };

    EXPECT_FALSE(RunUserOperation([] { SetSheetProductPicture(QStringLiteral("S1")); }))
        << "dialog cancelled";
    EXPECT_TRUE(asked.isEmpty()) << "no product picture yet: nothing asked";
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("选择板单成品图|") + SysMgr().Text(72)});
    EXPECT_EQ(count(QStringLiteral("JqTempletPic")), 0);

    chosen = picturePath;
    // Round 0 stores the first picture without a question; round 1 finds it and asks once. So the
    // number of questions equals the round, and the counts below must not grow in the second one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(RunUserOperation([] { SetSheetProductPicture(QStringLiteral("S1")); }));
        EXPECT_EQ(asked.size(), round);
        EXPECT_EQ(
            count(QStringLiteral("JqTempletPic"), QStringLiteral("LID = 'S1' AND cPicCode = 'Product' AND "
                                                                 "cMaker = 'u1' AND tMakeDate IS NOT NULL")),
            1);
        // The picture is stored twice, once under the key of this link row and once under the
        // sheet itself. The key is read again in each round because replacing the rows may change
        // it.
        const QString link =
            value(QStringLiteral("SELECT MID FROM JqTempletPic WHERE LID = 'S1'")).toString();
        EXPECT_EQ(count(QStringLiteral("jqerppictur.JqPicture")), 2) << "earlier rows replaced";
        QFile file(picturePath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const QString &owner : {link, QStringLiteral("S1")}) {
            EXPECT_EQ(
                value(QStringLiteral("SELECT iPicture FROM jqerppictur.JqPicture WHERE LID = ?"), {owner})
                    .toByteArray(),
                bytes);
            QImage thumbnail;
            ASSERT_TRUE(thumbnail.loadFromData(
                value(QStringLiteral("SELECT iMinPicture FROM jqerppictur.JqPicture WHERE LID = ?"), {owner})
                    .toByteArray()));
            EXPECT_EQ(thumbnail.size(), QSize(128, 64));
        }
    }
    EXPECT_EQ(asked, QStringList{
                         QStringLiteral("\r\n当前板单已存在对应的成品图,继续操作将覆盖已有图片,继续操作？")});
    EXPECT_TRUE(QFile::exists(picturePath));

    // Declining to overwrite counts as a normal end and returns true, unlike the cancelled file
    // dialog above. The three dialogs are that cancelled one and one for each round.
    answer = false;
    ASSERT_TRUE(RunUserOperation([] { SetSheetProductPicture(QStringLiteral("S1")); }));
    EXPECT_EQ(dialogs.size(), 3) << "Cancel ends before the file dialog";

    boxes.boxes.clear();
    // S2 belongs to u2 and the user has no extra right, so it is refused by name; a deleted sheet
    // gets a different message. chosen is still set, so neither failure comes from the dialog.
    EXPECT_FALSE(RunUserOperation([] { SetSheetProductPicture(QStringLiteral("S2")); }));
    EXPECT_FALSE(RunUserOperation([] { SetSheetProductPicture(QStringLiteral("GONE")); }));
    EXPECT_EQ(boxTexts(), (QStringList{QStringLiteral("您不具备操作他人[u2]所属的板单信息的权限"),
                                       QStringLiteral("所选板单已被删除或不存在,无法继续操作,请及时刷新")}));
    // The bit 0x200 opens sheets of other users here just as it does for the sheet editor.
    data().UserRights = 0x200;
    answer = true;
    EXPECT_TRUE(RunUserOperation([] { SetSheetProductPicture(QStringLiteral("S2")); }));
}

TEST(ExcludedPaths, CompareWithoutRegardToCase)
{
    TSysMgr &sys = SysMgr();
    // SysMgr() is shared with other tests, so the list is kept and put back at the end. The checks
    // use EXPECT because a failing ASSERT would return before the last line.
    const QStringList saved = sys.ExclusionList;
    sys.ExclusionList.clear();
    sys.AddExcludedPath(QStringLiteral("/work/Down"));
    // The same path in other letters adds no second entry, and the first spelling is kept.
    sys.AddExcludedPath(QStringLiteral("/WORK/down"));
    EXPECT_EQ(sys.ExclusionList, QStringList{QStringLiteral("/work/Down")});
    EXPECT_TRUE(sys.IsExcludedPath(QStringLiteral("/Work/DOWN")));
    sys.RemoveExcludedPath(QStringLiteral("/work/down"));
    EXPECT_TRUE(sys.ExclusionList.isEmpty());
    // Removing a path that is no longer in the list has to be harmless.
    sys.RemoveExcludedPath(QStringLiteral("/work/down"));
    sys.ExclusionList = saved;
}

QELVO_BACKEND_TESTS(FileRecordHelpersTest);

} // namespace
