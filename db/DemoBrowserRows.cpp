/*
 * Writes a fixed set of users, file types, files, template sheets, categories and messages for the
 * data browser. The lists at the end hold the content as groups with a count and a day relative to
 * today, and the insert functions unfold each group into single rows. One Writer passes through
 * all of them and holds the connection, the server's date and a running second, so times keep
 * rising in the order of insertion within a day. The first failing row ends the run.
 */
#include "DemoBrowserRows.h"

#include "Connection.h"
#include "StoredPassword.h"

#include <QDateTime>
#include <QUuid>

using namespace Qt::Literals::StringLiterals;

namespace qelvo::db::DemoBrowserRows {

namespace {
// The same text as DatabaseCreator::defaultBranchCode; the two must stay equal for these rows to
// belong to the administrator's branch.
constexpr const char *BranchCode = "{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}";
constexpr const char *StyleRoot = "款式";

QString guid()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QString kindOf(const FileType &type)
{
    return QLatin1String(type.fileType) == "PLT"_L1 ? u"Mark"_s : u"Outer"_s;
}

// Compares exactly, case included. An extension without an entry, such as ".xyz" or ".qod", gives
// null, which insertFiles has to allow for. The pointer stays good, as it leads into a static
// list.
const FileType *typeOf(const char *extension)
{
    for (const FileType &type : fileTypes())
        if (qstrcmp(type.extension, extension) == 0)
            return &type;
    return nullptr;
}

// Keeps a reference to the connection and a pointer for the error text, so it must not outlive
// either.
class Writer
{
public:
    Writer(ado::Connection &main, QString *errorText) : m_main(main), m_errorText(errorText)
    {
        // Asked once, so a run that passes midnight still counts its days from a single date.
        m_today = main.serverTime().date();
    }

    bool ok() const { return m_today.isValid(); }
    // The day's time text, one second further for each row so that rows keep their order.
    QString at(int day)
    {
        // Raised before use, so the first time is 00:00:01. The count runs on across days and
        // tables and is not reset.
        ++m_second;
        // The remainder stays below the 86400 seconds of a day: the latest time is 22:13:19, and a
        // row never slips into the next day.
        return QDateTime(m_today.addDays(day), QTime(0, 0))
            .addSecs(m_second % 80000)
            .toString(u"yyyy-MM-dd HH:mm:ss"_s);
    }
    // Stricter than a mere check for errors: anything but exactly one stored row is a failure. The
    // error pointer may be null.
    bool run(const QString &sql, const QVariantList &values)
    {
        if (m_main.execute(sql, values) == 1)
            return true;
        if (m_errorText)
            *m_errorText = m_main.errorText();
        return false;
    }

private:
    ado::Connection &m_main;
    QString *m_errorText;
    QDate m_today;
    int m_second = 0;
};

// FilePathExt takes two sorts of row: one with iType 0 for the type itself, and below it one with
// iType 4 for each user, tied to it through LID.
bool insertUsersAndTypes(Writer &writer, const QString &password)
{
    for (const User &user : users()) {
        const QString code = QLatin1String(user.code);
        if (!writer.run(
                u"INSERT INTO SysUserDef (cUserCode, cUserName, cBranchCode, cPassWord, iHelpUserRight, "
                "iHelpUserTabRight, IsGovernor, bActive) VALUES (?, ?, ?, ?, ?, ?, 0, 1)"_s,
                {code, code, QLatin1String(BranchCode), StoredPassword().storedText(code, password),
                 user.rights, 0x7FFFFFFF}))
            return false;
    }
    for (const FileType &type : fileTypes()) {
        const QString key = guid();
        if (!writer.run(u"INSERT INTO FilePathExt (MID, iType, cName, cFileType, cMaker, tMakeDate) "
                        "VALUES (?, 0, ?, ?, 'admin', ?)"_s,
                        {key, QLatin1String(type.extension), QLatin1String(type.fileType), writer.at(0)}))
            return false;
        // "admin,u1" gives two rows; an empty list would give none.
        for (const QString &user : QString::fromLatin1(type.enabledFor).split(u',', Qt::SkipEmptyParts))
            if (!writer.run(u"INSERT INTO FilePathExt (MID, LID, iType, cLogUser) VALUES (?, ?, 4, ?)"_s,
                            {guid(), key, user}))
                return false;
    }
    return true;
}

bool insertFiles(Writer &writer)
{
    // Counts on across the groups, so no two files share a number. The groups add up to 314 files,
    // which fit the three digits of the name.
    int number = 0;
    for (const FileGroup &group : files()) {
        const FileType *type = typeOf(group.extension);
        for (int i = 0; i < group.count; ++i) {
            const QString maker = QLatin1String(group.maker);
            const QString made = writer.at(group.madeDay);
            // Equal days reuse the same text, so an unmodified file shows identical times. A
            // second call would put the change a second after the making.
            const QString modified = group.modifiedDay == group.madeDay ? made : writer.at(group.modifiedDay);
            const bool locked = group.state == FileState::Locked;
            const bool grading = group.state == FileState::Grading;
            const bool draw = group.state == FileState::Draw;
            // The state goes before the extension. A file whose extension is not listed gets an
            // empty type.
            const QString fileType = grading ? u"Grading"_s
                                     : type  ? QLatin1String(type->fileType)
                                             : QString();
            // Pattern files start at "0", and the states Confirmed and Exception turn that into
            // "1" and "2". What remains empty is stored as NULL, for instance for a Plain \".pla\"
            // file.
            QString confirm = fileType == u"Pattern"_s ? u"0"_s : QString();
            if (group.state == FileState::Confirmed)
                confirm = u"1"_s;
            if (group.state == FileState::Exception)
                confirm = u"2"_s;
            const QString name =
                u"样衣%1%2"_s.arg(++number, 3, 10, QChar(u'0')).arg(QLatin1String(group.extension));
            // Drawings carry their type in cFileType and leave cFileType_ NULL; for the other
            // files it is the reverse. The audit columns are filled only for Locked files and the
            // grading columns only for Grading ones, both with the file's maker and its
            // modification time.
            if (!writer.run(
                    u"INSERT INTO TBX_File (MID, cFileName, cFileExt, cFilePath, cType, cFileType_, "
                    u"cFileType, "
                    "cMaker, tMakeDate, cModifyMan, tModifyDate, cAuditMan, tAuditDate, cPaperState, "
                    "cConfirmState, "
                    "cGradingMan, tGradingDate, cState, cUnit, cSort, SerialNo, iFileSize, bPrinted, "
                    "cBranchCode, "
                    "tLastAccessTime) VALUES (?, ?, ?, '/demo/', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0', "
                    "'INCH', '基本版', 1, 12, 0, ?, ?)"_s,
                    {guid(), name, QLatin1String(group.extension),
                     draw   ? u"Draw"_s
                     : type ? kindOf(*type)
                            : u"Outer"_s,
                     draw ? QVariant() : QVariant(fileType), draw ? QVariant(u"Spec"_s) : QVariant(), maker,
                     made, maker, modified, locked ? QVariant(maker) : QVariant(),
                     locked ? QVariant(modified) : QVariant(), locked ? u"3"_s : u"1"_s,
                     confirm.isEmpty() ? QVariant() : QVariant(confirm),
                     grading ? QVariant(maker) : QVariant(), grading ? QVariant(modified) : QVariant(),
                     QLatin1String(BranchCode), modified}))
                return false;
        }
    }
    return true;
}

bool insertSheets(Writer &writer)
{
    // Runs through all groups, 40 sheets in the end, and so depends on their order in sheets().
    int number = 0;
    for (const SheetGroup &group : sheets()) {
        for (int i = 0; i < group.count; ++i) {
            const QString key = guid();
            ++number;
            const QString made = writer.at(group.madeDay);
            // Stored twice: joined in the sheet's cSize, and split into one JqStyleSize row per
            // size, numbered from 0. DemoAccountContent builds its size charts from those rows.
            const QString sizes = u"S|M|L"_s;
            // The seventh sheet becomes YB-D007 with style number KS-D007.
            // DemoAccountContent::fill knows demo sheets by the prefix YB-D, so it must not change
            // on its own.
            if (!writer.run(
                    u"INSERT INTO JqTemplete (MID, cTempleteNo, cCompStyleNo, cStyleType, cStyleSeries, "
                    u"cStyleCName, "
                    "cTempleteMan, cTempleteType, cSize, cStandardSize, cType, iAddType, cMaker, tMakeDate, "
                    "cModifyMan, tModifyDate, cBranchCode) VALUES (?, ?, ?, ?, ?, ?, ?, '初版', ?, 'M', '0', "
                    "0, ?, "
                    "?, ?, ?, ?)"_s,
                    {key, u"YB-D%1"_s.arg(number, 3, 10, QChar(u'0')),
                     u"KS-D%1"_s.arg(number, 3, 10, QChar(u'0')), QString::fromUtf8(group.styleClass),
                     QString::fromUtf8(group.series),
                     QString::fromUtf8(group.series) + QString::number(number),
                     QLatin1String(group.patternMaster), sizes, QLatin1String(group.maker), made,
                     QLatin1String(group.maker), made, QLatin1String(BranchCode)}))
                return false;
            const QStringList each = sizes.split(u'|');
            for (qsizetype s = 0; s < each.size(); ++s)
                if (!writer.run(u"INSERT INTO JqStyleSize (MID, LID, cSize, iSerialNo) VALUES (?, ?, ?, ?)"_s,
                                {guid(), key, each.at(s), int(s)}))
                    return false;
        }
    }
    return true;
}

bool insertCategories(Writer &writer)
{
    // Maps a category's name to its new key so that children can find their parent. This needs
    // unique names, and each parent listed before its children; otherwise the lookup yields an
    // empty key.
    QMap<QString, QString> keys;
    int serial = 0;
    for (const Category &category : categories()) {
        const QString name = QString::fromUtf8(category.name);
        const QString key = guid();
        keys.insert(name, key);
        const QVariant parent =
            category.parent ? QVariant(keys.value(QString::fromUtf8(category.parent))) : QVariant(QString());
        if (!writer.run(u"INSERT INTO JqNormalType (MID, PreMID, cTypeName, cTypeNo, cBranchCode, iSerialNo) "
                        "VALUES (?, ?, ?, ?, ?, ?)"_s,
                        {key, parent, name, QString::number(serial), QLatin1String(BranchCode), serial}))
            return false;
        ++serial;
    }
    return true;
}

bool insertMessages(Writer &writer)
{
    for (const MessageGroup &group : messages()) {
        // The number in the message text starts again at 1 in each group. The sender is u3
        // throughout, both in cMaker and in the text.
        for (int i = 0; i < group.count; ++i)
            if (!writer.run(
                    u"INSERT INTO MessageCenter (MID, cType, cSrcFunc, cDestFunc, cMaker, tMakeDate, "
                    u"cContent, "
                    "cReceiver, bSynchMsg, bViewed, iHintType) VALUES (?, 'Audit', ?, ?, 'u3', ?, ?, ?, 0, ?, 0)"_s,
                    {guid(), QLatin1String(group.side), QLatin1String(group.side), writer.at(group.madeDay),
                     u"[u3]对文件[样衣%1]进行了[锁定审核]操作"_s.arg(i + 1), QLatin1String(group.receiver),
                     group.viewed ? 1 : 0}))
                return false;
    }
    return true;
}
} // namespace

const QList<User> &users()
{
    static const QList<User> list{{"u1", 0x10F8}, {"u2", 0x2D06}, {"u3", 0}};
    return list;
}

const QList<FileType> &fileTypes()
{
    static const QList<FileType> list{{".prj", "Pattern", "admin,u1,u2"},
                                      {".pla", "Layout", "admin,u1,u2"},
                                      {".plt", "PLT", "admin,u1"},
                                      {".dxf", "Graph", "admin,u1"},
                                      {".grd", "Grading", "admin,u1"}};
    return list;
}

// The day values count from the server's today: the group with -8 and 0 has eight days between
// making and last change, while equal values mean a file never changed since.
const QList<FileGroup> &files()
{
    using enum FileState;
    static const QList<FileGroup> list{
        {12, 0, 0, "u1", ".prj", Plain},       {6, 0, 0, "u1", ".pla", Plain},
        {4, 0, 0, "u1", ".plt", Plain},        {3, 0, 0, "u1", ".dxf", Plain},
        {3, 0, 0, "u1", ".prj", Locked},       {4, -8, 0, "u1", ".prj", Plain},
        {2, 0, 0, "u1", ".xyz", Plain},        {3, 0, 0, "u1", ".qod", Draw},
        {20, -1, -1, "u1", ".prj", Plain},     {5, -2, -2, "u1", ".prj", Exception},
        {8, -4, -4, "u1", ".prj", Confirmed},  {10, -5, -5, "u1", ".pla", Plain},
        {11, -6, -6, "u1", ".dxf", Plain},     {40, -10, -10, "u1", ".prj", Plain},
        {6, -3, -3, "u1", ".grd", Grading},    {30, -40, -40, "u1", ".prj", Plain},
        {12, -400, -400, "u1", ".prj", Plain}, {15, 0, 0, "u2", ".prj", Plain},
        {20, -1, -1, "u2", ".pla", Plain},     {30, 0, 0, "u3", ".prj", Plain},
        {60, -20, -20, "u3", ".prj", Plain},   {5, 0, 0, "admin", ".prj", Plain},
        {3, -1, -1, "admin", ".pla", Plain},   {2, 0, 0, "admin", ".dxf", Plain},
    };
    return list;
}

// The order fixes the sheet numbers: the first group takes 1 to 8, the second 9 to 14. Putting a
// group in between renumbers those after it and may move a series' style to another sheet.
const QList<SheetGroup> &sheets()
{
    static const QList<SheetGroup> list{
        {8, 0, "u2", "", "上衣", "衬衫"},   {6, -1, "u1", "u2", "上衣", "T恤"},
        {6, -3, "u3", "", "裤子", "长裤"},  {10, -5, "u3", "u3", "裤子", "短裤"},
        {4, 0, "u3", "u2", "上衣", "衬衫"}, {6, -30, "u1", "", "裙装", "连衣裙"},
    };
    return list;
}

// Gives u1 seven messages not yet viewed and sixteen viewed, and u2 two not yet viewed.
const QList<MessageGroup> &messages()
{
    static const QList<MessageGroup> list{
        {3, 0, "u1", "Plate", false},    {2, 0, "u1", "Plate", true},  {4, -1, "u1", "Plate", false},
        {3, -2, "u1", "Plate", true},    {5, -5, "u1", "Plate", true}, {6, -10, "u1", "Plate", true},
        {2, 0, "u2", "Template", false},
    };
    return list;
}

// Parents stand before their children, as insertCategories requires. The class and series names
// used in sheets() all appear here, so a new one there needs an entry here as well.
const QList<Category> &categories()
{
    static const QList<Category> list{
        {StyleRoot, nullptr}, {"上衣", StyleRoot},   {"衬衫", "上衣"},     {"T恤", "上衣"},
        {"裤子", StyleRoot},  {"长裤", "裤子"},      {"短裤", "裤子"},     {"裙装", StyleRoot},
        {"连衣裙", "裙装"},   {"样板分类", nullptr}, {"初版", "样板分类"},
    };
    return list;
}

bool insert(ado::Connection &main, const QString &password, QString *errorText)
{
    Writer writer(main, errorText);
    // Without a valid server date the day offsets have nothing to count from, so this stops before
    // the first row is written.
    if (!writer.ok()) {
        if (errorText)
            *errorText = main.errorText();
        return false;
    }
    // Opens no transaction itself; DatabaseCreator::fillContent calls it inside the one that
    // covers the seed and the demo content.
    return insertUsersAndTypes(writer, password) && insertFiles(writer) && insertSheets(writer) &&
           insertCategories(writer) && insertMessages(writer);
}

} // namespace qelvo::db::DemoBrowserRows
