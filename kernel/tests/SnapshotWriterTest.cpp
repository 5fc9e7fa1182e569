// The snapshot writer's queue: jobs run in order, and a rewrite of the current step's file
// replaces one still waiting from an earlier undo, never a plain write.
#include "ZqSnapshotWriter.h"

#include <future>
#include <gtest/gtest.h>

TEST(SnapshotWriter, ARewriteReplacesTheRewriteStillWaitingButNoPlainWrite)
{
    ZqSnapshotWriter writer;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    QStringList ran;
    auto job = [&ran](const char *name) {
        return [&ran, name] {
            ran.append(QString::fromLatin1(name));
            return QString();
        };
    };
    // The first job holds the writer, so the others wait in the queue.
    writer.Post([&ran, released] {
        released.wait();
        ran.append(QStringLiteral("held"));
        return QString();
    });
    writer.PostRewrite(job("rewrite 19"));
    writer.Post(job("write"));
    writer.PostRewrite(job("rewrite 18"));
    writer.PostRewrite(job("rewrite 17"));
    // Four undos past the queue's room: none waits for the held job.
    for (const char *name : {"rewrite 16", "rewrite 15", "rewrite 14", "rewrite 13"})
        writer.PostRewrite(job(name));
    release.set_value();
    EXPECT_TRUE(writer.WaitIdle());
    EXPECT_EQ(ran,
              QStringList({QStringLiteral("held"), QStringLiteral("write"), QStringLiteral("rewrite 13")}));
}

TEST(SnapshotWriter, AFailedJobIsReportedOnceByTheNextWait)
{
    ZqSnapshotWriter writer;
    writer.PostRewrite([] { return QStringLiteral("disk full"); });
    QString error;
    EXPECT_FALSE(writer.WaitIdle(&error));
    EXPECT_EQ(error, QStringLiteral("disk full"));
    EXPECT_TRUE(writer.WaitIdle());
}
