// A write-only device that passes everything on to another device and keeps the CRC-32 and
// the number of the bytes written.
#pragma once

#include <QIODevice>

class ZqChecksumDevice : public QIODevice
{
public:
    // target must be open for writing; it is not owned.
    explicit ZqChecksumDevice(QIODevice *target);

    quint32 Checksum() const;
    qint64 Written() const { return m_written; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    QIODevice *m_target;
    quint32 m_state = 0xFFFFFFFFu;
    qint64 m_written = 0;
};
