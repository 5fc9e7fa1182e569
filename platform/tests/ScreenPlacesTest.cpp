/*
 * Checks that ScreenPlaces::fileOf puts a program's name before the last extension only, appends
 * it where the file name has no dot, ignores a dot in a folder name, and leaves an empty path
 * empty.
 */
#include "ScreenPlaces.h"

#include <gtest/gtest.h>

TEST(ScreenPlaces, EachProgramWritesTheNamedFileWithItsNameBeforeTheExtension)
{
    const struct
    {
        QString named;
        QString written;
    } cases[] = {
        {QStringLiteral("/tmp/road/screen-places.json"),
         QStringLiteral("/tmp/road/screen-places.Stylewise.json")},
        {QStringLiteral("/tmp/road/places"), QStringLiteral("/tmp/road/places.Stylewise")},
        {QStringLiteral("/tmp/a.b/places.v2.json"), QStringLiteral("/tmp/a.b/places.v2.Stylewise.json")},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ScreenPlaces::fileOf(c.named, QStringLiteral("Stylewise")), c.written)
            << c.named.toStdString();
}
