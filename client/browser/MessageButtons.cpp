/*
 * Builds each column-name list once, on its first use, and hands out a reference to it; caption
 * matches names with exact case and gives a null string for an unknown one.
 */
#include "MessageButtons.h"

using namespace Qt::Literals::StringLiterals;

const QStringList &MessageButtons::names()
{
    static const QStringList columns{QString::fromLatin1(Transfer), QString::fromLatin1(Delete)};
    return columns;
}

const QStringList &MessageButtons::pastNames()
{
    static const QStringList columns{QString::fromLatin1(Delete)};
    return columns;
}

QString MessageButtons::caption(const QString &name)
{
    if (name == QLatin1String(Transfer))
        return u"转到"_s;
    return name == QLatin1String(Delete) ? u"删除"_s : QString();
}
