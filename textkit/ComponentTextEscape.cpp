#include "ComponentTextEscape.h"

QString EscapedComponentText(const QString &text)
{
    QString stored = text;
    return stored.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString UnescapedComponentText(const QString &stored)
{
    QString text;
    text.reserve(stored.size());
    for (qsizetype at = 0; at < stored.size(); ++at) {
        const QChar next = at + 1 < stored.size() ? stored.at(at + 1) : QChar();
        if (stored.at(at) == QLatin1Char('\\') && (next == QLatin1Char('n') || next == QLatin1Char('\\'))) {
            text += next == QLatin1Char('n') ? QLatin1Char('\n') : QLatin1Char('\\');
            ++at;
        } else {
            text += stored.at(at);
        }
    }
    return text;
}
