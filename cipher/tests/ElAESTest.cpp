/*
 * Checks the AES block routines, key expansion and ECB stream routines against fixed hex vectors
 * and results built block by block. FromHex and HexOf convert through the reference coder, so
 * these tests don't depend on the hex coding under test elsewhere. The stream tests share
 * streamKey and the bytes of Sample, and ExpectedEcb relies on the block routine that the known
 * answers pin. ShortSource and FullSink force stream errors, which StreamErrorOf turns into text.
 */
#include "ElAES.h"
#include "MemoryStream.h"
#include "ReferenceCipher.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The hex must hold at least as many bytes as the array, because copy_n takes array.size() of
// them: 32 digits for a block, 48 for AESKey192.
template <class Array> Array FromHex(const std::string &hex)
{
    const std::string bytes = ReferenceUnhex(hex);
    Array array{};
    std::copy_n(bytes.begin(), array.size(), array.begin());
    return array;
}

std::string HexOf(const AESBlock &block)
{
    return ReferenceHex(std::string(block.begin(), block.end()));
}

// Hex texts in upper case, since plain and cipher are compared as strings with what HexOf returns.
struct KnownAnswer
{
    std::string key;
    std::string plain;
    std::string cipher;
};

template <class Key> void CheckKnownAnswer(const KnownAnswer &vector)
{
    SCOPED_TRACE(vector.key);
    const Key key = FromHex<Key>(vector.key);
    const AESBlock plain = FromHex<AESBlock>(vector.plain);
    // Decryption starts from the listed cipher text, not from the result above, so matching errors
    // in the two directions cannot cancel out.
    EXPECT_EQ(HexOf(AesEncryptBlock(plain, AesExpandEncryptKey(key))), vector.cipher);
    EXPECT_EQ(HexOf(AesDecryptBlock(FromHex<AESBlock>(vector.cipher), AesExpandDecryptKey(key))),
              vector.plain);
}

TEST(ElAESBlock, KnownAnswersOfTheStandard)
{
    const std::string plain = "00112233445566778899AABBCCDDEEFF";
    CheckKnownAnswer<AESKey128>(
        {"00CF3BA3E3CC6CC2887CA4115725F521", plain, "69C4E0D86A7B0430D8CDB78070B4C55A"});
    CheckKnownAnswer<AESKey128>({"2B96DC16D895EAC5D16AA9E46EF442DD", "32470D1DE443EFAF505B6293D1124FD8",
                                 "3925841D02DC09FBDC118597196A0B32"});
    CheckKnownAnswer<AESKey192>(
        {"00CF3BA3E3CC6CC2887CA4115725F5211011121314151617", plain, "DDA97CA4864CDFE06EAF70A0EC0D7191"});
    CheckKnownAnswer<AESKey256>({"00067880F5E256C7C47EEF1BB4E86325E82DCEBCDFAD870F21490F3DAED05397", plain,
                                 "8EA2B7CA516745BFEAFC49904B496089"});
}

TEST(ElAESKeySchedule, ExpansionWordsOfTheStandard)
{
    // The first four words of a 128-bit schedule are the key itself, so word 4 is the first
    // derived one and word 43 the last of 44. The longer keys are checked at words 6 and 51, and 8
    // and 59, for the same reason.
    const auto schedule128 = AesExpandEncryptKey(FromHex<AESKey128>("2B96DC16D895EAC5D16AA9E46EF442DD"));
    EXPECT_EQ(schedule128[4], 0xA0FAFE17u);
    EXPECT_EQ(schedule128[43], 0xB6630CA6u);

    const auto schedule192 =
        AesExpandEncryptKey(FromHex<AESKey192>("8E2D3772C15B50350BEF9BBEAB73B30327515BD15A4C80D6"));
    EXPECT_EQ(schedule192[6], 0xFE0C91F7u);
    EXPECT_EQ(schedule192[51], 0x01002202u);

    const auto schedule256 = AesExpandEncryptKey(
        FromHex<AESKey256>("603C3641AA3D06DA6625C0F4F4199C3500EF3A15E1B36502FEE4E691B971EB5E"));
    EXPECT_EQ(schedule256[8], 0x9BA35411u);
    EXPECT_EQ(schedule256[59], 0x706C631Eu);
}

const AESKey128 streamKey = FromHex<AESKey128>("00CF3BA3E3CC6CC2887CA4115725F521");

std::string Sample(size_t length)
{
    std::string bytes;
    // Because 7 is odd, the values repeat only after 256 bytes (1, 8, 15, ...), so a read from a
    // wrong offset shows up as different bytes.
    for (size_t i = 0; i < length; ++i)
        bytes += static_cast<char>(i * 7 + 1);
    return bytes;
}

// ECB of whole blocks, the last one zero-filled, block by block with the block routine.
std::string ExpectedEcb(std::string plain)
{
    // Rounds up to whole blocks: 40 bytes become 48, 20 become 32, and 0 stays 0, so empty input
    // gives no block.
    plain.resize((plain.size() + 15) / 16 * 16, '\0');
    const auto schedule = AesExpandEncryptKey(streamKey);
    std::string cipher;
    for (size_t at = 0; at < plain.size(); at += 16) {
        AESBlock block;
        std::copy_n(plain.begin() + at, 16, block.begin());
        block = AesEncryptBlock(block, schedule);
        cipher.append(block.begin(), block.end());
    }
    return cipher;
}

TEST(ElAESStream, EncryptTakesTheCountFromThePosition)
{
    struct ElAESCase
    {
        int64_t start;
        int64_t count;
        int64_t firstTaken;
        int64_t taken;
    };
    const ElAESCase cases[] = {
        {8, 0, 0, 40},   // count 0: the whole source from its start
        {8, 16, 8, 16},  // whole blocks
        {8, 20, 8, 20},  // a short last block
        {8, 100, 8, 32}, // no more than is left
        {40, 5, 40, 0},  // nothing left
        {8, -1, 8, 0},   // a negative count takes nothing
    };
    const std::string source = Sample(40);
    for (const ElAESCase &c : cases) {
        SCOPED_TRACE(c.count);
        MemoryStream in(source);
        in.SetPosition(c.start);
        MemoryStream out;
        AesStreamEncryptEcb(in, c.count, streamKey, out);
        // A firstTaken of 40 equals the source's size, for which substr still returns an empty
        // string; a larger one would throw.
        EXPECT_EQ(out.Bytes(), ExpectedEcb(source.substr(c.firstTaken, c.taken)));
        // The position counts source bytes, not fill: start 8 with count 20 ends at 28, though 32
        // bytes are written.
        EXPECT_EQ(in.Position(), c.firstTaken + c.taken);
    }
    MemoryStream empty;
    MemoryStream out;
    AesStreamEncryptEcb(empty, 0, streamKey, out);
    EXPECT_EQ(out.Size(), 0);
}

TEST(ElAESStream, DecryptRestoresEveryKeySize)
{
    // 48 bytes are three whole blocks, so there is no zero fill and the deciphered bytes can equal
    // plain exactly.
    const std::string plain = Sample(48);
    auto roundTrip = [&](const auto &key) {
        MemoryStream in(plain);
        MemoryStream cipher;
        AesStreamEncryptEcb(in, 0, key, cipher);
        cipher.SetPosition(0);
        MemoryStream back;
        AesStreamDecryptEcb(cipher, 0, key, back);
        EXPECT_NE(cipher.Bytes(), plain);
        EXPECT_EQ(back.Bytes(), plain);
    };
    roundTrip(FromHex<AESKey128>("0FC6D1207101BA3E6C3D096E4657EA9A"));
    roundTrip(FromHex<AESKey192>("0F9E09FB37C8834ABFAEB37C40F31FF203596A2F3186001C"));
    roundTrip(FromHex<AESKey256>("0F0E404E35CF683070491CEBBFEBD6ECCBADC91E3B69CBC85A4E6E710D665272"));
}

TEST(ElAESStream, DecryptRefusesPartBlocksBeforeReading)
{
    MemoryStream in(Sample(40));
    // 36 bytes are left from here, so the count of 20 fails for not being a multiple of 16, not
    // for lack of data.
    in.SetPosition(4);
    MemoryStream out;
    try {
        AesStreamDecryptEcb(in, 20, streamKey, out);
        FAIL() << "no error";
    } catch (const EAESError &error) {
        EXPECT_STREQ(error.what(), "Invalid buffer size for decryption");
    }
    EXPECT_EQ(in.Position(), 4);
    EXPECT_EQ(out.Size(), 0);
}

// A source that claims more bytes than it yields.
class ShortSource : public MemoryStream
{
public:
    using MemoryStream::MemoryStream;
    // For 16 bytes this claims 32, still whole blocks, so decryption gets past its size check to
    // the read that falls short.
    int64_t Size() const override { return MemoryStream::Size() + 16; }
};

// A destination that takes only part of each write.
class FullSink : public MemoryStream
{
public:
    int64_t Write(const char *buffer, int64_t count) override
    {
        return MemoryStream::Write(buffer, std::min<int64_t>(count, 10));
    }
};

using StreamRoutine = void (*)(Stream &, int64_t, const AESKey128 &, Stream &);

template <class Source, class Destination> std::string StreamErrorOf(StreamRoutine routine)
{
    Source in(Sample(16));
    Destination out;
    try {
        routine(in, 0, streamKey, out);
    } catch (const EStreamError &error) {
        return error.what();
    }
    return "no error";
}

TEST(ElAESStream, StreamErrorsCarryTheirTexts)
{
    // Assigning to StreamRoutine selects the AESKey128 form and gives both routines one type,
    // which the braced list below needs.
    const StreamRoutine encrypt = AesStreamEncryptEcb;
    const StreamRoutine decrypt = AesStreamDecryptEcb;
    for (const StreamRoutine routine : {encrypt, decrypt}) {
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ((StreamErrorOf<ShortSource, MemoryStream>(routine)), "Stream read error");
        EXPECT_EQ((StreamErrorOf<MemoryStream, FullSink>(routine)), "Stream write error");
        EXPECT_EQ((StreamErrorOf<MemoryStream, MemoryStream>(routine)), "no error");
    }
}

} // namespace
