/*
 * Checks a registry of keys and typed values that is kept in a text file. Each fixture test works
 * on its own file in a temporary folder, and some read or edit that file directly to check its
 * format. Reads return an optional, so a missing value, one of the wrong type and an unreadable
 * one all come back empty, while a stored 0 or empty text does not.
 */
#include "Registry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RegistryTest : public ::testing::Test
{
protected:
    // The config and Qelvo folders do not exist at first, so the first write has to create them.
    QString path() const { return folder.filePath(QStringLiteral("config/Qelvo/registry.ini")); }
    QByteArray fileText() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Must stay above user, whose initializer calls path() and so needs the folder; members are
    // built in the order of declaration.
    QTemporaryDir folder;
    Registry user{Registry::Root::CurrentUser, path()};
};

TEST_F(RegistryTest, ValuesKeepTheirTypeAndText)
{
    EXPECT_FALSE(user.readDword(QStringLiteral("Software\\Qelvo"), QStringLiteral("isQoso")));
    ASSERT_TRUE(user.writeDword(QStringLiteral("Software\\Qelvo"), QStringLiteral("isQoso"), 0));
    // Key and value names are found regardless of case. The comparison with 0u also tells a stored
    // zero from a missing value.
    EXPECT_EQ(user.readDword(QStringLiteral("software\\QELVO"), QStringLiteral("ISQOSO")), 0u);
    EXPECT_FALSE(user.readString(QStringLiteral("Software\\Qelvo"), QStringLiteral("isQoso")))
        << "wrong type";

    // Texts that a careless file format would change: an empty value name, outer blanks, a leading
    // @, quotes, = and ; signs, backslashes, and a string that looks like a stored number.
    const struct
    {
        QString name;
        QString text;
    } strings[] = {
        {QString(), QStringLiteral("dxffile")},
        {QStringLiteral("Content Type"), QStringLiteral("  blanks kept  ")},
        {QStringLiteral("@odd"), QStringLiteral("\"quoted\" = and ; more")},
        {QStringLiteral("Path"), QStringLiteral("C:\\Program Files\\Qelvo\\拉链.exe")},
        {QStringLiteral("Empty"), QString()},
        {QStringLiteral("Looks numeric"), QStringLiteral("dword:00000001")},
    };
    for (const auto &s : strings)
        ASSERT_TRUE(user.writeString(QStringLiteral("Software\\Qelvo\\Values"), s.name, s.text))
            << s.name.toStdString();
    // A second object on the same file shows that the values reached the disk and can be parsed
    // back.
    Registry reopened(Registry::Root::CurrentUser, path());
    for (const auto &s : strings) {
        EXPECT_EQ(reopened.readString(QStringLiteral("Software\\Qelvo\\Values"), s.name), s.text)
            << s.name.toStdString();
        EXPECT_FALSE(reopened.readDword(QStringLiteral("Software\\Qelvo\\Values"), s.name))
            << s.name.toStdString();
    }
    // Names come back in the order of writing, not sorted, and the unnamed value is listed as an
    // empty string.
    EXPECT_EQ(
        reopened.valueNames(QStringLiteral("Software\\Qelvo\\Values")),
        (QStringList{QString(), QStringLiteral("Content Type"), QStringLiteral("@odd"),
                     QStringLiteral("Path"), QStringLiteral("Empty"), QStringLiteral("Looks numeric")}));

    // The largest 32-bit value must not turn negative or be cut.
    ASSERT_TRUE(user.writeDword(QStringLiteral("Software\\Qelvo"), QStringLiteral("Hidden"), 0xFFFFFFFFu));
    EXPECT_EQ(user.readDword(QStringLiteral("Software\\Qelvo"), QStringLiteral("Hidden")), 0xFFFFFFFFu);
    EXPECT_TRUE(fileText().contains("[HKEY_CURRENT_USER\\Software\\Qelvo]"));
    EXPECT_TRUE(fileText().contains("isQoso=dword:00000000"));
}

TEST_F(RegistryTest, KeysExistOnceCreatedAndDeleteOnlyWithoutSubKeys)
{
    const QString layout = QStringLiteral("Software\\BCGP AppWizard-Generated Applications\\Settings");
    EXPECT_FALSE(user.keyExists(layout));
    // Creating the sub-key also creates the keys above it.
    ASSERT_TRUE(user.createKey(layout + QStringLiteral("\\Workspace")));
    EXPECT_TRUE(user.keyExists(layout));
    // Case and outer backslashes do not matter in a key path.
    EXPECT_TRUE(user.keyExists(QStringLiteral("\\software\\bcgp appwizard-generated applications\\")));
    EXPECT_TRUE(user.keyExists(layout + QStringLiteral("\\Workspace")));
    // Writing a value creates its missing key, which is why Panes shows up among the sub-keys.
    ASSERT_TRUE(
        user.writeString(layout + QStringLiteral("\\Panes"), QStringLiteral("Bar"), QStringLiteral("1")));
    EXPECT_EQ(user.subKeys(layout), (QStringList{QStringLiteral("Workspace"), QStringLiteral("Panes")}));
    EXPECT_TRUE(user.valueNames(layout + QStringLiteral("\\Workspace")).isEmpty());

    EXPECT_FALSE(user.deleteKey(layout)) << "it has sub-keys";
    EXPECT_TRUE(user.keyExists(layout + QStringLiteral("\\Panes")));
    EXPECT_TRUE(user.deleteKey(layout + QStringLiteral("\\Workspace")));
    EXPECT_FALSE(user.keyExists(layout + QStringLiteral("\\Workspace")));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(user.deleteKey(QStringLiteral("Software\\Missing")));

    ASSERT_TRUE(user.deleteValue(layout + QStringLiteral("\\Panes"), QStringLiteral("Bar")));
    EXPECT_TRUE(user.keyExists(layout + QStringLiteral("\\Panes"))) << "a key outlives its last value";
    // Unlike deleteKey(), this takes the remaining sub-key along, but it leaves the parent
    // Software in place.
    ASSERT_TRUE(user.deleteTree(layout));
    EXPECT_FALSE(user.keyExists(layout));
    EXPECT_TRUE(user.keyExists(QStringLiteral("Software")));
}

TEST_F(RegistryTest, RootsAreSeparate)
{
    // Both roots share one file here, so the root has to be part of what identifies a key.
    Registry classes(Registry::Root::ClassesRoot, path());
    ASSERT_TRUE(classes.writeString(QStringLiteral(".dxf"), QString(), QStringLiteral("dxffile")));
    EXPECT_TRUE(classes.keyExists(QStringLiteral(".dxf")));
    EXPECT_FALSE(user.keyExists(QStringLiteral(".dxf")));
    EXPECT_FALSE(user.readString(QStringLiteral(".dxf"), QString()));
}

TEST_F(RegistryTest, NamesTheFileCannotHoldAreRefused)
{
    // An = inside a name, a line break inside a text and brackets inside a key would each be
    // misread in a file of lines and sections.
    EXPECT_FALSE(
        user.writeString(QStringLiteral("Software\\Qelvo"), QStringLiteral("a=b"), QStringLiteral("x")));
    EXPECT_FALSE(
        user.writeString(QStringLiteral("Software\\Qelvo"), QStringLiteral("line"), QStringLiteral("a\nb")));
    EXPECT_FALSE(user.writeString(QStringLiteral("Software\\[x]"), QStringLiteral("v"), QStringLiteral("x")));
    // A refused write must not leave the key behind either.
    EXPECT_FALSE(user.keyExists(QStringLiteral("Software\\Qelvo")));
}

TEST_F(RegistryTest, HandEditedNumbersThatAreNotNumbersReadAsMissing)
{
    ASSERT_TRUE(user.createKey(QStringLiteral("Software\\Qelvo")));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The lines are appended directly below the key just created. One value has no hex digits, one
    // has nine where 32 bits take eight, and the last is neither a dword nor quoted text.
    file.write("bad=dword:xyz\r\nlong=dword:123456789\r\nplain=1\r\n");
    file.close();
    for (const QString name : {"bad", "long", "plain"})
        EXPECT_FALSE(user.readDword(QStringLiteral("Software\\Qelvo"), name)) << name.toStdString();
    EXPECT_FALSE(user.readString(QStringLiteral("Software\\Qelvo"), QStringLiteral("plain")));
}

TEST(Registry, LivesInTheUsersConfigFolder)
{
    QTemporaryDir home;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Set before defaultFilePath() and the default Registry are used, so that the user's real file
    // stays untouched.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    EXPECT_EQ(Registry::defaultFilePath(), home.filePath(QStringLiteral("Qelvo/registry.ini")));
    Registry user;
    EXPECT_TRUE(user.writeDword(QStringLiteral("Software\\Qelvo"), QStringLiteral("isQoso"), 1));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("Qelvo/registry.ini"))));
    // A null array means that the variable was not set, so it is removed again instead of being
    // left empty.
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
}

} // namespace
