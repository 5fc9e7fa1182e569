#include "ComponentTextTable.h"

#include "ComponentTextEscape.h"

#include <QFile>

namespace {

QList<ComponentText> readTable()
{
    QFile file(QStringLiteral(":/locale/ComponentTextTable.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<ComponentText> table;
    int run = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("# run "))
            run = line.mid(6).toInt();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList columns = QString::fromUtf8(line).split(QLatin1Char('\t'));
        ComponentText text;
        text.identifier = columns.value(0);
        text.builtIn = UnescapedComponentText(columns.value(1));
        text.applied = columns.value(2) != QLatin1String("0");
        // Several Qt texts: contexts separated by spaces, their source texts by "|".
        const QStringList contexts = columns.value(3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList sources = columns.value(4).split(QLatin1Char('|'));
        for (qsizetype i = 0; i < contexts.size(); ++i)
            text.qtTexts.append({contexts.at(i), sources.value(i)});
        text.earlierKey = columns.value(5);
        text.run = run;
        if (columns.value(6) != QLatin1String("none"))
            text.shownBy = columns.value(6).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        table.append(text);
    }
    return table;
}

} // namespace

const QList<ComponentText> &componentTexts()
{
    static const QList<ComponentText> table = readTable();
    return table;
}
