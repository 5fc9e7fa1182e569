// The drawing program's windows fit the screen it runs on (1366x768 and 1600x1000 among them):
// the stitch window on each page with every control inside it and the effect-fill dialog lie
// whole on the screen, and the library pane keeps its width. A picture of the screen of each
// is kept.
#include "ProgramFrame.h"

#include "draw/dialogs/frame/CStitchDlg.h"
#include "draw/imaging/CEffectFillDlg.h"
#include "draw/shell/CToolTreeDlg.h"
#include "draw/shell/CTreeToolBar.h"
#include "draw/shell/FramePanes.h"
#include "draw/shell/PaletteEntries.h"

#include <QDir>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QRect WorkArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

void SaveScreen(const QString &name)
{
    QTest::qWait(200);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral(QELVO_SCREENSHOT_DIR "/") + name +
        QStringLiteral("-%1x%2.png").arg(screen.width()).arg(screen.height()));
}

// Every shown control of the widget lies inside the window.
void ExpectControlsInside(QWidget &window, QWidget &widget, const std::string &what)
{
    for (QWidget *control : widget.findChildren<QWidget *>()) {
        if (!control->isVisibleTo(&window) || control->isWindow())
            continue;
        const QRect placed(control->mapTo(&window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window.rect().contains(placed))
            << what << ": a " << control->metaObject()->className() << " at " << placed.x() << ","
            << placed.y() << " " << placed.width() << "x" << placed.height() << " outside " << window.width()
            << "x" << window.height();
    }
}

} // namespace

TEST(WindowsOnScreen, TheStitchWindowAndTheEffectFillLieWholeOnTheScreen)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.document);
    shown.frame->setGeometry(WorkArea());
    shown.frame->showMaximized();
    QApplication::processEvents();

    // The stitch window of the pattern stitch tool, page by page.
    shown.frame->SwitchTool(46);
    CStitchDlg *stitch = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if ((stitch = qobject_cast<CStitchDlg *>(window)) && stitch->isVisible())
                    return true;
            return false;
        },
        2000));
    for (int page = 0; page < stitch->m_wndTabs->count(); ++page) {
        stitch->m_wndTabs->setCurrentIndex(page);
        QApplication::processEvents();
        EXPECT_TRUE(WorkArea().contains(stitch->frameGeometry())) << "stitch window page " << page;
        ExpectControlsInside(*stitch, *stitch->m_wndTabs->widget(page),
                             "stitch page " + std::to_string(page));
        SaveScreen(QStringLiteral("stitch-window-page-%1").arg(page));
    }
    stitch->close();

    // The effect fill's dialog, opened by the tool palette.
    CToolTreeDlg &palette = *shown.frame->treeToolBar()->palette();
    const PaletteEntry *effectEntry = PaletteEntries::Find(12);
    ASSERT_TRUE(effectEntry);
    palette.show();
    QTest::mouseClick(&palette, Qt::LeftButton, Qt::NoModifier, palette.CellRect(*effectEntry).center());
    CEffectFillDlg *effect = palette.actions().effectFill();
    ASSERT_TRUE(effect);
    ASSERT_TRUE(QTest::qWaitFor([&] { return effect->isVisible(); }, 2000));
    EXPECT_TRUE(WorkArea().contains(effect->frameGeometry()))
        << effect->frameGeometry().y() << "+" << effect->frameGeometry().height() << " below "
        << WorkArea().bottom();
    ExpectControlsInside(*effect, *effect, "effect fill");
    SaveScreen(QStringLiteral("effect-fill"));
    effect->close();
}

// The library pane the strip's first library command opens, docked beside the strip in a frame
// of 1366 x 768, keeps its width and lies whole inside the frame: the frame's narrowing on a small
// screen squeezes the drawing, not the pane.
TEST(WindowsOnScreen, TheLibraryPaneKeepsItsWidthBesideTheStrip)
{
    ProgramFrame shown;
    ASSERT_TRUE(shown.document);
    shown.frame->setGeometry(QRect(0, 0, 1366, 768));
    shown.frame->show();
    QApplication::processEvents();
    ASSERT_TRUE(shown.frame->commands().execute(32866));
    QApplication::processEvents();
    QDockWidget *pane = shown.frame->framePanes().pane(FramePanes::GraphicsLibraryPane);
    ASSERT_TRUE(pane);
    ASSERT_TRUE(pane->isVisible());
    EXPECT_EQ(shown.frame->dockWidgetArea(pane), Qt::RightDockWidgetArea);
    EXPECT_GE(pane->width(), 150);
    EXPECT_TRUE(shown.frame->rect().contains(QRect(pane->mapTo(shown.frame.get(), QPoint()), pane->size())))
        << shown.frame->width() << " wide frame";
}
