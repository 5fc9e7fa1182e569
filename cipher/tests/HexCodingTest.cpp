#include "AES.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(AesHexCoding, EncodeWritesUpperCaseHighNibbleFirst)
{
    EXPECT_EQ(AesHexEncode(""), "");
    EXPECT_EQ(AesHexEncode("\x00\x01\x7F\x80\xAB\xFF"s), "00017F80ABFF");
}

TEST(AesHexCoding, DecodeCases)
{
    struct HexCodingCase
    {
        std::string text;
        std::string bytes;
    };
    const HexCodingCase cases[] = {
        {"", ""},
        {"00017F80ABFF", "\x00\x01\x7F\x80\xAB\xFF"s},
        {"abcdef", "\xAB\xCD\xEF"}, // lower case
        {"aBcD", "\xAB\xCD"},       // mixed case
        {"ABC", "\xAB"},            // odd length: the last character is ignored
        {"A", ""},                  // one character alone
        {"12G456", "\x12"},         // stops at the first bad digit
        {"123G56", "\x12"},         // a bad low nibble drops its pair
        {"12 34", "\x12"},          // white space is no digit
        {"G0", ""},                 // bad from the start
        {"12345G", "\x12\x34"},     // bad digit in the last pair
        {"1234G", "\x12\x34"},      // unpaired bad last character
    };
    for (const HexCodingCase &c : cases)
        EXPECT_EQ(AesHexDecode(c.text), c.bytes) << c.text;
}

TEST(AesHexCoding, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string text = AesHexEncode(all);
    ASSERT_EQ(text.size(), 512u);
    EXPECT_EQ(AesHexDecode(text), all);
}

} // namespace
