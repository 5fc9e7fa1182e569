#include "UpdateList.h"

#include "UpdateTarget.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QList<QByteArray> listLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    lines.removeIf([](const QByteArray &line) { return line.isEmpty(); });
    return lines;
}

bool fileMatches(const TUpdateListItem &item, const QString &programFolder)
{
    const auto relative = UpdateRelativePath(item.ulFileName, item.ulSubFolder, QString(), nullptr);
    if (!relative)
        return false;
    const QString path = programFolder + QLatin1Char('/') + *relative;
    const QFileInfo info(path);
    return info.isFile() && ResolvesInside(programFolder, path) &&
           UpdateSizeText(info.size()) == item.ulSizeText.trimmed();
}

} // namespace

QList<TUpdateListItem> ReadUpdateList(const QString &path, const CodePage &codePage)
{
    QList<TUpdateListItem> items;
    for (const QByteArray &line : listLines(path))
        items.append(ParseUpdateListLine(codePage.toUnicode(line)));
    return items;
}

bool TrimUpdateList(const QString &path, const QString &programFolder, const CodePage &codePage)
{
    if (!QFileInfo::exists(path))
        return true;
    QByteArray kept;
    for (const QByteArray &line : listLines(path)) {
        if (fileMatches(ParseUpdateListLine(codePage.toUnicode(line)), programFolder))
            kept += line + "\r\n";
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kept) == kept.size() && file.commit();
}
