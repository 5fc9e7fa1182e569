#include "UserHabits.h"
#include "BrowseForFolder.h"
#include "DesktopApplications.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"

#include <IniFile.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(UserHabitsTest, SwitchesHaveTheirDefaultsAndRoundTrip)
{
    QTemporaryDir program;
    UserHabits habits = UserHabits::Read(program.path());
    EXPECT_TRUE(habits.delSrcfileAfterUpdate);
    EXPECT_FALSE(habits.syncShowTemplateInfo);
    EXPECT_FALSE(habits.delPrjAfterSavePla);

    habits.delSrcfileAfterUpdate = false;
    habits.syncShowTemplateInfo = true;
    habits.WriteSwitches(program.path());
    const UserHabits read = UserHabits::Read(program.path());
    EXPECT_FALSE(read.delSrcfileAfterUpdate);
    EXPECT_TRUE(read.syncShowTemplateInfo);
    EXPECT_FALSE(read.delPrjAfterSavePla);

    IniFile(ClientSettingsFile::path(program.path()))
        .writeString(u"AutoInfo"_s, u"DelPrjAfterSavePla"_s, u"True"_s);
    IniFile(ClientSettingsFile::path(program.path()))
        .writeString(u"AutoInfo"_s, u"SyncShowTemplateInfo"_s, u"?"_s);
    EXPECT_TRUE(UserHabits::Read(program.path()).delPrjAfterSavePla);
    EXPECT_FALSE(UserHabits::Read(program.path()).syncShowTemplateInfo);
}

TEST(UserHabitsTest, PrintOutputFolderIsNeverTheWorkFolder)
{
    QTemporaryDir program;
    TSysMgr sysMgr(program.path());
    IniFile(ClientSettingsFile::path(program.path()))
        .writeString(u"AutoInfo"_s, u"FileLoadDir"_s, u"/home/a/Work/"_s);
    UserHabits habits = UserHabits::Read(program.path());
    EXPECT_FALSE(ChoosePrintOutputFolder(sysMgr, habits, u"/home/a/work/"_s));
    EXPECT_TRUE(habits.outputPath.isEmpty());
    EXPECT_TRUE(sysMgr.ExclusionList.isEmpty());

    ASSERT_TRUE(ChoosePrintOutputFolder(sysMgr, habits, u"/home/a/out1/"_s));
    ASSERT_TRUE(ChoosePrintOutputFolder(sysMgr, habits, u"/home/a/out2/"_s));
    EXPECT_EQ(sysMgr.ExclusionList, QStringList{u"/home/a/out2/"_s});
    ChoosePrintProgram(program.path(), habits, u"/usr/bin/lp"_s);
    const UserHabits read = UserHabits::Read(program.path());
    EXPECT_EQ(read.outputPath, u"/home/a/out2/"_s);
    EXPECT_EQ(read.outputExe, u"/usr/bin/lp"_s);
}

TEST(DesktopApplicationsTest, ShownApplicationsWithTheirPrograms)
{
    QTemporaryDir first;
    QTemporaryDir second;
    const auto write = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(first.filePath(u"cad.desktop"_s),
          "[Desktop Entry]\nType=Application\nName=Pattern CAD\nExec=\"/opt/pattern cad/run\" %F\n"
          "[Desktop Action New]\nName=Other\nExec=/bin/false\n");
    write(first.filePath(u"hidden.desktop"_s),
          "[Desktop Entry]\nType=Application\nName=H\nExec=h\nNoDisplay=true\n");
    write(first.filePath(u"link.desktop"_s), "[Desktop Entry]\nType=Link\nName=L\nURL=http://x\n");
    write(first.filePath(u"broken.desktop"_s), "garbage\n=\n[Desktop Entry]\nName=No exec\n");
    write(second.filePath(u"cad.desktop"_s),
          "[Desktop Entry]\nType=Application\nName=Shadowed\nExec=/bin/x\n");
    write(second.filePath(u"marker.desktop"_s),
          "[Desktop Entry]\nType=Application\nName=Marker\nExec=marker -n\n");

    const QList<DesktopApplication> applications = DesktopApplications::List({first.path(), second.path()});
    ASSERT_EQ(applications.size(), 2);
    EXPECT_EQ(applications[0].name, u"Pattern CAD"_s);
    EXPECT_EQ(applications[0].program, u"/opt/pattern cad/run"_s);
    EXPECT_EQ(applications[1].program, u"marker"_s);
    EXPECT_TRUE(DesktopApplications::Parse(first.filePath(u"missing.desktop"_s)).program.isEmpty());
}

TEST(BrowseForFolderTest, AcceptedDialogGivesTheFolderAndCancelKeepsIt)
{
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir(u"sub"_s));
    const QString sub = root.filePath(u"sub"_s);
    const auto answer = [](bool accept) {
        QTimer::singleShot(0, [accept] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible()) {
                    EXPECT_EQ(dialog->windowTitle(), u"目录选择"_s);
                    QDialog *box = dialog;
                    accept ? box->accept() : box->reject();
                }
        });
    };
    QString folder = sub;
    answer(true);
    ASSERT_TRUE(BrowseForFolder(u"目录选择"_s, root.path(), folder));
    EXPECT_EQ(QDir(folder).canonicalPath(), QDir(sub).canonicalPath());

    folder = u"/no/such/folder"_s;
    answer(false);
    EXPECT_FALSE(BrowseForFolder(u"目录选择"_s, root.path(), folder));
    EXPECT_TRUE(folder.isEmpty());
}
