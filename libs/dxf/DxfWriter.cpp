/*
 * Collects output lines in memory and hands them to the device in chunks of about 256 KiB. Values
 * become bytes first, then pass through one line routine that adds CR LF. The first error text is
 * kept and blocks later output, so a caller may go on writing without checks and ask Finish once
 * at the end.
 */
#include "DxfWriter.h"

#include <QIODevice>
#include <charconv>
#include <cstring>

namespace {

constexpr qsizetype kFlushSize = 256 * 1024;

} // namespace

DxfWriter::DxfWriter(QIODevice *device) : m_device(device)
{
    m_buffer.reserve(kFlushSize + 1024);
}

void DxfWriter::WriteCode(int code)
{
    WriteInteger(code);
}

void DxfWriter::WriteValue(const QString &text)
{
    QByteArray bytes;
    // An earlier error is not replaced. Once one is set, the WriteLine call below drops the line.
    if (!m_texts.Encode(text, bytes) && m_strError.isEmpty())
        m_strError = QStringLiteral("“%1”含有代码页 936 中没有的字符，无法写入 DXF 文件").arg(text);
    WriteLine(bytes.constData(), bytes.size());
}

void DxfWriter::WriteReal(double value)
{
    // The widest fixed form of a double: 309 digits, sign, point and six decimals.
    char text[330];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    WriteLine(text, result.ptr - text);
}

void DxfWriter::WriteInteger(int value)
{
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, value);
    WriteLine(text, result.ptr - text);
}

void DxfWriter::WriteRaw(const char *ascii)
{
    if (!m_strError.isEmpty())
        return;
    m_buffer.append(ascii, qsizetype(std::strlen(ascii)));
}

bool DxfWriter::Finish()
{
    Flush();
    return m_strError.isEmpty();
}

void DxfWriter::WriteLine(const char *bytes, qsizetype size)
{
    if (!m_strError.isEmpty())
        return;
    m_buffer.append(bytes, size);
    m_buffer.append("\r\n", 2);
    if (m_buffer.size() >= kFlushSize)
        Flush();
}

void DxfWriter::Flush()
{
    // Fewer bytes taken than offered counts as a failure. After an earlier error the buffered
    // bytes are discarded unwritten.
    if (m_strError.isEmpty() && !m_buffer.isEmpty() && m_device->write(m_buffer) != m_buffer.size())
        m_strError = m_device->errorString().isEmpty()
                         ? QStringLiteral("写入文件时出错")
                         : QStringLiteral("写入文件时出错（%1）").arg(m_device->errorString());
    m_buffer.clear();
}
