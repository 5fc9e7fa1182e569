// Public data blocks of a curve that the tools read and write directly.
#pragma once

#include "CZqPoint.h"
#include "ZqList.h"
#include "ZqRecords.h"

#include <QString>

class CArchive;

// Seam-allowance width record of a net-edge/seam link.
struct StruFBWidth
{
    double width = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
};

// Notch data of a notch curve and the notch lists of its host.
struct NotchData
{
    int number = -1;
    int numberExtra = 0;
    double posOnHost = 0.0;
    QOELEMENTINFO host;
    int joinMarker = 0;
    QOELEMENTINFO firstCurve;
    QOELEMENTINFO secondCurve;
    QString name;
    int value1 = 0;
    int value2 = 0;
    QOELEMENTINFO ownerFb;
    QOELEMENTINFO ownerSpecial;
    QOELEMENTINFO ownerPlain;
    QOELEMENTINFO dxfFirstRef;
    int dxfNotchId = -1;
    double dxfPosition = 0.0;
    ZqList<int> notchIds;
    ZqList<int> startList;
    ZqList<int> endList;
};

// Seam-width link block and the copy links.
struct LinkData
{
    int linkNumber = -1;
    QOELEMENTINFO jbRef;
    QOELEMENTINFO ownFbRef;
    StruFBWidth fbWidth;
    ZqList<QOELEMENTINFO> copyLinks;
};

// Topstitch record.
struct TopstitchData
{
    int serial = -1;
    QOELEMENTINFO source;
    double distance = 0.0;
    int side = 0;
    int rebuildMarker = 0;
    int hasTopstitch = 0;
    ZqList<int> serialList;
};

// Dash layout of a decorated line.
struct DashData
{
    int count = 0;
    ZqList<double> entries;
    double length = 0.0;
    double gap = 0.0;
    double solidLength = 0.0;
};

// Typed length and measuring fields.
struct MeasureData
{
    QString typedLength;
    int lengthUnit = 0;
    int labelUnit = 0;
    CZqPoint centre;
    int jmx = 0;
    int measuring = 0;
};

namespace ZqSerial {
void Io(CArchive &ar, StruFBWidth &v);
void Io(CArchive &ar, NotchData &v);
void Io(CArchive &ar, LinkData &v);
void Io(CArchive &ar, TopstitchData &v);
void Io(CArchive &ar, DashData &v);
void Io(CArchive &ar, MeasureData &v);
} // namespace ZqSerial
