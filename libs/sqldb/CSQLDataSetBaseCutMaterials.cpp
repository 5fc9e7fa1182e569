// Materials of the cut-piece cost rows (TBX_CuttingMat), assortment settings (TBX_CuttingType)
// and the assortment lines of a template sheet's material list (JqNeedMaterial).
#include "CSQLDataSetBase.h"

namespace {

const QString assortSetCaption = QStringLiteral("TBX_CuttingType");
const QString assortLineCaption = QStringLiteral("JqNeedMaterial");

// The columns of a material in the order they are written: the thickness before the grain.
RowValues materialValues(const QString &fileMID, const QString &lid, const QString &materialMID,
                         const QString &bigType, const QString &materialNo, const QString &materialName,
                         const QString &unit, const QString &width, const QString &colorNo,
                         const QString &color, const QString &colorEN, const QString &variety,
                         const QString &variety2, const QString &specs, const QString &specs2,
                         const QString &specs3, const QString &kWeight, double price,
                         const QString &moneyUnit, double unitRate, double unitNum, const QString &mShow,
                         const QString &complexMat, const QString &length, const QString &length2,
                         const QString &length3, const QString &grain, const QString &thickness,
                         const QString &setupMode, int num, const QString &position, int front, int back)
{
    RowValues values;
    values.text(QStringLiteral("cFileMID"), fileMID)
        .text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cMaterialMID"), materialMID)
        .text(QStringLiteral("cBigType"), bigType)
        .text(QStringLiteral("cMaterialNo"), materialNo)
        .text(QStringLiteral("cMaterialName"), materialName)
        .text(QStringLiteral("cUnit"), unit)
        .text(QStringLiteral("cWidth"), width)
        .text(QStringLiteral("cColorNo"), colorNo)
        .text(QStringLiteral("cColor"), color)
        .text(QStringLiteral("cColorEN"), colorEN)
        .text(QStringLiteral("cVariety"), variety)
        .text(QStringLiteral("cVariety2"), variety2)
        .text(QStringLiteral("cSpecs"), specs)
        .text(QStringLiteral("cSpecs2"), specs2)
        .text(QStringLiteral("cSpecs3"), specs3)
        .text(QStringLiteral("cKWeight"), kWeight)
        .measure(QStringLiteral("dPrice"), price)
        .text(QStringLiteral("cMoneyUnit"), moneyUnit)
        .measure(QStringLiteral("dUnitRate"), unitRate)
        .measure(QStringLiteral("dUnitNum"), unitNum)
        .text(QStringLiteral("bMShow"), mShow)
        .text(QStringLiteral("bComplexMat"), complexMat)
        .text(QStringLiteral("cLength"), length)
        .text(QStringLiteral("cLength2"), length2)
        .text(QStringLiteral("cLength3"), length3)
        .text(QStringLiteral("cThickness"), thickness)
        .text(QStringLiteral("cGrain"), grain)
        .text(QStringLiteral("cSetupMode"), setupMode)
        .integer(QStringLiteral("iNum"), num)
        .text(QStringLiteral("cPosition"), position)
        .integer(QStringLiteral("iFront"), front)
        .integer(QStringLiteral("iBack"), back);
    return values;
}

// The columns of an assortment line; the sheet only when given (an added line).
RowValues assortLineValues(const QString &lid, const QString &cuttingType, const QString &cuttingMaterial,
                           const QString &width, const QString &typeName, const QString &materialName,
                           const QString &materialNo, const QString &description)
{
    RowValues values;
    values.text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cCuttingType_TBX"), cuttingType)
        .text(QStringLiteral("cCuttingMaterial_TBX"), cuttingMaterial)
        .text(QStringLiteral("cWidth"), width)
        .text(QStringLiteral("cTypeName"), typeName)
        .text(QStringLiteral("cMaterialName"), materialName)
        .text(QStringLiteral("cMaterialNo"), materialNo)
        .text(QStringLiteral("cDesc"), description);
    return values;
}

} // namespace

void CSQLDataSetBase::AddCPMatInfo(QString fileMID, QString lid, QString materialMID, QString bigType,
                                   QString materialNo, QString materialName, QString unit, QString width,
                                   QString colorNo, QString color, QString colorEN, QString variety,
                                   QString variety2, QString specs, QString specs2, QString specs3,
                                   QString kWeight, double price, QString moneyUnit, double unitRate,
                                   double unitNum, QString mShow, QString complexMat, QString length,
                                   QString length2, QString length3, QString grain, QString thickness,
                                   QString setupMode, int num, QString position, int front, int back)
{
    AddTableRow(QStringLiteral("TBX_CuttingMat"),
                materialValues(fileMID, lid, materialMID, bigType, materialNo, materialName, unit, width,
                               colorNo, color, colorEN, variety, variety2, specs, specs2, specs3, kWeight,
                               price, moneyUnit, unitRate, unitNum, mShow, complexMat, length, length2,
                               length3, grain, thickness, setupMode, num, position, front, back),
                OperationReport::formA(QStringLiteral("TBX_CuttingMat")));
}

void CSQLDataSetBase::UpDateCPMatInfo(QString sql, QString fileMID, QString lid, QString materialMID,
                                      QString bigType, QString materialNo, QString materialName, QString unit,
                                      QString width, QString colorNo, QString color, QString colorEN,
                                      QString variety, QString variety2, QString specs, QString specs2,
                                      QString specs3, QString kWeight, double price, QString moneyUnit,
                                      double unitRate, double unitNum, QString mShow, QString complexMat,
                                      QString length, QString length2, QString length3, QString grain,
                                      QString thickness, QString setupMode, int num, QString position,
                                      int front, int back, const SqlParameters &parameters)
{
    EditFirstRow(sql, parameters,
                 materialValues(fileMID, lid, materialMID, bigType, materialNo, materialName, unit, width,
                                colorNo, color, colorEN, variety, variety2, specs, specs2, specs3, kWeight,
                                price, moneyUnit, unitRate, unitNum, mShow, complexMat, length, length2,
                                length3, grain, thickness, setupMode, num, position, front, back),
                 OperationReport::formB(), true);
}

void CSQLDataSetBase::AddCPAssortSetInfo(QString cuttingType, QString cuttingMat, int color,
                                         QString description)
{
    RowValues values;
    values.text(QStringLiteral("cCuttingType"), cuttingType)
        .text(QStringLiteral("cCuttingMat"), cuttingMat)
        .integer(QStringLiteral("iColor"), color)
        .text(QStringLiteral("cDesc"), description);
    AddTableRow(QStringLiteral("TBX_CuttingType"), values, OperationReport::formA(assortSetCaption));
}

void CSQLDataSetBase::EditCPAssortSetInfo(QString mid, QString cuttingType, QString cuttingMat, int color,
                                          QString description)
{
    RowValues values;
    values.text(QStringLiteral("cCuttingType"), cuttingType)
        .integer(QStringLiteral("iColor"), color)
        .text(QStringLiteral("cCuttingMat"), cuttingMat)
        .text(QStringLiteral("cDescription"), description);
    EditFirstRow(QStringLiteral("SELECT * FROM TBX_CuttingType WHERE MID = ?"), QVariantList{mid}, values,
                 OperationReport::formA(assortSetCaption), false);
}

void CSQLDataSetBase::AddAssortDispInfo(QString lid, QString cuttingType, QString cuttingMaterial,
                                        QString width, QString typeName, QString materialName,
                                        QString materialNo, QString description)
{
    AddTableRow(QStringLiteral("JqNeedMaterial"),
                assortLineValues(lid, cuttingType, cuttingMaterial, width, typeName, materialName, materialNo,
                                 description),
                OperationReport::formA(assortLineCaption));
}

void CSQLDataSetBase::EditCaiPianAssort(QString mid, QString cuttingType, QString cuttingMaterial,
                                        QString width, QString typeName, QString materialName,
                                        QString materialNo, QString description)
{
    // The line stays with its sheet: LID is not written.
    EditFirstRow(QStringLiteral("SELECT * FROM JqNeedMaterial WHERE MID = ?"), QVariantList{mid},
                 assortLineValues(QString(), cuttingType, cuttingMaterial, width, typeName, materialName,
                                  materialNo, description),
                 OperationReport::formA(assortLineCaption), false);
}
