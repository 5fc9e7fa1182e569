#include "TSysMgr.h"
#include "BuiltInMessages.h"
#include "ManualTimerClock.h"
#include "RecordingBoxPresenter.h"
#include "SilentStop.h"
#include "TMsnForm.h"
#include "ToastRegistry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
class SysMgrFixture : public ::testing::Test
{
protected:
    SysMgrFixture() : sysMgr(folder.path())
    {
        sysMgr.messageDisplay().setBoxPresenter(boxes);
        sysMgr.messageDisplay().setClock(clock);
        sysMgr.messageDisplay().setWorkArea(QRect(0, 0, 800, 600));
    }
    ~SysMgrFixture() override { ToastRegistry::instance().closeAll(); }

    QTemporaryDir folder;
    RecordingBoxPresenter boxes;
    ManualTimerClock clock;
    TSysMgr sysMgr;
};

TEST_F(SysMgrFixture, CatalogueIsEmptyUntilBuilt)
{
    EXPECT_TRUE(sysMgr.Ary_Txt.isEmpty());
    sysMgr.SetLanguageArr();
    EXPECT_EQ(sysMgr.Ary_Txt.size(), BuiltInMessages::Count);
    EXPECT_EQ(sysMgr.Text(45), u"操作完成"_s);
    EXPECT_EQ(sysMgr.DeletedConfirm(), u"您确定要执行删除操作吗？"_s);
    EXPECT_EQ(sysMgr.Text(-1), QString());
    EXPECT_EQ(sysMgr.Text(190), QString());
}

TEST_F(SysMgrFixture, StylesMapToDisplayKinds)
{
    struct SysMgrCase
    {
        int style;
        bool toast;
        int kind;
    };
    const SysMgrCase cases[] = {{0, true, 1}, {1, false, 2}, {2, false, 0}, {3, true, 3}};
    for (const SysMgrCase &c : cases) {
        boxes.boxes.clear();
        TMsnForm *toast = sysMgr.ShowMSNPop(c.style, 2, u"m"_s, 1);
        EXPECT_EQ(toast != nullptr, c.toast) << c.style;
        if (toast)
            EXPECT_EQ(toast->kind(), c.kind) << c.style;
        else
            ASSERT_EQ(boxes.boxes.size(), 1);
    }
    EXPECT_EQ(boxes.boxes[0].first, MessageBoxPresenter::BoxKind::Error);
}

TEST_F(SysMgrFixture, PositionOutsideTheRangeKeepsTheStoredOne)
{
    sysMgr.ShowMSNPop(0, 4, u"a"_s, 7);
    EXPECT_EQ(sysMgr.toastSettings().position, 4);
    EXPECT_EQ(sysMgr.toastSettings().seconds, 7);
    TMsnForm *toast = sysMgr.ShowMSNPop(0, 9, u"b"_s, 2);
    EXPECT_EQ(sysMgr.toastSettings().position, 4);
    EXPECT_EQ(toast->position(), 4);
    sysMgr.ShowMSNPop(0, -1, u"c"_s, 2);
    EXPECT_EQ(sysMgr.toastSettings().position, 4);
}

TEST_F(SysMgrFixture, MessageOperationsSetTheirToastSettings)
{
    TMsnForm *toast = sysMgr.SuccessMSNPop(u"好"_s);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->position(), 2);
    EXPECT_EQ(sysMgr.toastSettings().seconds, 1);
    EXPECT_TRUE(boxes.boxes.isEmpty());

    sysMgr.WarningMSNPop(u"警告"_s);
    EXPECT_EQ(sysMgr.toastSettings().seconds, 3);
    sysMgr.ErrorMSNPop(u"错"_s);
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].first, MessageBoxPresenter::BoxKind::Warning);
    EXPECT_EQ(boxes.boxes[0].second, u"\n警告"_s);
    EXPECT_EQ(boxes.boxes[1].first, MessageBoxPresenter::BoxKind::Error);
}

TEST_F(SysMgrFixture, RefusalWarnsThenStopsTheOperationSilently)
{
    bool reachedAfterRefusal = false;
    const bool completed = RunUserOperation([&] {
        sysMgr.RefuseWith(u"不行"_s);
        reachedAfterRefusal = true;
    });
    EXPECT_FALSE(completed);
    EXPECT_FALSE(reachedAfterRefusal);
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes[0].first, MessageBoxPresenter::BoxKind::Warning);
    EXPECT_TRUE(RunUserOperation([] {}));
}

TEST_F(SysMgrFixture, ExclusionListAddRemoveAndTimedRemoval)
{
    sysMgr.AddExcludedPath(u"/data/a/"_s);
    sysMgr.AddExcludedPath(u"/data/a/"_s);
    sysMgr.AddExcludedPath(u"/data/b/"_s);
    EXPECT_EQ(sysMgr.ExclusionList, (QStringList{u"/data/a/"_s, u"/data/b/"_s}));
    EXPECT_TRUE(sysMgr.IsExcludedPath(u"/data/b/"_s));
    sysMgr.RemoveExcludedPathAfter(0, u"/data/a/"_s);
    EXPECT_EQ(sysMgr.ExclusionList, QStringList{u"/data/b/"_s});
}

TEST_F(SysMgrFixture, DatabaseErrorsShowTheCatalogueTextAndTheProviderText)
{
    sysMgr.SetLanguageArr();
    sysMgr.ReportDatabaseError(u"no such table: Nothing"_s);
    sysMgr.ReportDatabaseError(QString());
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_EQ(boxes.boxes[0].first, MessageBoxPresenter::BoxKind::Error);
    EXPECT_EQ(boxes.boxes[0].second, u"\n数据库操作出现错误！\nno such table: Nothing"_s);
    EXPECT_EQ(boxes.boxes[1].second, u"\n数据库操作出现错误！"_s);
}

TEST_F(SysMgrFixture, TempDirEndsWithSeparator)
{
    EXPECT_TRUE(sysMgr.TempDir.endsWith(u'/'));
}

TEST(SilentStop, TheApplicationSwallowsItAndTheEventLoopGoesOn)
{
    QProcess probe;
    probe.start(QStringLiteral(QELVO_SILENT_STOP_PROBE), {u"-platform"_s, u"offscreen"_s});
    ASSERT_TRUE(probe.waitForFinished(10000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(probe.readAllStandardOutput().trimmed(), QByteArray("loop went on"));
}

} // namespace
