#include "DxfNumbers.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// ASCII white space and the ideographic space (bytes A1 A1), the one blank of code page 936
// beyond ASCII.
size_t SkipSpace(std::string_view line)
{
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || (c >= '\t' && c <= '\r')) {
            ++i;
        } else if (c == '\xA1' && i + 1 < line.size() && line[i + 1] == '\xA1') {
            i += 2;
        } else {
            break;
        }
    }
    return i;
}

size_t SkipDigits(std::string_view line, size_t i)
{
    while (i < line.size() && IsDigit(line[i]))
        ++i;
    return i;
}

double StrtodC(std::string_view number)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(std::string(number).c_str(), nullptr, cLocale);
}

} // namespace

namespace DxfNumbers {

int ToInt(std::string_view line)
{
    size_t i = SkipSpace(line);
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) {
        negative = line[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < line.size() && IsDigit(line[i]); ++i) {
        value = value * 10 + (line[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        return static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

double ToReal(std::string_view line)
{
    size_t i = SkipSpace(line);
    size_t start = i;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) {
        // from_chars takes a minus sign only.
        if (line[i] == '+')
            start = i + 1;
        ++i;
    }
    const size_t wholeEnd = SkipDigits(line, i);
    size_t digits = wholeEnd - i;
    i = wholeEnd;
    if (i < line.size() && line[i] == '.') {
        const size_t fractionEnd = SkipDigits(line, i + 1);
        digits += fractionEnd - i - 1;
        i = fractionEnd;
    }
    if (digits == 0)
        return 0.0;
    if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
        size_t e = i + 1;
        if (e < line.size() && (line[e] == '-' || line[e] == '+'))
            ++e;
        if (e < line.size() && IsDigit(line[e]))
            i = SkipDigits(line, e);
    }
    const std::string_view number = line.substr(start, i - start);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range || end != number.data() + number.size())
        return StrtodC(number);
    return value;
}

} // namespace DxfNumbers
