#include "MessageFormat.h"

QString FormatMessage(const QString &pattern, const QVariantList &arguments)
{
    QString result;
    result.reserve(pattern.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c != u'%' || i + 1 >= pattern.size()) {
            result += c;
            continue;
        }
        const QChar directive = pattern[i + 1];
        if (directive == u'%') {
            result += u'%';
            ++i;
        } else if ((directive == u's' || directive == u'S' || directive == u'd') && next < arguments.size()) {
            const QVariant &value = arguments[next++];
            result += directive == u'd' ? QString::number(value.toLongLong()) : value.toString();
            ++i;
        } else {
            result += c;
        }
    }
    return result;
}
