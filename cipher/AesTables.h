#pragma once

// Constant tables of the block cipher, computed at compile time from the definitions
// of the S-box (multiplicative inverse in GF(2^8) followed by the affine map) and of
// MixColumns and InvMixColumns.

#include <array>
#include <cstdint>

namespace aes_tables {

constexpr uint8_t XTime(uint8_t b)
{
    return static_cast<uint8_t>((b << 1) ^ ((b & 0x80) ? 0x1B : 0x00));
}

constexpr uint8_t GfMultiply(uint8_t a, uint8_t b)
{
    uint8_t product = 0;
    for (; b != 0; b >>= 1, a = XTime(a))
        if (b & 1)
            product ^= a;
    return product;
}

constexpr uint8_t GfInverse(uint8_t a)
{
    if (a == 0)
        return 0;
    for (int candidate = 1; candidate < 256; ++candidate)
        if (GfMultiply(a, static_cast<uint8_t>(candidate)) == 1)
            return static_cast<uint8_t>(candidate);
    return 0;
}

constexpr uint8_t RotateByteLeft(uint8_t b, int shift)
{
    return static_cast<uint8_t>((b << shift) | (b >> (8 - shift)));
}

constexpr std::array<uint8_t, 256> MakeSBox()
{
    std::array<uint8_t, 256> box{};
    for (int x = 0; x < 256; ++x) {
        const uint8_t b = GfInverse(static_cast<uint8_t>(x));
        box[x] = b ^ RotateByteLeft(b, 1) ^ RotateByteLeft(b, 2) ^ RotateByteLeft(b, 3) ^
                 RotateByteLeft(b, 4) ^ 0x63;
    }
    return box;
}

constexpr std::array<uint8_t, 256> Invert(const std::array<uint8_t, 256> &box)
{
    std::array<uint8_t, 256> inverse{};
    for (int x = 0; x < 256; ++x)
        inverse[box[x]] = static_cast<uint8_t>(x);
    return inverse;
}

constexpr uint32_t Word(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return (uint32_t(b0) << 24) | (uint32_t(b1) << 16) | (uint32_t(b2) << 8) | uint32_t(b3);
}

inline constexpr std::array<uint8_t, 256> SBox = MakeSBox();
inline constexpr std::array<uint8_t, 256> InvSBox = Invert(SBox);

// SubBytes and MixColumns in one: the column {2s, s, s, 3s} for s = SBox[x].
constexpr std::array<uint32_t, 256> MakeEncryptTable()
{
    std::array<uint32_t, 256> table{};
    for (int x = 0; x < 256; ++x) {
        const uint8_t s = SBox[x];
        table[x] = Word(GfMultiply(s, 2), s, s, GfMultiply(s, 3));
    }
    return table;
}

// InvSubBytes and InvMixColumns in one: the column {14s, 9s, 13s, 11s} for s = InvSBox[x].
constexpr std::array<uint32_t, 256> MakeDecryptTable()
{
    std::array<uint32_t, 256> table{};
    for (int x = 0; x < 256; ++x) {
        const uint8_t s = InvSBox[x];
        table[x] = Word(GfMultiply(s, 14), GfMultiply(s, 9), GfMultiply(s, 13), GfMultiply(s, 11));
    }
    return table;
}

inline constexpr std::array<uint32_t, 256> EncryptTable = MakeEncryptTable();
inline constexpr std::array<uint32_t, 256> DecryptTable = MakeDecryptTable();

} // namespace aes_tables
