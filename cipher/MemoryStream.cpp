/*
 * Serves reads and writes from one byte string at a single shared position, which may lie past the
 * end.
 */
#include "MemoryStream.h"

#include <algorithm>

int64_t MemoryStream::Read(char *buffer, int64_t count)
{
    const int64_t held = static_cast<int64_t>(m_bytes.size());
    // Negative counts and positions past the end both come out as 0 bytes.
    const int64_t taken = std::clamp<int64_t>(held - m_position, 0, std::max<int64_t>(count, 0));
    std::copy_n(m_bytes.data() + m_position, taken, buffer);
    m_position += taken;
    return taken;
}

int64_t MemoryStream::Write(const char *buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    const int64_t end = m_position + count;
    // When the position lies past the end, the gap is filled with zero bytes too.
    if (end > static_cast<int64_t>(m_bytes.size()))
        m_bytes.resize(static_cast<size_t>(end), '\0');
    std::copy_n(buffer, count, m_bytes.data() + m_position);
    m_position = end;
    return count;
}

void MemoryStream::SetPosition(int64_t position)
{
    m_position = std::max<int64_t>(position, 0);
}
