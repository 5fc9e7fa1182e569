/*
 * Checks that a named mutex has one holder at a time, across processes and within one. The helper
 * prints "created" and keeps the mutex until its input ends or it is killed, or prints "exists"
 * and leaves at once. Tests alternate between holding the name themselves and asking the helper
 * what it sees.
 */
#include "NamedMutex.h"
#include "HelperProcess.h"
#include "Shell.h"
#include "TestNames.h"

#include <gtest/gtest.h>

TEST(NamedMutex, SecondProcessSeesAlreadyExistsUntilTheKilledHolderIsGone)
{
    const QString name = uniqueName(QStringLiteral("onlyoneinstance"));
    HelperProcess holder;
    ASSERT_TRUE(holder.start({QStringLiteral("mutex"), name}));
    ASSERT_EQ(holder.readLine(), "created");

    EXPECT_EQ(HelperProcess::run({QStringLiteral("mutex"), name}), "exists");
    NamedMutex mutex(name);
    EXPECT_EQ(mutex.create(), NamedMutex::Result::AlreadyExists);
    EXPECT_EQ(mutex.lastError(), NamedMutex::ErrorAlreadyExists);
    EXPECT_FALSE(mutex.isOwned());

    holder.kill();
    // A failed create() does not use the object up: the same one can try again once the holder is
    // gone.
    EXPECT_EQ(mutex.create(), NamedMutex::Result::Created);
    EXPECT_EQ(mutex.lastError(), 0);
    EXPECT_EQ(HelperProcess::run({QStringLiteral("mutex"), name}), "exists");

    mutex.release();
    EXPECT_EQ(HelperProcess::run({QStringLiteral("mutex"), name}), "created");
}

TEST(NamedMutex, IsHeldOncePerNameUntilReleasedOrDestroyed)
{
    const QString name = uniqueName(QStringLiteral("QELVODESIGNSYSTEM"));
    {
        NamedMutex first(name);
        ASSERT_EQ(first.create(), NamedMutex::Result::Created);
        EXPECT_EQ(first.create(), NamedMutex::Result::Created) << "the owner may ask again";
        NamedMutex second(name);
        EXPECT_EQ(second.create(), NamedMutex::Result::AlreadyExists);
        first.release();
        // second still holds the name when the block ends, so the create() after it depends on the
        // destructor releasing.
        EXPECT_EQ(second.create(), NamedMutex::Result::Created);
    }
    NamedMutex afterDestruction(name);
    EXPECT_EQ(afterDestruction.create(), NamedMutex::Result::Created);
}

TEST(NamedMutex, NamesAreTakenAsTheyAreWritten)
{
    const QString stem = uniqueName(QStringLiteral("m"));
    // Separators, non-Latin text and overlong names must each give a mutex of their own. The two
    // long names differ only in their last character, so cutting them short would make them
    // collide.
    const QStringList names = {stem + QStringLiteral("Global\\one/two"),
                               stem + QStringLiteral("..\\..\\x"),
                               stem + QStringLiteral("在线更新-客户端 (1.0.0.0)"),
                               stem + QString(300, QLatin1Char('a')),
                               stem + QString(300, QLatin1Char('a')) + QLatin1Char('b'),
                               stem.toUpper()};
    std::vector<std::unique_ptr<NamedMutex>> held;
    for (const QString &name : names) {
        held.push_back(std::make_unique<NamedMutex>(name));
        EXPECT_EQ(held.back()->create(), NamedMutex::Result::Created) << name.toStdString();
    }
    for (const QString &name : names) {
        NamedMutex again(name);
        EXPECT_EQ(again.create(), NamedMutex::Result::AlreadyExists) << name.toStdString();
    }
}

TEST(NamedMutex, AnEmptyNameIsRefused)
{
    // Braces, because with parentheses this line would declare a function.
    NamedMutex mutex{QString()};
    EXPECT_EQ(mutex.create(), NamedMutex::Result::Failed);
    EXPECT_FALSE(mutex.errorString().isEmpty());
}

TEST(NamedMutex, ProgramsStartedByTheHolderDoNotKeepIt)
{
    const QString name = uniqueName(QStringLiteral("child"));
    NamedMutex mutex(name);
    ASSERT_EQ(mutex.create(), NamedMutex::Result::Created);
    // The child outlives the release() below. If it had inherited the lock, the helper would still
    // print "exists".
    ASSERT_TRUE(Shell::startProgram(QStringLiteral("sh"),
                                    {QStringLiteral("-c"), QStringLiteral("exec sleep 2 >/dev/null 2>&1")}));
    mutex.release();
    EXPECT_EQ(HelperProcess::run({QStringLiteral("mutex"), name}), "created");
}
