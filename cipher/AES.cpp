/*
 * Turns a byte string into hexadecimal AES text and back. Encryption writes the plain length into
 * a memory stream, lets the ECB stream routine append the blocks behind it and encodes the whole
 * buffer; decryption decodes the text, reads past the length field and deciphers what is left. The
 * key size picks the key type, and through it the overload that does the work.
 */
#include "AES.h"

#include "ElAES.h"
#include "MemoryStream.h"

#include <algorithm>

namespace {

constexpr int LengthFieldSize = 8;

template <class Key> Key KeyFromText(const std::string &keyText)
{
    // The zeros set here stay wherever the key text is too short: "ab" as a 128-bit key is 0x61,
    // 0x62 and fourteen zero bytes.
    Key key{};
    std::copy_n(keyText.begin(), std::min(keyText.size(), key.size()), key.begin());
    return key;
}

void WriteLengthField(Stream &stream, uint64_t length)
{
    char field[LengthFieldSize];
    // The shifts put the low byte first whatever the host's byte order: 300 (0x012C) gives 2C 01
    // and six zero bytes.
    for (int i = 0; i < LengthFieldSize; ++i)
        field[i] = static_cast<char>(length >> (8 * i));
    stream.WriteBuffer(field, LengthFieldSize);
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string AesEncryptText(const std::string &plain, const std::string &keyText, int keySize)
{
    MemoryStream source(plain);
    MemoryStream target;
    WriteLengthField(target, plain.size());
    switch (keySize) {
    case 0:
        // Count 0 takes the whole source, so an empty plain text adds no block.
        AesStreamEncryptEcb(source, 0, KeyFromText<AESKey128>(keyText), target);
        break;
    case 1:
        AesStreamEncryptEcb(source, 0, KeyFromText<AESKey192>(keyText), target);
        break;
    case 2:
        AesStreamEncryptEcb(source, 0, KeyFromText<AESKey256>(keyText), target);
        break;
    default:
        break;
    }
    return AesHexEncode(target.Bytes());
}

std::string AesDecryptText(const std::string &aesText, const std::string &keyText, int keySize)
{
    MemoryStream source(AesHexDecode(aesText));
    char lengthField[LengthFieldSize];
    // This moves the position to the first block; the length itself is not used, so the fill bytes
    // stay in the result.
    source.ReadBuffer(lengthField, LengthFieldSize);
    // A count of 0 would make the stream routine start over at the length field.
    const int64_t blockBytes = source.Size() - source.Position();
    if (blockBytes == 0)
        return {};
    MemoryStream target;
    switch (keySize) {
    case 0:
        AesStreamDecryptEcb(source, blockBytes, KeyFromText<AESKey128>(keyText), target);
        break;
    case 1:
        AesStreamDecryptEcb(source, blockBytes, KeyFromText<AESKey192>(keyText), target);
        break;
    case 2:
        AesStreamDecryptEcb(source, blockBytes, KeyFromText<AESKey256>(keyText), target);
        break;
    default:
        break;
    }
    return target.Bytes();
}

std::string AesHexEncode(const std::string &bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // A negative char would give a negative index into digits.
        const auto value = static_cast<unsigned char>(byte);
        text += digits[value >> 4];
        text += digits[value & 0x0F];
    }
    return text;
}

std::string AesHexDecode(const std::string &text)
{
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = HexDigitValue(text[i]);
        const int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            break;
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}
