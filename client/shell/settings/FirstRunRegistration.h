#pragma once

#include <QString>

namespace qelvo::ado {
class Connection;
}
class TSysMgr;

// The program's folder with its closing separator.
QString ProgramFolderOf(const QString &program);

// Registers one file type chosen in the first-run wizard: its program in the settings
// file (ExePath), the program's folder among the excluded folders, the type row of
// FilePathExt (iType 0) and the user's enabling row (iType 4).
class FirstRunRegistration
{
public:
    FirstRunRegistration(qelvo::ado::Connection &connection, TSysMgr &sysMgr, const QString &user);

    struct Entry
    {
        QString extension;
        QString kind;     // "Pattern" or "Layout"
        QString program;  // empty when none was assigned
        QString iconFile; // a picture file for iIcon; ignored when missing
    };
    // False on a database failure; the entries registered before stay registered.
    bool Register(const Entry &entry);

private:
    QString typeRowMid(const Entry &entry);

    qelvo::ado::Connection &connection_;
    TSysMgr &sysMgr_;
    QString user_;
};
