// One notch of a piece group: the curve that carries it, its length along that curve from
// point 0, its notch ID and its point. The reserved fields are only set and copied.
#pragma once

#include "CZqPoint.h"

#include <QString>

struct tagQO_FILE_IO_DAO_KOU
{
    int nCurveID = -1;
    int nReserved1 = -1;
    int nReserved2 = -1;
    double dLength = 0.0;
    QString strReserved;
    int nReserved3 = 0;
    int nReserved4 = 0;
    int nDaoKouID = 0;
    CZqPoint ptDaoKou;
};
