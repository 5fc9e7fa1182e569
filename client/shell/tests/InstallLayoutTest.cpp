/*
 * Judges program paths against the folder tree of an installation: the program in KT, KT in QELVO,
 * and the update client next to QELVO. Each failing case breaks a single rule, so the expected
 * value names exactly that rule. The program itself is not created on disk, because the checks
 * here turn on the path text and on the presence of QElvoUp.
 */
#include "InstallLayout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates an empty file together with its parent folders. A failed ASSERT leaves this helper but
// not the test that called it.
void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST(InstallLayout, InstalledLayoutChecksNamesUpperCased)
{
    QTemporaryDir root;
    // The client belongs in the folder that holds QELVO, here the root itself. With
    // "deeper/QELVO/KT/Stylewise" it would have to be in root/deeper, so that case reports it
    // missing.
    touch(root.filePath(QStringLiteral("QElvoUp")));
    struct InstallLayoutCase
    {
        const char *program;
        InstallLayout::Check expected;
    };
    const InstallLayoutCase cases[] = {
        {"QELVO/KT/Stylewise", InstallLayout::Check::Passed},
        {"QELVO/KT/stylewise", InstallLayout::Check::Passed},
        {"qelvo/kt/STYLEWISE", InstallLayout::Check::Passed},
        {"QELVO/KT/Stylewise2", InstallLayout::Check::ProgramRenamed},
        {"QELVO/bin/Stylewise", InstallLayout::Check::NotInKtFolder},
        {"Other/KT/Stylewise", InstallLayout::Check::KtNotInQelvoFolder},
        {"deeper/QELVO/KT/Stylewise", InstallLayout::Check::UpdateClientMissing},
    };
    for (const InstallLayoutCase &c : cases) {
        const InstallLayout layout(InstallLayout::Kind::Installed, root.filePath(QLatin1String(c.program)));
        EXPECT_EQ(layout.check(), c.expected) << c.program;
    }
}

TEST(InstallLayout, MessageNumbersOfTheCatalogue)
{
    EXPECT_EQ(InstallLayout::messageNumber(InstallLayout::Check::Passed), 0);
    EXPECT_EQ(InstallLayout::messageNumber(InstallLayout::Check::ProgramRenamed), 185);
    EXPECT_EQ(InstallLayout::messageNumber(InstallLayout::Check::NotInKtFolder), 186);
    EXPECT_EQ(InstallLayout::messageNumber(InstallLayout::Check::KtNotInQelvoFolder), 189);
    EXPECT_EQ(InstallLayout::messageNumber(InstallLayout::Check::UpdateClientMissing), 188);
}

TEST(InstallLayout, UpdateClientPlace)
{
    const InstallLayout installed(InstallLayout::Kind::Installed, QStringLiteral("/opt/QELVO/KT/Stylewise"));
    EXPECT_EQ(installed.updateClientPath(), QStringLiteral("/opt/QElvoUp"));
    // In a build folder the client is expected beside the program, and the check passes although
    // the path has neither KT nor QELVO.
    const InstallLayout build(InstallLayout::Kind::BuildFolder, QStringLiteral("/src/build/bin/Stylewise"));
    EXPECT_EQ(build.updateClientPath(), QStringLiteral("/src/build/bin/QElvoUp"));
    EXPECT_EQ(build.check(), InstallLayout::Check::Passed);
}
