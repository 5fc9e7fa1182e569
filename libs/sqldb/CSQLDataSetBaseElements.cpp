// Rows of the resource library: basic elements (ProductElement), fittings drawn as part files
// (TBX_Fittings) and DXF resources (ResBank).
#include "CSQLDataSetBase.h"

// Adds one ProductElement row under the two keys it is given; the picture goes in through file()
// by its path. The result of AddTableRow is dropped, so the caller is not told whether the row was
// stored.
void CSQLDataSetBase::DaoSaveBasicToElement(QString mid, QString lid, QString picturePath, QString type,
                                            QString remark)
{
    RowValues values;
    values.text(QStringLiteral("MID"), mid)
        .text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cRemark"), remark)
        .text(QStringLiteral("cType"), type)
        .file(QStringLiteral("iImage"), picturePath);
    AddTableRow(QStringLiteral("ProductElement"), values,
                OperationReport::formA(QStringLiteral("ProductElement")));
}

void CSQLDataSetBase::DaoSaveAcctoFitting(QString mid, QString name, QString type, QString maker,
                                          QString filePath)
{
    RowValues values;
    // The kind is fixed to "Draw" for each row added here, which marks it as a drawn fitting; the
    // caller has no say in it.
    values.text(QStringLiteral("MID"), mid)
        .text(QStringLiteral("cName"), name)
        .text(QStringLiteral("cType"), type)
        .text(QStringLiteral("cMaker"), maker)
        .text(QStringLiteral("cKind"), QStringLiteral("Draw"))
        .file(QStringLiteral("iFile"), filePath);
    AddTableRow(QStringLiteral("TBX_Fittings"), values,
                OperationReport::formA(QStringLiteral("Tbx_Fitting")));
}

// Returns the outcome, unlike the two adds above: 1 when AddTableRow stored the row, 0 when it did
// not.
int CSQLDataSetBase::DaoAddResBank(QString mid, QString lid, QString code, QString name, QString filePath,
                                   QString branchCode)
{
    RowValues values;
    values.text(QStringLiteral("MID"), mid)
        .text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cCode"), code)
        .text(QStringLiteral("cName"), name)
        .text(QStringLiteral("cBranchCode"), branchCode)
        .file(QStringLiteral("iFile"), filePath);
    // A row that Update could not store is a failure too.
    const bool stored = AddTableRow(QStringLiteral("ResBank"), values,
                                    OperationReport::formA(QStringLiteral("TBX_FITTINGS")));
    // The outcome is already held in stored, so the recordset is closed on success and failure
    // alike without changing the answer.
    Close();
    return stored ? 1 : 0;
}
