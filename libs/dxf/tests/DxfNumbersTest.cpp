/*
 * Runs the byte-level number parsers over ordinary, malformed and extreme lines and compares each
 * result with the conversion of the decoded text, then pins some results to fixed values. The
 * first test finds any difference between the two ways; the second would also notice if both
 * changed together.
 */
#include "DxfNumbers.h"
#include "AfxConvert.h"
#include "platform/CodePage.h"

#include <cmath>
#include <gtest/gtest.h>

// The byte parsers of the reader give what AfxAtoI and AfxAtoF give for the decoded line.
TEST(DxfNumbers, AgreeWithTheTextConversions)
{
    // Entries with high bytes matter because the parser sees raw bytes while the text conversion
    // sees decoded characters. The entry with an explicit length of 3 keeps its NUL byte and the 9
    // behind it; without the length it would end after the 5.
    const QByteArray lines[] = {"0",
                                "  0",
                                "10",
                                "-7",
                                "+8",
                                " \t42abc",
                                "--1",
                                "+-1",
                                "",
                                "abc",
                                "2147483647",
                                "2147483648",
                                "-2147483648",
                                "-99999999999",
                                "99999999999",
                                "1.5",
                                "-2.25e2x",
                                ".5",
                                "5.",
                                ".",
                                "-.5e1",
                                "1e",
                                "2e+",
                                "3E-2",
                                "1e999",
                                "-1e999",
                                "1e-999",
                                "inf",
                                "-INFINITY",
                                "nan",
                                "NAN(1)",
                                "0x1p3",
                                "0x10",
                                "1,5",
                                "12\xd6\xd0",
                                "\xa1\xa1 4",
                                "\xa1\xa1\xa1\xa1-3.5",
                                "\xa1 4",
                                "\x81\x35",
                                "\xd6\xd0 7",
                                QByteArray("5\0"
                                           "9",
                                           3),
                                "\v\f\r9",
                                "0000000000000000000000012",
                                "1.7976931348623157e308",
                                "123456789012345678901234567890",
                                "4.9e-324",
                                "  -0",
                                "-0.0"};
    const CodePage cp936("CP936");
    for (const QByteArray &line : lines) {
        // The view takes its length from the array, so an embedded NUL reaches the parser. It owns
        // nothing and is valid while line lives.
        const std::string_view bytes(line.constData(), size_t(line.size()));
        const QString text = cp936.toUnicode(line);
        // Failures print the line in hex, since some entries hold bytes that cannot be shown.
        EXPECT_EQ(DxfNumbers::ToInt(bytes), AfxAtoI(text)) << line.toHex().toStdString();
        const double expected = AfxAtoF(text);
        const double actual = DxfNumbers::ToReal(bytes);
        // -0.0 == 0.0 holds, so the comparison below cannot tell them apart; for "-0.0" only this
        // check sees a lost sign.
        EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << line.toHex().toStdString();
        // NaN is unequal to itself, so this also fails if both sides give NaN.
        EXPECT_EQ(actual, expected) << line.toHex().toStdString();
    }
}

TEST(DxfNumbers, DecimalFormsOnly)
{
    // The C function strtod would give infinity, NaN and 8 for these three forms. Here each gives
    // 0.
    EXPECT_EQ(DxfNumbers::ToReal("inf"), 0.0);
    EXPECT_EQ(DxfNumbers::ToReal("nan"), 0.0);
    EXPECT_EQ(DxfNumbers::ToReal("0x1p3"), 0.0);
    // A number too large for a double becomes infinity and is not refused.
    EXPECT_EQ(DxfNumbers::ToReal("1e999"), HUGE_VAL);
    // Blanks on both sides are ignored: 12.5 times 10 is 125.
    EXPECT_EQ(DxfNumbers::ToReal(" 12.5e1 "), 125.0);
}
