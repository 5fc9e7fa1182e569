/*
 * Tests the AES text functions through their public interface. Expected texts are put together
 * separately from a length field and the reference cipher's ECB blocks over zero-filled input,
 * then compared with what the functions return. Further tests use fixed lengths, cut and filled
 * keys, damaged texts and key sizes out of range. The error tests tell a short length field from
 * incomplete blocks by exception type or message.
 */
#include "AES.h"
#include "ElAES.h"
#include "ReferenceCipher.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace std::string_literals;

// Indexed by key size, so the helper that uses it may be called with 0, 1 or 2 only.
const int keyBytesOf[] = {16, 24, 32};

std::string LengthFieldHex(uint64_t length)
{
    std::string field;
    for (int i = 0; i < 8; ++i)
        field += static_cast<char>(length >> (8 * i));
    return ReferenceHex(field);
}

// The AES text as openssl makes it from the zero-filled key and plain bytes.
std::string OpensslAesText(const std::string &plain, const std::string &keyText, int keySize)
{
    std::string key = keyText.substr(0, keyBytesOf[keySize]);
    // substr has cut a long key text already; this fills a short one.
    key.resize(keyBytesOf[keySize], '\0');
    std::string blocks = plain;
    // Rounds up to whole blocks: 17 bytes become 32, while 16 and 0 stay as they are.
    blocks.resize((plain.size() + 15) / 16 * 16, '\0');
    return LengthFieldHex(plain.size()) + ReferenceHex(OpensslEcbEncrypt(128 + 64 * keySize, key, blocks));
}

// Gives what AesDecryptText returns for a plain text, since decryption does not take the fill
// bytes off.
std::string ZeroFilled(std::string bytes)
{
    bytes.resize((bytes.size() + 15) / 16 * 16, '\0');
    return bytes;
}

// Longer than the largest key of 32 bytes, so it is cut at every key size.
const std::string longKeyText = "0123456789abcdefghijklmnopqrstuvwxyzABCD"; // 40 bytes
// Code-page text: GBK bytes, then UTF-8 bytes, with a zero byte inside.
const std::string multiByteText =
    "\xBF\xEE\xCA\xBD=\xE6\xAC\xBE\xE5\xBC\x8F, size\0XL \xC3\x84rmel-L\xC3\xA4nge"s;

TEST(AesText, MatchesOpensslForEveryKeySize)
{
    // The lengths 0, 1, 15, 16 and 17 lie on both sides of the block boundaries, and the last text
    // shows that a zero byte inside does not end the input.
    const std::string plains[] = {
        "", "A", "fifteen bytes..", "0123456789ABCDEF", "0123456789ABCDEFG", multiByteText};
    const std::string keyTexts[] = {"quibt", longKeyText};
    for (int keySize = 0; keySize <= 2; ++keySize)
        for (const std::string &keyText : keyTexts)
            for (const std::string &plain : plains) {
                SCOPED_TRACE(testing::Message()
                             << "size " << keySize << " key " << keyText << " length " << plain.size());
                const std::string aesText = AesEncryptText(plain, keyText, keySize);
                EXPECT_EQ(aesText, OpensslAesText(plain, keyText, keySize));
                EXPECT_EQ(AesDecryptText(aesText, keyText, keySize), ZeroFilled(plain));
            }
}

TEST(AesText, LengthOfTextAndLengthField)
{
    struct Case
    {
        size_t plainLength;
        // Counted in characters: 16 for the length field and 32 for each block begun. 17 bytes
        // need two blocks, hence 16 + 64 = 80, and 300 bytes need 19.
        size_t textLength;
        std::string lengthField;
    };
    const Case cases[] = {
        {0, 16, "0000000000000000"},
        {1, 48, "0100000000000000"},
        {16, 48, "1000000000000000"},
        {17, 80, "1100000000000000"},
        {300, 16 + 32 * 19, "2C01000000000000"},
    };
    for (const Case &c : cases) {
        const std::string text = AesEncryptText(std::string(c.plainLength, 'x'), "quibt", 2);
        EXPECT_EQ(text.size(), c.textLength) << c.plainLength;
        EXPECT_EQ(text.substr(0, 16), c.lengthField) << c.plainLength;
    }
}

TEST(AesText, EmptyPlainTextIsTheLengthFieldUnderEveryKey)
{
    for (int keySize = 0; keySize <= 2; ++keySize)
        for (const std::string keyText : {"", "quibt", "dorek4718"}) {
            // With no block to encipher, the key has no influence on the text.
            EXPECT_EQ(AesEncryptText("", keyText, keySize), "0000000000000000");
            EXPECT_EQ(AesDecryptText("0000000000000000", keyText, keySize), "");
        }
}

TEST(AesText, KeyIsTheKeyTextCutOrZeroFilled)
{
    struct Case
    {
        int keySize;
        std::string keyText;
        std::string sameKey;
    };
    // Both key texts of a row must come down to the same key bytes after cutting or filling.
    const Case cases[] = {
        {0, "0123456789abcdefXYZ", "0123456789abcdef"},         // cut at 16
        {0, "0123456789abcdef", "0123456789abcdef-other tail"}, // agree in the first 16
        {1, longKeyText, longKeyText.substr(0, 24)},            // cut at 24
        {2, longKeyText, longKeyText.substr(0, 32)},            // 40 characters act by 32
        {2, "ab", "ab\0\0"s},                                   // zero-filled
        {0, "", std::string(16, '\0')},                         // empty: the all-zero key
    };
    for (const Case &c : cases)
        EXPECT_EQ(AesEncryptText(multiByteText, c.keyText, c.keySize),
                  AesEncryptText(multiByteText, c.sameKey, c.keySize))
            << c.keyText;
    // The two keys differ in the 32nd byte alone, 'v' against a zero, which shows that the last
    // key byte counts.
    EXPECT_NE(AesEncryptText(multiByteText, longKeyText, 2),
              AesEncryptText(multiByteText, longKeyText.substr(0, 31), 2));
    // The same five characters filled up to 16 and to 32 bytes are different keys for different
    // ciphers.
    EXPECT_NE(AesEncryptText("x", "quibt", 0), AesEncryptText("x", "quibt", 2));
}

TEST(AesText, DecryptKeepsTheFillBytes)
{
    const std::string back = AesDecryptText(AesEncryptText("abc", "quibt", 2), "quibt", 2);
    // Three bytes of text and 13 of fill make up the one block.
    EXPECT_EQ(back, "abc" + std::string(13, '\0'));
}

TEST(AesText, DecryptReadsLowerCaseAndIgnoresAnOddLastCharacter)
{
    const std::string text = AesEncryptText(multiByteText, "quibt", 0);
    const std::string expected = ZeroFilled(multiByteText);
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return std::tolower(c); });
    EXPECT_EQ(AesDecryptText(lower, "quibt", 0), expected);
    // Decoding goes by pairs, so a lone last character is not looked at, be it a digit as here or
    // not, as in the next check.
    EXPECT_EQ(AesDecryptText(text + "7", "quibt", 0), expected);
    EXPECT_EQ(AesDecryptText(text + "G", "quibt", 0), expected);
}

TEST(AesText, BadDigitCutsTheText)
{
    const std::string text = AesEncryptText("0123456789ABCDEFG", "quibt", 1); // two blocks
    std::string cutAfterFirstBlock = text;
    // Character 48 is the first one behind the 16 length digits and the 32 digits of block one, so
    // 24 bytes decode and one whole block is left.
    cutAfterFirstBlock[48] = 'x';
    EXPECT_EQ(AesDecryptText(cutAfterFirstBlock, "quibt", 1), "0123456789ABCDEF");

    std::string cutInsideFirstBlock = text;
    // Character 20 opens the eleventh pair: ten bytes decode, eight of them the length field, and
    // the two left are no whole block.
    cutInsideFirstBlock[20] = '-';
    EXPECT_THROW(AesDecryptText(cutInsideFirstBlock, "quibt", 1), EAESError);

    std::string cutInLengthField = text;
    // Only one byte decodes before the bad pair, too few for the length field.
    cutInLengthField[3] = 'g';
    EXPECT_THROW(AesDecryptText(cutInLengthField, "quibt", 1), EStreamError);
}

std::string DecryptError(const std::string &aesText, int keySize)
{
    try {
        // Both error types derive from std::runtime_error, so one handler catches either and the
        // message tells them apart.
        AesDecryptText(aesText, "quibt", keySize);
    } catch (const std::runtime_error &error) {
        return error.what();
    }
    return "no error";
}

TEST(AesText, DecryptErrors)
{
    struct Case
    {
        std::string aesText;
        int keySize;
        std::string message;
    };
    // The blocks behind the length field are 1, 17 and 16 bytes long in the fourth to sixth rows;
    // only the 16 pass, whatever they decipher to.
    const Case cases[] = {
        {"", 0, "Stream read error"},
        {"00000000000000", 2, "Stream read error"},   // 7 bytes
        {"zz00000000000000", 2, "Stream read error"}, // nothing decodes
        {"0000000000000000"
         "00",
         0, "Invalid buffer size for decryption"},
        {"0000000000000000" + std::string(34, 'A'), 2, "Invalid buffer size for decryption"},
        {"0100000000000000" + std::string(32, 'A'), 2, "no error"},
        {"", 5, "Stream read error"}, // the length field is read first
    };
    for (const Case &c : cases)
        EXPECT_EQ(DecryptError(c.aesText, c.keySize), c.message) << c.aesText;
}

TEST(AesText, KeySizeOutsideTheRangeCiphersNothing)
{
    // 256 is a key length in bits and not a key size, so it is out of range like the others.
    for (const int keySize : {-1, 3, 256}) {
        EXPECT_EQ(AesEncryptText("0123456789ABCDEFG", "quibt", keySize), "1100000000000000");
        EXPECT_EQ(AesDecryptText(AesEncryptText("0123456789ABCDEFG", "quibt", 2), "quibt", keySize), "");
        // One byte behind the length field would raise an error for a valid key size; here no
        // stream routine runs to check it.
        EXPECT_EQ(AesDecryptText("0000000000000000"
                                 "00",
                                 "quibt", keySize),
                  "");
    }
}

TEST(AesText, WrongKeyGivesOtherBytesWithoutError)
{
    // ECB carries no check value, so a wrong key shows only in the bytes that come back, not in
    // their number.
    const std::string text = AesEncryptText("secret", "quibt", 2);
    const std::string back = AesDecryptText(text, "quibu", 2);
    EXPECT_EQ(back.size(), 16u);
    EXPECT_NE(back.substr(0, 6), "secret");
}

} // namespace
