#pragma once

// Checks shared by the tests of the drawing program's start: what reaches a drawing program,
// whether by the client's command line or by a session block.

#include "platform/DrawingCommandLine.h"

#include <gtest/gtest.h>

#include <ostream>

// The login a drawing program is started with.
struct DrawingLogin
{
    QString user;
    QString userPassword;
    QString server;
    QString databaseUser;
    QString databasePassword;
    QString catalog;

    bool operator==(const DrawingLogin &) const = default;
};

inline void PrintTo(const DrawingLogin &login, std::ostream *out)
{
    *out << '{' << qPrintable(login.user) << ", " << qPrintable(login.userPassword) << ", "
         << qPrintable(login.server) << ", " << qPrintable(login.databaseUser) << ", "
         << qPrintable(login.databasePassword) << ", " << qPrintable(login.catalog) << '}';
}

inline DrawingLogin LoginOf(const DrawingLaunch &launch)
{
    return {launch.user,         launch.userPassword,     launch.databaseServer,
            launch.databaseUser, launch.databasePassword, launch.databaseName};
}

// Every value of a launch as read against the launch as written.
inline void ExpectSameLaunch(const DrawingLaunch &actual, const DrawingLaunch &expected)
{
    EXPECT_EQ(actual.fileMid, expected.fileMid);
    EXPECT_EQ(LoginOf(actual), LoginOf(expected));
    EXPECT_EQ(actual.tableName, expected.tableName);
    EXPECT_EQ(actual.pictureColumn, expected.pictureColumn);
    EXPECT_EQ(actual.drawingKind, expected.drawingKind);
    EXPECT_EQ(actual.sheetMid, expected.sheetMid);
    EXPECT_EQ(actual.shortForm, expected.shortForm);
    EXPECT_EQ(actual.productWord, expected.productWord);
}
