#include "NeighbourWindows.h"
#include "RecordsTest.h"
#include "StandInProgram.h"
#include "TOpenMarkFrm.h"
#include "TSysMgr.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

class MarkerProgramChooserTest : public RecordsTest
{
protected:
    void TearDown() override
    {
        SysMgr().ExclusionList.clear();
        RecordsTest::TearDown();
    }
    QString exePath(const QString &extension) const
    {
        return IniFile(ClientSettingsFile::path(programFolder())).readString(u"ExePath"_s, extension);
    }
};

TEST_P(MarkerProgramChooserTest, AButtonWithoutProgramAsksStoresAndStartsIt)
{
    const QString programs = QDir(programFolder()).filePath(u"markers"_s);
    QDir().mkpath(programs);
    const QString marker = InstallStandIn(QDir(programs).filePath(u"marker"_s));
    int asked = 0;
    Neighbours().chooseProgram = [&](const QString &title, const QString &filter) {
        ++asked;
        EXPECT_EQ(title, SysMgr().Text(91));
        EXPECT_EQ(filter, u"执行程序 (*)"_s);
        return marker;
    };
    TOpenMarkFrm chooser(programFolder());
    chooser.programs = {u"排料文件(.pla)="_s, u"排料文件(.mkr)=/nowhere/gone"_s};
    chooser.highlightText = u".pla"_s;
    chooser.show();
    ASSERT_EQ(chooser.buttons().size(), 2);
    EXPECT_EQ(chooser.width(), 2 * TOpenMarkFrm::ButtonWidth);
    EXPECT_FALSE(chooser.buttons().at(0)->styleSheet().isEmpty());
    EXPECT_TRUE(chooser.buttons().at(1)->styleSheet().isEmpty());
    chooser.buttons().at(0)->click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(boxTexts().constLast(), u"未指定打开.pla文件的程序,无法继续操作"_s);
    EXPECT_EQ(exePath(u".pla"_s), marker);
    EXPECT_TRUE(SysMgr().IsExcludedPath(programs + u"/"_s));
    EXPECT_TRUE(StartedWithin(marker, 1500));
    EXPECT_TRUE(WaitForStart(marker).show.isEmpty());
    EXPECT_EQ(chooser.result(), QDialog::Accepted);

    // The next opening lists the program as the button's hint and starts it without asking.
    TOpenMarkFrm again(programFolder());
    again.programs = {u"排料文件(.pla)="_s + exePath(u".pla"_s)};
    again.show();
    EXPECT_EQ(again.buttons().at(0)->toolTip(), marker);
    again.buttons().at(0)->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(StartedWithin(marker, 1500));
    EXPECT_TRUE(WaitForStart(marker).show.isEmpty());
}

TEST_P(MarkerProgramChooserTest, CancellingTheFileDialogLeavesTheChooserOpen)
{
    struct Case
    {
        QString caption;
        QString warning;
    };
    const Case cases[] = {{u"排料文件(.mkr)"_s, u"未指定打开.mkr文件的程序,无法继续操作"_s},
                          {u"排料文件"_s, u"未指定打开文件的程序,无法继续操作"_s}};
    Neighbours().chooseProgram = [](const QString &, const QString &) { return QString(); };
    for (const Case &c : cases) {
        TOpenMarkFrm chooser(programFolder());
        chooser.programs = {c.caption + u"="_s};
        chooser.show();
        chooser.buttons().at(0)->click();
        EXPECT_EQ(boxTexts().constLast(), c.warning);
        EXPECT_TRUE(chooser.isVisible());
        EXPECT_NE(chooser.result(), QDialog::Accepted);
    }
}

QELVO_BACKEND_TESTS(MarkerProgramChooserTest);

} // namespace
