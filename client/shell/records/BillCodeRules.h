#pragma once

#include <QDateTime>
#include <QString>

namespace qelvo::ado {
class Connection;
}

// Document numbers from the rules of JqBillCodeRuleMst (one per form and table) and their
// parts in JqBillCodeRuleDtl: fixed text, the server's year, month or day, and the rule's
// running serial number. Making a number advances the counter in one transaction, so two
// clients never take the same serial number.
class BillCodeRules
{
public:
    explicit BillCodeRules(qelvo::ado::Connection &connection);

    bool HasBillCodeRule(const QString &fieldName, const QString &tableName, const QString &formName);
    // The next number, or the empty text when no rule applies, the rule's date is not yet
    // past (clientNow), the rule gives no text, or the database failed (errorText()).
    QString NextBillCode(const QString &tableName, const QString &formName,
                         const QDateTime &clientNow = QDateTime::currentDateTime());
    // "YEAR", "MONTH" or "DAY" of the server's date "yyyymmdd", its last width characters.
    QString ServerDatePart(const QString &part, int width);

    static QString PadLeftText(const QString &text, int width, const QString &pad);

    QString errorText() const { return m_error; }

private:
    static QString DatePart(const QString &yyyymmdd, const QString &part, int width);
    QString failed();

    qelvo::ado::Connection &m_connection;
    QString m_error;
};
