/*
 * Turns date-times into the fixed 19-character stored text and reads looser spellings back into
 * local date-times. A text value takes a short cut: when isStoredForm accepts it, it is returned
 * as it is; otherwise parseDateTimeText reads it and it is written anew, so "2024/3/5 7:08"
 * becomes "2024-03-05 07:08:00". The parser works through TextReader, whose position only moves
 * forward, so each choice is made by looking at the next character.
 */
#include "DateTimeText.h"

namespace qelvo::ado {

namespace {

// Reads the text left to right; every step gives false when the text does not fit.
class TextReader
{
public:
    explicit TextReader(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_at >= m_text.size(); }
    // A null character stands for the end of the text, so comparisons with a separator or a digit
    // fail there without a test of their own.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_at]; }
    void skipSpaces()
    {
        while (!atEnd() && m_text[m_at].isSpace())
            ++m_at;
    }
    bool take(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }
    // From minDigits to maxDigits decimal digits.
    bool number(int minDigits, int maxDigits, int &value)
    {
        value = 0;
        int digits = 0;
        while (digits < maxDigits && !atEnd() && isDigit(m_text[m_at])) {
            value = value * 10 + (m_text[m_at].unicode() - u'0');
            ++m_at;
            ++digits;
        }
        return digits >= minDigits;
    }
    void skipDigits()
    {
        while (!atEnd() && isDigit(m_text[m_at]))
            ++m_at;
    }

private:
    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    QStringView m_text;
    qsizetype m_at = 0;
};

// Fills from the last place to the first, which gives leading zeros: 7 in two digits becomes "07".
void putDigits(QChar *out, int value, int digits)
{
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = QChar(u'0' + value % 10);
        value /= 10;
    }
}

// The text when it is already "yyyy-MM-dd HH:mm:ss" with a real day and time.
bool isStoredForm(QStringView text)
{
    static const char layout[] = "0000-00-00 00:00:00";
    if (text.size() != 19)
        return false;
    for (int i = 0; i < 19; ++i) {
        const QChar c = text[i];
        // A '0' in the layout accepts any ASCII digit; the other characters must match exactly.
        if (layout[i] == '0' ? (c < u'0' || c > u'9') : c != QLatin1Char(layout[i]))
            return false;
    }
    const auto at = [&](int from, int digits) {
        int value = 0;
        for (int i = from; i < from + digits; ++i)
            value = value * 10 + (text[i].unicode() - u'0');
        return value;
    };
    // Digits in the right places are not enough: "2024-02-30 10:00:00" has the form but names no
    // real day.
    return QDate::isValid(at(0, 4), at(5, 2), at(8, 2)) && QTime::isValid(at(11, 2), at(14, 2), at(17, 2));
}

} // namespace

QString dateTimeText(const QDateTime &time)
{
    if (!time.isValid())
        return QString();
    const QDate date = time.date();
    const QTime clock = time.time();
    // The characters start out undefined, so the writes below must fill all 19 places between
    // them.
    QString text(19, Qt::Uninitialized);
    QChar *out = text.data();
    putDigits(out, date.year(), 4);
    out[4] = u'-';
    putDigits(out + 5, date.month(), 2);
    out[7] = u'-';
    putDigits(out + 8, date.day(), 2);
    out[10] = u' ';
    putDigits(out + 11, clock.hour(), 2);
    out[13] = u':';
    putDigits(out + 14, clock.minute(), 2);
    out[16] = u':';
    putDigits(out + 17, clock.second(), 2);
    return text;
}

QString dateTimeText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.isNull() ? QString() : dateTimeText(value.toDateTime());
    case QMetaType::QDate:
        return value.isNull() ? QString() : dateTimeText(value.toDate().startOfDay());
    case QMetaType::QString: {
        const QString text = value.toString();
        if (isStoredForm(text))
            return text;
        const QDateTime time = parseDateTimeText(text);
        return time.isValid() ? dateTimeText(time) : QString();
    }
    default:
        return QString();
    }
}

QDateTime parseDateTimeText(QStringView text)
{
    TextReader reader(text);
    reader.skipSpaces();
    int year = 0, month = 0, day = 0;
    if (!reader.number(4, 4, year) || !(reader.take(u'-') || reader.take(u'/')) ||
        !reader.number(1, 2, month) || !(reader.take(u'-') || reader.take(u'/')) || !reader.number(1, 2, day))
        return {};
    int hour = 0, minute = 0, second = 0, milliseconds = 0;
    bool separatedByT = false;
    bool separated = false;
    // Takes a run of spaces and 'T' in any order; separated turns true once one was taken. Spaces
    // alone may end the text, so "2024-3-5 " is midnight of that day, but a 'T' demands a time and
    // "2024-3-5T" is invalid.
    for (;; separated = true) {
        if (reader.take(u'T'))
            separatedByT = true;
        else if (!reader.take(u' '))
            break;
    }
    if (separated && reader.peek() >= u'0' && reader.peek() <= u'9') {
        if (!reader.number(1, 2, hour) || !reader.take(u':') || !reader.number(1, 2, minute))
            return {};
        if (reader.take(u':')) {
            if (!reader.number(1, 2, second))
                return {};
            if (reader.take(u'.')) {
                if (!(reader.peek() >= u'0' && reader.peek() <= u'9'))
                    return {};
                // The first three digits weigh 100, 10 and 1, so ".5" gives 500 ms and ".0456"
                // gives 45 ms: digits after the third are skipped, not rounded.
                for (int scale = 100; scale >= 1 && reader.peek() >= u'0' && reader.peek() <= u'9';
                     scale /= 10) {
                    int digit = 0;
                    reader.number(1, 1, digit);
                    milliseconds += digit * scale;
                }
                reader.skipDigits();
            }
        }
    } else if (separatedByT) {
        return {};
    }
    reader.skipSpaces();
    // Anything left over makes the whole text invalid, a zone suffix such as "Z" included.
    if (!reader.atEnd())
        return {};
    const QDate date(year, month, day);
    const QTime clock(hour, minute, second, milliseconds);
    if (!date.isValid() || !clock.isValid())
        return {};
    return QDateTime(date, clock);
}

} // namespace qelvo::ado
