/*
 * Writes INI files through CIniFile and compares their exact bytes, then looks up values by
 * section and key in a prepared file. Folder and name are set separately before the file is
 * opened, and the folder is passed with its closing slash. An object is open either for writing or
 * for reading, and a lookup made while writing switches it over.
 */
#include "CIniFile.h"
#include "TestData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CIniFileRead : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ini.SetPath(testDataFolder());
        ini.SetName(QStringLiteral("settings"));
        ASSERT_TRUE(ini.OpenIniFileForRead());
    }
    CIniFile ini;
};

TEST(CIniFileWrite, SectionsAndValuesAsLines)
{
    QTemporaryDir dir;
    CIniFile ini;
    ini.SetPath(dir.path() + QLatin1Char('/'));
    ini.SetName(QStringLiteral("out"));
    // SetName adds the suffix itself, so callers pass the bare name.
    EXPECT_EQ(ini.m_strName, QStringLiteral("out.ini"));
    ASSERT_TRUE(ini.OpenIniFileForWrite());
    EXPECT_EQ(ini.WriteSection(QStringLiteral("S")), 1);
    EXPECT_EQ(ini.WriteItemInt(QStringLiteral("A"), 5), 1);
    EXPECT_EQ(ini.WriteItemDouble(QStringLiteral("B"), 2.0), 1);
    // A flag is stored as 0 or 1 and not as the number passed, so 7 becomes C=1.
    ini.WriteItemBool(QStringLiteral("C"), 7);
    ini.WriteItemBool(QStringLiteral("D"), 0);
    ini.WriteItemString(QStringLiteral("E"), QStringLiteral("中文"));
    // The text goes out without a key or an added line end. The single \n given here arrives in
    // the file as \r\n.
    ini.WriteString(QStringLiteral("raw\n"));
    ini.CloseIniFile();
    // "中文" in GBK is D6 D0 CE C4.
    EXPECT_EQ(readBytes(dir.filePath("out.ini")),
              QByteArray("[S]\r\nA=5\r\nB=2\r\nC=1\r\nD=0\r\nE=\xD6\xD0\xCE\xC4\r\nraw\r\n"));
}

TEST(CIniFileWrite, DoublesAreShortened)
{
    // Zeros behind the decimal point are dropped, and so is a point left bare: 2.0 becomes 2. The
    // zeros of 100 stand before the point and stay, and 0.0 keeps one digit.
    const struct
    {
        double value;
        const char *line;
    } cases[] = {
        {1.5, "K=1.5\r\n"}, {2.0, "K=2\r\n"}, {0.0, "K=0\r\n"}, {100.0, "K=100\r\n"}, {-0.25, "K=-0.25\r\n"}};
    QTemporaryDir dir;
    for (const auto &c : cases) {
        CIniFile ini;
        ini.SetPath(dir.path() + QLatin1Char('/'));
        ini.SetName(QStringLiteral("d"));
        // Each round opens the same d.ini again, so the exact comparison also shows that opening
        // for writing drops the line of the round before.
        ASSERT_TRUE(ini.OpenIniFileForWrite());
        ini.WriteItemDouble(QStringLiteral("K"), c.value);
        ini.CloseIniFile();
        EXPECT_EQ(readBytes(dir.filePath("d.ini")), QByteArray(c.line)) << c.value;
    }
}

TEST(CIniFileWrite, NothingWithoutOpenFile)
{
    CIniFile ini;
    EXPECT_EQ(ini.WriteSection(QStringLiteral("S")), 0);
    EXPECT_EQ(ini.WriteItemInt(QStringLiteral("A"), 1), 0);
    EXPECT_EQ(ini.WriteString(QStringLiteral("x")), 0);
    ini.SetPath(QStringLiteral("/nonexistent-folder/"));
    ini.SetName(QStringLiteral("x"));
    EXPECT_EQ(ini.OpenIniFileForWrite(), 0);
    EXPECT_EQ(ini.OpenIniFileForRead(), 0);
}

TEST(CIniFileWrite, ReadingWhileWritingCommitsTheFile)
{
    QTemporaryDir dir;
    CIniFile ini;
    ini.SetPath(dir.path() + QLatin1Char('/'));
    ini.SetName(QStringLiteral("w"));
    ASSERT_TRUE(ini.OpenIniFileForWrite());
    ini.WriteSection(QStringLiteral("S"));
    ini.WriteItemString(QStringLiteral("Key"), QStringLiteral("v"));
    QString out;
    // The lookup commits what was written so far and turns to reading, which is why the key is
    // found without a call to CloseIniFile.
    EXPECT_EQ(ini.GetItemString(QStringLiteral("S"), QStringLiteral("Key"), out), 1);
    EXPECT_EQ(out, QStringLiteral("v"));
    EXPECT_EQ(ini.WriteItemInt(QStringLiteral("A"), 1), 0); // open for reading now
    int value = 0;
    // The stored text v is no number, yet the result is 1: it tells that the key was found, not
    // that its text could be converted.
    EXPECT_EQ(ini.GetItemInt(QStringLiteral("S"), QStringLiteral("Key"), value), 1);
}

// LineWidth must not answer for Width, nor Width for Wid, while the case of section and key does
// not matter. OnlyLater stands in a later section, so the search has to end with S. The expected
// -1 is the starting value, which shows that a failed lookup leaves the argument untouched.
TEST_F(CIniFileRead, KeysMatchWholeInsideTheirSection)
{
    const struct
    {
        const char *section;
        const char *key;
        int found;
        int value;
    } cases[] = {{"S", "Width", 1, 7}, {"S", "LineWidth", 1, 3},  {"s", "width", 1, 7},
                 {"S", "A", 1, 7},     {"S", "OnlyLater", 0, -1}, {"Later", "OnlyLater", 1, 9},
                 {"S", "Wid", 0, -1},  {"S", "Count", 1, 12},     {"None", "A", 0, -1}};
    for (const auto &c : cases) {
        int value = -1;
        EXPECT_EQ(ini.GetItemInt(QString::fromUtf8(c.section), QString::fromUtf8(c.key), value), c.found)
            << c.section << "/" << c.key;
        EXPECT_EQ(value, c.value) << c.section << "/" << c.key;
    }
}

TEST_F(CIniFileRead, FlagsAndDoubles)
{
    int flag = 5;
    EXPECT_EQ(ini.GetItemBool(QStringLiteral("S"), QStringLiteral("Flag"), flag), 1);
    EXPECT_EQ(flag, 5);
    EXPECT_EQ(ini.GetItemBool(QStringLiteral("S"), QStringLiteral("On"), flag), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(ini.GetItemBool(QStringLiteral("S"), QStringLiteral("Off"), flag), 1);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(ini.GetItemBool(QStringLiteral("S"), QStringLiteral("Missing"), flag), 0);
    EXPECT_EQ(flag, 0);
    double ratio = 0;
    EXPECT_EQ(ini.GetItemDouble(QStringLiteral("S"), QStringLiteral("Ratio"), ratio), 1);
    EXPECT_DOUBLE_EQ(ratio, 2.5);
}

TEST_F(CIniFileRead, StringsInTheAnsiCodePage)
{
    QString out = QStringLiteral("old");
    EXPECT_EQ(ini.GetItemString(QStringLiteral("main"), QStringLiteral("name"), out), 1);
    EXPECT_EQ(out, QStringLiteral("主文件"));
    // For texts a missing key still gives 1 and empties the argument, here replacing the name read
    // before. This differs from GetItemInt, which gives 0 and keeps the old value.
    EXPECT_EQ(ini.GetItemString(QStringLiteral("Main"), QStringLiteral("Missing"), out), 1);
    EXPECT_EQ(out, QString());
    int value = 0;
    EXPECT_EQ(ini.GetItemInt(QStringLiteral("S"), QStringLiteral("Width"), value), 1); // open again
}

// When the file could not be opened, the readers give 0 and leave the argument as it was, so a
// default set by the caller survives. That holds for texts too, unlike a missing key in an open
// file.
TEST(CIniFileReadMissing, ReadersGiveZero)
{
    CIniFile ini;
    ini.SetPath(testDataFolder());
    ini.SetName(QStringLiteral("missing"));
    EXPECT_EQ(ini.OpenIniFileForRead(), 0);
    int value = 4;
    EXPECT_EQ(ini.GetItemInt(QStringLiteral("S"), QStringLiteral("A"), value), 0);
    EXPECT_EQ(value, 4);
    QString out = QStringLiteral("kept");
    EXPECT_EQ(ini.GetItemString(QStringLiteral("S"), QStringLiteral("A"), out), 0);
    EXPECT_EQ(out, QStringLiteral("kept"));
    EXPECT_EQ(ini.GetItemInt(QStringLiteral("S"), QStringLiteral("A"), value), 0); // still closed
}

} // namespace
