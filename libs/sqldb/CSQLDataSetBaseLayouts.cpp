// Layout (marker) files with their key figures (TBX_LayoutFiles and the rows set apart in
// TBX_LayoutFiles_Slave), the cutting table of a template sheet (TBX_CuttingTable) and the
// links between marker files and pattern files (TBX_MarkFileList).
#include "CSQLDataSetBase.h"

#include "OperationTimeText.h"

namespace {

// Serves NewCuttingTable twice, as the table to add to and as the text of its report.
const QString cuttingTable = QStringLiteral("TBX_CuttingTable");

// The key figures of a layout file, written by both the add and the edit.
RowValues &layoutFigures(RowValues &values, const QString &maker, int printtime, int cutPieceNum,
                         int matreielNum, int cuttingNum, double rate, double discount)
{
    // Hands back the reference it was given, so a caller can go on chaining: the add appends the
    // branch code and the file, the edit the file alone. The four counts are neighbouring ints,
    // and a swapped pair would compile unnoticed.
    return values.text(QStringLiteral("cMaker"), maker)
        .integer(QStringLiteral("iPrinttime"), printtime)
        .integer(QStringLiteral("iCutPieceNum"), cutPieceNum)
        .integer(QStringLiteral("iMatreielNum"), matreielNum)
        .integer(QStringLiteral("iCuttingNum"), cuttingNum)
        .measure(QStringLiteral("dRate"), rate)
        .measure(QStringLiteral("dDiscount"), discount);
}

// The columns of a cutting line after its sheet and cut number; the picture only from a
// named, existing file.
RowValues &cuttingLineValues(RowValues &values, const QString &materialMID, const QString &materialNo,
                             const QString &materialName, const QString &width, int cutPieceNum,
                             const QString &length, int printTime, const QString &description,
                             const QString &picturePath, double discount, int notOrder, int hadOrder,
                             int overNum, int otherPiece, const QString &cuttingLengh, const QString &unit,
                             double unitNum, int suit, int pieceFlag)
{
    // Width, length and cuttingLengh are text, while discount and unitNum are doubles and go
    // through measure(). pieceFlag counts as set for any value but 0, so 5 is written as "1". The
    // picture stands last in the chain although its parameter sits in the middle of the list.
    return values.text(QStringLiteral("cMaterialMID"), materialMID)
        .text(QStringLiteral("cMaterialNo"), materialNo)
        .text(QStringLiteral("cMaterialName"), materialName)
        .text(QStringLiteral("cWidth"), width)
        .integer(QStringLiteral("iCutPieceNum"), cutPieceNum)
        .text(QStringLiteral("cLength"), length)
        .integer(QStringLiteral("iPrintTime"), printTime)
        .text(QStringLiteral("cDescription"), description)
        .measure(QStringLiteral("dDiscount"), discount)
        .integer(QStringLiteral("iNotOrder"), notOrder)
        .integer(QStringLiteral("iHadOrder"), hadOrder)
        .integer(QStringLiteral("iOverNum"), overNum)
        .integer(QStringLiteral("iOtherPiece"), otherPiece)
        .text(QStringLiteral("cCuttingLengh"), cuttingLengh)
        .text(QStringLiteral("cUnit"), unit)
        .measure(QStringLiteral("dUnitNum"), unitNum)
        .integer(QStringLiteral("iSuit"), suit)
        .text(QStringLiteral("bPCS"), pieceFlag ? QStringLiteral("1") : QStringLiteral("0"))
        .file(QStringLiteral("iImage"), picturePath);
}

} // namespace

// Adds the layout file together with its figures in one row. The file name and branch code are set
// only here; UpDataDBQomAllFile has no parameter for either, so they are settled when the row is
// added.
void CSQLDataSetBase::NewStreamQomFileToDB(QString filePath, QString fileName, QString state, QString maker,
                                           int printtime, int cutPieceNum, int matreielNum, int cuttingNum,
                                           double rate, double discount, QString branchCode)
{
    RowValues values;
    values.text(QStringLiteral("cState"), state).text(QStringLiteral("cFileName"), fileName);
    layoutFigures(values, maker, printtime, cutPieceNum, matreielNum, cuttingNum, rate, discount)
        .text(QStringLiteral("cBranchCode"), branchCode)
        .file(QStringLiteral("iFile"), filePath);
    // The text given to the report, TBX_File, is not the name of the table being written.
    AddTableRow(QStringLiteral("TBX_LayoutFiles"), values,
                OperationReport::formA(QStringLiteral("TBX_File")));
}

// The caller's sql chooses the row to edit, and parameters must match its placeholders in number
// and order. The state, the figures and the file are handed over together, so the caller passes
// the full set even when one figure has changed.
void CSQLDataSetBase::UpDataDBQomAllFile(QString sql, QString filePath, QString state, QString maker,
                                         int printtime, int cutPieceNum, int matreielNum, int cuttingNum,
                                         double rate, double discount, const SqlParameters &parameters)
{
    RowValues values;
    values.text(QStringLiteral("cState"), state);
    layoutFigures(values, maker, printtime, cutPieceNum, matreielNum, cuttingNum, rate, discount)
        .file(QStringLiteral("iFile"), filePath);
    EditFirstRow(sql, parameters, values, OperationReport::formB(), true);
}

// Marks the row as deleted and does not remove it, so queries that should leave such rows out have
// to test bisdelete themselves.
void CSQLDataSetBase::UpDataLayoutFileSlaveDelAndDelTime(QString mid)
{
    RowValues values;
    // The flag and the time go into the same edit. The time is text made by this program through
    // localTimeText(), not a value asked of the database server.
    values.text(QStringLiteral("bisdelete"), QStringLiteral("1"))
        .text(QStringLiteral("tdeletetime"), localTimeText());
    // MID is passed apart from the values: it finds the row and is not itself rewritten.
    EditRowByKey(QStringLiteral("TBX_LayoutFiles_Slave"), QStringLiteral("MID"), mid, values,
                 OperationReport::formB(), true);
}

// Adds one line to a sheet. The sheet and the cut number are parameters of this method alone;
// UpDataCuttingTable takes neither, so an edit can't move a line to another sheet.
void CSQLDataSetBase::NewCuttingTable(QString lid, QString cutNo, QString materialMID, QString materialNo,
                                      QString materialName, QString width, int cutPieceNum, QString length,
                                      int printTime, QString description, QString picturePath,
                                      double discount, int notOrder, int hadOrder, int overNum,
                                      int otherPiece, QString cuttingLengh, QString unit, double unitNum,
                                      int suit, int pieceFlag)
{
    RowValues values;
    // These two are set before the shared columns because cuttingLineValues leaves them out.
    values.text(QStringLiteral("LID"), lid).text(QStringLiteral("cCutNo"), cutNo);
    // The returned reference is not needed, since values has been filled in place. The arguments
    // have to follow the helper's order, in which description and picturePath are neighbours of
    // the same type.
    cuttingLineValues(values, materialMID, materialNo, materialName, width, cutPieceNum, length, printTime,
                      description, picturePath, discount, notOrder, hadOrder, overNum, otherPiece,
                      cuttingLengh, unit, unitNum, suit, pieceFlag);
    AddTableRow(cuttingTable, values, OperationReport::formA(cuttingTable));
}

// Takes the parameters of NewCuttingTable without the sheet and the cut number, with the query in
// front and its parameters at the end. sql alone decides which line is meant, so its condition has
// to single out the right row.
void CSQLDataSetBase::UpDataCuttingTable(QString sql, QString materialMID, QString materialNo,
                                         QString materialName, QString width, int cutPieceNum, QString length,
                                         int printTime, QString description, QString picturePath,
                                         double discount, int notOrder, int hadOrder, int overNum,
                                         int otherPiece, QString cuttingLengh, QString unit, double unitNum,
                                         int suit, int pieceFlag, const SqlParameters &parameters)
{
    RowValues values;
    // The same helper as for the add, so a column added there is written by both methods without a
    // change here beyond the new argument.
    cuttingLineValues(values, materialMID, materialNo, materialName, width, cutPieceNum, length, printTime,
                      description, picturePath, discount, notOrder, hadOrder, overNum, otherPiece,
                      cuttingLengh, unit, unitNum, suit, pieceFlag);
    EditFirstRow(sql, parameters, values, OperationReport::formB(), true);
}

// Each call asks for one new link between the two keys. The method does not look for an existing
// pair first, so a second call with the same keys asks for a second row, and it is up to the table
// whether to accept it.
void CSQLDataSetBase::NewMarkFileList(QString mid, QString lid)
{
    RowValues values;
    values.text(QStringLiteral("MID"), mid).text(QStringLiteral("LID"), lid);
    AddTableRow(QStringLiteral("TBX_MarkFileList"), values,
                OperationReport::formA(QStringLiteral("TBX_MarkFileList")));
}
