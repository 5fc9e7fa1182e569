#include "PathText.h"

QString ShortenPathText(const QString &text, int maxLength)
{
    const int length = int(text.size());
    if (maxLength >= length || maxLength <= 6)
        return text;
    // Positions count from 1; a stop is a separator or a place far enough from the end.
    const auto scan = [&](int from) {
        for (int position = from; position >= 1; --position) {
            const QChar c = text[position - 1];
            if (c == u'\\' || c == u'/' || length - position >= maxLength - 8)
                return position;
        }
        return 1;
    };
    const int firstStop = scan(length);
    const int secondStop = scan(firstStop - 1);
    const QString tail = text.mid(secondStop - 1);
    return text.left(maxLength - int(tail.size()) - 3) + QStringLiteral("...") + tail;
}

QString WithOneTrailingSlash(const QString &folder)
{
    QString result = folder;
    while (result.endsWith(u'/'))
        result.chop(1);
    return result + u'/';
}

QString ProgramFileFilter(const QString &catalogueFilter)
{
    return catalogueFilter.section(u'|', 0, 0).section(u'(', 0, 0) + QStringLiteral(" (*)");
}
