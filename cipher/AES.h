#pragma once

// AES text: a plain byte string enciphered with AES in ECB mode behind its 8-byte
// little-endian length, written as upper-case hexadecimal. Key size 0, 1 or 2 selects a
// 128-, 192- or 256-bit key made from the key text's first bytes, zero-filled.

#include <string>

// The key sizes of the text functions.
constexpr int AesKeySize128 = 0;
constexpr int AesKeySize192 = 1;
constexpr int AesKeySize256 = 2;
// The key size of a key length in bits (128, 192 or 256); -1 for any other.
constexpr int AesKeySizeOfBits(int bits)
{
    return bits == 128 ? AesKeySize128 : bits == 192 ? AesKeySize192 : bits == 256 ? AesKeySize256 : -1;
}

// Never fails; a key size outside 0..2 gives the length field alone.
std::string AesEncryptText(const std::string &plain, const std::string &keyText, int keySize);
// The deciphered blocks, the zero bytes that filled the last one kept. Raises EStreamError
// "Stream read error" for a text shorter than the length field and EAESError "Invalid
// buffer size for decryption" when the blocks behind it are not whole. A key size
// outside 0..2 gives an empty result.
std::string AesDecryptText(const std::string &aesText, const std::string &keyText, int keySize);
std::string AesHexEncode(const std::string &bytes);
// Stops at the first character that is not a hexadecimal digit; a last unpaired
// character is ignored.
std::string AesHexDecode(const std::string &text);
