#pragma once

// AES block cipher (FIPS-197) with 128-, 192- and 256-bit keys, its key schedules and
// the ECB stream routines.

#include "Stream.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

// The error of the block cipher's stream routines.
class EAESError : public std::runtime_error
{
public:
    explicit EAESError(const std::string &message) : std::runtime_error(message) {}
};

using AESBlock = std::array<uint8_t, 16>;
using AESKey128 = std::array<uint8_t, 16>;
using AESKey192 = std::array<uint8_t, 24>;
using AESKey256 = std::array<uint8_t, 32>;

// Round keys as the standard's 32-bit words, first key byte in the high byte.
using AESExpandedKey128 = std::array<uint32_t, 44>;
using AESExpandedKey192 = std::array<uint32_t, 52>;
using AESExpandedKey256 = std::array<uint32_t, 60>;

AESExpandedKey128 AesExpandEncryptKey(const AESKey128 &key);
AESExpandedKey192 AesExpandEncryptKey(const AESKey192 &key);
AESExpandedKey256 AesExpandEncryptKey(const AESKey256 &key);

// The schedule of the equivalent inverse cipher: the encryption schedule with
// InvMixColumns applied to every round key but the first and the last.
AESExpandedKey128 AesExpandDecryptKey(const AESKey128 &key);
AESExpandedKey192 AesExpandDecryptKey(const AESKey192 &key);
AESExpandedKey256 AesExpandDecryptKey(const AESKey256 &key);

AESBlock AesEncryptBlock(const AESBlock &in, const AESExpandedKey128 &encryptKey);
AESBlock AesEncryptBlock(const AESBlock &in, const AESExpandedKey192 &encryptKey);
AESBlock AesEncryptBlock(const AESBlock &in, const AESExpandedKey256 &encryptKey);

AESBlock AesDecryptBlock(const AESBlock &in, const AESExpandedKey128 &decryptKey);
AESBlock AesDecryptBlock(const AESBlock &in, const AESExpandedKey192 &decryptKey);
AESBlock AesDecryptBlock(const AESBlock &in, const AESExpandedKey256 &decryptKey);

// Enciphers count bytes of source from its position (count 0: the whole source from its
// start) into dest, 16 bytes at a time; a short last block is filled up with zero bytes.
void AesStreamEncryptEcb(Stream &source, int64_t count, const AESKey128 &key, Stream &dest);
void AesStreamEncryptEcb(Stream &source, int64_t count, const AESKey192 &key, Stream &dest);
void AesStreamEncryptEcb(Stream &source, int64_t count, const AESKey256 &key, Stream &dest);

// Deciphers like AesStreamEncryptEcb takes its bytes; a length that is not a multiple of
// 16 raises EAESError before anything is read.
void AesStreamDecryptEcb(Stream &source, int64_t count, const AESKey128 &key, Stream &dest);
void AesStreamDecryptEcb(Stream &source, int64_t count, const AESKey192 &key, Stream &dest);
void AesStreamDecryptEcb(Stream &source, int64_t count, const AESKey256 &key, Stream &dest);
