#include "ZqRecords.h"

QOELEMENTINFO GetInfoBy3Val(int id, int kind, int sub)
{
    return QOELEMENTINFO{id, kind, sub};
}

int Is2InfoEqual(const QOELEMENTINFO &a, const QOELEMENTINFO &b)
{
    return (a.id == b.id && a.kind == b.kind && a.sub == b.sub) ? 1 : 0;
}
