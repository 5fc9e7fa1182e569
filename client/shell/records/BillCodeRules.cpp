/*
 * Builds document numbers by reading a rule's header row, then its parts in iOrderNo order, then
 * joining the text each part yields. Rules with serial parts first advance the stored counter in a
 * write transaction, and only then is the text put together. A database failure leaves its message
 * in m_error and gives an empty text, so callers need errorText() to tell it from a rule that does
 * not apply.
 */
#include "BillCodeRules.h"
#include <memory>

#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QSqlQuery>

#include <vector>

namespace {

// The description matters only to FixedChar parts and the length only to date and serial parts. A
// null fLength reads as 0, which drops a date part and leaves a serial number unpadded.
struct RulePart
{
    QString type;
    QString description;
    int length = 0;
};

} // namespace

BillCodeRules::BillCodeRules(qelvo::ado::Connection &connection) : m_connection(connection) {}

QString BillCodeRules::failed()
{
    m_error = m_connection.errorText();
    return QString();
}

bool BillCodeRules::HasBillCodeRule(const QString &fieldName, const QString &tableName,
                                    const QString &formName)
{
    const QVariant count = m_connection.scalar(
        QStringLiteral("SELECT COUNT(*) FROM JqBillCodeRuleMst m JOIN JqBillCodeRuleDtl d ON d.LID = m.MID "
                       "WHERE m.cFormName = ? AND m.cTableName = ? AND d.cFieldName = ?"),
        QVariantList{formName, tableName, fieldName});
    // An invalid count converts to 0, so a failed query also answers false; the saved error text
    // is what marks the difference.
    if (!count.isValid())
        m_error = m_connection.errorText();
    return count.toInt() > 0;
}

// Adds pad once for each missing character and never cuts: "42" at width 5 with "0" gives "00042",
// while "123456" stays whole.
QString BillCodeRules::PadLeftText(const QString &text, int width, const QString &pad)
{
    QString result = text;
    for (qsizetype i = text.size(); i < width; ++i)
        result.prepend(pad);
    return result;
}

QString BillCodeRules::DatePart(const QString &yyyymmdd, const QString &part, int width)
{
    QString piece;
    if (part == QLatin1String("YEAR"))
        piece = yyyymmdd.mid(0, 4);
    else if (part == QLatin1String("MONTH"))
        piece = yyyymmdd.mid(4, 2);
    else if (part == QLatin1String("DAY"))
        piece = yyyymmdd.mid(6, 2);
    // QString::right returns the whole text for a negative count, so widths of 0 or less are
    // caught first. For "20240307", YEAR at width 2 gives "24" and MONTH at width 1 gives "3". An
    // unknown part name gives an empty text.
    return width <= 0 ? QString() : piece.right(width);
}

QString BillCodeRules::ServerDatePart(const QString &part, int width)
{
    return DatePart(m_connection.serverTime().toString(QStringLiteral("yyyyMMdd")), part, width);
}

QString BillCodeRules::NextBillCode(const QString &tableName, const QString &formName,
                                    const QDateTime &clientNow)
{
    m_error.clear();
    std::unique_ptr<QSqlQuery> query = m_connection.select(
        QStringLiteral(
            "SELECT MID, tOperateDate FROM JqBillCodeRuleMst WHERE cFormName = ? AND cTableName = ?"),
        QVariantList{formName, tableName});
    if (!query)
        return failed();
    if (!query->next())
        return QString();
    const QString ruleMid = query->value(0).toString();
    const QDateTime operateDate = query->value(1).toDateTime();
    query.reset();
    // The rule's date is compared with the caller's clock, not the server's, and an equal moment
    // still counts as not past. A rule without a valid date applies at once.
    if (operateDate.isValid() && clientNow <= operateDate)
        return QString();

    query = m_connection.select(QStringLiteral("SELECT cType, cDescription, fLength FROM JqBillCodeRuleDtl "
                                               "WHERE LID = ? ORDER BY iOrderNo"),
                                QVariantList{ruleMid});
    if (!query)
        return failed();
    std::vector<RulePart> parts;
    int serialParts = 0;
    while (query->next()) {
        RulePart part{query->value(0).toString(), query->value(1).toString(), query->value(2).toInt()};
        serialParts += part.type == QLatin1String("SerialNum") ? 1 : 0;
        parts.push_back(part);
    }
    query.reset();

    // The counter is advanced first, for every serial part at once: the write lock it takes
    // keeps another client from reading the same old value before this one commits.
    qlonglong keptSerial = 0;
    if (serialParts > 0) {
        QVariant advanced;
        if (!ScopedTransaction::Run(m_connection, ScopedTransaction::Write, [&] {
                if (m_connection.execute(QStringLiteral("UPDATE JqBillCodeRuleMst SET cNewSerialNo = "
                                                        "COALESCE(cNewSerialNo, 0) + ? WHERE MID = ?"),
                                         QVariantList{serialParts, ruleMid}) < 0)
                    return false;
                advanced = m_connection.scalar(
                    QStringLiteral("SELECT cNewSerialNo FROM JqBillCodeRuleMst WHERE MID = ?"),
                    QVariantList{ruleMid});
                return advanced.isValid();
            }))
            return failed();
        // The stored counter is the next number to hand out, so the value before the update is
        // used. With 7 stored and one serial part, 8 is written and 7 goes into the code; with two
        // parts, 9 is written and both show 7.
        keptSerial = advanced.toLongLong() - serialParts;
    }

    // Read once, so the year, month and day come from the same date even when the call runs across
    // midnight.
    const QString today = m_connection.serverTime().toString(QStringLiteral("yyyyMMdd"));
    QString code;
    // A part of any other type adds nothing to the code.
    for (const RulePart &part : parts) {
        if (part.type == QLatin1String("FixedChar"))
            code += part.description;
        else if (part.type == QLatin1String("TheYear"))
            code += DatePart(today, QStringLiteral("YEAR"), part.length);
        else if (part.type == QLatin1String("TheMonth"))
            code += DatePart(today, QStringLiteral("MONTH"), part.length);
        else if (part.type == QLatin1String("TheDate"))
            code += DatePart(today, QStringLiteral("DAY"), part.length);
        else if (part.type == QLatin1String("SerialNum"))
            code += PadLeftText(QString::number(keptSerial), part.length, QStringLiteral("0"));
    }
    return code;
}
