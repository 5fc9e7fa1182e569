/*
 * Checks the DXF mode, a setting shared by the whole process, and the layer numbers that a
 * CQoFileIODXF object takes from it when it is constructed. Later mode changes must not reach
 * existing objects, and copies follow their source. The starting value can only be seen in a
 * process where nothing has set the mode yet, so that test starts its own executable again.
 */
#include "CutPartFixtures.h"
#include "QoFileIODll.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The nine layer numbers in their order.
QList<int> MarkerIds(const CQoFileIODXF &dxf)
{
    return {dxf.GetOutlineID(), dxf.GetTurnPtID(), dxf.GetCurvePtID(),   dxf.GetDaoKouID(), dxf.GetBuWenID(),
            dxf.GetSewLineID(), dxf.GetDaKongID(), dxf.GetInnerLineID(), dxf.GetTextID()};
}

const QList<int> kFirstTable{1, 2, 3, 4, 7, 14, 13, 8, 19};
const QList<int> kSecondTable{1, 2, 3, 4, 7, 8, 13, 11, 0};

constexpr const char *kFreshProcess = "QELVO_DXF_FRESH_PROCESS";

} // namespace

TEST(CutPartExchange, LayerNumbersFollowTheModeAtConstruction)
{
    DxfModeScope scope(0xE9);
    const CQoFileIODXF before;
    EXPECT_EQ(MarkerIds(before), kFirstTable);
    // Setting a mode returns the one it replaces.
    EXPECT_EQ(CQoFileIODXF::SetDXFMode(0xEB), 0xE9);
    const CQoFileIODXF after;
    EXPECT_EQ(MarkerIds(after), kSecondTable);
    EXPECT_EQ(MarkerIds(before), kFirstTable);

    // Back on the first mode, so second-table numbers in the copies below can only come from the
    // source object.
    EXPECT_EQ(CQoFileIODXF::SetDXFMode(0xE9), 0xEB);
    const CQoFileIODXF copy(after);
    EXPECT_EQ(MarkerIds(copy), kSecondTable);
    CQoFileIODXF assigned;
    EXPECT_EQ(MarkerIds(assigned), kFirstTable);
    assigned = after;
    EXPECT_EQ(MarkerIds(assigned), kSecondTable);

    EXPECT_EQ(CQoFileIODXF::SetDXFMode(2), 0xE9);
    EXPECT_EQ(CQoFileIODXF::SetDXFMode(0xE9), 2);
    EXPECT_EQ(CQoFileIODXF::GetDXFMode(), 0xE9);
}

TEST(CutPartExchange, ModeIs233InAFreshProcess)
{
    // The variable marks the child process: it checks the value and returns, and so does not start
    // a further child.
    if (qEnvironmentVariableIsSet(kFreshProcess)) {
        EXPECT_EQ(CQoFileIODXF::GetDXFMode(), 233);
        return;
    }
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kFreshProcess), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=CutPartExchange.ModeIs233InAFreshProcess")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}
