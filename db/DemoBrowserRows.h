#pragma once

#include <QList>
#include <QString>

namespace qelvo::ado {
class Connection;
}

namespace qelvo::db {

// The demo account set's rows of the data browser, from one table: users u1 (pattern
// rights), u2 (sheet rights) and u3, five file types, stored files, template sheets with
// their sizes, the "款式" category tree and messages. Dates are day offsets from the
// server's date, so the rows stay "today", "this week" ... on every back end.
namespace DemoBrowserRows {

enum class FileState
{
    Plain,
    Locked,    // cAuditMan set, audited on the day
    Confirmed, // cConfirmState '1'
    Exception, // cConfirmState '2'
    Grading,   // cFileType_ 'Grading', cGradingMan the maker
    Draw,      // a drawing-program row (cType 'Draw')
};

struct FileGroup
{
    int count;
    int madeDay;     // offset from the server's date
    int modifiedDay; // offset of tModifyDate
    const char *maker;
    const char *extension;
    FileState state;
};

struct SheetGroup
{
    int count;
    int madeDay;
    const char *maker;
    const char *patternMaster; // cTempleteMan
    const char *styleClass;    // cStyleType
    const char *series;        // cStyleSeries
};

struct MessageGroup
{
    int count;
    int madeDay;
    const char *receiver;
    const char *side; // cDestFunc
    bool viewed;
};

struct FileType
{
    const char *extension;
    const char *fileType;   // cFileType of FilePathExt, cFileType_ of the files
    const char *enabledFor; // the users who enabled the type, separated by ','
};

struct User
{
    const char *code;
    int rights;
};

const QList<User> &users();
const QList<FileType> &fileTypes();
const QList<FileGroup> &files();
const QList<SheetGroup> &sheets();
const QList<MessageGroup> &messages();
// Root "款式" with its classes and their series; another root beside it.
struct Category
{
    const char *name;
    const char *parent; // null for a root
};
const QList<Category> &categories();

// Inserts the rows; the users get the password in its stored form. False with the
// provider's text in errorText.
bool insert(ado::Connection &main, const QString &password, QString *errorText);

} // namespace DemoBrowserRows
} // namespace qelvo::db
