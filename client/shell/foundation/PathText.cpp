/*
 * Text helpers for paths and file dialog filters, each working on its arguments alone without
 * touching the disk.
 */
#include "PathText.h"

#include <QFileInfo>
#include <QStringList>

// Takes the tail from the second stop found from the end and fills up with the head.
// "C:/data/work/a/b.dxf" has 20 characters; at 18 the stops are positions 15 and 13, the tail is
// "/a/b.dxf", and 18 - 8 - 3 leaves 7 for the head: "C:/data.../a/b.dxf". The distance limit in
// scan keeps a long last component from using up the room for the head.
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

// An empty folder gives "/"; a trailing backslash is not taken off.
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

QString DialogFileFilter(const QString &catalogueFilter)
{
    const QStringList parts = catalogueFilter.split(u'|');
    QStringList filters;
    // Steps by pairs; a last description without patterns is dropped, so a text without "|" gives
    // an empty filter.
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
        QStringList patterns = parts.at(at + 1).split(u';', Qt::SkipEmptyParts);
        for (QString &pattern : patterns)
            pattern = pattern.trimmed();
        filters << parts.at(at).section(u'(', 0, 0).trimmed() + QStringLiteral(" (") + patterns.join(u' ') +
                       u')';
    }
    return filters.join(QStringLiteral(";;"));
}

// Only the part after the last dot counts as the extension: "coat.v2.txt" becomes "coat.v2.dxf",
// and "coat.DXF" keeps its spelling.
QString NameWithExtension(const QString &name, const QString &extension)
{
    const QString trimmed = name.trimmed();
    const QString suffix = QFileInfo(trimmed).suffix();
    const QString own = suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix;
    if (own.compare(extension, Qt::CaseInsensitive) == 0)
        return trimmed;
    return trimmed.left(trimmed.size() - own.size()) + extension;
}
