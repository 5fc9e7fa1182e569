// Cut-piece cost rows of a drawing file (TBX_CuttingCost) and the geometry of its cut pieces
// (TBX_CuttingInfo).
#include "CSQLDataSetBase.h"

#include "AfxConvert.h"

namespace {

// Named by the adds only; the edits reach the same table through the query text in costByPiece, so
// a renamed table has to be changed in both constants.
const QString costTable = QStringLiteral("TBX_CuttingCost");
// Given to OperationReport::formA by adds and edits alike, so every report about a cost row
// carries the same text, whatever its kind.
const QString costCaption = QStringLiteral("CaiPianCost");
// The placeholders are filled by position, LID first and CID second. TID and cType take no part in
// the condition and there is no ORDER BY, so the edits count on the pair of LID and CID naming a
// single row.
const QString costByPiece = QStringLiteral("SELECT * FROM TBX_CuttingCost WHERE LID = ? AND CID = ?");

// A fitting or a process step: the two differ in their kind alone.
RowValues fittingValues(const QString &lid, const QString &tid, int cid, const QString &materialType,
                        const QString &pieceName, int num, const QString &picturePath,
                        const QString &position, const QString &description, const QString &length,
                        const QString &width, const QString &type)
{
    // Only gathers the values; nothing goes to the database until the caller hands the result to
    // AddTableRow. The kind arrives in type, "Fittings" or "Technical", from the two adds below.
    RowValues values;
    // Length and width arrive as text and go in through text(), while a cut piece passes doubles
    // for the same dLength and dWidth through measure(). bFittings is "1" for both kinds, so cType
    // is the column that tells a fitting from a process step.
    values.text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("TID"), tid)
        .integer(QStringLiteral("CID"), cid)
        .text(QStringLiteral("cMaterielType"), materialType)
        .text(QStringLiteral("cCuttingPieceName"), pieceName)
        .integer(QStringLiteral("iNum"), num)
        .text(QStringLiteral("bFittings"), QStringLiteral("1"))
        .text(QStringLiteral("cPosition"), position)
        .text(QStringLiteral("cDescription"), description)
        .text(QStringLiteral("dLength"), length)
        .text(QStringLiteral("dWidth"), width)
        .text(QStringLiteral("cType"), type)
        .file(QStringLiteral("iImage"), picturePath);
    return values;
}

// The columns of a cut piece; the kind is written only when given (an added row).
RowValues cutPieceValues(const QString &lid, const QString &tid, int cid, const QString &pieceName,
                         const QString &size, int num, double grossPerimeter, double rate, double useRate,
                         const QString &description, double length, double width, const QString &barcode,
                         const QString &filePath, const QString &picturePath, const QString &materielType,
                         const QString &materielName, int blade, const QString &type, const QString &code,
                         const QString &cutPieceKind, const QString &structure, const QString &calcFormula,
                         const QString &materialMID, const QString &materialName, double netArea,
                         double grossArea, double modifyRate, double modifyRateW)
{
    // Serves AddCaiPianCost and UpDateCaiPianCost, so a column added here is written by both. The
    // parameters form long runs of neighbouring strings and doubles: two swapped arguments, such
    // as netArea and grossArea, still compile and end up in each other's column.
    RowValues values;
    // Each setter returns the object for the next one to chain on. The kind is the one argument
    // the two callers fill differently: "CuttingPiece" for an added row, an empty string for an
    // edit. LID and CID are values as well as the search key of the edit, so both must come from
    // the same lid and cid.
    values.text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("TID"), tid)
        .integer(QStringLiteral("CID"), cid)
        .text(QStringLiteral("cCuttingPieceName"), pieceName)
        .text(QStringLiteral("cSize"), size)
        .integer(QStringLiteral("iNum"), num)
        .measure(QStringLiteral("dGrossPerimeter"), grossPerimeter)
        .measure(QStringLiteral("dRate"), rate)
        .measure(QStringLiteral("dUseRate"), useRate)
        .text(QStringLiteral("cDescription"), description)
        .measure(QStringLiteral("dLength"), length)
        .measure(QStringLiteral("dWidth"), width)
        .text(QStringLiteral("cBarcode"), barcode)
        .text(QStringLiteral("cMaterielType"), materielType)
        .text(QStringLiteral("cMaterielName"), materielName)
        .integer(QStringLiteral("iBlade"), blade)
        .text(QStringLiteral("cType"), type)
        .text(QStringLiteral("cCode"), code)
        .text(QStringLiteral("cCutPieceKind"), cutPieceKind)
        .text(QStringLiteral("cStructure"), structure)
        .text(QStringLiteral("cCalcFormula"), calcFormula)
        .text(QStringLiteral("cMaterialMID"), materialMID)
        .text(QStringLiteral("cMaterialName"), materialName)
        .measure(QStringLiteral("dNetArea"), netArea)
        .measure(QStringLiteral("dGrossArea"), grossArea)
        .measure(QStringLiteral("dModifyRate"), modifyRate)
        .measure(QStringLiteral("dModifyRateW"), modifyRateW)
        .file(QStringLiteral("iFile"), filePath)
        .file(QStringLiteral("iImage"), picturePath);
    return values;
}

} // namespace

// Appends one row for a piece of the given size. AddTableRow does the storing and gets the report
// to use; its result is not passed on, so the return tells the caller nothing about success.
void CSQLDataSetBase::AddCaiPianInfo(QString lid, int cid, QString pieceName, QString size, int num,
                                     double direction, double verticalShrink, double horizontalShrink,
                                     double netArea, double grossArea, double netPerimeter,
                                     double grossPerimeter, double area, double useRate, int blade,
                                     QString description)
{
    RowValues values;
    // The direction is the one number with a fraction that goes through reportedMeasure() instead
    // of measure(). Its column is spelled cDiretion; the string has to equal the column name in
    // the database, so the spelling can't be changed here alone.
    values.text(QStringLiteral("LID"), lid)
        .integer(QStringLiteral("CID"), cid)
        .text(QStringLiteral("cCuttingPieceName"), pieceName)
        .text(QStringLiteral("cSize"), size)
        .integer(QStringLiteral("iNum"), num)
        .reportedMeasure(QStringLiteral("cDiretion"), direction)
        .measure(QStringLiteral("dVerticalShrink"), verticalShrink)
        .measure(QStringLiteral("dHorizontalShrink"), horizontalShrink)
        .measure(QStringLiteral("dNetArea"), netArea)
        .measure(QStringLiteral("dGrossArea"), grossArea)
        .measure(QStringLiteral("dNetPerimeter"), netPerimeter)
        .measure(QStringLiteral("dGrossPerimeter"), grossPerimeter)
        .measure(QStringLiteral("dArea"), area)
        .measure(QStringLiteral("dUseRate"), useRate)
        .integer(QStringLiteral("iBlade"), blade)
        .text(QStringLiteral("cDescription"), description);
    AddTableRow(QStringLiteral("TBX_CuttingInfo"), values,
                OperationReport::formA(QStringLiteral("CaiPianInfo")));
}

// Takes no kind from the caller: the literal "Fittings" below decides it. Length and width stay
// text all the way from the caller to the row.
void CSQLDataSetBase::AddPartDatasToCPCostTable(QString lid, QString tid, int cid, QString materialType,
                                                QString pieceName, int num, QString picturePath,
                                                QString position, QString description, QString length,
                                                QString width)
{
    AddTableRow(costTable,
                fittingValues(lid, tid, cid, materialType, pieceName, num, picturePath, position, description,
                              length, width, QStringLiteral("Fittings")),
                OperationReport::formA(costCaption));
}

// Differs from AddPartDatasToCPCostTable in the literal "Technical" alone, so a change to the
// columns of both belongs in fittingValues.
void CSQLDataSetBase::AddGongYiDatasToCPCostTable(QString lid, QString tid, int cid, QString materialType,
                                                  QString pieceName, int num, QString picturePath,
                                                  QString position, QString description, QString length,
                                                  QString width)
{
    AddTableRow(costTable,
                fittingValues(lid, tid, cid, materialType, pieceName, num, picturePath, position, description,
                              length, width, QStringLiteral("Technical")),
                OperationReport::formA(costCaption));
}

// Edits a row added by either of the two methods above, since costByPiece finds it by LID and CID
// without looking at cType. Piece name, number, picture and kind are not among the values, so this
// method gives no new content for them.
void CSQLDataSetBase::UpDatePartDatasToCPCostTable(QString lid, QString cid, QString position,
                                                   QString description, QString length, QString width)
{
    RowValues values;
    values.text(QStringLiteral("cPosition"), position)
        .text(QStringLiteral("cDescription"), description)
        .text(QStringLiteral("dLength"), length)
        .text(QStringLiteral("dWidth"), width);
    // The list follows the order of the placeholders in costByPiece. The adds take cid as an int,
    // but here it comes as text, so AfxAtoI makes a number of it first: "12" is bound as 12, the
    // same as in UpDateCaiPianCost.
    EditFirstRow(costByPiece, QVariantList{lid, AfxAtoI(cid)}, values, OperationReport::formA(costCaption),
                 true);
}

// Has no parameter for the kind, which is fixed to "CuttingPiece" in the call below. filePath ends
// in iFile and picturePath in iImage; they are neighbours of the same type, so their order in a
// call matters.
void CSQLDataSetBase::AddCaiPianCost(QString lid, QString tid, int cid, QString pieceName, QString size,
                                     int num, double grossPerimeter, double rate, double useRate,
                                     QString description, double length, double width, QString barcode,
                                     QString filePath, QString picturePath, QString materielType,
                                     QString materielName, int blade, QString code, QString cutPieceKind,
                                     QString structure, QString calcFormula, QString materialMID,
                                     QString materialName, double netArea, double grossArea,
                                     double modifyRate, double modifyRateW)
{
    // The arguments must follow the order of cutPieceValues, where the kind stands between blade
    // and code. That is why this list is not a plain copy of the method's own parameters.
    AddTableRow(costTable,
                cutPieceValues(lid, tid, cid, pieceName, size, num, grossPerimeter, rate, useRate,
                               description, length, width, barcode, filePath, picturePath, materielType,
                               materielName, blade, QStringLiteral("CuttingPiece"), code, cutPieceKind,
                               structure, calcFormula, materialMID, materialName, netArea, grossArea,
                               modifyRate, modifyRateW),
                OperationReport::formA(costCaption));
}

// Takes the same parameters as AddCaiPianCost, but lid and cid serve twice, as the search key and
// as values. tid is only a value here: the row is found without it. All the other columns of the
// piece are handed over too, so the caller should pass the complete piece and not just what
// changed.
void CSQLDataSetBase::UpDateCaiPianCost(QString lid, QString tid, int cid, QString pieceName, QString size,
                                        int num, double grossPerimeter, double rate, double useRate,
                                        QString description, double length, double width, QString barcode,
                                        QString filePath, QString picturePath, QString materielType,
                                        QString materielName, int blade, QString code, QString cutPieceKind,
                                        QString structure, QString calcFormula, QString materialMID,
                                        QString materialName, double netArea, double grossArea,
                                        double modifyRate, double modifyRateW)
{
    // The kind of an existing row stays as it is.
    EditFirstRow(costByPiece, QVariantList{lid, cid},
                 cutPieceValues(lid, tid, cid, pieceName, size, num, grossPerimeter, rate, useRate,
                                description, length, width, barcode, filePath, picturePath, materielType,
                                materielName, blade, QString(), code, cutPieceKind, structure, calcFormula,
                                materialMID, materialName, netArea, grossArea, modifyRate, modifyRateW),
                 OperationReport::formA(costCaption), true);
}
