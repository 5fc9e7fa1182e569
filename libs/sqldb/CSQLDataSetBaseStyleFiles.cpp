// Style files of the drawing program as rows of the file registry TBX_File.
#include "CSQLDataSetBase.h"

#include "OperationTimeText.h"

namespace {

// The five counts of a style file, each written only when it is not 0.
RowValues &withCounts(RowValues &values, int sizeNum, int cutPieceNum, int fittingsNum, int cutPieceNumAll,
                      int fittingsNumAll)
{
    return values.optionalInteger(QStringLiteral("iSizeNum"), sizeNum)
        .optionalInteger(QStringLiteral("iCutPieceNum"), cutPieceNum)
        .optionalInteger(QStringLiteral("iFittingsNum"), fittingsNum)
        .optionalInteger(QStringLiteral("iCutPieceNumAll"), cutPieceNumAll)
        .optionalInteger(QStringLiteral("iFittingsNumAll"), fittingsNumAll);
}

// The drawing file and its three pictures.
RowValues &withFiles(RowValues &values, const QString &filePath, const QString &imagePath,
                     const QString &minPicturePath, const QString &styleImagePath)
{
    return values.file(QStringLiteral("iFile"), filePath)
        .file(QStringLiteral("iImage"), imagePath)
        .file(QStringLiteral("iMinPicture"), minPicturePath)
        .file(QStringLiteral("iStyleImage"), styleImagePath);
}

// The modifier with the time of the change, when there is a modifier.
RowValues &withModifier(RowValues &values, const QString &modifyMan, bool made)
{
    if (modifyMan.isEmpty())
        return values;
    const QString now = localTimeText();
    if (made)
        values.text(QStringLiteral("tMakeDate"), now);
    return values.text(QStringLiteral("tModifyDate"), now).text(QStringLiteral("cModifyMan"), modifyMan);
}

// The columns that both rewrites of a style file write after their own first columns.
RowValues &withRewrite(RowValues &values, const QString &maker, const QString &sort,
                       const QString &issuanceTime, const QString &basicSize, int sizeNum, int cutPieceNum,
                       int fittingsNum, int cutPieceNumAll, int fittingsNumAll, const QString &templetNo,
                       const QString &fileName, const QString &description)
{
    values.text(QStringLiteral("cMaker"), maker)
        .text(QStringLiteral("cSort"), sort)
        .text(QStringLiteral("tIssuancetime"), issuanceTime)
        .text(QStringLiteral("cBasicSize"), basicSize);
    withCounts(values, sizeNum, cutPieceNum, fittingsNum, cutPieceNumAll, fittingsNumAll);
    return values.text(QStringLiteral("cTempletNo"), templetNo)
        .text(QStringLiteral("cFileName"), fileName)
        .text(QStringLiteral("cDescription"), description);
}

} // namespace

void CSQLDataSetBase::NewStreamQofFileToDB(QString filePath, QString imagePath, QString minPicturePath,
                                           QString styleImagePath, QString maker, QString sort,
                                           QString issuanceTime, QString fileName, QString basicSize,
                                           int sizeNum, int cutPieceNum, int fittingsNum, int cutPieceNumAll,
                                           int fittingsNumAll, QString branchCode, QString description,
                                           QString templetNo, QString mid, QString unit, QString type,
                                           QString modifyMan, QString paperState)
{
    RowValues values;
    values.text(QStringLiteral("MID"), mid)
        .text(QStringLiteral("cMaker"), maker)
        .text(QStringLiteral("cPaperState"), paperState)
        .text(QStringLiteral("cFileName"), fileName)
        .text(QStringLiteral("cSort"), sort)
        .text(QStringLiteral("tIssuancetime"), issuanceTime)
        .text(QStringLiteral("cBasicSize"), basicSize);
    withCounts(values, sizeNum, cutPieceNum, fittingsNum, cutPieceNumAll, fittingsNumAll)
        .text(QStringLiteral("cBranchCode"), branchCode)
        .text(QStringLiteral("cTempletNo"), templetNo)
        .text(QStringLiteral("cDescription"), description)
        .text(QStringLiteral("cUnit"), unit)
        .text(QStringLiteral("cType"), type);
    withModifier(values, modifyMan, true);
    withFiles(values, filePath, imagePath, minPicturePath, styleImagePath);
    AddTableRow(QStringLiteral("TBX_File"), values, OperationReport::formA(QStringLiteral("TBX_File")));
}

int CSQLDataSetBase::UpDataIsTaskQofFile(QString sql, QString filePath, QString imagePath,
                                         QString minPicturePath, QString styleImagePath, QString maker,
                                         QString sort, QString issuanceTime, QString basicSize, int sizeNum,
                                         int cutPieceNum, int fittingsNum, int cutPieceNumAll,
                                         int fittingsNumAll, QString description, QString templetNo,
                                         QString fileName, QString mid, QString unit, QString type,
                                         QString modifyMan, QString paperState,
                                         const SqlParameters &parameters)
{
    RowValues values;
    values.text(QStringLiteral("MID"), mid).text(QStringLiteral("cPaperState"), paperState);
    withRewrite(values, maker, sort, issuanceTime, basicSize, sizeNum, cutPieceNum, fittingsNum,
                cutPieceNumAll, fittingsNumAll, templetNo, fileName, description)
        .text(QStringLiteral("cUnit"), unit)
        .text(QStringLiteral("cType"), type);
    withModifier(values, modifyMan, false);
    withFiles(values, filePath, imagePath, minPicturePath, styleImagePath);
    return EditSucceeded(EditFirstRow(sql, parameters, values, OperationReport::formB(), true));
}

int CSQLDataSetBase::UpDateDBQofAllFile(QString sql, QString filePath, QString imagePath,
                                        QString minPicturePath, QString styleImagePath, QString maker,
                                        QString sort, QString issuanceTime, QString basicSize, int sizeNum,
                                        int cutPieceNum, int fittingsNum, int cutPieceNumAll,
                                        int fittingsNumAll, QString description, QString templetNo,
                                        QString fileName, QString modifyMan, QString paperState,
                                        const SqlParameters &parameters)
{
    RowValues values;
    values.text(QStringLiteral("cPaperState"), paperState);
    withRewrite(values, maker, sort, issuanceTime, basicSize, sizeNum, cutPieceNum, fittingsNum,
                cutPieceNumAll, fittingsNumAll, templetNo, fileName, description);
    withModifier(values, modifyMan, false);
    withFiles(values, filePath, imagePath, minPicturePath, styleImagePath);
    return EditSucceeded(EditFirstRow(sql, parameters, values, OperationReport::formB(), true));
}

void CSQLDataSetBase::UpDateOnlyiFile(QString sql, QString filePath, const SqlParameters &parameters)
{
    RowValues values;
    values.file(QStringLiteral("iFile"), filePath);
    EditFirstRow(sql, parameters, values, OperationReport::formB(), true);
}

int CSQLDataSetBase::EditOtherFileInfoToDB(QString sql, QString fileName, QString paperState,
                                           const SqlParameters &parameters)
{
    RowValues values;
    values.text(QStringLiteral("cPaperState"), paperState).text(QStringLiteral("cFileName"), fileName);
    return EditSucceeded(EditFirstRow(sql, parameters, values, OperationReport::formB(), true));
}
