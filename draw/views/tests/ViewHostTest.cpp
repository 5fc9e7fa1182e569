// A document's own host reaches its views and their tools without being installed, and the
// operation mode is that host's alone.
#include "ViewTestSupport.h"

#include "CZqToolObject.h"

#include <gtest/gtest.h>

namespace {

class ModeTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return kSelectOpMode; }
};

struct OwnHostFixture
{
    OwnHostFixture()
    {
        CQoViewHost::Install(&installed);
        document.SetHost(&own);
        own.OpMode().current = 11100;
        installed.OpMode().current = 11200;
    }
    ~OwnHostFixture() { CQoViewHost::Install(nullptr); }

    RecordingHost installed;
    RecordingHost own;
    CZqLayer layer;
    CQoViewDocument document{&layer};
};

} // namespace

TEST(ViewHost, ADocumentsOwnHostReachesItsViewsAndTools)
{
    OwnHostFixture fx;
    SelectTestView view(&fx.document);
    EXPECT_EQ(&view.Host(), &fx.own);
    EXPECT_EQ(fx.own.OpMode().current, -1) << "a new view ends the gesture of its own program";
    EXPECT_EQ(fx.installed.OpMode().current, 11200) << "the installed host's mode is not touched";

    ModeTool tool;
    EXPECT_EQ(&tool.Host(), &fx.installed) << "before Attach a tool sees the installed host";
    tool.Attach(&view);
    EXPECT_EQ(&tool.Host(), &fx.own);
    tool.Activate();
    EXPECT_EQ(fx.own.OpMode().current, kSelectOpMode);
    EXPECT_TRUE(tool.IsCurrent());
    EXPECT_TRUE(tool.IsSelectOpMode());
    EXPECT_EQ(fx.installed.OpMode().current, 11200);
    EXPECT_EQ(tool.Deactivate(), 1);
    EXPECT_TRUE(tool.IsNoOpMode());
    EXPECT_EQ(tool.Deactivate(), 0) << "a tool that is not current leaves the mode alone";
}

TEST(ViewHost, WithoutAHostOfItsOwnADocumentFollowsTheInstalledOne)
{
    RecordingHost first, second;
    CZqLayer layer;
    CQoViewDocument document{&layer};
    CQoViewHost::Install(&first);
    EXPECT_EQ(&document.Host(), &first);
    CQoViewHost::Install(&second);
    EXPECT_EQ(&document.Host(), &second);
    CQoViewHost::Install(nullptr);
    EXPECT_EQ(&document.Host(), &CQoViewHost::Current());
}
