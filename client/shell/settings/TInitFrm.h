#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;
class TSysMgr;
namespace qelvo::ado {
class Connection;
}

// The first-run wizard "设置向导": the user ticks the file types in use, names each one's
// program and saves; each ticked type is registered for the user (FirstRunRegistration).
class TInitFrm : public QDialog
{
public:
    TInitFrm(qelvo::ado::Connection &connection, TSysMgr &sysMgr, const QString &user,
             QWidget *parent = nullptr);

    static constexpr int EntryCount = 15;
    // Room of the program column, in average characters, so a chosen path shows.
    static constexpr int ProgramColumnChars = 40;
    QCheckBox *entryBox(int entry) const { return entries_[entry].box; }
    QLabel *programLabel(int entry) const { return entries_[entry].program; }
    QPushButton *saveButton() const { return save_; }
    // The entry has the extension and kind of an earlier one and is not shown.
    static bool isRepeated(int entry);
    // The texts 0 to 4 of the message array.
    QStringList messages;

    // Ticked entries are registered in order; none ticked: warning text 0, stays open.
    void Save();

private:
    struct Entry
    {
        QString extension;
        QString kind;
        QCheckBox *box = nullptr;
        QLabel *program = nullptr;
    };
    void assignProgram(int entry);

    qelvo::ado::Connection &connection_;
    TSysMgr &sysMgr_;
    QString user_;
    QList<Entry> entries_;
    QPushButton *save_ = nullptr;
};
