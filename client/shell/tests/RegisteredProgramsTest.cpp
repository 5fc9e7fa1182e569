/*
 * Checks how the program registered for a file extension is found and how a path is respelled as
 * it stands on disk. An ini file in a temporary folder plays the registry, and an empty ET.exe
 * next to it plays the program, so only its existence and spelling count.
 */
#include "RegisteredPrograms.h"

#include <Registry.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
class RegisteredProgramsTest : public ::testing::Test
{
protected:
    RegisteredProgramsTest() : classes(Registry::Root::ClassesRoot, dir.filePath(u"registry.ini"_s))
    {
        QDir().mkpath(dir.filePath(u"Program Files/Et"_s));
        program = dir.filePath(u"Program Files/Et/ET.exe"_s);
        QFile file(program);
        file.open(QIODevice::WriteOnly);
    }
    // The lookup takes two steps: the default value of the extension names a class, and the class
    // key holds the description and the open command. The content type sits on the extension
    // itself.
    void registerClass(const QString &ext, const QString &className, const QString &command)
    {
        classes.writeString(ext, QString(), className);
        classes.writeString(ext, u"content type"_s, u"application/x-et"_s);
        classes.writeString(className, QString(), u"ET pattern"_s);
        classes.writeString(className + uR"(\shell\open\command)"_s, QString(), command);
    }

    // Must stay ahead of classes: members are initialised in this order, and classes takes its
    // path from dir.
    QTemporaryDir dir;
    Registry classes;
    QString program;
};

TEST_F(RegisteredProgramsTest, RegistrationOfAnExtension)
{
    registerClass(u".prj"_s, u"Et.Pattern"_s, u"\""_s + program + u"\" \"%1\""_s);
    const ExtensionRegistration registration = ReadExtensionRegistration(classes, u".prj"_s);
    EXPECT_EQ(registration.description, u"ET pattern"_s);
    EXPECT_EQ(registration.contentType, u"application/x-et"_s);
    EXPECT_EQ(registration.openCommand, u"\""_s + program + u"\" \"%1\""_s);
    EXPECT_EQ(ReadExtensionRegistration(classes, u".none"_s).openCommand, QString());
}

TEST_F(RegisteredProgramsTest, ProgramOfTheOpenCommand)
{
    registerClass(u".prj"_s, u"Et.Pattern"_s, u"\""_s + program + u"\" \"%1\""_s);
    // This program is not on disk, so a well-formed command still gives an empty result.
    registerClass(u".mrk"_s, u"Et.Marker"_s, dir.filePath(u"Program Files/Et/Gone.EXE /open %1"_s));
    registerClass(u".txt"_s, u"Text"_s, u"/usr/bin/editor %1"_s);
    // The extension names a class that has no key of its own.
    classes.writeString(u".cls"_s, QString(), u"Missing.Class"_s);
    EXPECT_EQ(GetRegisteredProgram(classes, u".prj"_s), program);
    EXPECT_EQ(GetRegisteredProgram(classes, u".mrk"_s), QString());
    EXPECT_EQ(GetRegisteredProgram(classes, u".txt"_s), QString());
    EXPECT_EQ(GetRegisteredProgram(classes, u".cls"_s), QString());
    EXPECT_EQ(GetRegisteredProgram(classes, u""_s), QString());
}

TEST_F(RegisteredProgramsTest, LongPathSpellsEveryComponentAsOnDisk)
{
    const QString typed = dir.path() + u"/program files/et/et.EXE"_s;
    EXPECT_EQ(GetLongPathText(typed), program) << GetLongPathText(typed).toStdString();
    EXPECT_EQ(GetLongPathText(dir.path() + u"/Program Files/"_s), dir.filePath(u"Program Files"_s));
    // With nothing on disk to compare against, only the drive letter changes, from c: to C:.
    EXPECT_EQ(GetLongPathText(uR"(c:\nowhere\Some.exe)"_s), uR"(C:\nowhere\Some.exe)"_s);
    EXPECT_EQ(GetLongPathText(u"abc"_s), u"abc"_s);
    // Blanks at both ends go as well as the closing delimiter.
    EXPECT_EQ(TrimTrailingDelimiter(u" C:\\a\\ "_s), u"C:\\a"_s);
    EXPECT_EQ(GetOnDiskFileName(dir.path() + u"/PROGRAM FILES"_s), u"Program Files"_s);
    EXPECT_EQ(GetOnDiskFileName(dir.path() + u"/Missing"_s), u"Missing"_s);
}

} // namespace
