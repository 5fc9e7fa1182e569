/*
 * Tests a dockable bar whose content area must be filled by its panel, and two behaviours of that
 * panel on its own. The docking test changes the bar's dock area, size and floating state and runs
 * the same geometry check after each step, with a label that names the step when it fails. The
 * other tests create the panel without a bar: one calls its first-show setup twice, the other
 * clicks its button and looks for the file the opened editor writes.
 */
#include "CWorkRoomBar.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/tests/ModalDialogStep.h"
#include "draw/imaging/CDaoCreateStructDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The panel lies at the content area's origin with its whole size.
void ExpectPanelFills(CWorkRoomBar &bar, const char *what)
{
    // Qt carries out layout changes through posted events, so the geometry is compared only after
    // these have been delivered.
    QApplication::processEvents();
    EXPECT_EQ(bar.workRoom().parentWidget(), bar.contentArea()) << what;
    EXPECT_EQ(bar.workRoom().geometry(), bar.contentArea()->rect()) << what;
    EXPECT_TRUE(bar.workRoom().isVisible()) << what;
}

TEST(WorkRoomBar, PanelFillsTheBarWhereverItDocks)
{
    QMainWindow frame;
    // The frame owns the central widget and the bar, so both heap objects go with it at the end of
    // the test.
    frame.setCentralWidget(new QTextEdit);
    frame.resize(900, 600);
    auto *bar = new CWorkRoomBar(1111113, QStringLiteral("面料库"), &frame);
    frame.addDockWidget(Qt::RightDockWidgetArea, bar);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    EXPECT_EQ(ControlId(bar), 1111113);
    EXPECT_EQ(ControlId(FindControl(&bar->workRoom(), CWorkRoomDlg::CurrentThemeButton)).value_or(0), 1205);
    ExpectPanelFills(*bar, "docked right");

    frame.resizeDocks({bar}, {260}, Qt::Horizontal);
    ExpectPanelFills(*bar, "widened");
    frame.resize(700, 420);
    ExpectPanelFills(*bar, "frame resized");

    frame.addDockWidget(Qt::LeftDockWidgetArea, bar);
    ExpectPanelFills(*bar, "docked left");
    frame.addDockWidget(Qt::BottomDockWidgetArea, bar);
    ExpectPanelFills(*bar, "docked below");

    bar->setFloating(true);
    bar->resize(300, 380);
    ExpectPanelFills(*bar, "floating");
    bar->setFloating(false);
    ExpectPanelFills(*bar, "docked again");

    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    frame.addDockWidget(Qt::RightDockWidgetArea, bar);
    frame.resizeDocks({bar}, {240}, Qt::Horizontal);
    QApplication::processEvents();
    frame.grab().save(QDir(QStringLiteral(QELVO_SCREENSHOT_DIR)).filePath("work-room-bar.png"));
}

TEST(WorkRoomBar, FirstShowInitialisesOnce)
{
    CWorkRoomDlg panel;
    EXPECT_EQ(panel.m_bFirstShowDone, 0);
    panel.InitOnFirstShow();
    panel.InitOnFirstShow();
    // Two calls must still leave 1, so a flag that counted the calls would fail here.
    EXPECT_EQ(panel.m_bFirstShowDone, 1);
}

TEST(WorkRoomBar, ItsButtonOpensTheWeaveEditorThatSavesUnderTheProgramFolder)
{
    QTemporaryDir folder;
    CWorkRoomDlg panel;
    // QTemporaryDir::path() ends without a slash, so one is added before the panel gets it as its
    // folder.
    panel.m_strProgramFolder = folder.path() + QLatin1Char('/');
    auto *button = static_cast<QPushButton *>(FindControl(&panel, CWorkRoomDlg::WeaveEditorButton));
    ASSERT_NE(button, nullptr);
    // If the editor runs its own modal loop inside the click, only the step's close() lets the
    // click return, so the step must end with it.
    WithModalDialog<CDaoCreateStructDlg>(
        [&] { button->click(); },
        [](CDaoCreateStructDlg &editor) {
            EXPECT_EQ(editor.parentWidget(), nullptr);
            EXPECT_EQ(editor.windowTitle(), QStringLiteral("定义组织图:"));
            static_cast<QPushButton *>(FindControl(&editor, CDaoCreateStructDlg::CreateButton))->click();
            editor.close();
        });
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("geili/bbb.jpg"))));
}

} // namespace
