#pragma once

#include "SheetDetails.h"

#include <QList>
#include <QString>
#include <QStringList>

class ClientDataSet;
namespace qelvo::ado {
class Connection;
}

// The writes of the file-details window after a drop upload, kept until its save and then
// run as one transaction: the sheets the user created (with their sizes), the sheets derived
// from file names (each with its yellow-light log row), the bound sheets marked as started,
// and last the window's cached file rows. Cancelling the window writes none of them.
class UploadedFileSave
{
public:
    // A sheet derived from a pattern file's name.
    struct DerivedSheet
    {
        QString key;
        QString sheetNo;
        QString styleNo;
        QString styleName;
        QString progressVersion;
        QString styleType;
        QString styleSeries;
        QString fileName;
    };

    // A sheet made on the sheet-details page, written at the save.
    void queueSheet(const QString &key, const SheetDetails &details);
    // Inserts a sheet of the sheet-details page (its maker the page's follow-up person) with
    // one size row per "|"-separated size, inside the caller's transaction; false with the
    // database's text in error.
    static bool insertSheet(qelvo::ado::Connection &connection, const QString &key,
                            const SheetDetails &details, QString &error);
    bool hasQueuedSheets() const { return !m_sheets.isEmpty(); }

    // Writes the queued sheets, the derived sheets, the started marks of the sheets (cType 1,
    // no completion date, the user as pattern master) and the cached rows; false with the
    // reason in errorText() when anything failed (then nothing is written and the rows stay
    // cached).
    bool write(qelvo::ado::Connection &connection, ClientDataSet &rows, const QList<DerivedSheet> &derived,
               const QStringList &startedSheets, const QString &user);
    QString errorText() const { return m_error; }

private:
    struct QueuedSheet
    {
        QString key;
        SheetDetails details;
    };
    bool run(qelvo::ado::Connection &connection, const QString &sql, const QVariantList &values);
    bool raiseSheetStamp(qelvo::ado::Connection &connection, const QString &sheet, const QString &user);
    // The statements of write(), run inside its transaction.
    bool writeRows(qelvo::ado::Connection &connection, ClientDataSet &rows,
                   const QList<DerivedSheet> &derived, const QStringList &startedSheets, const QString &user);

    QList<QueuedSheet> m_sheets;
    QString m_error;
};
