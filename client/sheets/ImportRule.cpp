#include "ImportRule.h"

int ImportRule::headerIndex(int headerCount) const
{
    bool ok = false;
    const int index = excelColumnIndex.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    if (index < 0)
        return -1;
    return index < headerCount ? index : 0;
}
