#include "CArchive.h"

#include "platform/CodePage.h"

#include <QIODevice>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr qint64 kReadChunk = 64 * 1024;
constexpr qint64 kFlushAt = 1024000;
constexpr int kFrameHeaderSize = 4 + 2 + 4;

} // namespace

CArchive::CArchive(QIODevice *device, Mode mode) : m_device(device), m_mode(mode)
{
    if (!m_device || !m_device->isOpen()) {
        m_ok = false;
        return;
    }
    if (m_mode == load)
        m_deviceEnd = m_device->isSequential() ? std::numeric_limits<qint64>::max()
                                               : m_device->size() - m_device->pos();
}

CArchive::~CArchive()
{
    if (m_mode == store)
        Flush();
}

bool CArchive::Flush()
{
    if (m_mode != store || !m_frames.empty() || !m_device)
        return m_ok;
    if (!m_buffer.isEmpty()) {
        if (m_device->write(m_buffer) != m_buffer.size())
            m_ok = false;
        // Keeps the capacity, so a long store does not grow the buffer again for every block.
        m_buffer.resize(0);
    }
    return m_ok;
}

bool CArchive::Close()
{
    const bool ok = Flush();
    m_frames.clear();
    return ok;
}

CArchive &CArchive::WriteRaw(const void *data, qint64 size)
{
    if (m_mode != store || !m_ok)
        return *this;
    m_buffer.append(static_cast<const char *>(data), size);
    if (m_frames.empty() && m_buffer.size() >= kFlushAt)
        Flush();
    return *this;
}

bool CArchive::Fill(qint64 size)
{
    while (m_buffer.size() - m_readPos < size) {
        if (m_readPos > 0) {
            m_buffer.remove(0, m_readPos);
            m_readPos = 0;
        }
        const QByteArray more = m_device->read(qMax(kReadChunk, size - m_buffer.size()));
        if (more.isEmpty())
            return false;
        m_buffer.append(more);
    }
    return true;
}

CArchive &CArchive::ReadRaw(void *data, qint64 size)
{
    if (m_mode != load || !m_ok || size > Remaining() || !Fill(size)) {
        m_ok = false;
        std::memset(data, 0, static_cast<size_t>(size));
        return *this;
    }
    std::memcpy(data, m_buffer.constData() + m_readPos, static_cast<size_t>(size));
    m_readPos += size;
    m_consumed += size;
    return *this;
}

qint64 CArchive::Remaining() const
{
    if (m_mode != load)
        return 0;
    const qint64 end = m_frames.empty() ? m_deviceEnd : m_frames.back();
    return end - m_consumed;
}

CArchive &CArchive::operator<<(float v)
{
    quint32 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return WriteLe(bits);
}

CArchive &CArchive::operator<<(double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, sizeof bits);
    return WriteLe(bits);
}

template <typename Real, typename Bits> CArchive &CArchive::ReadReal(Real &v)
{
    Bits bits = 0;
    ReadLe(bits);
    std::memcpy(&v, &bits, sizeof v);
    // No writer stores NaN or infinity: such a number is damage, and geometry cannot use it.
    if (!std::isfinite(v)) {
        SetBad();
        v = 0;
    }
    return *this;
}

CArchive &CArchive::operator>>(float &v)
{
    return ReadReal<float, quint32>(v);
}

CArchive &CArchive::operator>>(double &v)
{
    return ReadReal<double, quint64>(v);
}

CArchive &CArchive::operator<<(const QString &text)
{
    const quint32 n = static_cast<quint32>(text.size());
    *this << quint8(0xFF) << quint16(0xFFFE);
    if (n < 0xFF) {
        *this << quint8(n);
    } else if (n < 0xFFFE) {
        *this << quint8(0xFF) << quint16(n);
    } else {
        *this << quint8(0xFF) << quint16(0xFFFF) << n;
    }
    for (QChar c : text)
        *this << quint16(c.unicode());
    return *this;
}

quint32 CArchive::ReadStringLength(int *charSize)
{
    *charSize = 1;
    quint8 b = 0;
    *this >> b;
    if (b < 0xFF)
        return b;
    quint16 w = 0;
    *this >> w;
    if (w == 0xFFFE) {
        *charSize = 2;
        *this >> b;
        if (b < 0xFF)
            return b;
        *this >> w;
    }
    if (w < 0xFFFF)
        return w;
    quint32 d = 0;
    *this >> d;
    return d;
}

CArchive &CArchive::operator>>(QString &text)
{
    text.clear();
    int charSize = 1;
    const quint32 n = ReadStringLength(&charSize);
    if (!m_ok)
        return *this;
    const qint64 bytes = qint64(n) * charSize;
    if (bytes > Remaining()) {
        m_ok = false;
        return *this;
    }
    QByteArray raw(bytes, Qt::Uninitialized);
    ReadRaw(raw.data(), bytes);
    if (!m_ok)
        return *this;
    if (charSize == 2) {
        text.resize(n);
        for (quint32 i = 0; i < n; ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(raw.constData() + 2 * i));
    } else {
        text = CodePage::system().toUnicode(raw);
    }
    return *this;
}

void CArchive::WriteBytes(const QByteArray &bytes)
{
    *this << quint32(bytes.size());
    WriteRaw(bytes.constData(), bytes.size());
}

QByteArray CArchive::ReadBytes()
{
    quint32 n = 0;
    *this >> n;
    if (!m_ok || qint64(n) > Remaining()) {
        m_ok = false;
        return QByteArray();
    }
    QByteArray bytes(qint64(n), Qt::Uninitialized);
    ReadRaw(bytes.data(), n);
    return m_ok ? bytes : QByteArray();
}

void CArchive::BeginObject(quint32 tag, quint16 version)
{
    if (m_mode != store)
        return;
    *this << tag << version;
    m_frames.push_back(m_buffer.size());
    *this << quint32(0);
}

bool CArchive::BeginObject(quint32 tag, quint16 *version)
{
    quint32 readTag = 0;
    quint16 readVersion = 0;
    quint32 length = 0;
    *this >> readTag >> readVersion >> length;
    if (!m_ok || readTag != tag || qint64(length) > Remaining()) {
        m_ok = false;
        return false;
    }
    if (version)
        *version = readVersion;
    m_frames.push_back(m_consumed + length);
    return true;
}

bool CArchive::OpenObject(quint32 tag, quint16 version, quint16 *readVersion)
{
    if (m_mode == store) {
        BeginObject(tag, version);
        if (readVersion)
            *readVersion = version;
        return m_ok;
    }
    return BeginObject(tag, readVersion);
}

void CArchive::EndObject()
{
    if (m_frames.empty()) {
        m_ok = false;
        return;
    }
    const qint64 mark = m_frames.back();
    m_frames.pop_back();
    if (m_mode == store) {
        const quint32 length = quint32(m_buffer.size() - mark - 4);
        qToLittleEndian(length, m_buffer.data() + mark);
        if (m_frames.empty() && m_buffer.size() >= kFlushAt)
            Flush();
        return;
    }
    // Skip what a newer writer added behind the fields this reader knows.
    qint64 skip = mark - m_consumed;
    if (!m_ok || skip < 0) {
        m_ok = false;
        return;
    }
    while (skip > 0 && m_ok) {
        const qint64 step = qMin(skip, kReadChunk);
        if (!Fill(step)) {
            m_ok = false;
            break;
        }
        m_readPos += step;
        m_consumed += step;
        skip -= step;
    }
}

quint32 CArchive::PeekTag()
{
    if (m_mode != load || !m_ok || Remaining() < kFrameHeaderSize || !Fill(4))
        return 0;
    return qFromLittleEndian<quint32>(m_buffer.constData() + m_readPos);
}

int CArchive::ReadCount(int minBytes)
{
    qint32 n = 0;
    *this >> n;
    if (!m_ok)
        return 0;
    if (n < 0 || qint64(n) * qMax(minBytes, 1) > Remaining()) {
        m_ok = false;
        return 0;
    }
    return n;
}
