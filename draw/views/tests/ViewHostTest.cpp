// A document's host reaches its views and their tools; another program's host reaches none
// of them, and the operation mode is the document's host's alone.
#include "ViewTestSupport.h"

#include "CZqToolObject.h"

#include <gtest/gtest.h>

namespace {

class ModeTool : public CZqToolObject
{
public:
    int GetOpMode() const override { return kSelectOpMode; }
    // The host's mode when the tool first had a view, and how often that came.
    int modeOnFirstView = 0;
    int firstViews = 0;

protected:
    void OnFirstView() override
    {
        modeOnFirstView = GetCurOpMode();
        ++firstViews;
    }
};

struct OwnHostFixture
{
    OwnHostFixture()
    {
        document.SetHost(&own);
        own.OpMode().current = 11100;
        other.OpMode().current = 11200;
    }

    RecordingHost other;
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
    EXPECT_EQ(fx.other.OpMode().current, 11200) << "another host's mode is not touched";

    ModeTool tool;
    tool.Attach(&view);
    EXPECT_EQ(&tool.Host(), &fx.own);
    EXPECT_EQ(tool.firstViews, 1);
    EXPECT_EQ(tool.modeOnFirstView, -1) << "the tool starts from its view's host";
    tool.Attach(&view);
    EXPECT_EQ(tool.firstViews, 1) << "a tool attached again keeps what it started with";
    tool.Activate();
    EXPECT_EQ(fx.own.OpMode().current, kSelectOpMode);
    EXPECT_TRUE(tool.IsCurrent());
    EXPECT_TRUE(tool.IsSelectOpMode());
    EXPECT_EQ(fx.other.OpMode().current, 11200);
    EXPECT_EQ(tool.Deactivate(), 1);
    EXPECT_TRUE(tool.IsNoOpMode());
    EXPECT_EQ(tool.Deactivate(), 0) << "a tool that is not current leaves the mode alone";
}

TEST(ViewHost, WithoutAHostHandedToItADocumentKeepsItsOwn)
{
    RecordingHost other;
    other.OpMode().current = 11200;
    CZqLayer layer;
    CQoViewDocument first{&layer}, second{&layer};
    EXPECT_NE(&first.Host(), &other);
    EXPECT_NE(&first.Host(), &second.Host()) << "each document carries a host of its own";
    EXPECT_FALSE(first.Host().HasMainWindow());
    first.Host().OpMode().current = 11100;
    {
        SelectTestView view(&first);
        EXPECT_EQ(&view.Host(), &first.Host());
    }
    EXPECT_EQ(first.Host().OpMode().current, -1) << "a new view ends its own document's gesture";
    EXPECT_EQ(other.OpMode().current, 11200);
    EXPECT_EQ(second.Host().OpMode().current, -1);
}
