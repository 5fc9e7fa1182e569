#include "ColumnRules.h"

#include "TimeText.h"

namespace {

// The prefix and a capital letter; names that the back end folded to lower case
// (PostgreSQL's unquoted identifiers) are taken by their first letter alone.
bool hasPrefix(const QString &column, QChar prefix)
{
    if (column.size() < 2 || column.at(0) != prefix)
        return false;
    return column.at(1).isUpper() || column == column.toLower();
}

} // namespace

bool isTimeColumn(const QString &column)
{
    return hasPrefix(column, QLatin1Char('t'));
}

bool isFlagColumn(const QString &column)
{
    return hasPrefix(column, QLatin1Char('b'));
}

bool textForColumn(const QString &column, const QString &text, QVariant &value, QString &error)
{
    if (isTimeColumn(column)) {
        const QDateTime time = parseTimeText(text);
        if (!time.isValid()) {
            error =
                QStringLiteral("The text \"%1\" of the column %2 is not a date and time.").arg(text, column);
            return false;
        }
        value = time;
        return true;
    }
    if (isFlagColumn(column)) {
        const QString flag = text.trimmed();
        bool number = false;
        value = flag.toInt(&number);
        if (number)
            return true;
        if (flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
            flag.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
            value = flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ? 1 : 0;
            return true;
        }
        error = QStringLiteral("The text \"%1\" of the column %2 is not a flag.").arg(text, column);
        return false;
    }
    value = text;
    return true;
}
