#include "DxfLineReader.h"

#include <QIODevice>
#include <cstring>

namespace {

constexpr qsizetype kBlockSize = 1024 * 1024;

} // namespace

DxfLineReader::DxfLineReader(QIODevice *device) : m_device(device), m_buffer(kBlockSize, Qt::Uninitialized) {}

bool DxfLineReader::ReadLine(std::string_view &line)
{
    line = {};
    while (!m_bEnd) {
        const char *data = m_buffer.constData();
        const void *lf = std::memchr(data + m_scanned, '\n', size_t(m_size - m_scanned));
        qsizetype end = lf ? static_cast<const char *>(lf) - data : m_size;
        if (!lf && !m_bDeviceEnd) {
            m_scanned = m_size;
            if (m_size - m_begin > kMaxLineLength) {
                Fail(QStringLiteral("line %1 is longer than 16 MiB").arg(m_lineNumber + 1));
                break;
            }
            if (!ReadMore())
                break;
            continue;
        }
        if (!lf && m_begin == m_size) {
            m_bEnd = true;
            break;
        }
        ++m_lineNumber;
        if (end - m_begin > kMaxLineLength) {
            Fail(QStringLiteral("line %1 is longer than 16 MiB").arg(m_lineNumber));
            break;
        }
        const qsizetype next = lf ? end + 1 : end;
        if (lf && end > m_begin && data[end - 1] == '\r')
            --end;
        line = std::string_view(data + m_begin, size_t(end - m_begin));
        m_begin = m_scanned = next;
        return true;
    }
    return false;
}

bool DxfLineReader::ReadMore()
{
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_begin, size_t(m_size - m_begin));
        m_size -= m_begin;
        m_scanned -= m_begin;
        m_begin = 0;
    }
    if (m_size == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2);
    const qint64 read = m_device->read(m_buffer.data() + m_size, m_buffer.size() - m_size);
    if (read < 0) {
        Fail(m_device->errorString());
        return false;
    }
    if (read == 0)
        m_bDeviceEnd = true;
    m_size += read;
    return true;
}

void DxfLineReader::Fail(const QString &reason)
{
    m_strError = reason.isEmpty() ? QStringLiteral("the file cannot be read") : reason;
    m_bEnd = true;
}
