#include "ProfileValue.h"

namespace {
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool wrappedInQuotes(const QString &value)
{
    return value.size() >= 2 && value.front() == value.back() &&
           (value.front() == u'"' || value.front() == u'\'');
}
} // namespace

QString ProfileValue(const QString &value)
{
    if (value.isEmpty())
        return value;
    if (isBlank(value.front()) || isBlank(value.back()) || wrappedInQuotes(value))
        return u'"' + value + u'"';
    return value;
}
