#pragma once
// The chain of numbered string resources: the running program's table first, then the
// tables of the loaded libraries, this library's own texts among them.
#include <QHash>
#include <QList>
#include <QString>

class StringResources
{
public:
    static StringResources &instance();

    // The program's own table; it is asked before every library table.
    void setProgramTable(const QHash<int, QString> &table);
    // A further library's table, asked after the program's and before this library's.
    void addLibraryTable(const QHash<int, QString> &table);

    // "" when no table has the number.
    QString text(int id) const;

private:
    StringResources();

    QHash<int, QString> m_program;
    QList<QHash<int, QString>> m_libraries;
};

// Numbers of this library's own texts.
enum SqlDllStringId : int
{
    IDS_ERROR_DISPLAY = 50003,
    IDS_DELETE_WARNING = 50004,
    IDS_PIN_ERROR = 50005,
    IDS_OTHER_FITTINGS = 50006,
    IDS_OUTER_PIECE = 50007,
};
