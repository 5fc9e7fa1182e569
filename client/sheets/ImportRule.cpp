#include "ImportRule.h"

int ImportRule::headerIndex(int headerCount) const
{
    bool ok = false;
    const int index = excelColumnIndex.trimmed().toInt(&ok);
    return ok && index >= 0 && index < headerCount ? index : 0;
}
