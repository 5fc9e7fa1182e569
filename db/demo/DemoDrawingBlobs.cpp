/*
 * Collects the keys of the drawing rows that still have no file, then makes one drawing for each
 * and writes its blobs and size back by key. The position in the sorted list serves as the shape
 * number, so neighbouring rows get different pieces.
 */
#include "DemoDrawingBlobs.h"

#include "Connection.h"
#include "DemoDrawing.h"

#include <QSqlQuery>
#include <QStringList>

namespace qelvo::db {

namespace {

qint64 sizeInKilobytes(qint64 bytes)
{
    // Rounds to the nearest kilobyte: 1535 bytes give 1, 1536 give 2, and fewer than 512 give 0.
    return (bytes + 512) / 1024;
}

} // namespace

int DemoDrawingBlobs::fill()
{
    QStringList keys;
    {
        const auto rows =
            m_main.select(QStringLiteral("SELECT MID FROM TBX_File WHERE cType = ? AND iFile IS NULL "
                                         "ORDER BY tMakeDate, cFileName, MID"),
                          QVariantList{QStringLiteral("Draw")});
        if (!rows) {
            m_errorText = m_main.errorText();
            return -1;
        }
        while (rows->next())
            keys.append(rows->value(0).toString());
    }
    for (int i = 0; i < keys.size(); ++i) {
        DemoDrawingFiles files;
        if (!DemoDrawing::make(i, &files, &m_errorText))
            return -1;
        const QVariantList values = {files.drawing, files.picture, files.thumbnail,
                                     sizeInKilobytes(files.drawing.size()), keys.at(i)};
        // Anything but exactly one changed row is a failure, including a key that no longer
        // matches.
        if (m_main.execute(QStringLiteral("UPDATE TBX_File SET iFile = ?, iImage = ?, iMinPicture = ?, "
                                          "iFileSize = ? WHERE MID = ?"),
                           values) != 1) {
            m_errorText = m_main.errorText();
            return -1;
        }
    }
    return static_cast<int>(keys.size());
}

} // namespace qelvo::db
