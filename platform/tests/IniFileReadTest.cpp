#include "IniFile.h"
#include "PlatformTestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct EncodedFile
{
    const char *name;
    TextEncoding::Kind encoding;
};

const EncodedFile EncodedFiles[] = {
    {"ansi.ini", TextEncoding::Ansi},       {"utf8.ini", TextEncoding::Utf8},
    {"utf8bom.ini", TextEncoding::Utf8Bom}, {"utf16le.ini", TextEncoding::Utf16Le},
    {"utf16be.ini", TextEncoding::Utf16Be},
};

class IniFileReadTest : public ::testing::TestWithParam<EncodedFile>
{
protected:
    IniFile file{testDataPath(QString::fromUtf8(GetParam().name)), CodePage("CP936")};
};

struct ValueCase
{
    const char16_t *section;
    const char16_t *key;
    const char16_t *expected; // nullptr: the key is missing
};

TEST_P(IniFileReadTest, DetectsTheEncoding)
{
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(file.encoding(), GetParam().encoding);
}

TEST_P(IniFileReadTest, ReadsValuesWithProfileRules)
{
    const ValueCase cases[] = {
        {u"Main", u"Name", u"张三"},               // value trimmed
        {u"MAIN", u"name", u"张三"},               // section and key without regard to case
        {u"Main", u"Width", u"7"},                 // keys differing in case: the first wins
        {u"Main", u"WIDTH", u"7"},                 //
        {u"Main", u"LineWidth", u"3"},             // whole names, not substrings
        {u"Main", u"Quoted", u"  spaced  "},       // matching quotes removed, inside kept
        {u"Main", u"Single", u"x"},                //
        {u"Main", u"Empty", u""},                  // present but empty
        {u"Main", u"Extra", nullptr},              // duplicate section: the first wins
        {u"Main", u"NoEquals", nullptr},           // a line without '=' is no key
        {u"Main", u"Orphan", nullptr},             // lines before any section belong to none
        {u"语言", u"标题", u"中文"},               // names outside ASCII
        {u"Spaced", u"Key", u"value with spaces"}, // blanks around names and brackets
        {u"Spaced", u"Tab", u"x"},                 // tabs trimmed like spaces
        {u"Spaced", u";Hidden", nullptr},          // comment line
        {u"Spaced", u"Hidden", nullptr},           //
        {u"Spaced", u"Name", nullptr},             // the search stays inside the section
        {u"Missing", u"Name", nullptr},            // missing section
        {u"Main", u"Missing", nullptr},            // missing key
    };
    for (const ValueCase &c : cases) {
        const QString section = QString::fromUtf16(c.section);
        const QString key = QString::fromUtf16(c.key);
        const QString where = section + QLatin1Char('/') + key;
        EXPECT_EQ(file.contains(section, key), c.expected != nullptr) << where.toStdString();
        const QString expected = c.expected ? QString::fromUtf16(c.expected) : QStringLiteral("(default)");
        EXPECT_EQ(file.readString(section, key, QStringLiteral("(default)")), expected)
            << where.toStdString();
    }
}

TEST_P(IniFileReadTest, ReadsIntegers)
{
    const struct
    {
        const char *key;
        int expected;
    } cases[] = {
        {"Plain", 42},  {"Negative", -17}, {"Hex", 31},     {"Leading", 12},
        {"Letters", 0}, {"Blank", -5},     {"Missing", -5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(file.readInt(QStringLiteral("Numbers"), QString::fromUtf8(c.key), -5), c.expected) << c.key;
}

TEST_P(IniFileReadTest, ListsSectionsAndKeys)
{
    EXPECT_EQ(file.sectionNames(), (QStringList{QStringLiteral("Main"), QString::fromUtf16(u"语言"),
                                                QStringLiteral("Spaced"), QStringLiteral("Numbers")}));
    EXPECT_EQ(file.keys(QStringLiteral("main")),
              (QStringList{"Name", "Width", "LineWidth", "Quoted", "Single", "Empty"}));
    EXPECT_EQ(file.entries(QStringLiteral("Main")).size(), 7); // Width and width both
    EXPECT_EQ(file.entries(QStringLiteral("Main")).at(3), IniFile::Entry("width", "9"));
    EXPECT_TRUE(file.keys(QStringLiteral("Missing")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Encodings, IniFileReadTest, ::testing::ValuesIn(EncodedFiles), [](const auto &info) {
    return QString::fromUtf8(info.param.name).section('.', 0, 0).toStdString();
});

TEST(IniFileLargeTest, ListsAHundredThousandNamesOnce)
{
    // Listing names must not compare each with all before it: 100,000 took a minute that way.
    const int count = 100000;
    QByteArray keysFile = "[Main]\r\n";
    QByteArray sectionsFile;
    for (int i = 0; i < count; ++i) {
        keysFile += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
        sectionsFile += "[S" + QByteArray::number(i) + "]\r\n";
    }
    keysFile += "KEY0=again\r\n";
    sectionsFile += "[s0]\r\n";
    QTemporaryDir folder;
    const QString keysPath = folder.filePath(QStringLiteral("keys.ini"));
    const QString sectionsPath = folder.filePath(QStringLiteral("sections.ini"));
    ASSERT_TRUE(writeFileBytes(keysPath, keysFile));
    ASSERT_TRUE(writeFileBytes(sectionsPath, sectionsFile));

    const QStringList keys = IniFile(keysPath, CodePage("CP936")).keys(QStringLiteral("Main"));
    ASSERT_EQ(keys.size(), count);
    EXPECT_EQ(keys.first(), QStringLiteral("Key0"));
    EXPECT_EQ(keys.last(), QStringLiteral("Key99999"));
    const QStringList sections = IniFile(sectionsPath, CodePage("CP936")).sectionNames();
    ASSERT_EQ(sections.size(), count);
    EXPECT_EQ(sections.first(), QStringLiteral("S0"));
    EXPECT_EQ(sections.last(), QStringLiteral("S99999"));
}

TEST(IniFileMissingTest, GivesDefaultsAndNoNames)
{
    const IniFile file(testDataPath(QStringLiteral("no-such-file.ini")), CodePage());
    EXPECT_FALSE(file.exists());
    EXPECT_EQ(file.readString(QStringLiteral("Main"), QStringLiteral("Name"), QStringLiteral("fallback")),
              QStringLiteral("fallback"));
    EXPECT_EQ(file.readInt(QStringLiteral("Main"), QStringLiteral("Width"), 11), 11);
    EXPECT_TRUE(file.sectionNames().isEmpty());
    EXPECT_EQ(file.encoding(), TextEncoding::Ansi);
}

} // namespace
