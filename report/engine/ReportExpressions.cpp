/*
 * Turns the bracketed expressions in a memo's text into printed text. evaluate() copies the text
 * and hands the content of each bracket to value(), which tries the fixed names, then a sum, then
 * a single field read through fieldValue(). An invalid variant means that the name is unknown and
 * leads to a warning, while a known field without a value prints empty. Rows, page and date are
 * shared state and must be set before the text that reads them is evaluated.
 */
#include "ReportExpressions.h"

#include "ReportData.h"

#include <QDateTime>
#include <QLocale>

#include <optional>

namespace {

struct FieldReference
{
    QString dataSet;
    QString field;
};

// ds."field" or ds.field.
std::optional<FieldReference> referenceOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The first dot divides the names, so ds."a.b" is the field a.b of ds; without a dot, or with
    // nothing before it, the text is no reference.
    const qsizetype dot = trimmed.indexOf(u'.');
    if (dot <= 0)
        return std::nullopt;
    QString field = trimmed.mid(dot + 1).trimmed();
    if (field.size() >= 2 && field.startsWith(u'"') && field.endsWith(u'"'))
        field = field.mid(1, field.size() - 2);
    if (field.isEmpty() || field.contains(u'"'))
        return std::nullopt;
    return FieldReference{trimmed.left(dot).trimmed(), field};
}

QString textOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest text that reads back as the same number, so 0.1 prints as 0.1.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDateTime:
        return ReportExpressions::dateText(value.toDate()) + u' ' +
               value.toDateTime().time().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDate:
        return ReportExpressions::dateText(value.toDate());
    default:
        return value.toString();
    }
}

} // namespace

QString ReportExpressions::dateText(const QDate &date)
{
    // A user without a language of their own reads the date as the database writes it.
    const QLocale user = QLocale::system();
    if (user.language() == QLocale::C)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    return user.toString(date, QLocale::ShortFormat);
}

QVariant ReportExpressions::fieldValue(const QString &reference)
{
    const auto parts = referenceOf(reference);
    if (!parts)
        return {};
    const ReportDataSet *rows = m_data.dataSet(parts->dataSet);
    if (!rows)
        return {};
    bool known = false;
    // The field list tells an unknown field, which is warned about, from a known one without a
    // value, which is not.
    for (const QString &name : rows->fieldNames())
        known = known || name.compare(parts->field, Qt::CaseInsensitive) == 0;
    if (!known)
        return {};
    const int row = m_rows.value(parts->dataSet.toLower(), 0);
    // An empty data set has no row 0, so its fields print empty without a warning.
    if (row >= rows->rowCount())
        return QVariant(QString());
    const QVariant value = rows->value(row, parts->field);
    return value.isValid() ? value : QVariant(QString());
}

void ReportExpressions::warn(const QString &expression)
{
    if (!m_warnings.contains(expression))
        m_warnings << expression;
}

QString ReportExpressions::value(const QString &expression)
{
    const QString trimmed = expression.trimmed();
    if (trimmed.compare(u"Date", Qt::CaseInsensitive) == 0)
        return dateText(m_date);
    if (trimmed.compare(u"Page#", Qt::CaseInsensitive) == 0)
        return QString::number(m_page);
    if (trimmed.compare(u"TotalPages#", Qt::CaseInsensitive) == 0)
        return QString::number(m_totalPages);
    if (trimmed.startsWith(u'<')) {
        double sum = 0;
        // With a = 2.5 and b NULL, <ds."a">+<ds."b">+1 gives 2.5 + 0 + 1 = 3.5; a plain number is
        // a term too.
        for (const QString &term : trimmed.split(u'+')) {
            const QString part = term.trimmed();
            bool ok = false;
            double number = part.toDouble(&ok);
            if (!ok && part.startsWith(u'<') && part.endsWith(u'>')) {
                const QVariant field = fieldValue(part.mid(1, part.size() - 2));
                if (!field.isValid()) {
                    warn(trimmed);
                    return {};
                }
                const QString text = textOf(field).trimmed();
                number = text.isEmpty() ? 0 : text.toDouble(&ok);
                // Empty text has counted as 0 but left ok false, so it is accepted here; other
                // text that is no number voids the whole sum.
                ok = ok || text.isEmpty();
            }
            if (!ok) {
                warn(trimmed);
                return {};
            }
            sum += number;
        }
        return QString::number(sum, 'g', QLocale::FloatingPointShortest);
    }
    const QVariant field = fieldValue(trimmed);
    if (!field.isValid()) {
        warn(trimmed);
        return {};
    }
    return textOf(field);
}

QString ReportExpressions::evaluate(const QString &text)
{
    QString out;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(u'[', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u']', open + 1);
        // A bracket that is not closed prints as it stands, with the rest of the text.
        if (open < 0 || close < 0) {
            out += QStringView(text).mid(at);
            break;
        }
        out += QStringView(text).mid(at, open - at);
        // The result goes straight to the output, so brackets inside a field's value are not
        // evaluated.
        out += value(text.mid(open + 1, close - open - 1));
        at = close + 1;
    }
    return out;
}
