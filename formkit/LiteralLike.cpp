#include "LiteralLike.h"

namespace LiteralLike {

QString escaped(const QString &text)
{
    QString pattern;
    pattern.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'!')
            pattern += u'!';
        pattern += c;
    }
    return pattern;
}

QString contains(const QString &text)
{
    return u'%' + escaped(text) + u'%';
}

QString beginsWith(const QString &text)
{
    return escaped(text) + u'%';
}

} // namespace LiteralLike
