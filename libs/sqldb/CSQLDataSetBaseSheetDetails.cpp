// Detail rows of a template sheet written by the drawing program: labels and elements of its
// work-up guide (WorkUpGuide), measurements (JqMeasure) and cutting lines (TBX_CuttingTable).
#include "CSQLDataSetBase.h"

#include "OperationTimeText.h"

namespace {

const QString sheetCaption = QStringLiteral("TBX_File");

// A work-up guide row stamped with the local time; the thumbnail only for labels.
RowValues workUpGuideValues(const QString &mid, const QString &lid, const QString &type,
                            const QString &serialNo, const QString &content, const QString &picturePath,
                            const QString &maker, const QString &branchCode, const QString &thumbnailPath)
{
    const QString now = localTimeText();
    RowValues values;
    values.text(QStringLiteral("MID"), mid)
        .text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cType"), type)
        .text(QStringLiteral("iSerialNo"), serialNo)
        .text(QStringLiteral("cContent"), content)
        .text(QStringLiteral("cMaker"), maker)
        .text(QStringLiteral("cBranchCode"), branchCode)
        .text(QStringLiteral("tMakeDate"), now)
        .file(QStringLiteral("iImage"), picturePath)
        .file(QStringLiteral("iMinPicture"), thumbnailPath);
    return values;
}

// A cutting line of the sheet; counts of 0 stay unwritten like empty texts.
RowValues cuttingInfoValues(const QString &mid, const QString &lid, const QString &materialName,
                            const QString &width, int cutPieceNum, const QString &length,
                            const QString &filePath, double discount, int suit, const QString &unit,
                            double unitNum)
{
    RowValues values;
    values.text(QStringLiteral("MID"), mid)
        .text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cMaterialName"), materialName)
        .text(QStringLiteral("cWidth"), width)
        .optionalInteger(QStringLiteral("iCutPieceNum"), cutPieceNum)
        .text(QStringLiteral("cLength"), length)
        .measure(QStringLiteral("dDiscount"), discount)
        .optionalInteger(QStringLiteral("iSuit"), suit)
        .text(QStringLiteral("cUnit"), unit)
        .measure(QStringLiteral("dUnitNum"), unitNum)
        .file(QStringLiteral("iFile"), filePath);
    return values;
}

} // namespace

void CSQLDataSetBase::DaoSaveLabelToWorkUpGuide(QString mid, QString lid, QString type, QString serialNo,
                                                QString content, QString picturePath, QString maker,
                                                QString branchCode, QString thumbnailPath)
{
    AddTableRow(
        QStringLiteral("WorkUpGuide"),
        workUpGuideValues(mid, lid, type, serialNo, content, picturePath, maker, branchCode, thumbnailPath),
        OperationReport::formA(sheetCaption));
}

void CSQLDataSetBase::DaoSaveElementToWorkUpGuide(QString mid, QString lid, QString type, QString serialNo,
                                                  QString content, QString picturePath, QString maker,
                                                  QString branchCode)
{
    AddTableRow(
        QStringLiteral("WorkUpGuide"),
        workUpGuideValues(mid, lid, type, serialNo, content, picturePath, maker, branchCode, QString()),
        OperationReport::formA(sheetCaption));
}

void CSQLDataSetBase::DaoSaveSpecToJqMeasure(QString mid, QString lid, QString description, QString position,
                                             QString value, QString size, QString serialNo,
                                             QString serialNoText, QString sizeType)
{
    RowValues values;
    values.text(QStringLiteral("MID"), mid)
        .text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cDesc"), description)
        .text(QStringLiteral("cPositionCN"), position)
        .text(QStringLiteral("fNum"), value)
        .text(QStringLiteral("cSize"), size)
        .text(QStringLiteral("iSerialNo"), serialNo)
        .text(QStringLiteral("cSerialNo"), serialNoText)
        .text(QStringLiteral("cSizeType"), sizeType);
    AddTableRow(QStringLiteral("JqMeasure"), values, OperationReport::formA(sheetCaption));
}

void CSQLDataSetBase::NewTBXCuttingInfo(QString mid, QString lid, QString materialName, QString width,
                                        int cutPieceNum, QString length, QString filePath, double discount,
                                        int suit, QString unit, double unitNum)
{
    AddTableRow(QStringLiteral("TBX_CuttingTable"),
                cuttingInfoValues(mid, lid, materialName, width, cutPieceNum, length, filePath, discount,
                                  suit, unit, unitNum),
                OperationReport::formA(QStringLiteral("TBX_CuttingTable")));
}

void CSQLDataSetBase::UpDateTBXCuttingInfo(QString sql, QString mid, QString lid, QString materialName,
                                           QString width, int cutPieceNum, QString length, QString filePath,
                                           double discount, int suit, QString unit, double unitNum,
                                           const SqlParameters &parameters)
{
    EditFirstRow(sql, parameters,
                 cuttingInfoValues(mid, lid, materialName, width, cutPieceNum, length, filePath, discount,
                                   suit, unit, unitNum),
                 OperationReport::formB(), true);
}
