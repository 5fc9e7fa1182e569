/*
 * Drives the tool palette, the preview strip and the palette's floating frame with simulated
 * clicks, moves and commands, and checks the views, input bars, messages and positions that
 * follow. Most tests build a PaletteFrame, which hangs a main frame on the global theApp and can
 * open one drawing in it; those that switch views first create ToolViewClasses, so that each
 * switch finds a view class to build. The palette and the strip share one action table, run row by
 * row through expectActions. Tests of stored and restored positions use CSketchloomApp objects of
 * their own instead. Settings changed in theApp outlive a test, so a test that alters them has to
 * put them back.
 */
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CPreviewStripDlg.h"
#include "CRibbonStatusBar.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CSketchloomView.h"
#include "CToolTreeDlg.h"
#include "CTreeToolBar.h"
#include "CTreeToolMiniFrame.h"
#include "DrawingArea.h"
#include "FrameCommands.h"
#include "FrameScope.h"
#include "GlobalHelpers.h"
#include "InputBarSetups.h"
#include "PaletteEntries.h"
#include "ToolTable.h"

#include "draw/dialogs/CNumberedDialog.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CShadowWnd.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "draw/dialogs/controls/OwnerDraw.h"
#include "draw/imaging/CEffectFillDlg.h"
#include "draw/tools/lines/CLineStylesDlg.h"
#include "draw/tools/lines/LinePropertySettings.h"
#include "draw/views/base/ViewRegistry.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "guikit/RibbonBar.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Every tool view class of the palette gets a factory of plain widgets for the test's run.
class ToolViewClasses
{
public:
    // Looks up the tool row behind each palette entry and command action and registers a factory
    // for its view class. The factory makes a bare QWidget, so a test sees which class was chosen
    // without running the real view.
    ToolViewClasses()
    {
        for (const auto *table : {&PaletteEntries::All(), &PaletteEntries::CommandActions()}) {
            for (const PaletteEntry &entry : *table) {
                const ToolRow *row = ToolTable::Find(entry.tool);
                // Entries without a tool row or view class are passed over. A class that is
                // already registered keeps its factory and isn't noted in m_added; this also
                // covers several entries that share one class.
                if (row && row->viewClass &&
                    !ViewRegistry::Program().Contains(QLatin1String(row->viewClass))) {
                    ViewRegistry::Program().Register(
                        QLatin1String(row->viewClass), QString(),
                        [](ViewDocument &, QWidget *parent) { return new QWidget(parent); });
                    m_added.append(QLatin1String(row->viewClass));
                }
            }
        }
    }
    // Removes just the classes this object added, so factories that were there before stay in the
    // shared registry for later tests.
    ~ToolViewClasses()
    {
        for (const QString &name : m_added)
            ViewRegistry::Program().Unregister(name);
    }

private:
    QStringList m_added;
};

// A frame of theApp with the palette floating and, when asked, one drawing open.
class PaletteFrame
{
public:
    // theApp gets the frame before LoadFrame, so the pointer is in place while the frame loads. A
    // failed load is recorded with EXPECT, because an ASSERT can't be used in a constructor.
    explicit PaletteFrame(bool withDrawing)
    {
        theApp.m_pMainWnd = &m_frame;
        EXPECT_TRUE(m_frame.LoadFrame());
        m_frame.resize(1400, 900);
        m_frame.show();
        // Without a drawing m_child stays null: viewClass then gives an empty string, and
        // resetView must not be called.
        if (!withDrawing)
            return;
        m_child = new CChildFrame(m_document);
        m_document.SetFrame(m_child);
        m_child->setWidget(new CSketchloomView);
        m_frame.mdiArea()->addSubWindow(m_child);
        m_child->ActivateFrame();
    }
    // The document lets go of the child frame before that is deleted, and both happen while
    // m_document and m_frame still exist, since members are destroyed after this body. theApp is
    // cleared last, so it keeps no pointer to a destroyed frame.
    ~PaletteFrame()
    {
        if (m_child) {
            m_document.SetFrame(nullptr);
            delete m_child;
        }
        theApp.m_pMainWnd = nullptr;
    }

    CMainFrame &frame() { return m_frame; }
    CSketchloomDoc &document() { return m_document; }
    // Puts the plain view back, so the next switch is seen.
    void resetView()
    {
        // The old view is remembered first and deleted only after the new one is in place, so the
        // child frame isn't left holding a deleted widget.
        QWidget *old = m_child->widget();
        m_child->setWidget(new CSketchloomView);
        delete old;
    }
    QString viewClass() const { return m_child ? ViewRegistry::ClassName(m_child->widget()) : QString(); }

private:
    // Members are built in this order and destroyed in reverse: the frame goes first, then the
    // document it showed, and the scope last.
    FrameScope m_scope;
    CSketchloomDoc m_document;
    CMainFrame m_frame;
    CChildFrame *m_child = nullptr;
};

// Sends a move with no button held straight to the widget, so hovering is tested without moving
// the real pointer.
void moveTo(QWidget &widget, QPoint point)
{
    QMouseEvent move(QEvent::MouseMove, point, widget.mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// Asks the owner itself for the cell, so the same helper works for the palette and the strip
// although they lay out their cells differently.
void click(ToolCellsDlg &cells, const PaletteEntry &entry)
{
    QTest::mouseClick(&cells, Qt::LeftButton, Qt::NoModifier, cells.CellRect(entry).center());
}

QString toolPaletteTextOf(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    // Fields: only whether they show; some entries preset them.
    return QString();
}

// The shown controls of the input bar and their texts.
std::map<int, QString> shownControls(CZhiNengInPutDlg &bar)
{
    // isVisibleTo asks whether a control would show if the bar did. The reference bar in
    // expectActions is created but not shown, so plain isVisible would report nothing there. An id
    // without a control is skipped.
    std::map<int, QString> shown;
    for (const int id : {1030, 1014, 1031, 1015, 1155, 1016, 1013, 1017, 1019})
        if (QWidget *control = FindControl(&bar, id); control && control->isVisibleTo(&bar))
            shown[id] = toolPaletteTextOf(control);
    return shown;
}

int windowsTitled(const char *title)
{
    int count = 0;
    // Adds the result of the comparison, 1 for a match and 0 otherwise. topLevelWidgets also holds
    // hidden windows, so a hidden duplicate is counted too.
    for (QWidget *window : QApplication::topLevelWidgets())
        count += window->windowTitle() == QString::fromUtf8(title);
    return count;
}

struct ExpectedAction
{
    // The number that PaletteEntries::Find takes, which is not the entry's tool number.
    int entry;
    // The view class switched to; empty when no view changes.
    const char *viewClass;
    // The input-bar setup after the switch; -1 when the bar is left alone.
    int inputBar;
    // The text of a message box; none when the action shows none.
    const char *message;
};

// fervoEntry: the entry that asks for the ERP client; -1 for none.
void expectActions(PaletteFrame &scope, ToolCellsDlg &cells, const std::vector<ExpectedAction> &table,
                   const char *owner, int fervoEntry)
{
    // For each row, resets the view and both input bars, clicks the entry's cell and compares the
    // outcome with the row. The recorder stands for the whole table and is cleared before each
    // row, so a box is counted for the entry that raised it.
    MessageBoxRecorder boxes;
    QSignalSpy fervo(&scope.frame(), &CMainFrame::fervoRequested);
    // A modal dialog an action opens is closed at once and its template kept.
    QStringList dialogs;
    QTimer closer;
    // A modal dialog runs its own event loop inside the click, so the click returns only when the
    // dialog ends. The timer fires in that inner loop, notes the template id while the dialog is
    // still active, and cancels it.
    QObject::connect(&closer, &QTimer::timeout, [&dialogs] {
        if (auto *dialog = qobject_cast<CNumberedDialog *>(QApplication::activeModalWidget())) {
            dialogs << dialog->m_strDlgId;
            dialog->EndDialog(CNumberedDialog::ResultCancel);
        }
    });
    closer.start(20);
    for (const ExpectedAction &expected : table) {
        const PaletteEntry &entry = *PaletteEntries::Find(expected.entry);
        scope.resetView();
        boxes.clear();
        fervo.clear();
        CZhiNengInPutDlg reference(scope.frame().viewHost());
        // A second bar works out the expected state, so the table needs a setup number and no list
        // of controls. For entry 7 both bars start from setup 0, the reference then gets setup 9,
        // and the click has to bring the frame's bar to the same controls and texts.
        reference.Create();
        // Both bars start alike, since some setups leave the controls as they are.
        int shown = 0;
        // The frame's bar is set with the frame's own shown flag and the reference with a local
        // one, so preparing the reference doesn't disturb the frame.
        InputBarSetups::Apply(*scope.frame().inputBar(), 0, scope.frame().m_bInputBarShown);
        InputBarSetups::Apply(reference, 0, shown);
        if (expected.inputBar >= 0)
            InputBarSetups::Apply(reference, expected.inputBar, shown);
        // Taken after the reset to setup 0 and before the click, because rows with -1 are checked
        // against this unchanged state.
        const std::map<int, QString> barBefore = shownControls(*scope.frame().inputBar());
        dialogs.clear();
        click(cells, entry);
        const std::string what = std::string(owner) + " " + entry.label;
        // The colour scheme is the one tool that opens a dialog instead of a view.
        EXPECT_EQ(dialogs, entry.tool == 45 ? QStringList{QStringLiteral("539")} : QStringList()) << what;
        EXPECT_EQ(cells.currentEntry(), entry.entry) << what;
        // A row without a view class expects the plain view that resetView put in, which shows
        // that no switch took place.
        EXPECT_EQ(scope.viewClass(),
                  expected.viewClass ? QLatin1String(expected.viewClass) : QStringLiteral("CSketchloomView"))
            << what;
        if (expected.inputBar >= 0)
            EXPECT_EQ(shownControls(*scope.frame().inputBar()), shownControls(reference)) << what;
        else
            EXPECT_EQ(shownControls(*scope.frame().inputBar()), barBefore) << what;
        // Has to be an ASSERT, because front() below needs a box to exist. It leaves only this
        // helper: the remaining rows are skipped, but the calling test goes on.
        ASSERT_EQ(boxes.boxes().size(), expected.message ? 1 : 0) << what;
        if (expected.message) {
            EXPECT_EQ(boxes.boxes().front().text, QString::fromUtf8(expected.message)) << what;
        }
        // The signal is expected once for the entry given as fervoEntry and not at all for the
        // others. Entries have no number -1, so passing -1 means that no row may send it.
        EXPECT_EQ(fervo.size(), entry.entry == fervoEntry ? 1 : 0) << what;
    }
}

// The palette's action table: view class by tool number, input bar, message.
const std::vector<ExpectedAction> &paletteTable()
{
    // Each row holds the entry, its view class, its input-bar setup and its message. Entry 7, for
    // example, opens CZqScaleView with setup 9, while 28 and 32 open no view, leave the bar alone
    // and show a message. Rows run in the order listed.
    static const std::vector<ExpectedAction> table = {
        {0, "CZqFreePenView", 24, nullptr},       {10, "CZqFreeDrawView", 13, nullptr},
        {1, "CZqRYWenZiView", 13, nullptr},       {11, "CZqParalView", 0, nullptr},
        {2, "CZqSymModifyView", 13, nullptr},     {12, "CZqLinearFillView", 13, nullptr},
        {3, "CZqPingJieView", 13, nullptr},       {13, "CZqCaiKaiView", 13, nullptr},
        {4, "CZqLinePropertyView", 13, nullptr},  {14, "CZqCurveBreakView", 13, nullptr},
        {5, "CZqDaKongView", 12, nullptr},        {15, "CZqHuaYangXView", 13, nullptr},
        {6, "CZqDaZaoView", 13, nullptr},         {16, "CZqBoLangXianView", 13, nullptr},
        {7, "CZqScaleView", 9, nullptr},          {17, "CZqLSHGongjuView", 10, nullptr},
        {8, "CZqJiMingXianView", 5, nullptr},     {18, "CZqRefreshJMXView", 13, nullptr},
        {9, "CZqLineLabelView", 13, nullptr},     {19, "CZqMarkKouJuView", 13, nullptr},
        {20, "CZqMarkMatView", 13, nullptr},      {27, nullptr, 13, nullptr},
        {21, "CZqDigRegionView", 13, nullptr},    {28, nullptr, -1, "辅料搭配,此功能未开放!"},
        {29, "CZqLineZhenLieView", 13, nullptr},  {31, "CZqHuaWeiView", 13, nullptr},
        {30, "CZqCrossPtPaiLieView", 7, nullptr}, {32, nullptr, -1, "fervo路径为空,请在[系统设置]里面设置!"},
    };
    return table;
}

TEST(ToolPalette, ClicksRunTheActionTableThroughTheToolSwitch)
{
    ToolViewClasses classes;
    PaletteFrame scope(true);
    CToolTreeDlg &palette = *scope.frame().treeToolBar()->palette();
    expectActions(scope, palette, paletteTable(), "palette", 32);

    // The stretch entries: operation types, and "1.0" in both ratio fields.
    click(palette, *PaletteEntries::Find(7));
    EXPECT_EQ(FindControl(scope.frame().inputBar(), 1014)->property("text").toString(),
              QStringLiteral("1.0"));
    EXPECT_EQ(FindControl(scope.frame().inputBar(), 1015)->property("text").toString(),
              QStringLiteral("1.0"));
    click(palette, *PaletteEntries::Find(17));
    // Entries 17 and 3 also set the layer's operation type. Clicking one after the other shows
    // that the second replaces the value left by the first.
    EXPECT_EQ(scope.document().Layer().GetOpType(), 11021);
    click(palette, *PaletteEntries::Find(3));
    EXPECT_EQ(scope.document().Layer().GetOpType(), 11015);
}

TEST(ToolPalette, StripRunsTheSameActionsButTwoOfItsOwn)
{
    ToolViewClasses classes;
    PaletteFrame scope(true);
    // A copy, so the changes for the strip don't reach the shared static table. Two rows differ:
    // entry 28 shows no message here, and entry 32 shows one of its own and sends no signal.
    std::vector<ExpectedAction> table = paletteTable();
    for (ExpectedAction &expected : table) {
        if (expected.entry == 28)
            expected = {28, nullptr, -1, nullptr};
        if (expected.entry == 32)
            expected = {32, nullptr, -1, "流程链接工具,此功能未开放!"};
    }
    CPreviewStripDlg &strip = *scope.frame().previewStrip();
    // The cells have to lie inside the strip to be clicked. By the width rule tested in
    // CellsFollowTheMainWindowWidth, a frame 1400 wide gives cells of (1400 - 500) / 14 = 64, so
    // the last column ends near 13 + 14 * 64 = 909.
    strip.resize(1300, 100);
    expectActions(scope, strip, table, "strip", -1);
    // Clicks on the strip must not mark an entry in the palette, as each of the two keeps a
    // current entry of its own.
    EXPECT_EQ(scope.frame().treeToolBar()->palette()->currentEntry(), -1);
}

TEST(ToolPalette, FrameCommandsRunThePalettesActions)
{
    ToolViewClasses classes;
    PaletteFrame scope(true);
    CMainFrame &frame = scope.frame();
    // The rows depend on their order. Some commands switch the view but leave the current tool
    // command as it was: 32938 opens CZqJiaFengView while 33132 stays from the row before. Moving
    // a row can therefore change the value expected in the rows after it.
    const struct
    {
        int command;
        const char *viewClass;
        // The current tool command afterwards.
        int currentTool;
    } cases[] = {
        {33073, "CZqFreeDrawView", 33073},    {32930, "CZqFreeDrawView", 33073},
        {32953, "CZqParalView", 33073},       {33132, "CZqFreePenView", 33132},
        {32938, "CZqJiaFengView", 33132},     {32940, "CZqZipSewView", 33132},
        {32931, "CZqObjectLabelView", 33132}, {32951, "CZqZhNTixingView", 32951},
        {32952, "CZqLianChuangView", 32951},  {32944, "CZqLinePropertyView", 32944},
    };
    for (const auto &c : cases) {
        scope.resetView();
        ASSERT_TRUE(frame.commands().execute(c.command)) << c.command;
        EXPECT_EQ(scope.viewClass(), QLatin1String(c.viewClass)) << c.command;
        EXPECT_EQ(frame.m_nCurrentToolCmd, c.currentTool) << c.command;
    }
    // Interval decoration: the cut kind, decoration mode 1, "10.0".
    EXPECT_EQ(theApp.m_toolSettings.Get<LinePropertySettings>().kind, LinePropertySettings::Cut);
    // Read from what the loop left behind. Its last row, 32944, is the one that opens the line
    // property view, so a row added after it could change these values.
    EXPECT_EQ(theApp.m_toolSettings.Get<LinePropertySettings>().decorationMode, 1);
    EXPECT_EQ(FindControl(frame.inputBar(), 1014)->property("text").toString(), QStringLiteral("10.0"));

    // Patch decoration frees the line-attribute dialog of an open one and closes nothing else.
    CToolTreeDlg &palette = *frame.treeToolBar()->palette();
    // Opens the two auxiliary dialogs in turn, the line-attribute one by a click and the effect
    // fill one directly. After command 32945 the first pointer has to be null and the second still
    // set, so closing both or neither fails.
    click(palette, *PaletteEntries::Find(4));
    ASSERT_NE(palette.actions().lineStyles(), nullptr);
    palette.actions().StartEffectFill();
    ASSERT_TRUE(frame.commands().execute(32945));
    EXPECT_EQ(scope.viewClass(), QStringLiteral("CZqLineCaoView"));
    EXPECT_EQ(palette.actions().lineStyles(), nullptr);
    EXPECT_NE(palette.actions().effectFill(), nullptr);
    // These settings live in theApp and would carry the cut kind and decoration mode 1 into later
    // tests, one of which expects mode 0 after a click on line modify.
    theApp.m_toolSettings.Get<LinePropertySettings>() = LinePropertySettings();
}

TEST(ToolPalette, ToolCommandsAreCheckedWhileCurrentAndCurveToolsWaitForCurves)
{
    // The update pass has to run first, since it is what brings an action's enabled and checked
    // state up to date. The pair holds enabled first, then checked.
    const auto stateOf = [](CMainFrame &frame, int command) {
        frame.commands().runUpdatePass();
        const QAction *action = frame.commands().action(command);
        return std::pair{action->isEnabled(), action->isChecked()};
    };
    {
        // The inner block ends this frame before the next is built. Both put themselves in
        // theApp.m_pMainWnd, and the destructor sets it to null, so a later end would wipe out the
        // second frame's entry.
        PaletteFrame scope(false);
        EXPECT_EQ(stateOf(scope.frame(), 33144), std::pair(true, false)) << "no drawing: enabled";
    }
    ToolViewClasses classes;
    PaletteFrame scope(true);
    CMainFrame &frame = scope.frame();
    // The table below holds for a drawing without curves. Command 33144 shows the difference: it
    // is enabled with no drawing at all, disabled with an empty one, and enabled again once a
    // curve is added.
    ASSERT_EQ(scope.document().Layer().GetCurveApt().GetSize(), 0);
    const struct
    {
        int command;
        bool enabled;
    } empty[] = {{33144, false}, {33151, true},  {33135, false}, {33138, false}, {33150, false},
                 {33152, false}, {33158, false}, {33159, true},  {33132, true}};
    for (const auto &c : empty)
        EXPECT_EQ(stateOf(frame, c.command).first, c.enabled) << c.command;

    // The command that chose the tool is the checked item.
    ASSERT_TRUE(frame.commands().execute(33073));
    EXPECT_EQ(stateOf(frame, 33073), std::pair(true, true));
    EXPECT_FALSE(stateOf(frame, 33132).second);
    EXPECT_FALSE(stateOf(frame, 33074).second) << "33074 has no update handler";

    // One curve of two points is enough to enable 33144 and 33158, both of which were disabled in
    // the table above.
    CZqCurve curve;
    curve.Add(CZqPoint(0, 0, 0), 1);
    curve.Add(CZqPoint(10, 0, 0), 1);
    scope.document().Layer().AddCurve(curve);
    EXPECT_TRUE(stateOf(frame, 33144).first);
    EXPECT_TRUE(stateOf(frame, 33158).first);
}

TEST(ToolPalette, WithoutADrawingOnlyTheTopstitchSwitches)
{
    PaletteFrame scope(false);
    MessageBoxRecorder boxes;
    CToolTreeDlg &palette = *scope.frame().treeToolBar()->palette();
    auto *toolName = qobject_cast<QLabel *>(scope.frame().statusBarElements()->FindElement(110));
    // The tool name in the status bar tells whether a switch happened: while it keeps this text, a
    // click marked the entry and went no further.
    const QString before = toolName->text();
    for (const PaletteEntry &entry : PaletteEntries::All()) {
        // Entry 8 is the one that does switch, so it is clicked after the loop. Entry 28 shows a
        // message box of its own on the palette, which would upset the count of one box at the
        // end.
        if (entry.entry == 8 || entry.entry == 28)
            continue;
        click(palette, entry);
        EXPECT_EQ(palette.currentEntry(), entry.entry) << entry.label;
        EXPECT_EQ(toolName->text(), before) << entry.label;
    }
    click(palette, *PaletteEntries::Find(8));
    EXPECT_EQ(toolName->text(), QStringLiteral("辑明线"));
    // Only the process link answers, since it needs a drawing to hand to the ERP client.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().front().text, QStringLiteral("当前文档为空"));
}

TEST(ToolPalette, PressThenReleaseOutsideKeepsTheEntryCurrentAndRunsNothing)
{
    ToolViewClasses classes;
    PaletteFrame scope(true);
    CToolTreeDlg &palette = *scope.frame().treeToolBar()->palette();
    // Stands for a tool pressed in another pane; a press on the palette has to reset it to -1.
    scope.frame().m_nPressedPaneTool = 4;
    const PaletteEntry &text = *PaletteEntries::Find(1);
    // Press and release are sent apart, so the state between them can be checked. The press alone
    // makes the entry current, and the tool would run on a release over the same cell; the release
    // at (56, 20) misses it.
    QTest::mousePress(&palette, Qt::LeftButton, Qt::NoModifier, palette.CellRect(text).center());
    EXPECT_EQ(palette.PictureOf(text), PaletteEntry::Pressed);
    EXPECT_EQ(scope.frame().m_nPressedPaneTool, -1);
    QTest::mouseRelease(&palette, Qt::LeftButton, Qt::NoModifier, QPoint(56, 20));
    EXPECT_EQ(palette.currentEntry(), 1);
    EXPECT_EQ(scope.viewClass(), QStringLiteral("CSketchloomView"));
    EXPECT_EQ(palette.PictureOf(text), PaletteEntry::HoverCurrent);

    // Hover: the entry under the pointer, then every hover picture gone when it leaves.
    const PaletteEntry &pen = *PaletteEntries::Find(0);
    moveTo(palette, palette.CellRect(pen).center());
    EXPECT_EQ(palette.PictureOf(pen), PaletteEntry::Hover);
    moveTo(palette, palette.CellRect(text).center());
    EXPECT_EQ(palette.PictureOf(text), PaletteEntry::HoverCurrent);
    EXPECT_EQ(palette.PictureOf(pen), PaletteEntry::Normal);
    // Once the pointer has left, no entry may keep a hover picture. Entry 1 is still current from
    // the earlier press, so it alone differs from the normal picture.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&palette, &leave);
    for (const PaletteEntry &entry : PaletteEntries::All())
        EXPECT_EQ(palette.PictureOf(entry), entry.entry == 1 ? PaletteEntry::Current : PaletteEntry::Normal);

    scope.frame().ClearToolHighlight(2);
    EXPECT_EQ(palette.currentEntry(), -1);
}

TEST(ToolPalette, AuxiliaryDialogsOnePerOwnerAndEscapeIsSwallowed)
{
    ToolViewClasses classes;
    PaletteFrame scope(true);
    CToolTreeDlg &palette = *scope.frame().treeToolBar()->palette();
    CPreviewStripDlg &strip = *scope.frame().previewStrip();
    strip.resize(1300, 100);
    const PaletteEntry &effect = *PaletteEntries::Find(12);
    // The second click has to reuse the dialog of the first. Since windowsTitled also counts
    // hidden windows, a second copy would be noticed even if it weren't shown.
    click(palette, effect);
    click(palette, effect);
    EXPECT_EQ(windowsTitled("效果填充"), 1);
    // The strip opens a dialog of its own, so after this click the two owners hold different
    // pointers.
    click(strip, effect);
    EXPECT_NE(strip.actions().effectFill(), palette.actions().effectFill());

    // Line modify: one line-attribute dialog, hidden again by the next tool's close.
    const PaletteEntry &lineModify = *PaletteEntries::Find(4);
    click(palette, lineModify);
    ASSERT_NE(palette.actions().lineStyles(), nullptr);
    EXPECT_TRUE(palette.actions().lineStyles()->isVisible());
    // Line modify has to leave the decoration mode at 0, whereas the interval decoration command
    // sets it to 1 through the same settings object.
    EXPECT_EQ(theApp.m_toolSettings.Get<LinePropertySettings>().decorationMode, 0);
    auto *pattern = new QWidget;
    pattern->setWindowTitle(QStringLiteral("花样线迹:"));
    // The next tool treats the two windows differently: the frame's pointer to the pattern window
    // has to become null, while the line-attribute dialog is hidden but still exists and can be
    // shown again.
    scope.frame().m_pPatternStitchWnd = pattern;
    click(palette, *PaletteEntries::Find(13));
    EXPECT_FALSE(palette.actions().lineStyles()->isVisible());
    EXPECT_TRUE(scope.frame().m_pPatternStitchWnd.isNull());

    palette.setFocus();
    // Escape closes a Qt dialog by default, which would make the palette vanish from the frame. It
    // has to take the key and stay visible.
    QTest::keyClick(&palette, Qt::Key_Escape);
    EXPECT_TRUE(palette.isVisible());
}

TEST(ToolPalette, TooltipsNameTheEntryOverItsCell)
{
    PaletteFrame scope(false);
    CToolTreeDlg &palette = *scope.frame().treeToolBar()->palette();
    const PaletteEntry &wave = *PaletteEntries::Find(16);
    EXPECT_EQ(palette.TipRect(wave), QRect(60, 238, 51, 32));
    // The help event is sent directly, so the tooltip appears without waiting for the hover delay.
    // It carries the same point twice, in the palette's coordinates and on the screen.
    QHelpEvent help(QEvent::ToolTip, palette.CellRect(wave).center(),
                    palette.mapToGlobal(palette.CellRect(wave).center()));
    QApplication::sendEvent(&palette, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("波浪线"));
}

TEST(ToolStrip, CellsFollowTheMainWindowWidth)
{
    PaletteFrame scope(false);
    // A strip that has had no resize message starts from fixed numbers: (786 - 180) / 14 is 606 /
    // 14, which integer division makes 43.
    EXPECT_EQ(CPreviewStripDlg().cellWidth(), (786 - 180) / 14);
    CPreviewStripDlg &strip = *scope.frame().previewStrip();
    const int initial = strip.cellWidth();
    // Sends the strip a main window width and returns the resulting cell width. The calls below
    // build on each other, because a width that is ignored leaves the previous result standing.
    const auto resize = [&](int width) {
        ControlNotifyEvent size(WM_STRIP_RESIZE, width, 700);
        QApplication::sendEvent(&strip, &size);
        return strip.cellWidth();
    };
    EXPECT_EQ(resize(550), initial);
    // Above 550 the cell width is (width - 500) / 14, but at least 40. For 1200 this gives 700 /
    // 14 = 50; for 551 it gives 51 / 14 = 3, which is raised to 40.
    EXPECT_EQ(resize(551), 40);
    EXPECT_EQ(resize(1200), 50);
    // A width of 550 is ignored, so the 50 of the call before stays. The same width at the start
    // kept the initial value.
    EXPECT_EQ(resize(550), 50);
    scope.frame().resize(1700, 900);
    // Resizing the real frame has to reach the strip too. The frame's width is read back, since
    // the window need not get the 1700 asked for; if it does, the cells are 1200 / 14 = 85 wide.
    EXPECT_EQ(strip.cellWidth(), (scope.frame().width() - 500) / 14);

    // Upper and lower rows, and every cell inside its column.
    const char *upper[] = {"智能笔", "徒手笔", "对称操作",   "效果填充", "线修改",   "线打断",   "打枣标记",
                           "波浪线", "辑明线", "刷新辑明线", "物料标记", "色彩搭配", "线上阵列", "圆周阵列"};
    const char *lower[] = {"文字",     "平行线",   "对接",     "剪开",        "图形装饰",
                           "花样线迹", "整体拉伸", "局位拉伸", "规格标注",    "图形标记扣具",
                           "提取放大", "辅料搭配", "交点排列", "流程链接工具"};
    const int width = strip.cellWidth();
    for (int column = 0; column < 14; ++column) {
        for (int row = 0; row < 2; ++row) {
            // Aims at the middle of a cell: columns start at x 13, rows at y 30, and a row is 28
            // high. With cells 85 wide, column 1 of the lower row gives x = 13 + 85 + 42 = 140 and
            // y = 30 + 28 + 14 = 72.
            const QPoint inside(13 + column * width + width / 2, 30 + row * 28 + 14);
            const PaletteEntry *entry = strip.EntryAt(inside);
            ASSERT_NE(entry, nullptr) << column << " " << row;
            EXPECT_EQ(QString::fromUtf8(entry->label),
                      QString::fromUtf8(row ? lower[column] : upper[column]));
            EXPECT_EQ(strip.TipRect(*entry), strip.CellRect(*entry));
        }
    }
}

TEST(ToolPaletteFrame, FloatsAtTheSettingsMovesByItsBordersAndCarriesAShadow)
{
    // Places too far right or down are pulled back onto the screen: 1870 becomes 1920 - 68 = 1852,
    // and 1100 becomes 1080 - 8 = 1072. A left of 1862 stays although it lies beyond 1852, so the
    // limit that starts the correction is not the place it corrects to.
    const struct
    {
        int left, top;
        QSize screen;
        QPoint expected;
    } places[] = {
        {5, 120, QSize(1920, 1080), QPoint(5, 120)},
        {1870, 120, QSize(1920, 1080), QPoint(1852, 120)},
        {1862, 120, QSize(1920, 1080), QPoint(1862, 120)},
        {5, 1100, QSize(1920, 1080), QPoint(5, 1072)},
    };
    for (const auto &place : places)
        EXPECT_EQ(CTreeToolMiniFrame::FloatingPosition(place.left, place.top, place.screen), place.expected);

    PaletteFrame scope(false);
    CTreeToolMiniFrame &mini = *scope.frame().treeToolFrame();
    EXPECT_TRUE(mini.isVisible());
    EXPECT_EQ(mini.pos(), QPoint(theApp.m_settings.TreeToolLeftPos, theApp.m_settings.TreeToolTopPos));
    EXPECT_EQ(scope.frame().treeToolBar()->windowTitle(), QStringLiteral("Stylewise"));
    EXPECT_EQ(ControlId(scope.frame().treeToolBar()).value_or(0), 61446);
    ASSERT_NE(mini.shadow(), nullptr);
    EXPECT_EQ(mini.shadow()->m_pOwner.data(), &mini);

    // A press on the left border and a drag move the frame; the size stays.
    const QSize size = mini.size();
    const QPoint start = mini.pos();
    // x = 0 lies on the left border, where a press starts a move. While moving, the frame is drawn
    // at about half opacity, 127 / 255, and the release has to restore it.
    QTest::mousePress(&mini, Qt::LeftButton, Qt::NoModifier, QPoint(0, 200));
    EXPECT_TRUE(mini.isMoving());
    EXPECT_NEAR(mini.windowOpacity(), 127 / 255.0, 0.01);
    // The press was at (0, 200) and the drag goes to (30, 240), so the frame has to move by (30,
    // 40). The screen position is worked out before the event is sent, while the frame still
    // stands at its start.
    QMouseEvent drag(QEvent::MouseMove, QPointF(30, 240), mini.mapToGlobal(QPointF(30, 240)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&mini, &drag);
    EXPECT_EQ(mini.pos(), start + QPoint(30, 40));
    QTest::mouseRelease(&mini, Qt::LeftButton, Qt::NoModifier, QPoint(30, 240));
    EXPECT_FALSE(mini.isMoving());
    EXPECT_DOUBLE_EQ(mini.windowOpacity(), 1.0);
    EXPECT_EQ(mini.size(), size);
}

TEST(ToolPaletteFrame, StaysWhereItWasGivenOnlyWholeOnTheScreenAndClearOfTheRibbon)
{
    // Works on rectangles alone, without a window. The ribbon covers rows 20 to 149, so a palette
    // at y 150 is clear and one at 149 overlaps by a single row. At y 400 its bottom would be at
    // 400 + 576 = 976, below the 768 of the screen, so it goes to the drawing area's corner (30,
    // 150).
    const QRect screen(0, 0, 1366, 768);
    const QRect ribbon(0, 20, 1366, 130);
    const QRect drawingArea(30, 150, 1150, 590);
    const QSize size(121, 576);
    const struct
    {
        const char *what;
        QPoint given;
        QPoint expected;
    } places[] = {
        {"clear of the ribbon", QPoint(5, 160), QPoint(5, 160)},
        {"right under the ribbon", QPoint(700, 150), QPoint(700, 150)},
        {"over the ribbon's first buttons", QPoint(5, 120), QPoint(30, 150)},
        {"its last row over the ribbon", QPoint(5, 149), QPoint(30, 150)},
        {"off the screen's right", QPoint(1300, 160), QPoint(30, 150)},
        {"off the screen's bottom", QPoint(5, 400), QPoint(30, 150)},
        {"above the screen", QPoint(5, -300), QPoint(30, 150)},
    };
    for (const auto &place : places)
        EXPECT_EQ(CTreeToolMiniFrame::ClearOfRibbon(place.given, size, screen, ribbon, drawingArea),
                  place.expected)
            << place.what;
    // A drawing area that starts off the screen's left keeps the palette on the screen.
    EXPECT_EQ(
        CTreeToolMiniFrame::ClearOfRibbon(QPoint(5, 120), size, screen, ribbon, QRect(-40, 150, 900, 590)),
        QPoint(0, 150));
}

// On the first run the palette's default place would cover the ribbon's first buttons: the
// frame puts it at the drawing area's top left corner, as it does a stored place over the ribbon
// or off the screen.
TEST(ToolPaletteFrame, TheShownFrameKeepsThePaletteOffItsRibbon)
{
    const struct
    {
        int left, top;
    } stored[] = {{5, 120}, {5, 2}, {3000, 120}};
    for (const auto &place : stored) {
        FrameScope scope;
        // Each round has an app of its own, so the stored place doesn't leak into theApp or the
        // next round. The settings are filled in before the frame is built from them.
        CSketchloomApp app;
        app.m_settings.TreeToolLeftPos = place.left;
        app.m_settings.TreeToolTopPos = place.top;
        CMainFrame frame(app);
        ASSERT_TRUE(frame.LoadFrame());
        frame.setGeometry(0, 0, 1366, 768);
        frame.show();
        // The place depends on where the ribbon and the drawing area end up, so the pending layout
        // events have to run before the positions are read.
        QApplication::processEvents();
        const CTreeToolMiniFrame &mini = *frame.treeToolFrame();
        ASSERT_TRUE(mini.isVisible());
        const QRect palette = mini.frameGeometry();
        const QRect ribbon(frame.ribbonBar()->mapToGlobal(QPoint(0, 0)), frame.ribbonBar()->size());
        EXPECT_FALSE(palette.intersects(ribbon)) << place.left << "," << place.top;
        // At the drawing area's top left corner, in a column of its own left of the drawings.
        EXPECT_EQ(mini.pos(), frame.mdiArea()->mapToGlobal(QPoint(0, 0))) << place.left << "," << place.top;
        // QRect::right() is the last column inside the rectangle, left + width - 1, so drawings
        // that touch the palette without overlapping start at right() + 1 and pass the strict
        // comparison.
        EXPECT_GT(frame.mdiArea()->group(0)->mapToGlobal(QPoint(0, 0)).x(), palette.right())
            << place.left << "," << place.top;
    }
}

// Put at the drawings' corner, the palette follows the corner as panes come and go beside the
// drawings, until the user moves it by hand.
TEST(ToolPaletteFrame, APalettePutAtTheDrawingsCornerFollowsItUntilMovedByHand)
{
    FrameScope scope;
    CSketchloomApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.LoadFrame());
    frame.setGeometry(0, 0, 1366, 768);
    frame.show();
    QApplication::processEvents();
    CTreeToolMiniFrame &mini = *frame.treeToolFrame();
    const QWidget &drawings = *frame.mdiArea();
    ASSERT_EQ(mini.pos(), drawings.mapToGlobal(QPoint(0, 0)));
    QDockWidget *filePanel = frame.framePanes().pane(FramePanes::FilePanelBar);
    ASSERT_TRUE(filePanel);
    filePanel->show();
    QApplication::processEvents();
    // Handling the first round of events can post further ones, such as moving the palette after
    // the pane's layout, and the second call delivers those.
    QApplication::processEvents();
    EXPECT_EQ(mini.pos(), drawings.mapToGlobal(QPoint(0, 0))) << "with the file panel";
    filePanel->hide();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(mini.pos(), drawings.mapToGlobal(QPoint(0, 0))) << "without the file panel";

    // A click on a tool cell reaches the frame too, but moves nothing: the palette keeps its
    // column, and the drawings stay where they are.
    const QPoint drawingsBeside = frame.mdiArea()->group(0)->mapToGlobal(QPoint(0, 0));
    CToolTreeDlg &cells = *frame.treeToolBar()->palette();
    QTest::mouseClick(&cells, Qt::LeftButton, Qt::NoModifier,
                      cells.CellRect(*PaletteEntries::Find(1)).center());
    QApplication::processEvents();
    EXPECT_EQ(mini.pos(), drawings.mapToGlobal(QPoint(0, 0))) << "after a click on a tool";
    EXPECT_EQ(frame.mdiArea()->group(0)->mapToGlobal(QPoint(0, 0)), drawingsBeside)
        << "after a click on a tool";

    // An information panel hides the palette: the drawings take its column back, and the
    // palette shown again stands in a column of its own again.
    const auto drawingsLeft = [&frame] {
        // The gap between the drawing area's left edge and the first group: 0 when the drawings
        // use the whole area, the palette's width when a column is kept free for it.
        return frame.mdiArea()->group(0)->mapToGlobal(QPoint(0, 0)).x() -
               frame.mdiArea()->mapToGlobal(QPoint(0, 0)).x();
    };
    ASSERT_TRUE(frame.commands().execute(61853));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(mini.isVisible());
    EXPECT_EQ(drawingsLeft(), 0) << "with the palette hidden";
    ASSERT_TRUE(frame.commands().execute(61853));
    // The bar is shown explicitly after the second run of the command; what is tested is where the
    // palette and the drawings stand once it is back.
    frame.treeToolBar()->show();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_TRUE(mini.isVisible());
    EXPECT_EQ(mini.pos(), drawings.mapToGlobal(QPoint(0, 0))) << "shown again";
    EXPECT_EQ(drawingsLeft(), mini.width()) << "shown again";

    // Moved by hand, it stays where the user put it.
    QTest::mousePress(&mini, Qt::LeftButton, Qt::NoModifier, QPoint(0, 200));
    QMouseEvent drag(QEvent::MouseMove, QPointF(60, 260), mini.mapToGlobal(QPointF(60, 260)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&mini, &drag);
    QTest::mouseRelease(&mini, Qt::LeftButton, Qt::NoModifier, QPoint(60, 260));
    // Read after the release, so it includes the whole drag of (60, 60). From here on the file
    // panel may shift the drawings' corner, but the palette has to stay.
    const QPoint put = mini.pos();
    filePanel->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(mini.pos(), put);
    EXPECT_EQ(frame.mdiArea()->group(0)->mapToGlobal(QPoint(0, 0)), drawings.mapToGlobal(QPoint(0, 0)))
        << "the drawings take back the palette's column";
}

// The frame keeps the palette's place at its close and the next start floats it there again,
// through the settings file; a palette the user never moved keeps the stored place, so the
// frame chooses again at the next start.
TEST(ToolPaletteFrame, ThePaletteComesBackAtTheNextStartWhereTheUserLeftIt)
{
    FrameScope scope;
    QTemporaryDir config;
    const QString folder = config.path() + QLatin1Char('/');
    // Builds, loads and shows a frame as a program start would, with the app's settings already
    // filled in. The caller owns the frame, and the app has to outlive it because the frame was
    // constructed on it.
    const auto start = [](CSketchloomApp &app) {
        auto frame = std::make_unique<CMainFrame>(app);
        EXPECT_TRUE(frame->LoadFrame());
        frame->setGeometry(0, 0, 1366, 768);
        frame->show();
        QApplication::processEvents();
        return frame;
    };
    // Passes the settings from one app to the next through files in the temporary folder, so a
    // value that is not written or not read back is noticed. A failed save leaves only this
    // lambda, not the test.
    const auto restart = [&](CSketchloomApp &closed, CSketchloomApp &next) {
        ASSERT_TRUE(closed.m_settings.Save(folder));
        next.m_settings.Load(folder);
    };

    CSketchloomApp first;
    auto frame = start(first);
    CTreeToolMiniFrame *mini = frame->treeToolFrame();
    const QPoint corner = mini->pos();
    frame->close();
    EXPECT_EQ(first.m_settings.TreeToolLeftPos, 5) << "not moved: the default stays";
    EXPECT_EQ(first.m_settings.TreeToolTopPos, 120);

    CSketchloomApp second;
    restart(first, second);
    // The old frame is destroyed before the next one is built. Assigning directly would construct
    // the new frame first, and the two would exist side by side for a while.
    frame.reset();
    frame = start(second);
    mini = frame->treeToolFrame();
    EXPECT_EQ(mini->pos(), corner) << "the frame chooses the same place again";
    QTest::mousePress(mini, Qt::LeftButton, Qt::NoModifier, QPoint(0, 200));
    // Moves 240 to the right at the same height as the press, so the new place is the corner plus
    // (240, 0) and can't be mistaken for the one the frame would choose.
    QMouseEvent drag(QEvent::MouseMove, QPointF(240, 200), mini->mapToGlobal(QPointF(240, 200)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mini, &drag);
    QTest::mouseRelease(mini, Qt::LeftButton, Qt::NoModifier, QPoint(240, 200));
    const QPoint put = mini->pos();
    ASSERT_EQ(put, corner + QPoint(240, 0));
    // Closing the frame writes the palette's place into the app's settings, so it has to come
    // before restart saves them.
    frame->close();

    CSketchloomApp third;
    restart(second, third);
    EXPECT_EQ(QPoint(third.m_settings.TreeToolLeftPos, third.m_settings.TreeToolTopPos), put);
    frame.reset();
    frame = start(third);
    EXPECT_EQ(frame->treeToolFrame()->pos(), put);
    // Still there after the frame laid out its ribbon and panes.
    QApplication::processEvents();
    EXPECT_EQ(frame->treeToolFrame()->pos(), put);
}

// The colour table hides the palette's bar: its floating frame goes with it, not staying as an
// empty box over the drawing, and comes back with the bar.
TEST(ToolPaletteFrame, TheFloatingFrameHidesAndShowsWithItsBar)
{
    PaletteFrame scope(true);
    CMainFrame &frame = scope.frame();
    QApplication::processEvents();
    CTreeToolMiniFrame &mini = *frame.treeToolFrame();
    ASSERT_TRUE(mini.isVisible());
    frame.commands().execute(61855);
    QApplication::processEvents();
    // isHidden is true for a widget that was hidden itself, so this shows that the command hid the
    // bar and not merely a window around it.
    EXPECT_TRUE(frame.treeToolBar()->isHidden());
    EXPECT_FALSE(mini.isVisible());
    frame.treeToolBar()->show();
    // No events are processed after show(), so the floating frame has to come back within that
    // call.
    EXPECT_TRUE(mini.isVisible());
    EXPECT_TRUE(frame.treeToolBar()->isVisible());
}

TEST(ToolPalette, PicturesOfTheFrameWithThePaletteAndTheStrip)
{
    ToolViewClasses classes;
    PaletteFrame scope(true);
    CMainFrame &frame = scope.frame();
    frame.framePanes().pane(FramePanes::PreviewBar)->show();
    CToolTreeDlg &palette = *frame.treeToolBar()->palette();
    // One entry is made current and another hovered, so the saved picture shows both states beside
    // the normal cells.
    click(palette, *PaletteEntries::Find(2));
    moveTo(palette, palette.CellRect(*PaletteEntries::Find(11)).center());
    QApplication::processEvents();

    // Every cell shows its icon: many colours inside the cell, not the ground alone.
    const QImage cells = palette.grab().toImage();
    for (const PaletteEntry &entry : PaletteEntries::All()) {
        QSet<QRgb> colours;
        // Cut to the picture's bounds, so pixel() isn't asked for a point outside the image. A
        // cell with its icon missing would have few colours; more than 12 are required.
        const QRect cell = palette.CellRect(entry) & cells.rect();
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                colours.insert(cells.pixel(x, y));
        EXPECT_GT(colours.size(), 12) << entry.label;
    }

    QImage picture = frame.grab().toImage();
    QPainter painter(&picture);
    CTreeToolMiniFrame &mini = *frame.treeToolFrame();
    // The palette is a window of its own, so the grab of the frame doesn't contain it. It is moved
    // to a known place over the frame and painted in at the matching point.
    mini.move(frame.mapToGlobal(QPoint(20, 150)));
    painter.drawPixmap(frame.mapFromGlobal(mini.pos()), mini.grab());
    // Ends the painting before the image is saved, while the painter object itself lives on to the
    // end of the test.
    painter.end();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/frame-tool-palette.png")));
    EXPECT_TRUE(frame.previewStrip()->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/tool-strip.png")))
        << frame.previewStrip()->size().width() << "x" << frame.previewStrip()->size().height();
}

} // namespace
