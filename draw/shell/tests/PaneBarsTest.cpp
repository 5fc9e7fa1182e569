/*
 * Shows the main frame and checks its docked panes by the means a user has: clicks, pane-menu
 * entries and look commands, followed by checks of geometry, visibility and painted pixels. Each
 * test builds its own ShownFrame and stops if that did not load, so no pane state passes from one
 * test to the next. After a show, resize or trigger the tests mostly run processEvents before
 * measuring, because Qt does much of its layout work through events. Panes are found by number
 * through framePanes(), their menu entries by caption. The saved pictures decide nothing.
 */
#include "FrameCommands.h"
#include "PaneMenuAction.h"
#include "ShownFrame.h"

#include "draw/colours/CColorTableDlg.h"
#include "draw/dialogs/LookColours.h"
#include "draw/dialogs/controls/CPicTileButton.h"
#include "draw/dialogs/panes/CBuJianBar.h"
#include "draw/dialogs/panes/CColorTableBar.h"
#include "draw/dialogs/panes/CControlTableBar.h"
#include "draw/dialogs/panes/CEffectPicBar.h"
#include "draw/dialogs/panes/CWorkspaceMiniFrameWnd.h"
#include "draw/materials/panes/CZokPeiJianDlg.h"
#include "draw/resources/panes/CDbResourceBar.h"
#include "draw/resources/panes/CReferenceLibBar.h"
#include "draw/resources/panes/ResourceCaptionBars.h"
#include "draw/views/base/PaneHost.h"
#include "guikit/BitmapResource.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The folder is made first because saving a pixmap does not create one. Neither result is checked,
// so a picture that cannot be written does not fail the test.
void paneBarsSavePicture(QWidget &widget, const char *name)
{
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    widget.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name));
}

// The codes come in the order captionButtons() gives, so comparing the whole vector checks order
// and count together. A button without the "hitCode" property would show up as 0.
std::vector<int> hitCodes(const CWorkspaceMiniFrameWnd &caption)
{
    std::vector<int> codes;
    for (QToolButton *button : caption.captionButtons())
        codes.push_back(button->property("hitCode").toInt());
    return codes;
}

// The same four steps run for each bar: docked, floating at 333 by 277, floating at 180 by 420,
// then docked and hidden again. The pane has to follow its bar's content area through both
// resizes.
TEST(PaneBars, EachPaneFillsItsBarDockedResizedAndFloating)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    const struct
    {
        QDockWidget *bar;
        QWidget *pane;
        // Used only as text in failure messages; nothing looks the class up by it.
        const char *paneClass;
    } bars[] = {
        {frame.referenceBar(), &frame.referenceBar()->referencePane(), "CDaoReferenceDlg"},
        {frame.colorTableBar(), &frame.colorTableBar()->colourPane(), "CColorTableDlg"},
        {frame.effectPicBar(), &frame.effectPicBar()->effectPane(), "CStyleMatchPaneDlg"},
        {frame.resourceBar(), &frame.resourceBar()->panel(), "CDbResourceDlg"},
    };
    for (const auto &c : bars) {
        ASSERT_TRUE(c.bar) << c.paneClass;
        c.bar->show();
        QApplication::processEvents();
        // The cast is unchecked, so a bar added to the table must really derive from
        // CDockingPaneBar.
        auto *bar = static_cast<CDockingPaneBar *>(c.bar);
        EXPECT_EQ(bar->pane(), c.pane);
        EXPECT_EQ(c.pane->parentWidget(), bar->contentArea());
        EXPECT_TRUE(c.pane->isVisible()) << c.paneClass;
        EXPECT_EQ(c.pane->geometry(), bar->contentArea()->rect()) << c.paneClass;
        c.bar->setFloating(true);
        c.bar->resize(333, 277);
        QApplication::processEvents();
        // Measured against the content area and not against 333 by 277, since the bar's own title
        // and border may take part of that size.
        EXPECT_EQ(c.pane->geometry(), QRect(QPoint(0, 0), bar->contentArea()->size())) << c.paneClass;
        // The equality above would also hold if pane and content area had both collapsed; this
        // lower bound rules that out.
        EXPECT_GT(c.pane->width(), 250) << c.paneClass;
        c.bar->resize(180, 420);
        QApplication::processEvents();
        EXPECT_EQ(c.pane->geometry(), QRect(QPoint(0, 0), bar->contentArea()->size())) << c.paneClass;
        // Docked and hidden again, so that the next bar in the table does not have to share the
        // space with this one.
        c.bar->setFloating(false);
        c.bar->hide();
    }
    // Without the program's document dialogs the style-effect bar has an empty panel.
    EXPECT_EQ(frame.effectPicBar()->effectPane().m_strDlgId, QStringLiteral("1122"));
    EXPECT_EQ(frame.colorTableBar()->colourPane().m_strDlgId, QStringLiteral("1733"));
    EXPECT_EQ(frame.referenceBar()->referencePane().m_strDlgId, QStringLiteral("660"));
}

// Clicks each caption button in both states. A click must raise exactly one message box, whose
// text is looked up by the button's code.
TEST(PaneBars, StyleEffectCaptionButtonsDockedAndFloating)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CEffectPicBar &bar = *shown.frame->effectPicBar();
    bar.show();
    QApplication::processEvents();
    CWorkspaceMiniFrameWnd &caption = bar.captionBar();
    EXPECT_EQ(bar.titleBarWidget(), &caption);
    EXPECT_EQ(hitCodes(caption), (std::vector<int>{33, 34, 35}));
    // Tips by number: the program's table while the language file has none.
    const struct
    {
        int hit;
        // Tip and message are separate columns because they differ for code 33, while 34 and 35
        // use one text for both.
        const char *tip;
        const char *message;
    } buttons[] = {{33, "自动搭配", "自动播放"}, {34, "上一步", "上一步"}, {35, "下一步", "下一步"}};
    MessageBoxRecorder boxes;
    for (bool floating : {false, true}) {
        bar.setFloating(floating);
        QApplication::processEvents();
        ASSERT_EQ(caption.captionButtons().size(), 3u);
        // Floating turns the row round: 33, 34, 35 when docked becomes 35, 34, 33.
        const std::vector<int> order = floating ? std::vector<int>{35, 34, 33} : std::vector<int>{33, 34, 35};
        EXPECT_EQ(hitCodes(caption), order);
        for (const auto &b : buttons) {
            // Found by code and not by position, so the one table serves both orders.
            QToolButton *button = caption.captionButton(b.hit);
            ASSERT_TRUE(button);
            EXPECT_TRUE(button->isVisible()) << b.hit;
            EXPECT_TRUE(button->icon().isNull()) << "glyph-less";
            EXPECT_EQ(button->toolTip(), QString::fromUtf8(b.tip));
            // Emptied before each click, so the count of one below belongs to this button alone.
            boxes.clear();
            QTest::mouseClick(button, Qt::LeftButton);
            // Has to be an ASSERT: the next two lines read element 0, which does not exist if no
            // box came.
            ASSERT_EQ(boxes.boxes().size(), 1) << b.hit << floating;
            EXPECT_EQ(boxes.boxes()[0].text, QString::fromUtf8(b.message));
            EXPECT_EQ(boxes.boxes()[0].type, unsigned(MB_OK));
        }
        if (floating)
            paneBarsSavePicture(bar, "draw-pane-effect-floating.png");
    }
    boxes.clear();
    // Codes outside 33 to 35, one just above and one far below, must pass without a box.
    bar.OnPressButtons(36);
    bar.OnPressButtons(2);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    bar.setFloating(false);
}

// The file holds one entry, so the test sees both paths: button 34 takes its tip from key 62294,
// and button 35, which has no entry, keeps the built-in text.
TEST(PaneBars, CaptionTipComesFromTheLanguageFile)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("tips.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[STRINGTABLE]\n62294=Back one step\n").toUtf8());
    // Closed before the frame is built, so that the buffered text is on disk when the language
    // file is read.
    file.close();
    // QTemporaryDir gives its path without a trailing slash, hence the one added here. The
    // language name is the file name without ".ini".
    AfxSetLanguageInfo(folder.path() + QLatin1Char('/'), QStringLiteral("tips"));
    ShownFrame shown;
    // The language setting outlives this test's objects, so it is put back before the first ASSERT
    // could leave the test. The checks below also show that the tips stay as they were when the
    // frame was built.
    AfxSetLanguageInfo(QString(), QString());
    ASSERT_TRUE(shown.loaded);
    CWorkspaceMiniFrameWnd &caption = shown.frame->effectPicBar()->captionBar();
    EXPECT_EQ(caption.captionButton(34)->toolTip(), QStringLiteral("Back one step"));
    EXPECT_EQ(caption.captionButton(35)->toolTip(), QStringLiteral("下一步"));
}

} // namespace

namespace {

// The tab's pixels at the key pixels of its bitmap, away from the caption and bottom line.
std::vector<QRgb> keyPixels(CPicTileButton &tab)
{
    // The bitmap must be the one the tab is showing now, so it is chosen by the selected state.
    // Both images are brought to RGB32 to make their pixel values comparable.
    const QImage bitmap = LoadBitmapResource(tab.m_bSelected ? tab.m_nBitmapSelected : tab.m_nBitmapNormal)
                              .convertToFormat(QImage::Format_RGB32);
    const QImage face = tab.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The position comes from the bitmap and the colour from the grabbed tab. That works only
    // while the tab paints its bitmap unscaled from the top left corner.
    std::vector<QRgb> pixels;
    // Stopping at row 62 leaves out the last two rows of a 64-high tab. From row 18 down, columns
    // 0 to 16 are skipped for the caption: (5, 10) counts, (5, 30) does not, (20, 30) does.
    for (int y = 0; y < std::min(bitmap.height(), 62); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if ((bitmap.pixel(x, y) & 0xFFFFFF) == 0x9EA0A0 && (y < 18 || x >= 17))
                pixels.push_back(face.pixel(x, y) & 0xFFFFFF);
    return pixels;
}

// The colour must come with its top byte cleared, as keyPixels clears it too; a plain qRgb value
// carries alpha 255 there and would match nothing.
void expectTabsInLookColour(CControlTableDlg &pane, QRgb colour)
{
    for (int i = 0; i < CControlTableDlg::TabCount; ++i) {
        const std::vector<QRgb> pixels = keyPixels(*pane.tab(i));
        // all_of is true for an empty list, so without this count a tab with no key pixels would
        // pass the colour check.
        EXPECT_GT(pixels.size(), 20u) << i;
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [colour](QRgb p) { return p == colour; })) << i;
    }
}

TEST(TableSwitchStrip, FourTabsOneSelectedEachClickAsksForItsGroup)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    QApplication::processEvents();
    CControlTableBar *bar = frame.controlTableBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->width(), 23);
    EXPECT_EQ(frame.dockWidgetArea(bar), Qt::LeftDockWidgetArea);
    EXPECT_EQ(bar->features(), QDockWidget::NoDockWidgetFeatures);
    EXPECT_EQ(bar->layout()->minimumSize(), QSize(23, 0));
    CControlTableDlg &pane = bar->tablePane();
    EXPECT_EQ(pane.geometry(), QRect(QPoint(0, 0), bar->contentArea()->size()));
    const char *captions[] = {"款式图", "面料表", "规格表", "标注表"};
    for (int i = 0; i < CControlTableDlg::TabCount; ++i) {
        CPicTileButton *tab = pane.tab(i);
        // Tabs are 64 high at a step of 65, which leaves one pixel between them: tab 0 starts at
        // 5, tab 3 at 5 + 65 · 3 = 200 and ends before 264.
        EXPECT_EQ(tab->geometry(), QRect(0, 5 + 65 * i, 23, 64)) << i;
        EXPECT_EQ(tab->GetDlgCtrlID(), 62274 + i);
        EXPECT_EQ(tab->m_nMode, 2);
        EXPECT_EQ(tab->m_strTabCaption, QString::fromUtf8(captions[i]));
        EXPECT_EQ(tab->m_bSelected, i == 0) << i;
    }
    EXPECT_EQ(pane.currentTab(), pane.tab(0));
    // Pane 144 belongs to tab 2 and pane 145 to tab 3, as the clicks below show.
    QDockWidget *sizeTable = frame.framePanes().pane(144);
    QDockWidget *labels = frame.framePanes().pane(145);
    ASSERT_TRUE(sizeTable && labels);
    EXPECT_FALSE(sizeTable->isVisible());
    QTest::mouseClick(pane.tab(2), Qt::LeftButton);
    EXPECT_EQ(pane.currentTab(), pane.tab(2));
    EXPECT_TRUE(pane.tab(2)->m_bSelected);
    EXPECT_FALSE(pane.tab(0)->m_bSelected);
    // Losing the selection must also reset the drawn state, which is kept apart from m_bSelected.
    EXPECT_EQ(pane.tab(0)->m_nTabState, int(CPicTileButton::TabNormal));
    EXPECT_TRUE(sizeTable->isVisible());
    // The same tab again hides its pane.
    QTest::mouseClick(pane.tab(2), Qt::LeftButton);
    // Hiding the pane does not clear the selection: the tab stays selected with nothing shown for
    // it.
    EXPECT_TRUE(pane.tab(2)->m_bSelected);
    EXPECT_FALSE(sizeTable->isVisible());
    // A third click brings pane 144 back, so that the click on tab 3 has something to hide.
    QTest::mouseClick(pane.tab(2), Qt::LeftButton);
    QTest::mouseClick(pane.tab(3), Qt::LeftButton);
    EXPECT_TRUE(labels->isVisible());
    EXPECT_FALSE(sizeTable->isVisible());
    EXPECT_FALSE(pane.tab(2)->m_bSelected);
    paneBarsSavePicture(*bar, "draw-pane-table-strip.png");
}

TEST(TableSwitchStrip, LookColourBeforeAndAfterThePaneExists)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    // Declared before the pane that refers to it, so it is destroyed after it.
    PaneHost withoutFrame;
    CControlTableDlg early(withoutFrame);
    // Set before Create, so the colour has to be kept until the tabs exist and then reach them.
    early.SetLookColour(33501);
    // 270 high because the fourth tab ends at 264; a shorter pane would cut it off.
    early.resize(23, 270);
    early.Create();
    early.show();
    QApplication::processEvents();
    EXPECT_EQ(early.palette().color(QPalette::Window), QColor(83, 83, 83));
    expectTabsInLookColour(early, qRgb(83, 83, 83) & 0xFFFFFF);

    CControlTableDlg &pane = shown.frame->controlTableBar()->tablePane();
    shown.frame->OnApplicationLook(33501);
    QApplication::processEvents();
    expectTabsInLookColour(pane, qRgb(83, 83, 83) & 0xFFFFFF);
    EXPECT_EQ(pane.palette().color(QPalette::Window), QColor(83, 83, 83));
    // The click swaps the bitmaps of tab 3 and the tab selected before, so the colour is checked
    // on a selected and an unselected picture that were not showing at the look change.
    QTest::mouseClick(pane.tab(3), Qt::LeftButton);
    expectTabsInLookColour(pane, qRgb(83, 83, 83) & 0xFFFFFF);
    paneBarsSavePicture(*shown.frame->controlTableBar(), "draw-pane-table-strip-33501.png");
    // A second look after the first: the tabs must give up 83, 83, 83 completely. No event round
    // is needed here, since grab() paints the tab afresh.
    shown.frame->OnApplicationLook(33500);
    expectTabsInLookColour(pane, qRgb(191, 219, 255) & 0xFFFFFF);
}

} // namespace

TEST(PaneBars, TheResourceLibraryPaneIsShownFromTheFramesPaneMenu)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    // The menu the frame offers on a pane's title bar lists every pane by its caption.
    std::unique_ptr<QMenu> menu(frame.createPopupMenu());
    ASSERT_TRUE(menu);
    QAction *resources = PaneMenuAction(*menu, QStringLiteral("资源库"));
    ASSERT_TRUE(resources);
    // Checked first, because the entry toggles: on a pane already shown the trigger below would
    // hide it.
    EXPECT_FALSE(frame.resourceBar()->isVisible());
    resources->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(frame.resourceBar()->isVisible());
    CDbResourceDlg &panel = frame.resourceBar()->panel();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.isInitialised());
    EXPECT_EQ(panel.geometry(), frame.resourceBar()->contentArea()->rect());
    QApplication::processEvents();
    EXPECT_GE(panel.width(), 150) << "the previews and their scroll bar fit";
    paneBarsSavePicture(frame, "draw-resource-library-pane.png");
}

TEST(PaneBars, TheRightLibraryPanesTakeTheirPanelsWidthWhenThePaneMenuShowsThem)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    std::unique_ptr<QMenu> menu(frame.createPopupMenu());
    ASSERT_TRUE(menu);
    // Each started narrower than its pictures and their scroll bar.
    const struct
    {
        const char *caption;
        int paneId;
    } panes[] = {{"图类库", 1111111}, {"参考库", 1111114}, {"配件库", 1111117}};
    for (const auto &p : panes) {
        QDockWidget *pane = frame.framePanes().pane(p.paneId);
        ASSERT_TRUE(pane) << p.caption;
        // The entry toggles, and 配件库 already stands shown at the start, so each pane is hidden
        // first to make the trigger a show.
        pane->hide();
        QApplication::processEvents();
        QAction *show = PaneMenuAction(*menu, QString::fromUtf8(p.caption));
        ASSERT_TRUE(show) << p.caption;
        show->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(pane->isVisible()) << p.caption;
        EXPECT_GE(pane->width(), 150) << p.caption;
        // Hidden again so that the next pane is measured without this one beside it.
        pane->hide();
    }
}

// The accessory library pane stands docked on the right from the start at its panel's width, on
// a small and a large screen; its pane-menu entry is checked while it shows, hides it, and
// brings it back at that width, again and again.
TEST(PaneBars, TheAccessoryLibraryPaneStandsDockedFromTheStartAndComesBackAtItsWidth)
{
    for (const QSize size : {QSize(1366, 768), QSize(1600, 1000)}) {
        ShownFrame shown(size);
        ASSERT_TRUE(shown.loaded);
        CMainFrame &frame = *shown.frame;
        QApplication::processEvents();
        // Put into the failure messages, as the same checks run for two screen sizes.
        const std::string screen = std::to_string(size.width()) + "x" + std::to_string(size.height());
        QDockWidget *materials = frame.framePanes().pane(1111117);
        ASSERT_TRUE(materials);
        EXPECT_TRUE(materials->isVisible()) << screen;
        EXPECT_FALSE(materials->isFloating()) << screen;
        EXPECT_EQ(frame.dockWidgetArea(materials), Qt::RightDockWidgetArea) << screen;
        EXPECT_GE(materials->width(), CZokPeiJianDlg::PaneWidth) << screen;
        EXPECT_GT(materials->height(), 300) << screen;
        std::unique_ptr<QMenu> menu(frame.createPopupMenu());
        ASSERT_TRUE(menu);
        QAction *entry = PaneMenuAction(*menu, QStringLiteral("配件库"));
        ASSERT_TRUE(entry) << screen;
        EXPECT_TRUE(entry->isChecked()) << screen;
        // The second round catches a width that survives one hide and show but is lost at the
        // next.
        for (int round = 1; round <= 2; ++round) {
            entry->trigger();
            QApplication::processEvents();
            EXPECT_FALSE(materials->isVisible()) << screen << " round " << round;
            EXPECT_FALSE(entry->isChecked()) << screen << " round " << round;
            entry->trigger();
            QApplication::processEvents();
            EXPECT_TRUE(materials->isVisible()) << screen << " round " << round;
            EXPECT_TRUE(entry->isChecked()) << screen << " round " << round;
            EXPECT_GE(materials->width(), CZokPeiJianDlg::PaneWidth) << screen << " round " << round;
        }
        if (size.width() == 1366)
            paneBarsSavePicture(frame, "draw-accessory-library-pane-at-start.png");
    }
}

TEST(PaneBars, APaneShownUnderAnotherOnTheRightSharesItsHeight)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    frame.resize(1280, 800);
    std::unique_ptr<QMenu> menu(frame.createPopupMenu());
    ASSERT_TRUE(menu);
    // 配件库 stands shown from the start; 图类库 comes under it.
    for (const char *caption : {"图类库", "配件库"}) {
        QAction *show = PaneMenuAction(*menu, QString::fromUtf8(caption));
        ASSERT_TRUE(show) << caption;
        // Triggering a checked entry would hide its pane, so only an unchecked one is triggered.
        if (!show->isChecked())
            show->trigger();
        QApplication::processEvents();
    }
    QDockWidget *graphics = frame.framePanes().pane(1111111);
    QDockWidget *materials = frame.framePanes().pane(1111117);
    ASSERT_TRUE(graphics && materials);
    EXPECT_TRUE(graphics->isVisible() && materials->isVisible());
    // Without the share the second kept only its title bar.
    EXPECT_GT(materials->height(), 250);
    EXPECT_GT(graphics->height(), 250);
}

// Shown beside a pane that stands already on its side, a pane still gets a height to work in:
// the colour library beside the accessory library keeps what its column needs, and the colour
// table beside the file panel is more than its title bar.
TEST(PaneBars, APaneShownBesideAnotherKeepsAHeightToWorkIn)
{
    ShownFrame shown(QSize(1366, 768));
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    QApplication::processEvents();
    std::unique_ptr<QMenu> menu(frame.createPopupMenu());
    ASSERT_TRUE(menu);
    QAction *colours = PaneMenuAction(*menu, QStringLiteral("颜色库"));
    ASSERT_TRUE(colours);
    colours->trigger();
    QApplication::processEvents();
    QDockWidget *plates = frame.framePanes().pane(1111115);
    QDockWidget *materials = frame.framePanes().pane(1111117);
    ASSERT_TRUE(plates && materials);
    EXPECT_TRUE(plates->isVisible() && materials->isVisible());
    const QWidget &platePanel = frame.colourPlateBar()->platePane();
    ASSERT_TRUE(platePanel.layout());
    // The bound is taken from the panel's own layout, so it moves along when the column's contents
    // change.
    EXPECT_GE(platePanel.height(), platePanel.layout()->minimumSize().height());
    paneBarsSavePicture(frame, "draw-colour-library-beside-accessories.png");

    QDockWidget *filePanel = frame.framePanes().pane(FramePanes::FilePanelBar);
    ASSERT_TRUE(filePanel);
    // Shown before the colour table is asked for, so that the table has to arrive beside a pane
    // already standing there.
    filePanel->show();
    QApplication::processEvents();
    frame.commands().execute(61855);
    QApplication::processEvents();
    QDockWidget *colourTable = frame.framePanes().pane(FramePanes::ColourTablePane);
    ASSERT_TRUE(colourTable);
    EXPECT_TRUE(colourTable->isVisible() && filePanel->isVisible());
    EXPECT_GT(colourTable->height(), 200);
    // Both heights are checked, since room for the new pane must not come from squeezing the old
    // one to its title bar.
    EXPECT_GT(filePanel->height(), 200);
    paneBarsSavePicture(frame, "draw-colour-table-beside-file-panel.png");
}

namespace {

TEST(LibraryButtonStrip, EveryLookCommandGivesTheStripItsColour)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    CMainFrame &frame = *shown.frame;
    ASSERT_TRUE(frame.libraryButtonBar());
    CDaoControlDlg &strip = frame.libraryButtonBar()->panel();
    // A COLORREF keeps red in the lowest byte, the reverse of QRgb: 0xFFDBBF gives red 0xBF = 191,
    // green 0xDB = 219 and blue 0xFF = 255.
    const auto shade = [](COLORREF c) {
        return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
    };
    // The start-up look reaches the strip made after it.
    EXPECT_EQ(strip.palette().color(QPalette::Window),
              shade(LookColours::StripColour(frame.looks().current())));
    const struct
    {
        int look;
        QColor shown;
    } looks[] = {
        {33500, QColor(191, 219, 255)}, {33501, QColor(83, 83, 83)},    {33502, QColor(208, 212, 221)},
        {33503, QColor(196, 202, 217)}, {33504, QColor(227, 230, 232)}, {33505, QColor(241, 242, 238)},
        {33506, QColor(187, 206, 230)}, {33507, QColor(227, 230, 232)}, {33508, QColor(113, 113, 113)}};
    for (const auto &c : looks) {
        ASSERT_TRUE(frame.commands().execute(c.look)) << c.look;
        EXPECT_EQ(strip.palette().color(QPalette::Window), c.shown) << c.look;
        ASSERT_TRUE(strip.button(0)) << c.look;
        // The buttons hold their own copy of the colour, so the strip's palette alone would not
        // show that they were updated.
        EXPECT_EQ(shade(strip.button(0)->m_crTab), c.shown) << c.look;
    }
}

} // namespace
