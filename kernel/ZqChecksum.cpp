/*
 * Computes CRC-32 four bytes at a time from tables built once, on first use, then takes the last
 * zero to three bytes singly. The one-shot form only wraps the running form in the starting value
 * and the final inversion, so data fed in pieces gives the same sum.
 */
#include "ZqChecksum.h"

#include <array>

namespace {

// Four tables for the slice-by-4 form.
std::array<std::array<quint32, 256>, 4> MakeTables()
{
    std::array<std::array<quint32, 256>, 4> t{};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    // Each table advances the one before by one more zero byte, so table 3 serves the byte that
    // three others still follow.
    for (quint32 i = 0; i < 256; ++i)
        for (int s = 1; s < 4; ++s)
            t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    return t;
}

} // namespace

namespace ZqChecksum {

quint32 Crc32(const char *data, qint64 size)
{
    return Crc32Update(0xFFFFFFFFu, data, size) ^ 0xFFFFFFFFu;
}

quint32 Crc32Update(quint32 state, const char *data, qint64 size)
{
    static const auto t = MakeTables();
    const auto *p = reinterpret_cast<const quint8 *>(data);
    quint32 c = state;
    while (size >= 4) {
        // Assembled lowest byte first, so neither alignment nor the machine's byte order matters.
        c ^= quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
        c = t[3][c & 0xFF] ^ t[2][(c >> 8) & 0xFF] ^ t[1][(c >> 16) & 0xFF] ^ t[0][c >> 24];
        p += 4;
        size -= 4;
    }
    while (size-- > 0)
        c = t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
    return c;
}

} // namespace ZqChecksum
