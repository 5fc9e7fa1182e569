// Drawings, style drawings, colour schemes and matching files stored as rows of TBX_File.
#include "CSQLDataSetBase.h"

#include "OperationTimeText.h"

namespace {

const QString files = QStringLiteral("TBX_File");
const QString midColumn = QStringLiteral("MID");

// The picture and the thumbnail of a stored file.
RowValues &withPictures(RowValues &values, const QString &imagePath, const QString &minPicturePath)
{
    return values.file(QStringLiteral("iImage"), imagePath)
        .file(QStringLiteral("iMinPicture"), minPicturePath);
}

// The columns that the add and the rewrite of a drawing's file row share.
RowValues fileInfo(const QString &mid, const QString &filePath, int cutPieceNum, int materialNum,
                   int cuttingNum, const QString &templetNo, const QString &description, const QString &type)
{
    RowValues values;
    values.text(midColumn, mid)
        .optionalInteger(QStringLiteral("iCutPieceNum"), cutPieceNum)
        .optionalInteger(QStringLiteral("iMatreielNum"), materialNum)
        .optionalInteger(QStringLiteral("iCuttingNum"), cuttingNum)
        .text(QStringLiteral("cTempletNo"), templetNo)
        .text(QStringLiteral("cDescription"), description)
        .text(QStringLiteral("cType"), type)
        .file(QStringLiteral("iFile"), filePath);
    return values;
}

} // namespace

QString CSQLDataSetBase::GetFileTempletNo(QString mid)
{
    if (mid.isEmpty())
        return QString();
    return GetCurStrFieldVal(QStringLiteral("SELECT cTempletNo FROM TBX_File WHERE MID = ?"),
                             QStringLiteral("cTempletNo"), QVariantList{mid});
}

QString CSQLDataSetBase::GetQofFileState(QString mid)
{
    if (mid.isEmpty())
        return QStringLiteral("0");
    return GetCurStrFieldVal(QStringLiteral("SELECT * FROM TBX_File WHERE MID = ?"),
                             QStringLiteral("cPaperState"), QVariantList{mid});
}

void CSQLDataSetBase::SetQofFileEditState(QString sql, QString mid, const SqlParameters &parameters)
{
    // The state before the change stays in the history table.
    CopyOneRecordToOtherTable(files, midColumn, mid, QStringLiteral("TBX_File_Slave"));
    if (!mid.isEmpty()) {
        for (const char *column : {"tAuditDate", "cAuditMan", "tIssuancetime"})
            ExecSql(QStringLiteral("UPDATE TBX_File SET %1 = NULL WHERE MID = ?").arg(QLatin1String(column)),
                    QVariantList{mid});
    }
    UpDataDBFieldVal(sql, QStringLiteral("cPaperState"), QStringLiteral("1"), parameters);
    UpDataDBFieldVal(sql, QStringLiteral("bIssuanced"), QStringLiteral("0"), parameters);
    if (mid.isEmpty())
        return;
    const QString sheet = GetCurStrFieldVal(sql, QStringLiteral("LID"), parameters);
    if (!sheet.isEmpty())
        UpDataDBFieldVal(QStringLiteral("SELECT * FROM JqTemplete WHERE MID = ?"), QStringLiteral("cType"),
                         QStringLiteral("1"), QVariantList{sheet});
}

void CSQLDataSetBase::NewTbxFileInfo(QString mid, QString filePath, int cutPieceNum, int materialNum,
                                     int cuttingNum, QString templetNo, QString description, QString type)
{
    AddTableRow(files,
                fileInfo(mid, filePath, cutPieceNum, materialNum, cuttingNum, templetNo, description, type),
                OperationReport::formA(files));
}

void CSQLDataSetBase::UpDateTbxFileInfo(QString sql, QString mid, QString filePath, int cutPieceNum,
                                        int materialNum, int cuttingNum, QString templetNo,
                                        QString description, QString type, const SqlParameters &parameters)
{
    EditFirstRow(sql, parameters,
                 fileInfo(mid, filePath, cutPieceNum, materialNum, cuttingNum, templetNo, description, type),
                 OperationReport::formB(), true);
}

int CSQLDataSetBase::NewTBX_FileInfo(QString mid, QString fileName, QString fileType, QString,
                                     QString dealType, int, int importance, QString filePath)
{
    RowValues values;
    values.text(midColumn, mid)
        .text(QStringLiteral("cFileName"), fileName)
        .text(QStringLiteral("cFileType"), fileType)
        .text(QStringLiteral("cDealType"), dealType)
        .integer(QStringLiteral("iImportance"), importance)
        .file(QStringLiteral("iFile"), filePath);
    const bool stored = AddTableRow(QStringLiteral("TBX_FILE"), values,
                                    OperationReport::formA(QStringLiteral("TBX_FITTINGS")));
    Close();
    return stored ? 1 : 0;
}

int CSQLDataSetBase::UpDataTBX_FileInfo(QString sql, QString dealType, int refresh, QString filePath,
                                        const SqlParameters &parameters)
{
    RowValues values;
    values.text(QStringLiteral("sDealType"), dealType)
        .integer(QStringLiteral("bRefresh"), refresh)
        .file(QStringLiteral("iFile"), filePath);
    return EditFirstRow(sql, parameters, values, OperationReport::formA(QStringLiteral("TBX_FITTINGS")),
                        true) == EditOutcome::Stored
               ? 1
               : 0;
}

void CSQLDataSetBase::DaoAddStyleToDB(QString mid, QString lid, QString imagePath, QString minPicturePath,
                                      QString filePath, QString type, QString fileType, QString fileName,
                                      QString branchCode, QString maker, QString templetNo, QString designer,
                                      QString styleNo, QString fileExt, QString modifyMan)
{
    const QString now = localTimeText();
    RowValues values;
    values.text(midColumn, mid).text(QStringLiteral("LID"), lid);
    withPictures(values, imagePath, minPicturePath)
        .file(QStringLiteral("iFile"), filePath)
        .text(QStringLiteral("cType"), type)
        .text(QStringLiteral("cFileType"), fileType)
        .text(QStringLiteral("cFileName"), fileName)
        .text(QStringLiteral("cBranchCode"), branchCode)
        .text(QStringLiteral("cMaker"), maker)
        .text(QStringLiteral("tMakeDate"), now)
        .text(QStringLiteral("cTempletNo"), templetNo)
        .text(QStringLiteral("cDesigner"), designer)
        .text(QStringLiteral("cStyleNo"), styleNo)
        .text(QStringLiteral("cFileExt"), fileExt);
    if (!modifyMan.isEmpty())
        values.text(QStringLiteral("cModifyMan"), modifyMan).text(QStringLiteral("cModifyData"), now);
    AddTableRow(files, values, OperationReport::formA(files));
}

void CSQLDataSetBase::DaoUpdateStyleToDB(QString mid, QString imagePath, QString minPicturePath,
                                         QString filePath, QString modifyMan)
{
    const QString now = localTimeText();
    RowValues values;
    withPictures(values, imagePath, minPicturePath).file(QStringLiteral("iFile"), filePath);
    if (!modifyMan.isEmpty())
        values.text(QStringLiteral("cModifyMan"), modifyMan)
            .text(QStringLiteral("tModifyDate"), now)
            .text(QStringLiteral("tLastAccessTime"), now);
    values.text(QStringLiteral("cFileExt"), QStringLiteral(".qod"));
    EditRowByKey(files, midColumn, mid, values, OperationReport::formB(), false);
}

void CSQLDataSetBase::DaoAddCrSchemesToDB(QString fileName, QString mid, QString lid, QString filePath,
                                          QString imagePath, QString minPicturePath, QString type,
                                          QString colorNo, QString designer, QString maker, QString modifyMan,
                                          QString branchCode, QString fileType)
{
    const QString now = localTimeText();
    RowValues values;
    values.text(QStringLiteral("cFileName"), fileName).text(midColumn, mid).text(QStringLiteral("LID"), lid);
    withPictures(values, imagePath, minPicturePath)
        .file(QStringLiteral("iFile"), filePath)
        .text(QStringLiteral("cType"), type)
        .text(QStringLiteral("cColorNo"), colorNo)
        .text(QStringLiteral("cDesigner"), designer)
        .text(QStringLiteral("cMaker"), maker)
        .text(QStringLiteral("cModifyMan"), modifyMan)
        .text(QStringLiteral("cBranchCode"), branchCode)
        .text(QStringLiteral("tMakeDate"), now)
        .text(QStringLiteral("tModifyDate"), now)
        .text(QStringLiteral("cFileType"), fileType);
    AddTableRow(files, values, OperationReport::formA(files));
}

void CSQLDataSetBase::DaoUpdateCrSchemesToDB(QString mid, QString minPicturePath, QString imagePath,
                                             QString filePath)
{
    RowValues values;
    withPictures(values, imagePath, minPicturePath).file(QStringLiteral("iFile"), filePath);
    EditRowByKey(files, midColumn, mid, values, OperationReport::formB(), false);
}

void CSQLDataSetBase::InsertMatchToTbxFile(QString mid, QString lid, QString fileName, QString type,
                                           QString fileType, QString filePath, QString imagePath,
                                           QString minPicturePath, QString maker, QString makeDate)
{
    RowValues values;
    values.text(midColumn, mid)
        .text(QStringLiteral("cMaker"), maker)
        .text(QStringLiteral("tMakeDate"), makeDate)
        .text(QStringLiteral("cFileName"), fileName)
        .text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cType"), type)
        .text(QStringLiteral("cFileType"), fileType)
        .file(QStringLiteral("iFile"), filePath);
    withPictures(values, imagePath, minPicturePath);
    AddTableRow(files, values, OperationReport::formA(files));
}
