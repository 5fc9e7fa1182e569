/*
 * Walks the 25 size columns of a sheet's material lines and fills each one with set-based updates,
 * pairing column n with the n-th stored size. Lines are not read into the program; the database
 * sums the quantities itself.
 */
#include "MaterialLineSizeCounts.h"

#include "DatabaseErrorStop.h"
#include "FirstColumnTexts.h"
#include "platform/ado/Connection.h"

namespace {

constexpr int LinePositions = 25;

} // namespace

void WriteMaterialLineSizeCounts(qelvo::ado::Connection &connection, const QString &sheetKey)
{
    const QStringList sizes = FirstColumnTexts(SelectOrStop(
        connection, QStringLiteral("SELECT cSize FROM JqStyleSize WHERE LID = ? ORDER BY iSerialNo"),
        QVariantList{sheetKey}));
    for (int position = 1; position <= LinePositions; ++position) {
        const QString field = QStringLiteral("iSizeNum%1").arg(position);
        // Clears the column on every line of the sheet, colour-split ones included. Sizes after
        // the 25th have no column and are not counted.
        if (position > sizes.size()) {
            ExecuteOrStop(connection,
                          QStringLiteral("UPDATE JqNeedMaterial SET %1 = 0 WHERE LID = ?").arg(field),
                          QVariantList{sheetKey});
            continue;
        }
        const QString size = sizes.at(position - 1);
        ExecuteOrStop(
            connection,
            QStringLiteral("UPDATE JqNeedMaterial SET %1 = (SELECT COALESCE(SUM(s.fNum), 0) FROM JqSize s "
                           "WHERE s.LID = ? AND s.cSize = ?) WHERE LID = ? AND COALESCE(cMatchColor, 0) = 0")
                .arg(field),
            QVariantList{sheetKey, size, sheetKey});
        // Must follow the totals update, since it overwrites them on lines whose colour belongs to
        // the sheet. With 10 red and 20 blue pieces of a size, an unsplit line first gets 30, and
        // a red one then ends with 10.
        ExecuteOrStop(
            connection,
            QStringLiteral(
                "UPDATE JqNeedMaterial SET %1 = (SELECT COALESCE(SUM(s.fNum), 0) FROM JqSize s "
                "WHERE s.LID = ? AND s.cColorNo = JqNeedMaterial.cclothColorNo AND s.cColor = "
                "JqNeedMaterial.cclothColor AND s.cSize = ?) WHERE LID = ? AND EXISTS (SELECT 1 FROM "
                "JqStyleColor c WHERE c.LID = ? AND c.cColorNo = JqNeedMaterial.cclothColorNo AND "
                "c.cColor = JqNeedMaterial.cclothColor)")
                .arg(field),
            QVariantList{sheetKey, size, sheetKey, sheetKey});
    }
}
