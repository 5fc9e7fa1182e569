/*
 * Converts by the declared type in order, time first, then flag; a text for another type passes
 * through unchanged as a string.
 */
#include "ColumnRules.h"

#include "platform/ado/DateTimeText.h"

using qelvo::ado::FieldType;

bool textForColumn(FieldType type, const QString &column, const QString &text, QVariant &value,
                   QString &error)
{
    if (type == FieldType::DateTime) {
        const QDateTime time = qelvo::ado::parseDateTimeText(text);
        if (!time.isValid()) {
            error =
                QStringLiteral("The text \"%1\" of the column %2 is not a date and time.").arg(text, column);
            return false;
        }
        // Assigned only after the check, so a failed time text leaves the caller's value as it
        // was.
        value = time;
        return true;
    }
    if (type == FieldType::Flag) {
        const QString flag = text.trimmed();
        bool number = false;
        // toInt gives 0 both for "0" and for a text that is no number; only the number variable
        // tells them apart. " 0 " is trimmed and stored as 0, while "True" goes on to the word
        // check.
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
