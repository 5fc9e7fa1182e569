#include "DrawStrings.h"
#include "ProgramRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProgramStart, RefusesWithoutTheClientOrWithoutArguments)
{
    RuntimeScope scope;
    struct ProgramStartCase
    {
        const char *name;
        bool client;
        QStringList arguments;
        int text;
    };
    const ProgramStartCase cases[] = {
        {"no client program", false, {QStringLiteral("x.qod")}, IDS_NO_CLIENT_PROGRAM},
        {"no client program, no argument", false, {}, IDS_NO_CLIENT_PROGRAM},
        {"no argument", true, {}, IDS_NOT_ALONE},
    };
    for (const ProgramStartCase &c : cases) {
        QTemporaryDir home;
        if (c.client)
            addClientProgram(home.path());
        const ProgramRun run = runDrawingProgram(scope, home.path(), c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_EQ(run.errors.count(QStringLiteral("box ")), 1) << c.name << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(DrawStringTable().value(c.text)))
            << c.name << run.errors.toStdString();
        // Nothing was made in the program folder before the refusal.
        EXPECT_FALSE(QDir(home.path()).exists(QStringLiteral("Config"))) << c.name;
    }
}

} // namespace
