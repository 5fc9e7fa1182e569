#include "TUpdateListItem.h"
#include "platform/Kilobytes.h"

TUpdateListItem ParseUpdateListLine(const QString &line)
{
    QString rest = line;
    auto next = [&rest](int maximum) {
        const qsizetype at = rest.indexOf(QLatin1Char(';'));
        if (at < 0)
            return QString();
        const QString field = rest.left(at).trimmed().left(maximum);
        rest.remove(0, at + 1);
        return field;
    };
    TUpdateListItem item;
    item.ulColumn1 = next(10);
    item.ulFileName = next(50);
    item.ulSizeText = next(20);
    item.ulColumn4 = next(20);
    item.ulColumn5 = next(255);
    item.ulSubFolder = rest.trimmed().left(50);
    return item;
}

QString UpdateSizeText(qint64 bytes)
{
    return QString::number(KilobytesRoundedUp(bytes)) + QStringLiteral("KB");
}
