// One row of the colour library table as the standard colour dialog lists and writes it, and
// the statements on it: all rows in the server's order, insert, update and delete by key.
// Every value is bound; a false result means the statement failed (the data set reported it).
#pragma once

#include "kernel/ZqTypes.h"
#include "platform/ado/RecordVersions.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

class CSQLDataSetBase;

struct LibraryColour
{
    QString mid;
    int serialNo = 0;
    QString colorNo;
    QString name;
    QString nameEN;
    QString newPantoneNo;
    QString oldPantoneNo;
    COLORREF colour = 0xFFFFFF;
    QString hsl;
    QString rgb;
    QString cmyk;
    QString colorSystem;
};

class LibraryColourStore
{
public:
    explicit LibraryColourStore(CSQLDataSetBase &data) : m_data(data) {}

    // Every library colour; false (and no rows) when the query failed.
    bool ReadAll(QVector<LibraryColour> &colours);
    bool Insert(const LibraryColour &colour);
    // Writes every edited column of the row with the colour's key.
    bool Update(const LibraryColour &colour);
    // The colours' edit stamps by key (kind JqBasicColor), read before the colours.
    QHash<QString, qelvo::ado::RecordStamp> ReadStamps();
    // Update in one transaction over the stamp the colour was read with (raised on success).
    // When another user saved the colour since, nothing is written and refusal names who
    // and when.
    bool UpdateOverStamp(const LibraryColour &colour, qelvo::ado::RecordStamp &stamp, const QString &user,
                         QString &refusal);
    // Delete likewise: refused, with nothing deleted, when another user saved the colour
    // since; the stamp is raised with the delete, so a save of the deleted colour from a list
    // read before is refused too.
    bool DeleteOverStamp(const QString &mid, qelvo::ado::RecordStamp &stamp, const QString &user,
                         QString &refusal);

private:
    bool Delete(const QString &mid);
    // Runs write in one transaction with the colour's stamp raised from stamp; action names
    // what was not done in the refusal.
    bool WriteOverStamp(const QString &mid, qelvo::ado::RecordStamp &stamp, const QString &user,
                        const QString &action, QString &refusal, const std::function<bool()> &write);

    CSQLDataSetBase &m_data;
};

// The key of the root row of the Pantone series ("色系" at the top of the category tree),
// made with the branch code when there is none; empty (after the message "Pantone Series
// error!") when it can be neither found nor made.
QString GetPantoneRootMID(CSQLDataSetBase &data, const QString &branchCode);
