/*
 * Shows the stitch dialog and checks its two tabbed pages: their order, icons, fit inside the
 * window and resistance to dragging, and which texts a language file may change. Each test builds
 * a view host first and passes it to the dialog by reference, so the host is destroyed after the
 * dialog.
 */
#include "CStitchDlg.h"
#include "GbkLanguageFile.h"

#include "draw/dialogs/ControlId.h"
#include "draw/imaging/CDaoHuaYangXDlg.h"
#include "draw/tools/lines/CLineBaseDlg.h"
#include "draw/views/base/CQoViewHost.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList tabTexts(const QTabWidget &tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs.count(); ++i)
        texts << tabs.tabText(i);
    return texts;
}

TEST(StitchDialog, OpensOnThePatternPageWithBothPagesInOrder)
{
    CQoViewHost host;
    CStitchDlg dialog(host);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("线迹总动员"));
    ASSERT_TRUE(FindControl(&dialog, CStitchDlg::TabPlaceId));
    EXPECT_FALSE(FindControl(&dialog, CStitchDlg::TabPlaceId)->isVisible());
    ASSERT_EQ(FindControl(&dialog, CStitchDlg::TabWindowId), dialog.m_wndTabs);
    const QTabWidget &tabs = *dialog.m_wndTabs;
    EXPECT_EQ(tabTexts(tabs), (QStringList{QStringLiteral("花样线迹"), QStringLiteral("特殊缝迹")}));
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(tabs.widget(0), dialog.m_dlgPattern);
    EXPECT_EQ(tabs.widget(1), dialog.m_dlgSpecial);
    EXPECT_EQ(dialog.m_dlgPattern->m_strDlgId, QStringLiteral("675"));
    EXPECT_EQ(dialog.m_dlgSpecial->m_strDlgId, QStringLiteral("513"));
    EXPECT_TRUE(dialog.m_dlgPattern->isVisible());
    // Not a window of its own: the page is embedded in the tab widget.
    EXPECT_FALSE(dialog.m_dlgPattern->isWindow());
    for (int i = 0; i < 2; ++i) {
        // The tab icons use magenta as the transparent colour. The corner pixel must be fully
        // transparent, no visible pixel may still be close to magenta, and more than 10 visible
        // pixels show that the mask has not swallowed the picture.
        const QIcon icon = tabs.tabIcon(i);
        ASSERT_FALSE(icon.isNull()) << i;
        const QImage image = icon.pixmap(16, 16).toImage();
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the magenta corner is transparent";
        int shown = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                ++shown;
                // Near magenta counts too, so blended edges are caught: red and blue above 200
                // with green below 100.
                EXPECT_FALSE(qRed(pixel) > 200 && qBlue(pixel) > 200 && qGreen(pixel) < 100)
                    << "magenta left at " << x << "," << y;
            }
        EXPECT_GT(shown, 10) << i;
    }
    EXPECT_FALSE(tabs.tabBar()->tabsClosable());
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/stitch-1151.png"));
}

// Each page opens whole: every control of the widest page, the special stitches with its colour,
// stitch length and spacing, lies inside the dialog.
TEST(StitchDialog, EveryPageShowsAllItsControls)
{
    CQoViewHost host;
    CStitchDlg dialog(host);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    for (int index = 0; index < dialog.m_wndTabs->count(); ++index) {
        dialog.m_wndTabs->setCurrentIndex(index);
        QWidget *page = dialog.m_wndTabs->widget(index);
        // Lets the layout of the newly chosen page settle before positions are read.
        QApplication::processEvents();
        // Only direct children, as inner parts of a control, such as a combo box's edit, are
        // placed by the control itself.
        for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // isHidden() is true just for controls hidden explicitly; isVisible() would also
            // depend on the parents.
            if (control->isHidden())
                continue;
            // A control's position is relative to its page, so it is mapped to the dialog before
            // the comparison.
            const QRect placed(control->mapTo(&dialog, QPoint(0, 0)), control->size());
            EXPECT_TRUE(dialog.rect().contains(placed))
                << "page " << index << " control " << ControlId(control).value_or(0) << " at " << placed.x()
                << "," << placed.y() << " " << placed.width() << "x" << placed.height() << " outside "
                << dialog.width() << "x" << dialog.height();
        }
    }
}

TEST(StitchDialog, DraggingATabKeepsTheOrder)
{
    CQoViewHost host;
    CStitchDlg dialog(host);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTabBar *bar = dialog.m_wndTabs->tabBar();
    const QPoint from = bar->tabRect(0).center();
    // Two pixels inside the right end of the second tab, well past its middle, where a movable tab
    // bar would have swapped the two.
    const QPoint to = bar->tabRect(1).center() + QPoint(bar->tabRect(1).width() / 2 - 2, 0);
    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    // Moves in ten steps, because a drag starts only after a minimum distance and follows the
    // moves in between.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(bar, from + (to - from) * step / 10);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
    EXPECT_EQ(dialog.m_wndTabs->widget(0), dialog.m_dlgPattern);
    EXPECT_EQ(tabTexts(*dialog.m_wndTabs).first(), QStringLiteral("花样线迹"));
}

TEST(StitchDialog, LanguageFileSetsTheCaptionAndLeavesTheFixedTabs)
{
    // The hidden place box has no text, so its entry changes nothing; the tab window's
    // number 1 names no text either.
    GbkLanguageFile language(QStringLiteral("[1151]\r\n1151=线迹\r\n1441=位置\r\n1=页\r\n"));
    ASSERT_TRUE(language.written());
    CQoViewHost host;
    CStitchDlg dialog(host);
    dialog.Create();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("线迹"));
    EXPECT_TRUE(qobject_cast<QGroupBox *>(FindControl(&dialog, CStitchDlg::TabPlaceId))->title().isEmpty());
    EXPECT_EQ(tabTexts(*dialog.m_wndTabs),
              (QStringList{QStringLiteral("花样线迹"), QStringLiteral("特殊缝迹")}));
    dialog.Create();
    EXPECT_EQ(dialog.m_wndTabs->count(), 2) << "a second initialisation adds nothing";
}

} // namespace
