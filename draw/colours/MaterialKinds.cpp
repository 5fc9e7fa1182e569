/*
 * Turns a material kind into its stored text and back through one table, in which a text's
 * position is its kind number.
 */
#include "MaterialKinds.h"

namespace {

const char *const KindTexts[] = {"MainMat", "Hardware", "Other"};

} // namespace

QString GetMatTypeText(int kind)
{
    return kind >= 0 && kind < 3 ? QString::fromLatin1(KindTexts[kind]) : QString();
}

int GetMatTypeIndex(const QString &text)
{
    for (int kind = 0; kind < 3; ++kind)
        if (text.compare(QLatin1String(KindTexts[kind]), Qt::CaseInsensitive) == 0)
            return kind;
    return -1;
}
