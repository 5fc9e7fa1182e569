#include "CodePage.h"

#include <gtest/gtest.h>

namespace {

struct CodePageCase
{
    const char *codePage;
    const char16_t *text;
    QByteArray bytes;
};

TEST(CodePageTest, ConvertsBothWays)
{
    const CodePageCase cases[] = {
        {"CP936", u"", QByteArray()},
        {"CP936", u"abc 123", QByteArray("abc 123")},
        {"CP936", u"中文", QByteArray("\xD6\xD0\xCE\xC4")},
        {"CP936", u"张三€", QByteArray("\xD5\xC5\xC8\xFD\x80")},
        {"CP1252", u"café", QByteArray("caf\xE9")},
    };
    for (const CodePageCase &c : cases) {
        const CodePage page(c.codePage);
        const QString text = QString::fromUtf16(c.text);
        bool complete = false;
        EXPECT_EQ(page.fromUnicode(text, &complete), c.bytes) << c.codePage;
        EXPECT_TRUE(complete);
        EXPECT_EQ(page.toUnicode(c.bytes), text) << c.codePage;
    }
}

TEST(CodePageTest, CutsBetweenWholeCharacters)
{
    // Bytes from python3's gb18030 and gbk codecs.
    const struct
    {
        const char *codePage;
        const char16_t *text;
        int maxBytes;
        QByteArray bytes;
    } cases[] = {
        {"GB18030", u"ab\U00020000c", 7, QByteArray("\x61\x62\x95\x32\x82\x36\x63")},
        {"GB18030", u"ab\U00020000c", 6, QByteArray("\x61\x62\x95\x32\x82\x36")},
        {"GB18030", u"ab\U00020000c", 5, QByteArray("ab")}, // never half a pair, nor its '?'
        {"GB18030", u"a\U0001F600b", 4, QByteArray("a")},
        {"CP936", u"张三", 3, QByteArray("\xD5\xC5")},
        {"CP936", u"张三", 1, QByteArray()},
        {"CP936", u"a\U0001F600b", 2, QByteArray("a?")}, // a character the code page lacks is one '?'
        {"CP936", u"", 0, QByteArray()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(CodePage(c.codePage).fromUnicodeWithin(QString::fromUtf16(c.text), c.maxBytes), c.bytes)
            << c.codePage << " " << c.maxBytes;
    }
}

TEST(CodePageTest, MissingCharactersBecomeQuestionMarks)
{
    const CodePage gbk;
    bool complete = true;
    EXPECT_EQ(gbk.fromUnicode(QString::fromUtf16(u"aกb"), &complete), QByteArray("a?b"));
    EXPECT_FALSE(complete);
    EXPECT_EQ(gbk.fromUnicode(QString::fromUtf16(u"x😀y"), &complete), QByteArray("x?y"));
    EXPECT_EQ(gbk.fromUnicode(QString(QChar(0xD800)) + QLatin1Char('z')), QByteArray("?z"));
}

TEST(CodePageTest, InvalidBytesBecomeReplacementCharacters)
{
    const CodePage gbk;
    const QString replacement(QChar(0xFFFD));
    EXPECT_EQ(gbk.toUnicode(QByteArray("a\xFF"
                                       "b")),
              QLatin1Char('a') + replacement + QLatin1Char('b'));
    EXPECT_EQ(gbk.toUnicode(QByteArray("a\xD6")), QLatin1Char('a') + replacement);
}

TEST(CodePageTest, UnknownNameFallsBackToTheDefault)
{
    EXPECT_TRUE(CodePage::isKnown("GBK"));
    EXPECT_FALSE(CodePage::isKnown("NO-SUCH-PAGE"));
    EXPECT_FALSE(CodePage::isKnown(""));
    EXPECT_EQ(CodePage("NO-SUCH-PAGE").name(), QByteArray(CodePage::DefaultName));
    EXPECT_EQ(CodePage::system().name(), QByteArray(CodePage::DefaultName));
}

} // namespace
