// Helpers for storing objects into bytes and reading them back.
#pragma once

#include "CArchive.h"
#include "ZqConstants.h"

#include <QBuffer>
#include <QByteArray>
#include <functional>

inline const QString kVersion = QString::fromLatin1(ZqConst::kKernelVersion);

inline QByteArray StoreBytes(const std::function<void(CArchive &)> &write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        CArchive ar(&buffer, CArchive::store);
        write(ar);
        ar.Close();
    }
    return bytes;
}

// Runs read over the bytes; returns whether the archive stayed good.
inline bool LoadBytes(const QByteArray &bytes, const std::function<void(CArchive &)> &read)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    read(ar);
    return ar.IsOk();
}

// Stores an object, reads it into a fresh one and stores that again: the same bytes mean the
// object read back equal.
template <typename T> QByteArray StoreObject(T &obj)
{
    return StoreBytes([&](CArchive &ar) { obj.Serialize(&ar, kVersion); });
}

template <typename T> bool LoadObject(const QByteArray &bytes, T &obj)
{
    return LoadBytes(bytes, [&](CArchive &ar) { obj.Serialize(&ar, kVersion); });
}
