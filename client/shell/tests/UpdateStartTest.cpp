#include "UpdateStart.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(UpdateStart, SkipArgumentInAnyCase)
{
    EXPECT_TRUE(UpdateStart::skipped({QStringLiteral("\\None")}));
    EXPECT_TRUE(UpdateStart::skipped({QStringLiteral("\\NONE")}));
    EXPECT_TRUE(UpdateStart::skipped({QStringLiteral("\\none"), QStringLiteral("x")}));
    EXPECT_FALSE(UpdateStart::skipped({}));
    EXPECT_FALSE(UpdateStart::skipped({QStringLiteral("None")}));
    EXPECT_FALSE(UpdateStart::skipped({QStringLiteral("x"), QStringLiteral("\\None")}));
}

TEST(UpdateStart, StartsTheUpdateClientWithItsThreeArguments)
{
    QTemporaryDir folder;
    const QString client = folder.filePath(QStringLiteral("QElvoUp"));
    const QString record = folder.filePath(QStringLiteral("arguments.txt"));
    {
        QFile script(client);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\" && mv \"$0.tmp\" \"" +
            record.toUtf8() + "\"\n");
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    const QString program = QStringLiteral("/opt/QELVO/KT/Stylewise with blank");
    ASSERT_TRUE(UpdateStart::start(client, {}, 4711, program));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(record); }, 5000));
    QFile written(record);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), QStringLiteral("/Autoupdate\n4711\n") + program + u'\n');
}

TEST(UpdateStart, NothingStartsWhenSkippedOrMissing)
{
    QTemporaryDir folder;
    EXPECT_FALSE(UpdateStart::start(folder.filePath(QStringLiteral("QElvoUp")), {}, 1, QStringLiteral("/p")));
    EXPECT_FALSE(
        UpdateStart::start(QStringLiteral("/bin/true"), {QStringLiteral("\\None")}, 1, QStringLiteral("/p")));
}
