#include "IniFile.h"
#include "PlatformTestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Main = QStringLiteral("Main");

class IniFileWriteTest : public ::testing::Test
{
protected:
    QString copyOf(const char *name)
    {
        const QString target = folder.filePath(QString::fromUtf8(name));
        QFile::copy(testDataPath(QString::fromUtf8(name)), target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
    QString pathOf(const char *name) const { return folder.filePath(QString::fromUtf8(name)); }
    QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    const CodePage gbk{"CP936"};
};

class IniFileEncodingWriteTest : public IniFileWriteTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(IniFileEncodingWriteTest, WritesKeepTheEncodingAndTheOtherLines)
{
    const QString path = copyOf(GetParam());
    const QByteArray before = fileBytes(path);
    IniFile file(path, gbk);
    const TextEncoding::Kind encoding = file.encoding();

    ASSERT_TRUE(
        file.writeString(QStringLiteral("main"), QStringLiteral("WIDTH"), QString::fromUtf16(u"宽 8")));
    ASSERT_TRUE(file.writeString(Main, QStringLiteral("Added"), QStringLiteral("new")));
    ASSERT_TRUE(
        file.writeString(QString::fromUtf16(u"新节"), QString::fromUtf16(u"键"), QString::fromUtf16(u"值")));

    const QByteArray after = fileBytes(path);
    EXPECT_TRUE(after.startsWith(TextEncoding::byteOrderMark(encoding)));
    const IniFile reread(path, gbk);
    EXPECT_EQ(reread.encoding(), encoding);
    EXPECT_EQ(reread.readString(Main, QStringLiteral("Width")), QString::fromUtf16(u"宽 8"));
    EXPECT_EQ(reread.readString(Main, QStringLiteral("width")), QString::fromUtf16(u"宽 8"));
    EXPECT_EQ(reread.entries(Main).at(3), IniFile::Entry("width", "9")); // the second spelling stays
    EXPECT_EQ(reread.readString(Main, QStringLiteral("Added")), QStringLiteral("new"));
    EXPECT_EQ(reread.readString(QString::fromUtf16(u"新节"), QString::fromUtf16(u"键")),
              QString::fromUtf16(u"值"));
    EXPECT_EQ(reread.readString(QStringLiteral("Spaced"), QStringLiteral("Key")),
              QStringLiteral("value with spaces"));

    // The key goes to the end of the first Main section, before its duplicate.
    const QStringList lines =
        TextEncoding::decode(after.mid(TextEncoding::byteOrderMark(encoding).size()), encoding, gbk)
            .split(QLatin1Char('\n'));
    const QString lineEnd = before.contains(TextEncoding::encode("\r\n", encoding, gbk, nullptr)) ? "\r" : "";
    EXPECT_EQ(lines.indexOf(QStringLiteral("Added=new") + lineEnd) + 1,
              lines.indexOf(QStringLiteral("[main]") + lineEnd));
    EXPECT_EQ(lines.at(4), QString::fromUtf16(u"Width=宽 8") + lineEnd);
    EXPECT_EQ(lines.at(3),
              QString::fromUtf16(u"Name = 张三 ") + lineEnd); // untouched lines stay as they were
    EXPECT_EQ(lines.at(lines.size() - 3), QString::fromUtf16(u"[新节]") + lineEnd);
    EXPECT_EQ(filesInFolder(), QStringList{QString::fromUtf8(GetParam())}); // no temporary file left
}

TEST_P(IniFileEncodingWriteTest, DeletesKeysAndSections)
{
    const QString path = copyOf(GetParam());
    IniFile file(path, gbk);
    ASSERT_TRUE(file.deleteKey(Main, QStringLiteral("width")));
    EXPECT_FALSE(file.contains(Main, QStringLiteral("Width")));
    EXPECT_EQ(file.entries(Main).size(), 5); // both spellings gone
    EXPECT_EQ(file.readString(QStringLiteral("Spaced"), QStringLiteral("Key")),
              QStringLiteral("value with spaces"));

    ASSERT_TRUE(file.deleteSection(QStringLiteral("MAIN")));
    EXPECT_FALSE(file.contains(Main, QStringLiteral("Name")));
    EXPECT_FALSE(file.contains(Main, QStringLiteral("Extra"))); // the duplicate section went too
    EXPECT_EQ(
        IniFile(path, gbk).sectionNames(),
        (QStringList{QString::fromUtf16(u"语言"), QStringLiteral("Spaced"), QStringLiteral("Numbers")}));
    EXPECT_EQ(IniFile(path, gbk).encoding(), file.encoding());
}

INSTANTIATE_TEST_SUITE_P(Encodings, IniFileEncodingWriteTest,
                         ::testing::Values("ansi.ini", "utf8.ini", "utf8bom.ini", "utf16le.ini",
                                           "utf16be.ini"),
                         [](const auto &info) {
                             return QString::fromUtf8(info.param).section('.', 0, 0).toStdString();
                         });

TEST_F(IniFileWriteTest, CreatesAMissingFileInTheEncodingAsked)
{
    const struct
    {
        const char *name;
        TextEncoding::Kind encoding;
        QByteArray expected;
    } cases[] = {
        {"ansi.ini", TextEncoding::Ansi, QByteArray("[Main]\r\nName=\xD6\xD0\r\n")},
        {"utf16.ini", TextEncoding::Utf16Le,
         QByteArray("\xFF\xFE[\0M\0a\0i\0n\0]\0\r\0\n\0N\0a\0m\0e\0=\0\x2D\x4E\r\0\n\0", 34)},
    };
    for (const auto &c : cases) {
        IniFile file(pathOf(c.name), gbk, c.encoding);
        ASSERT_TRUE(file.writeString(Main, QStringLiteral("Name"), QString::fromUtf16(u"中")));
        EXPECT_EQ(fileBytes(pathOf(c.name)), c.expected) << c.name;
    }
}

TEST_F(IniFileWriteTest, NewAndRewrittenFilesAreTheOwnersOnly)
{
    // The files hold the shared login and keys: never readable by others, not even for a moment.
    const QString created = pathOf("new.ini");
    ASSERT_TRUE(IniFile(created).writeString(Main, QStringLiteral("DBPassWord"), QStringLiteral("5A1F")));
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
    EXPECT_EQ(QFile::permissions(created) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
    const QString open = pathOf("open.ini");
    {
        QFile file(open);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Main]\r\n");
    }
    ASSERT_TRUE(QFile::setPermissions(open, ownerOnly | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(IniFile(open).writeString(Main, QStringLiteral("Key"), QStringLiteral("1")));
    EXPECT_EQ(QFile::permissions(open) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
}

TEST_F(IniFileWriteTest, AppendsToAFileWithoutFinalLineEnd)
{
    const QString path = pathOf("open.ini");
    ASSERT_TRUE(writeFileBytes(path, "[A]\nx=1"));
    IniFile file(path, gbk);
    ASSERT_TRUE(file.writeString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2")));
    ASSERT_TRUE(file.writeString(QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("3")));
    EXPECT_EQ(fileBytes(path), QByteArray("[A]\nx=1\ny=2\n[B]\nz=3\n"));
}

TEST_F(IniFileWriteTest, KeepsBytesTheCodePageCannotRead)
{
    const QString path = pathOf("bad.ini");
    ASSERT_TRUE(writeFileBytes(path, "[A]\r\nbad=\xFF\xFF\r\nx=1\r\n"));
    IniFile file(path, gbk);
    ASSERT_TRUE(file.writeString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")));
    EXPECT_EQ(fileBytes(path), QByteArray("[A]\r\nbad=\xFF\xFF\r\nx=2\r\n"));
}

TEST_F(IniFileWriteTest, StrayByteOfAUtf16FileStaysAtTheEnd)
{
    // python3: BOM + "[Main]\r\nA=1" (then "\r\nB=2\r\n") in UTF-16, and one byte "x".
    const struct
    {
        const char *name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"le.ini",
         QByteArray("\xFF\xFE\x5B\x00\x4D\x00\x61\x00\x69\x00\x6E\x00\x5D\x00\x0D\x00\x0A\x00\x41\x00\x3D\x00"
                    "\x31\x00"
                    "\x78",
                    25),
         QByteArray("\xFF\xFE\x5B\x00\x4D\x00\x61\x00\x69\x00\x6E\x00\x5D\x00\x0D\x00\x0A\x00\x41\x00\x3D\x00"
                    "\x31\x00"
                    "\x0D\x00\x0A\x00\x42\x00\x3D\x00\x32\x00\x0D\x00\x0A\x00\x78",
                    39)},
        {"be.ini",
         QByteArray("\xFE\xFF\x00\x5B\x00\x4D\x00\x61\x00\x69\x00\x6E\x00\x5D\x00\x0D\x00\x0A\x00\x41\x00\x3D"
                    "\x00\x31"
                    "\x78",
                    25),
         QByteArray("\xFE\xFF\x00\x5B\x00\x4D\x00\x61\x00\x69\x00\x6E\x00\x5D\x00\x0D\x00\x0A\x00\x41\x00\x3D"
                    "\x00\x31"
                    "\x00\x0D\x00\x0A\x00\x42\x00\x3D\x00\x32\x00\x0D\x00\x0A\x78",
                    39)},
    };
    for (const auto &c : cases) {
        const QString path = pathOf(c.name);
        ASSERT_TRUE(writeFileBytes(path, c.before));
        IniFile file(path, gbk);
        EXPECT_EQ(file.readString(Main, QStringLiteral("A")), QStringLiteral("1")) << c.name;
        ASSERT_TRUE(file.writeString(Main, QStringLiteral("B"), QStringLiteral("2")));
        EXPECT_EQ(fileBytes(path), c.after) << c.name;
        const IniFile reread(path, gbk);
        EXPECT_EQ(reread.readString(Main, QStringLiteral("A")), QStringLiteral("1")) << c.name;
        EXPECT_EQ(reread.readString(Main, QStringLiteral("B")), QStringLiteral("2")) << c.name;
    }
}

TEST_F(IniFileWriteTest, NamesWithEdgeBlanksAreTheTrimmedNames)
{
    const QString path = pathOf("blanks.ini");
    const struct
    {
        const char *section;
        const char *key;
        const char *value;
    } writes[] = {
        {"Main\t", "Key", "1"}, {" Main", "Key\t", "2"}, {"\tMain ", " Key ", "3"}, {"Main", "Key", "4"}};
    IniFile file(path, gbk);
    for (const auto &w : writes) {
        ASSERT_TRUE(file.writeString(QString::fromLatin1(w.section), QString::fromLatin1(w.key),
                                     QString::fromLatin1(w.value)))
            << w.value;
        const IniFile reread(path, gbk);
        EXPECT_EQ(reread.readString(QString::fromLatin1(w.section), QString::fromLatin1(w.key)),
                  QString::fromLatin1(w.value));
        EXPECT_EQ(reread.readString(Main, QStringLiteral("Key")), QString::fromLatin1(w.value));
    }
    EXPECT_EQ(fileBytes(path), QByteArray("[Main]\r\nKey=4\r\n"));
    EXPECT_TRUE(file.deleteKey(QStringLiteral("Main "), QStringLiteral("\tKey")));
    EXPECT_EQ(fileBytes(path), QByteArray("[Main]\r\n"));
}

TEST_F(IniFileWriteTest, RefusesWhatWouldChangeOtherLinesOrLoseCharacters)
{
    const QString path = copyOf("ansi.ini");
    const QByteArray before = fileBytes(path);
    IniFile file(path, gbk);
    const struct
    {
        const char16_t *section;
        const char16_t *key;
        const char16_t *value;
    } cases[] = {
        {u"Main", u"Name", u"a\r\n[Injected]"},
        {u"Main", u"Name", u"a\nb"},
        {u"Main", u"A=B", u"1"},
        {u"Main", u"[X]", u"1"},
        {u"Main", u";x", u"1"},
        {u"Main", u" ", u"1"},
        {u"Ma]in", u"Name", u"1"},
        {u"", u"Name", u"1"},
        {u"Ma\nin", u"Name", u"1"},
        {u"Main", u"Name", u"ก"}, // not in the file's code page
    };
    for (const auto &c : cases) {
        EXPECT_FALSE(file.writeString(QString::fromUtf16(c.section), QString::fromUtf16(c.key),
                                      QString::fromUtf16(c.value)))
            << QString::fromUtf16(c.key).toStdString();
    }
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(IniFileWriteTest, UnchangedValueLeavesTheFileAlone)
{
    const QString path = copyOf("utf8.ini");
    const QByteArray before = fileBytes(path);
    IniFile file(path, gbk);
    EXPECT_TRUE(file.writeString(Main, QStringLiteral("Width"), QStringLiteral("7")));
    EXPECT_TRUE(file.deleteKey(Main, QStringLiteral("Missing")));
    EXPECT_TRUE(file.deleteKey(QStringLiteral("Missing"), QStringLiteral("A")));
    EXPECT_TRUE(file.deleteSection(QStringLiteral("Missing")));
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(IniFileWriteTest, MissingFolderIsNotCreated)
{
    IniFile file(pathOf("missing/settings.ini"), gbk);
    EXPECT_FALSE(file.writeString(Main, QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_FALSE(QDir(pathOf("missing")).exists());
}

TEST_F(IniFileWriteTest, PathThatCannotBeReadIsNotReplaced)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.ini")));
    IniFile file(pathOf("folder.ini"), gbk);
    EXPECT_EQ(file.readString(Main, QStringLiteral("A"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_FALSE(file.writeString(Main, QStringLiteral("A"), QStringLiteral("1")));
    EXPECT_TRUE(QFileInfo(pathOf("folder.ini")).isDir());
}

TEST_F(IniFileWriteTest, ReadsFollowChangesByOthers)
{
    const QString path = pathOf("shared.ini");
    IniFile reader(path, gbk);
    EXPECT_EQ(reader.readString(Main, QStringLiteral("A"), QStringLiteral("none")), QStringLiteral("none"));
    IniFile writer(path, gbk);
    for (const QString &value : {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
        ASSERT_TRUE(writer.writeString(Main, QStringLiteral("A"), value));
        EXPECT_EQ(reader.readString(Main, QStringLiteral("A")), value);
    }
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(reader.contains(Main, QStringLiteral("A")));
}

} // namespace
