#include "TimeText.h"

namespace {

constexpr const char *Format = "yyyy-MM-dd HH:mm:ss";

} // namespace

QString TimeText(const QDateTime &time)
{
    return time.toLocalTime().toString(QLatin1String(Format));
}

QDateTime TimeFromText(const QString &text)
{
    QString normal = text.trimmed();
    for (qsizetype at = 0; at < normal.size() && at < 10; ++at) {
        if (normal.at(at) == QLatin1Char('/') || normal.at(at) == QLatin1Char('.'))
            normal[at] = QLatin1Char('-');
    }
    return QDateTime::fromString(normal, QLatin1String(Format));
}
