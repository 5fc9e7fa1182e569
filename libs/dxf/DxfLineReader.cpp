#include "DxfLineReader.h"

#include "DxfNumbers.h"

#include <QIODevice>
#include <QLocale>
#include <cstring>

namespace {

constexpr qsizetype kBlockSize = 1024 * 1024;
// Group codes run from -5 to 1071.
constexpr int kLowestCode = -5;
constexpr int kHighestCode = 1071;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Blanks, an optional minus sign, one to four digits, blanks: the shape of a code line.
bool IsGroupCode(std::string_view line)
{
    size_t i = 0;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    if (i < line.size() && line[i] == '-')
        ++i;
    const size_t digits = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    if (i == digits || i - digits > 4)
        return false;
    while (i < line.size() && IsBlank(line[i]))
        ++i;
    if (i != line.size())
        return false;
    const int code = DxfNumbers::ToInt(line);
    return code >= kLowestCode && code <= kHighestCode;
}

QString LongLineReason(qint64 line)
{
    return QStringLiteral("第 %1 行超过 16 MiB，文件无法读取").arg(line);
}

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
                Fail(LongLineReason(m_lineNumber + 1));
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
            Fail(LongLineReason(m_lineNumber));
            break;
        }
        const qsizetype next = lf ? end + 1 : end;
        if (lf && end > m_begin && data[end - 1] == '\r')
            --end;
        line = std::string_view(data + m_begin, size_t(end - m_begin));
        m_begin = m_scanned = next;
        if (m_lineNumber % 2 == 1)
            CheckCodeLine(line);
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
        const QString detail = m_device->errorString();
        Fail(detail.isEmpty() ? QStringLiteral("读取文件时出错")
                              : QStringLiteral("读取文件时出错（%1）").arg(detail));
        return false;
    }
    if (read == 0)
        m_bDeviceEnd = true;
    m_size += read;
    return true;
}

void DxfLineReader::Fail(const QString &reason)
{
    m_strError = reason;
    m_bEnd = true;
}

void DxfLineReader::CheckCodeLine(std::string_view line)
{
    // A file may start with the byte order mark of UTF-8.
    if (m_lineNumber == 1 && line.substr(0, 3) == "\xEF\xBB\xBF")
        line.remove_prefix(3);
    if (IsGroupCode(line)) {
        m_nLastCode = DxfNumbers::ToInt(line);
        return;
    }
    // A damaged code line names no record with the line after it.
    m_nLastCode = kLowestCode - 1;
    if (m_firstBadCodeLine == 0)
        m_firstBadCodeLine = m_lineNumber;
}

bool DxfLineReader::CountVertices(qint64 count)
{
    m_vertices += count;
    if (m_vertices <= m_vertexLimit)
        return true;
    if (!m_bEnd)
        Fail(QStringLiteral("文件的顶点超过 %1 个，超出一次导入的上限")
                 .arg(QLocale(QLocale::Chinese).toString(m_vertexLimit)));
    return false;
}
