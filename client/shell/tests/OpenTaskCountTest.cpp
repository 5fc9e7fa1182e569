#include "ClientMessages.h"
#include "MainFrmToolBar.h"
#include "MainWindowTest.h"
#include "NeighbourWindows.h"
#include "OpenTaskCounter.h"
#include "TMainFrm.h"
#include "platform/ado/Connection.h"

#include <QLayout>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

class OpenTaskCountTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addFileType(u"T-PAT"_s, u".qpt"_s, u"Pattern"_s);
        addFileType(u"T-LAY"_s, u".plx"_s, u"Layout"_s);
    }

    // How often the task button went down while the clock ran for that long: a blink of 11
    // toggles goes down 6 times and is raised at its end.
    int pressesDuring(TMainFrm &window, qint64 milliseconds)
    {
        int presses = 0;
        QObject::connect(window.controls().dxBarButton4, &QToolButton::toggled, [&](bool down) {
            if (down)
                ++presses;
        });
        clock.advance(milliseconds);
        QObject::disconnect(window.controls().dxBarButton4, &QToolButton::toggled, nullptr, nullptr);
        return presses;
    }
};

TEST_P(OpenTaskCountTest, CountsTheUsersSheetsWithoutAPatternFile)
{
    addSheet(u"S1"_s, u"u1"_s, u"0"_s); // open
    addSheet(u"S2"_s, u"u1"_s, u"0"_s); // has its pattern file
    addFile(u"F2"_s, u"S2"_s, u".qpt"_s, u"Upload"_s);
    addSheet(u"S3"_s, u"u1"_s, u"0"_s); // a drawing of pattern type does not count as one
    addFile(u"F3"_s, u"S3"_s, u".qpt"_s, u"Draw"_s);
    addSheet(u"S4"_s, u"u1"_s, QVariant()); // no type: not open
    addSheet(u"S5"_s, u"u2"_s, u"0"_s);     // another user's
    addSheet(u"S6"_s, u"u1"_s, u"0"_s);     // only a marker file
    addFile(u"F6"_s, u"S6"_s, u".plx"_s, u"Upload"_s);
    addSheet(u"S7"_s, u"u1"_s, u"1"_s); // started
    addFile(u"F8"_s, QString(), u".qpt"_s, u"Upload"_s);
    EXPECT_EQ(OpenTaskCounter::CountOpenTaskRows(data().ADOConnection1(), u"u1"_s), 3);

    const auto window = makeWindow();
    ASSERT_TRUE(window->started());
    EXPECT_EQ(window->controls().dxBarButton4->text(), u"3"_s);
    EXPECT_EQ(window->width(), std::max(175, window->layout()->sizeHint().width()));
    EXPECT_EQ(window->openTasks().TaskCount(), 3);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const auto *extension =
        window->controls().dxBarManager1Bar1->findChild<QToolButton *>(u"qt_toolbar_ext_button"_s);
    EXPECT_TRUE(!extension || !extension->isVisible()) << "every button of the bar shows";
}

TEST_P(OpenTaskCountTest, NoTaskShowsNoCaptionAndNoBlink)
{
    const auto window = makeWindow();
    window->show();
    EXPECT_TRUE(window->controls().dxBarButton4->text().isEmpty());
    EXPECT_EQ(window->width(), std::max(165, window->layout()->sizeHint().width()));
    EXPECT_FALSE(window->openTasks().blinking());
}

TEST_P(OpenTaskCountTest, TasksChangedBlinksOnlyWhenTheCountGrew)
{
    for (const QString &mid : {u"S1"_s, u"S2"_s, u"S3"_s})
        addSheet(mid, u"u1"_s, u"0"_s);
    const auto window = makeWindow();
    window->show();
    // Shown with a count: one blink, up at its end.
    EXPECT_TRUE(window->openTasks().blinking());
    EXPECT_EQ(pressesDuring(*window, 6000), 6);
    EXPECT_FALSE(window->openTasks().blinking());
    EXPECT_FALSE(window->controls().dxBarButton4->isChecked());

    addSheet(u"S4"_s, u"u1"_s, u"0"_s);
    addSheet(u"S5"_s, u"u1"_s, u"0"_s);
    SendClientMessage(window.get(), WM_TASKS_CHANGED);
    EXPECT_EQ(window->controls().dxBarButton4->text(), u"5"_s);
    EXPECT_EQ(pressesDuring(*window, 5500), 6);
    EXPECT_FALSE(window->controls().dxBarButton4->isChecked());

    ASSERT_EQ(connection().execute(u"DELETE FROM JqTemplete WHERE MID = 'S5'"_s), 1);
    SendClientMessage(window.get(), WM_TASKS_CHANGED);
    EXPECT_EQ(window->controls().dxBarButton4->text(), u"4"_s);
    EXPECT_FALSE(window->openTasks().blinking());
}

TEST_P(OpenTaskCountTest, PollRecountsEveryIntervalAndBlinksOnlyWhileVisible)
{
    insertRow(u"FilePathExt"_s, {{u"MID"_s, u"POLL"_s}, {u"iType"_s, 9}, {u"cSize"_s, u"2"_s}});
    const auto window = makeWindow();
    EXPECT_EQ(window->openTasks().pollMinutes(), 2);
    EXPECT_TRUE(window->openTasks().polling());
    addSheet(u"S1"_s, u"u1"_s, u"0"_s);
    clock.advance(119 * 1000);
    EXPECT_TRUE(window->controls().dxBarButton4->text().isEmpty());
    clock.advance(1000);
    EXPECT_EQ(window->controls().dxBarButton4->text(), u"1"_s);
    // Hidden to the tray: the blink stands still.
    EXPECT_TRUE(window->openTasks().blinking());
    EXPECT_EQ(pressesDuring(*window, 3000), 0);
    window->show();
    EXPECT_EQ(pressesDuring(*window, 5500), 6);
}

TEST_P(OpenTaskCountTest, MissingPollRowMeansOneMinuteAndTheBrowserHearsEachCount)
{
    int shown = 0;
    class Browser : public QWidget
    {
    public:
        explicit Browser(int &shown) : m_shown(shown) {}
        bool event(QEvent *event) override
        {
            if (ClientMessageOf(event) == WM_TASK_COUNT_SHOWN)
                ++m_shown;
            return QWidget::event(event);
        }
        int &m_shown;
    };
    Neighbours().createDataBrowser = [&shown](QWidget *owner) {
        auto *browser = new Browser(shown);
        browser->setParent(owner, Qt::Window);
        return browser;
    };
    const auto window = makeWindow();
    EXPECT_EQ(window->openTasks().pollMinutes(), 1);
    window->showDataBrowser();
    ASSERT_NE(window->dataBrowser(), nullptr);
    clock.advance(60 * 1000);
    EXPECT_EQ(shown, 1);
    SendClientMessage(window.get(), WM_TASKS_CHANGED);
    EXPECT_EQ(shown, 2);
}

TEST_P(OpenTaskCountTest, TaskListOpensTheWorkItemsOrWarnsWhenEmpty)
{
    int opened = 0;
    int items = 0;
    Neighbours().countFollowUpWorkItems = [&items] { return items; };
    Neighbours().openWorkItems = [&opened](bool followUp) { opened += followUp ? 1 : 100; };
    const auto window = makeWindow();
    window->showTaskList();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(boxTexts().value(0), u"当前没有未开始的任务"_s);
    items = 4;
    window->showTaskList();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(window->controls().dxBarButton4->text(), u"4"_s);
    EXPECT_EQ(window->width(), std::max(175, window->layout()->sizeHint().width()));
    // The list is busy while it is open: a second click does nothing.
    Neighbours().openWorkItems = [&](bool) {
        window->showTaskList();
        ++opened;
    };
    window->showTaskList();
    EXPECT_EQ(opened, 2);
}

QELVO_BACKEND_TESTS(OpenTaskCountTest);

} // namespace
