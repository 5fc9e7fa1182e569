// Binary archive in the framework's forms: little-endian numbers, texts as 0xFF, 0xFFFE,
// length, UTF-16LE. Objects are framed (tag, version, byte length) so that each reads
// itself without knowing what follows. Errors never throw: the archive turns bad, reads
// give zeros from then on and IsOk() reports it. A NaN or infinite number read is an error.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <QtGlobal>
#include <vector>

class QIODevice;

class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1
    };

    // The device must be open for writing (store) or reading (load); it is not owned.
    CArchive(QIODevice *device, Mode mode);
    ~CArchive();
    CArchive(const CArchive &) = delete;
    CArchive &operator=(const CArchive &) = delete;

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }
    bool IsOk() const { return m_ok; }
    // Marks the stream as damaged (a reader found a value that cannot be).
    void SetBad() { m_ok = false; }
    // Writes what is buffered; false when the device took less. Only outside objects.
    bool Flush();
    bool Close();

    CArchive &operator<<(qint8 v) { return WriteRaw(&v, 1); }
    CArchive &operator<<(quint8 v) { return WriteRaw(&v, 1); }
    CArchive &operator<<(qint16 v) { return WriteLe(v); }
    CArchive &operator<<(quint16 v) { return WriteLe(v); }
    CArchive &operator<<(qint32 v) { return WriteLe(v); }
    CArchive &operator<<(quint32 v) { return WriteLe(v); }
    CArchive &operator<<(qint64 v) { return WriteLe(v); }
    CArchive &operator<<(float v);
    CArchive &operator<<(double v);
    CArchive &operator<<(const QString &text);

    CArchive &operator>>(qint8 &v) { return ReadRaw(&v, 1); }
    CArchive &operator>>(quint8 &v) { return ReadRaw(&v, 1); }
    CArchive &operator>>(qint16 &v) { return ReadLe(v); }
    CArchive &operator>>(quint16 &v) { return ReadLe(v); }
    CArchive &operator>>(qint32 &v) { return ReadLe(v); }
    CArchive &operator>>(quint32 &v) { return ReadLe(v); }
    CArchive &operator>>(qint64 &v) { return ReadLe(v); }
    CArchive &operator>>(float &v);
    CArchive &operator>>(double &v);
    CArchive &operator>>(QString &text);

    // Bytes as they stand, for a run of values laid out by the caller in the archive's forms.
    CArchive &WriteRaw(const void *data, qint64 size);
    // A byte block with a 32-bit length in front.
    void WriteBytes(const QByteArray &bytes);
    QByteArray ReadBytes();

    // Storing: opens an object frame. Loading: reads a frame header; false (and the archive
    // bad) when the tag differs or the frame does not fit. version receives the writer's.
    void BeginObject(quint32 tag, quint16 version);
    bool BeginObject(quint32 tag, quint16 *version);
    // Either direction: opens the frame (storing) or reads its header (loading); false when
    // a loading archive cannot read it. readVersion receives the writer's version.
    bool OpenObject(quint32 tag, quint16 version, quint16 *readVersion = nullptr);
    // Closes the innermost frame; when loading, skips what this reader did not read.
    void EndObject();
    // Reads the next frame's tag without consuming it; 0 when none can be read.
    quint32 PeekTag();

    // Bytes left to read in the innermost frame (or the device).
    qint64 Remaining() const;
    // Loading: a count of items, each at least minBytes long, that must fit in what is left;
    // a negative or impossible count makes the archive bad and gives 0.
    int ReadCount(int minBytes);

private:
    template <typename T> CArchive &WriteLe(T v);
    template <typename T> CArchive &ReadLe(T &v);
    // A non-finite number makes the archive bad and reads as 0.
    template <typename Real, typename Bits> CArchive &ReadReal(Real &v);
    CArchive &ReadRaw(void *data, qint64 size);
    bool Fill(qint64 size);
    quint32 ReadStringLength(int *charSize);

    QIODevice *m_device;
    Mode m_mode;
    bool m_ok = true;
    QByteArray m_buffer;          // storing: bytes not yet written; loading: bytes read ahead
    qint64 m_readPos = 0;         // loading: position in m_buffer
    qint64 m_consumed = 0;        // loading: bytes taken from the stream so far
    qint64 m_deviceEnd = 0;       // loading: stream length, or the largest value when unknown
    std::vector<qint64> m_frames; // storing: frame starts in m_buffer; loading: frame ends
};

template <typename T> CArchive &CArchive::WriteLe(T v)
{
    const T le = qToLittleEndian(v);
    return WriteRaw(&le, sizeof(T));
}

template <typename T> CArchive &CArchive::ReadLe(T &v)
{
    T le{};
    ReadRaw(&le, sizeof(T));
    v = m_ok ? qFromLittleEndian(le) : T{};
    return *this;
}

// Four-character object tags.
constexpr quint32 ZqTag(char a, char b, char c, char d)
{
    return quint32(quint8(a)) | (quint32(quint8(b)) << 8) | (quint32(quint8(c)) << 16) |
           (quint32(quint8(d)) << 24);
}
