#include "SheetHandOver.h"
#include "ClientStart.h"
#include "MainWindowTest.h"
#include "NeighbourWindows.h"
#include "TMainFrm.h"
#include "platform/IniFile.h"
#include "platform/MessagePort.h"
#include "platform/NamedMutex.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The test plays the running client and the drawing program: a main window logged in, and
// a port standing for the drawing program's main window under h_Penrod.
class SheetHandOverTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        addSheet(u"S1"_s, u"u1"_s, u"0"_s, u"B-1"_s, u"ST-1"_s);
        Neighbours().showHandedOverSheet = [this](QWidget *owner, const QString &key, const QString &suffix) {
            shown << key + u'|' + suffix;
            EXPECT_EQ(owner, window.get());
            EXPECT_EQ(shownMessages, 0) << "WM_SHEET_SHOWN follows the closed sheet window";
        };
        drawing.setHandler([this](const WindowMessage &message) {
            if (message.message == WM_SHEET_SHOWN)
                ++shownMessages;
            return 0;
        });
        ASSERT_TRUE(drawing.open());
        window = makeWindow();
        ASSERT_TRUE(window->started());
        window->show();
    }

    void TearDown() override
    {
        window.reset();
        drawing.close();
        qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
        MainWindowTest::TearDown();
    }

    void setDrawingWindow(WindowHandle handle)
    {
        IniFile(QDir(driveRoot()).filePath(u"SoftConfig.ini"_s))
            .writeString(u"AutoInfo"_s, u"h_Penrod"_s, QString::number(handle));
    }

    std::unique_ptr<TMainFrm> window;
    MessagePort drawing;
    QStringList shown;
    int shownMessages = 0;

private:
    QTemporaryDir m_runtime;
    QByteArray m_savedRuntime;
};

TEST_P(SheetHandOverTest, RequestsShowTheSheetAndTellTheDrawingProgram)
{
    setDrawingWindow(drawing.handle());
    EXPECT_EQ(SheetHandOver::DrawingProgramWindow(), drawing.handle());
    struct SheetHandOverCase
    {
        HandOverBlock::Request request;
        QStringList shown;
        int messages;
        QStringList boxes;
    } cases[] = {
        {{QString(), u"Template"_s}, {}, 0, {}},
        {{u"S1"_s, QString()}, {}, 0, {}},
        {{u"GONE"_s, u"Template"_s}, {}, 0, {u"要操作的Template对应的板单已被删除或不存在,无法继续操作"_s}},
        {{u"S1"_s, u"Material"_s}, {u"S1|样板号：B-1 款号：ST-1"_s}, 1, {}},
    };
    for (const SheetHandOverCase &c : cases) {
        shown.clear();
        shownMessages = 0;
        boxes.boxes.clear();
        window->showHandedOverSheet(c.request);
        EXPECT_EQ(shown, c.shown) << c.request.first.toStdString();
        EXPECT_EQ(shownMessages, c.messages) << c.request.first.toStdString();
        EXPECT_EQ(boxTexts(), c.boxes) << c.request.first.toStdString();
    }
}

TEST_P(SheetHandOverTest, WithoutDrawingProgramNoMessageAndTheBrowserCloses)
{
    window->showDataBrowser();
    ASSERT_TRUE(window->dataBrowser()->isVisible());
    setDrawingWindow(0);
    window->showHandedOverSheet({u"S1"_s, u"Template"_s});
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(shownMessages, 0);
    EXPECT_FALSE(window->dataBrowser()->isVisible());
}

TEST_P(SheetHandOverTest, SecondProcessHandOverReachesTheMainWindowAndIsAnswered)
{
    NamedMutex running(QString::fromLatin1(ClientStart::MutexName));
    ASSERT_EQ(running.create(), NamedMutex::Result::Created);
    setDrawingWindow(drawing.handle());
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"QELVO_BOXES_TO_STDERR"_s, u"1"_s);
    environment.insert(u"QELVO_HOME"_s, programFolder());
    second.setProcessEnvironment(environment);
    second.start(QDir(QStringLiteral(QELVO_BIN_DIR)).filePath(u"Stylewise"_s), {u"S1"_s, u"Template"_s});
    ASSERT_TRUE(second.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.readAllStandardError().contains("box ")) << "the second start ends silently";
    EXPECT_EQ(shown, QStringList{u"S1|样板号：B-1 款号：ST-1"_s});
    EXPECT_EQ(shownMessages, 1);
}

QELVO_BACKEND_TESTS(SheetHandOverTest);

} // namespace
