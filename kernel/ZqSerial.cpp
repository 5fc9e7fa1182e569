#include "ZqSerial.h"

#include <QtEndian>

#include <cstring>
#include <utility>

namespace ZqSerial {

void Io(CArchive &ar, int &v)
{
    if (ar.IsStoring()) {
        ar << qint32(v);
    } else {
        qint32 r = 0;
        ar >> r;
        v = r;
    }
}

void Io(CArchive &ar, unsigned int &v)
{
    if (ar.IsStoring()) {
        ar << quint32(v);
    } else {
        quint32 r = 0;
        ar >> r;
        v = r;
    }
}

void Io(CArchive &ar, double &v)
{
    if (ar.IsStoring())
        ar << v;
    else
        ar >> v;
}

void Io(CArchive &ar, float &v)
{
    if (ar.IsStoring())
        ar << v;
    else
        ar >> v;
}

void Io(CArchive &ar, QString &v)
{
    if (ar.IsStoring())
        ar << v;
    else
        ar >> v;
}

void Io(CArchive &ar, QByteArray &v)
{
    if (ar.IsStoring())
        ar.WriteBytes(v);
    else
        v = ar.ReadBytes();
}

void Io(CArchive &ar, CZqPoint &p)
{
    Io(ar, p.x);
    Io(ar, p.y);
    Io(ar, p.z);
    Io(ar, p.drawType);
    Io(ar, p.color);
    Io(ar, p.drawSize);
}

namespace {

// A stored point: x, y, z, drawType, color, drawSize.
constexpr qsizetype kStoredPointBytes = 3 * 8 + 4 + 4 + 8;

char *PutLittleEndian(char *out, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    qToLittleEndian(bits, out);
    return out + sizeof bits;
}

template <typename T> char *PutLittleEndian(char *out, T v)
{
    qToLittleEndian(v, out);
    return out + sizeof v;
}

} // namespace

void IoList(CArchive &ar, QList<CZqPoint> &list, int minBytes)
{
    if (!ar.IsStoring()) {
        IoEach(ar, list, minBytes, [&ar](CZqPoint &p) { Io(ar, p); });
        return;
    }
    ar << qint32(list.size());
    QByteArray block(list.size() * kStoredPointBytes, Qt::Uninitialized);
    char *out = block.data();
    for (const CZqPoint &p : std::as_const(list)) {
        out = PutLittleEndian(out, p.x);
        out = PutLittleEndian(out, p.y);
        out = PutLittleEndian(out, p.z);
        out = PutLittleEndian(out, qint32(p.drawType));
        out = PutLittleEndian(out, quint32(p.color));
        out = PutLittleEndian(out, p.drawSize);
    }
    ar.WriteRaw(block.constData(), block.size());
}

void Io(CArchive &ar, ZQPOINT &p)
{
    Io(ar, p.x);
    Io(ar, p.y);
    Io(ar, p.z);
}

void Io(CArchive &ar, QOELEMENTINFO &v)
{
    Io(ar, v.id);
    Io(ar, v.kind);
    Io(ar, v.sub);
}

void Io(CArchive &ar, StruInfoNColor &v)
{
    Io(ar, v.info);
    Io(ar, v.color);
}

void Io(CArchive &ar, ST_PEN_INFO &v)
{
    Io(ar, v.style);
    Io(ar, v.unused);
    Io(ar, v.width);
    Io(ar, v.color);
    Io(ar, v.word5);
    Io(ar, v.breakA);
    Io(ar, v.breakB);
    Io(ar, v.alpha);
    Io(ar, v.word9);
}

void Io(CArchive &ar, PeiJianStru &v)
{
    Io(ar, v.name);
    Io(ar, v.length);
    Io(ar, v.width);
    Io(ar, v.extra);
}

} // namespace ZqSerial
