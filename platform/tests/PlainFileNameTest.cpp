/*
 * Checks two separate questions about a file name: whether it names a single entry in a folder,
 * and whether it is short enough for a file system.
 */
#include "PlainFileName.h"

#include <gtest/gtest.h>

TEST(PlainFileName, NamesOneEntryOfOneFolder)
{
    // Both kinds of slash, the drive colon, control characters and the two dot entries are
    // refused, whereas a leading dot, blanks and non-Latin letters are fine.
    const struct
    {
        QString name;
        bool plain;
    } cases[] = {
        {QStringLiteral("coat.prj"), true},
        {QStringLiteral("外套 v2.out"), true},
        {QStringLiteral(".hidden"), true},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("../x"), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("C:x"), false},
        {QStringLiteral("a\nb"), false},
        {QStringLiteral("a\tb"), false},
        {QString(QChar(0)) + QStringLiteral("x"), false},
        {QStringLiteral("a") + QChar(0x7f), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsPlainFileName(c.name), c.plain) << c.name.toStdString();
}

TEST(PlainFileName, FitsWhatAFileSystemTakesForOneName)
{
    // The limit is 255 bytes of UTF-8, not characters. An empty name fits here although
    // IsPlainFileName() refuses it, so neither check replaces the other.
    const struct
    {
        QString name;
        bool fits;
    } cases[] = {
        {QString(255, u'a'), true},
        {QString(256, u'a'), false},
        {QString(85, QChar(0x8863)), true},  // 255 bytes of three-byte characters
        {QString(86, QChar(0x8863)), false}, // 258 bytes
        {QString(), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FileNameFits(c.name), c.fits) << c.name.size();
}
