// One element's stored form, shared by every undo step that holds the element unchanged. The
// bytes it holds count against the history's memory while it lives.
#pragma once

#include <QByteArray>
#include <atomic>
#include <memory>

struct ZqElementImage
{
    using Counter = std::shared_ptr<std::atomic<qint64>>;

    ZqElementImage(QByteArray stored, Counter held);
    ~ZqElementImage();
    ZqElementImage(const ZqElementImage &) = delete;
    ZqElementImage &operator=(const ZqElementImage &) = delete;

    // Bytes this image keeps in memory, its own record included.
    qint64 Footprint() const;

    const QByteArray bytes;

private:
    Counter m_held;
};
