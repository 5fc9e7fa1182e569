// The mask manager's rows of pattern orders (TBX_MaskMgr) and the template maker and
// technician of a template sheet (JqTemplete).
#include "CSQLDataSetBase.h"

namespace {

// The columns of an order in the order they are written, starting with its record.
RowValues maskValues(const QString &lid, const QString &custOrderNo, const QString &customer,
                     const QString &mstAdviceNo, const QString &styleNo, const QString &custStyleNo,
                     const QString &designer, const QString &platemakinMan, const QString &templetNo,
                     const QString &basicSpec, const QString &orderStyle, const QString &productLabel,
                     const QString &makeDate, const QString &deliveryDate, const QString &description,
                     const QString &templeteDate)
{
    // AddMaskMgrInfo and EditMaskMgr both take their columns from here, so a column added to this
    // list is written by both. The parameters are all QString, so the compiler does not notice two
    // that change places: the order in the signature and in both callers has to agree.
    RowValues values;
    values.text(QStringLiteral("LID"), lid)
        .text(QStringLiteral("cCustOrderNo"), custOrderNo)
        .text(QStringLiteral("cCustomer"), customer)
        .text(QStringLiteral("cMstAdviceNo"), mstAdviceNo)
        .text(QStringLiteral("cStyleNo"), styleNo)
        .text(QStringLiteral("cCustStyleNo"), custStyleNo)
        .text(QStringLiteral("cDesigner"), designer)
        .text(QStringLiteral("cPlatemakinMan"), platemakinMan)
        .text(QStringLiteral("cTempletNo"), templetNo)
        .text(QStringLiteral("cBasicSpec"), basicSpec)
        .text(QStringLiteral("cOrderStyle"), orderStyle)
        .text(QStringLiteral("cProductLabel"), productLabel)
        .text(QStringLiteral("tMakeDate"), makeDate)
        .text(QStringLiteral("tDeliveryDate"), deliveryDate)
        .text(QStringLiteral("cDescription"), description)
        .text(QStringLiteral("tTempleteDate"), templeteDate);
    return values;
}

} // namespace

// Adds one order as a new row. MID is not among the columns written, so this function neither sets
// nor hands back the key by which EditMaskMgr finds a row. The result of AddTableRow is dropped,
// so the caller does not learn from here whether the row was stored.
void CSQLDataSetBase::AddMaskMgrInfo(QString lid, QString custOrderNo, QString customer, QString mstAdviceNo,
                                     QString styleNo, QString custStyleNo, QString designer,
                                     QString platemakinMan, QString templetNo, QString basicSpec,
                                     QString orderStyle, QString productLabel, QString makeDate,
                                     QString deliveryDate, QString description, QString templeteDate)
{
    AddTableRow(QStringLiteral("TBX_MaskMgr"),
                maskValues(lid, custOrderNo, customer, mstAdviceNo, styleNo, custStyleNo, designer,
                           platemakinMan, templetNo, basicSpec, orderStyle, productLabel, makeDate,
                           deliveryDate, description, templeteDate),
                OperationReport::formA(QStringLiteral("TBX_MaskMgr")));
}

// Rewrites the order with the given MID from the same column list as the add. The mid argument
// serves to find the row and is not written, while lid is a value like the others and replaces the
// LID of the row.
void CSQLDataSetBase::EditMaskMgr(QString lid, QString mid, QString custOrderNo, QString customer,
                                  QString mstAdviceNo, QString styleNo, QString custStyleNo, QString designer,
                                  QString platemakinMan, QString templetNo, QString basicSpec,
                                  QString orderStyle, QString productLabel, QString makeDate,
                                  QString deliveryDate, QString description, QString templeteDate)
{
    // An unknown MID changes nothing and shows no message: EditFirstRow answers NoRow, and the
    // outcome is dropped here. The final false leaves the record set open after a successful
    // store.
    EditFirstRow(QStringLiteral("SELECT * FROM TBX_MaskMgr WHERE MID = ?"), QVariantList{mid},
                 maskValues(lid, custOrderNo, customer, mstAdviceNo, styleNo, custStyleNo, designer,
                            platemakinMan, templetNo, basicSpec, orderStyle, productLabel, makeDate,
                            deliveryDate, description, templeteDate),
                 OperationReport::formA(QStringLiteral("EditMaskMgr")), false);
}

// HasRow turns the answer of ExecSql into 1 or 0. The query covers the whole table, so an order
// that is already stored also finds its own row.
int CSQLDataSetBase::CheckTempletNo(QString templetNo)
{
    // An empty number is a text to compare, not a missing value.
    const QString number = templetNo.isNull() ? QStringLiteral("") : templetNo;
    // In SQL a comparison with NULL is never true, so a number bound as NULL would match no row,
    // not even one whose cTempletNo is an empty text.
    return HasRow(QStringLiteral("SELECT * FROM TBX_MaskMgr WHERE cTempletNo = ?"), QVariantList{number});
}

// Changes two columns of one JqTemplete row. The rest of the row keeps its values, because
// EditFirstRow opens the existing row and WriteRowValues sets just the listed columns.
void CSQLDataSetBase::EditERPJqTemplete(QString mid, QString templeteMan, QString technician)
{
    RowValues values;
    values.text(QStringLiteral("cTempleteMan"), templeteMan).text(QStringLiteral("cTechnician"), technician);
    EditFirstRow(QStringLiteral("SELECT * FROM JqTemplete WHERE MID = ?"), QVariantList{mid}, values,
                 OperationReport::formA(QStringLiteral("JqTemplete")), false);
}
