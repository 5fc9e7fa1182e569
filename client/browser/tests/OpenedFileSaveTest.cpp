/*
 * Checks that a file written by the client for opening is not mistaken for a user's edit, while a
 * later save by another process is stored in the record. FileRowOpener keeps the written file
 * excluded for a time measured by a manual clock, and the record's serial number shows whether
 * something was stored.
 */
#include "ClientDataSet.h"
#include "DetailFrmTexts.h"
#include "FileRowOpener.h"
#include "ManualTimerClock.h"
#include "SilentStop.h"
#include "StandInProgram.h"
#include "TSysMgr.h"
#include "WatchTest.h"
#include "WatchedFileParts.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using OpenedFileSaveTest = WatchTest;

TEST_P(OpenedFileSaveTest, TheOpenedFileIsNotStoredBackWhileWrittenButItsNextSaveIs)
{
    StandInDesktopOpener desktop(programFolder());
    data().LocalIP = u"10.0.0.5"_s;
    const QString mid = addRecord(u"plan.prj"_s, {{u"cIP"_s, u"10.0.0.5"_s}});
    const QStringList texts = DetailFrmTexts::builtIn();
    ManualTimerClock clock;
    FileRowOpener opener(
        data(), texts, clock,
        LocalEditTarget::Computer{u"10.0.0.5"_s, ComputerName(), {disk.path()}, programFolder()});
    watch();
    ClientDataSet list;
    list.setConnection(&connection());
    ASSERT_TRUE(list.open(u"SELECT MID FROM TBX_File WHERE MID = ?"_s, QVariantList{mid}));
    ASSERT_TRUE(RunUserOperation([&] { opener.OpenSelectedFile(list, 1); }));
    EXPECT_EQ(WaitForStart(desktop.opener()).arguments, QStringList{path(u"plan.prj"_s)});
    // Real time for the watchers to notice the write; the manual clock stands still, so the
    // exclusion holds.
    QTest::qWait(1500);
    EXPECT_EQ(serialOf(mid), 1) << "the written file is not stored back";

    // Must come before the edit, which would otherwise fall into the excluded time.
    clock.advance(FileRowOpener::ExclusionMilliseconds);
    runOtherProcess(u"printf 'edited' > plan.prj"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return serialOf(mid) == 2; }, 5000));
    EXPECT_EQ(fileOf(mid), QByteArray("edited"));
}

QELVO_BACKEND_TESTS(OpenedFileSaveTest);

} // namespace
