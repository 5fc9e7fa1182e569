// Pictures and attached files in the picture catalog (JqPicture, JqFileStorage).
#include "CSQLDataSetBase.h"

#include "platform/ado/Catalogs.h"

namespace {

// Joins the picture catalog and a table name into one qualified name. The result goes into SQL as
// text, so it has to pass the isQualifiedName check in AddTableRow and EditRowByKey.
QString pictureTable(const char *table)
{
    return qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                           QLatin1String(table));
}

} // namespace

// Stores a file's contents together with its description. The size and the date are taken from the
// caller and not read from the file. If no file is found at filePath, WriteRowValues skips the
// contents and the row is still added.
void CSQLDataSetBase::AddAdjunctFileInfo(QString lid, QString fileName, QString fileType, double fileSize,
                                         QString filePath, QString fileUser, QString fileDate)
{
    RowValues values;
    values.text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("FileName"), fileName)
        .text(QStringLiteral("FileType"), fileType)
        .measure(QStringLiteral("FileSize"), fileSize)
        .file(QStringLiteral("Files"), filePath)
        .text(QStringLiteral("FileUser"), fileUser)
        .text(QStringLiteral("FileDate"), fileDate);
    AddTableRow(pictureTable("JqFileStorage"), values,
                OperationReport::formA(QStringLiteral("JQFileStorage")));
}

// Replaces the stored contents, size and date of the first selected row; its name, type and user
// stay. Without a file at filePath the old contents remain, while the size and date are still
// written.
void CSQLDataSetBase::UpDataAdjunctFileInfo(QString sql, double fileSize, QString filePath, QString fileDate,
                                            const SqlParameters &parameters)
{
    RowValues values;
    values.measure(QStringLiteral("FileSize"), fileSize)
        .text(QStringLiteral("FileDate"), fileDate)
        .file(QStringLiteral("Files"), filePath);
    EditFirstRow(sql, parameters, values, OperationReport::formB(), true);
}

void CSQLDataSetBase::NewMatPicTojqPicture(QString lid, QString picturePath)
{
    RowValues values;
    values.text(QStringLiteral("LID"), lid).file(QStringLiteral("IPicture"), picturePath);
    AddTableRow(pictureTable("JqPicture"), values, OperationReport::formA(QStringLiteral("TBX_FITTINGS")));
    // Closed on success and failure alike, since AddTableRow leaves the record set open.
    Close();
}

// Stores a picture and its small version in one row. Each path is checked separately, so a missing
// small picture does not keep the large one from being stored.
void CSQLDataSetBase::DaoAddToJqErpPitur(QString, QString lid, QString picturePath, QString minPicturePath,
                                         QString branchCode, QString fileType)
{
    RowValues values;
    values.text(QStringLiteral("LID"), lid)
        .file(QStringLiteral("iPicture"), picturePath)
        .file(QStringLiteral("iMinPicture"), minPicturePath)
        .text(QStringLiteral("cBranchCode"), branchCode)
        .text(QStringLiteral("cFileType"), fileType);
    AddTableRow(pictureTable("JqPicture"), values, OperationReport::formA(QStringLiteral("TBX_File")));
}

// Replaces the pictures of the first row with this LID. A path without a file leaves that column
// as it is, so one of the two can be replaced alone.
void CSQLDataSetBase::DaoUpdateJqErpPicture(QString lid, QString picturePath, QString minPicturePath)
{
    RowValues values;
    values.file(QStringLiteral("iPicture"), picturePath).file(QStringLiteral("iMinPicture"), minPicturePath);
    EditRowByKey(pictureTable("JqPicture"), QStringLiteral("LID"), lid, values, OperationReport::formB(),
                 false);
}
