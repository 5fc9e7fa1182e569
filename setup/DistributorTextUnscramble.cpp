#include "DistributorTextUnscramble.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<quint16, 8> ScrambleTable = {0x5A3C, 0x1F87, 0xC24E, 0x7B19,
                                                  0x3E6D, 0xA5F0, 0x4C92, 0xE16B};

quint16 tableWord(qsizetype index)
{
    return ScrambleTable[size_t(index % qsizetype(ScrambleTable.size()))];
}

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

} // namespace

std::optional<QString> DistributorTextUnscramble(const QString &text, int direction, QString *error)
{
    QString result;
    if (direction == 1) {
        for (qsizetype i = 0; i < text.size(); ++i)
            result += QStringLiteral("%1")
                          .arg(quint16(text.at(i).unicode() ^ tableWord(i)), 4, 16, QLatin1Char('0'))
                          .toUpper();
        return result;
    }
    for (qsizetype group = 0; (group + 1) * 4 <= text.size(); ++group) {
        const QString digits = text.mid(group * 4, 4);
        const bool hex = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return isHexDigit(c); });
        if (!hex) {
            if (error)
                *error = QStringLiteral("'%1' is not a valid integer value").arg(digits);
            return std::nullopt;
        }
        result += QChar(char16_t(digits.toUInt(nullptr, 16) ^ tableWord(group)));
    }
    return result;
}
