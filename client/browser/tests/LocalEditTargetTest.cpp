#include "LocalEditTarget.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(LocalEditTargetTest, TheFolderOfTheFile)
{
    const LocalEditTarget::Computer here{
        u"10.0.0.5"_s, u"WS-1"_s, {u"/home/u1"_s, u"/data/"_s}, u"/opt/kt"_s};
    const QString editing = u"/opt/kt/TempFolder/EditingFiles/"_s;
    struct LocalEditTargetCase
    {
        const char *what;
        LocalEditTarget::Origin origin;
        QString folder;
    };
    const LocalEditTargetCase cases[] = {
        {"under a root", {u"/home/u1/styles/"_s, u"10.0.0.5"_s, u"ws-1"_s}, u"/home/u1/styles/"_s},
        {"the root itself, no slash", {u"/data"_s, QString(), QString()}, u"/data/"_s},
        {"a name that only begins like a root", {u"/home/u10/x"_s, QString(), QString()}, editing},
        {"another computer", {u"/home/u1/styles/"_s, u"10.0.0.5"_s, u"WS-2"_s}, editing},
        {"another address", {u"/home/u1/styles/"_s, u"10.0.0.9"_s, u"WS-1"_s}, editing},
        {"a parent part", {u"/home/u1/../u2/"_s, QString(), QString()}, editing},
        {"relative", {u"home/u1/"_s, QString(), QString()}, editing},
        {"a Windows drive", {u"D:\\home\\u1\\"_s, QString(), QString()}, editing},
        {"none", {QString(), QString(), QString()}, editing},
    };
    for (const LocalEditTargetCase &c : cases)
        EXPECT_EQ(LocalEditTarget::folderFor(c.origin, here), c.folder) << c.what;
}

TEST(LocalEditTargetTest, ThePictureBesideAPatternFile)
{
    EXPECT_EQ(LocalEditTarget::metafileBeside(u"/w/Shirt.PRJ"_s), u"/w/Shirt.emf"_s);
    EXPECT_EQ(LocalEditTarget::metafileBeside(u"/W/Dir.prj/a.prj"_s), u"/W/Dir.prj/a.emf"_s);
    EXPECT_TRUE(LocalEditTarget::metafileBeside(u"/w/a.dxf"_s).isEmpty());
    EXPECT_TRUE(LocalEditTarget::metafileBeside(u"/w/prj"_s).isEmpty());
}
