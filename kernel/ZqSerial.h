// One call per value for both directions of an archive: stores when the archive stores,
// loads otherwise.
#pragma once

#include "CArchive.h"
#include "ZqLinkRecords.h"
#include "ZqRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace ZqSerial {

void Io(CArchive &ar, int &v);
void Io(CArchive &ar, unsigned int &v);
void Io(CArchive &ar, double &v);
void Io(CArchive &ar, float &v);
void Io(CArchive &ar, QString &v);
void Io(CArchive &ar, QByteArray &v);
// All six members, z included.
void Io(CArchive &ar, CZqPoint &p);
void Io(CArchive &ar, ZQPOINT &p);
void Io(CArchive &ar, QOELEMENTINFO &v);
void Io(CArchive &ar, StruInfoNColor &v);
void Io(CArchive &ar, ST_PEN_INFO &v);
void Io(CArchive &ar, PeiJianStru &v);
void Io(CArchive &ar, StruFbJbWid &v);
void Io(CArchive &ar, StruParaFb &v);
void Io(CArchive &ar, StruFBJiao &v);

// A list with a 32-bit count in front; each item at least minBytes long on disk and done
// by io(item) in either direction.
template <typename T, typename Fn> void IoEach(CArchive &ar, QList<T> &list, int minBytes, Fn io)
{
    if (ar.IsStoring()) {
        ar << qint32(list.size());
        // A store only reads: through the const list, so a list shared with a copy is not
        // detached, which would write the element while the search index's build reads it.
        for (const T &item : std::as_const(list))
            io(const_cast<T &>(item));
        return;
    }
    list.clear();
    const int n = ar.ReadCount(minBytes);
    list.reserve(n);
    for (int i = 0; i < n && ar.IsOk(); ++i) {
        T item{};
        io(item);
        list.append(item);
    }
}

template <typename T> void IoList(CArchive &ar, QList<T> &list, int minBytes)
{
    IoEach(ar, list, minBytes, [&ar](T &item) { Io(ar, item); });
}

// Points as IoList stores them, each point's members as Io writes them; a store lays all the
// points out at once and writes them as one block.
void IoList(CArchive &ar, QList<CZqPoint> &list, int minBytes);

} // namespace ZqSerial
