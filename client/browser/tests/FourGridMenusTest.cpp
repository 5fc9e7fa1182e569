/*
 * Tests the context menus of the four-grid function, and the ways into and out of it: the transfer
 * button leads from the file and sheet lists to a style, the jump cells lead back. Each test
 * prepares demo rows by SQL, opens the window, calls the menu or button handlers directly and
 * compares message boxes, current rows and item states. The function numbers used throughout are 1
 * for the pattern files, 2 for the sheets and 3 for the four grids. Copying keeps a source in the
 * menus object, which later pastes read again, so several tests depend on the order of their
 * steps.
 */
#include "FourGridMenus.h"
#include "BrowseListPane.h"
#include "BrowseTableModel.h"
#include "BrowserDemoTest.h"
#include "ClientDataSet.h"
#include "DetailFrmControls.h"
#include "DetailTabs.h"
#include "FourGridPage.h"
#include "GridCells.h"
#include "NeighbourWindows.h"
#include "PageCountWait.h"
#include "SheetDetails.h"
#include "SheetMaterialPanel.h"
#include "SilentStop.h"
#include "TDetailFrm.h"
#include "TSysMgr.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class FourGridMenusTest : public BrowserWindowTest
{
protected:
    // The first demo sheet of the maker, by sheet number: its key and style number.
    std::pair<QString, QString> demoSheetOf(const QString &maker)
    {
        qelvo::ado::Recordset rows(connection());
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(
            rows.open(u"SELECT MID, cCompStyleNo FROM JqTemplete WHERE cMaker = ? ORDER BY cTempleteNo"_s,
                      QVariantList{maker}));
        return {rows.field(u"MID"_s).toText(), rows.field(u"cCompStyleNo"_s).toText()};
    }
    QString demoFileOf(const QString &maker, const QString &extension)
    {
        // MIN picks one file in a repeatable way when the maker has several with the extension. It
        // also yields a row when there is none, so a missing demo file shows up in the row count
        // of the update that follows.
        return value(u"SELECT MIN(MID) FROM TBX_File WHERE cMaker = ? AND cFileExt = ?"_s, {maker, extension})
            .toString();
    }
    // The rows it changed.
    int bindToSheet(const QString &file, const QString &sheet)
    {
        return connection().execute(u"UPDATE TBX_File SET LID = ? WHERE MID = ?"_s,
                                    QVariantList{sheet, file});
    }
    // Text of the current tree node, or an empty string when no node is current.
    QString selectedNode() const
    {
        const QTreeWidgetItem *item = window->fourGrid().TreeView_Style->currentItem();
        return item ? item->text(0) : QString();
    }
    // Key of the current row, or an empty string when the set has none. The record number is
    // checked first, so no field is read without a row.
    static QString current(const ClientDataSet &set)
    {
        return set.recNo() >= 0 ? set.field(u"MID"_s).toText() : QString();
    }
    QAction *action(QMenu *menu, const QString &name) { return menu->findChild<QAction *>(name); }
};

// Covers the four states of a pattern file (bound to a sheet, loose, with a style number only,
// bound to a key that no longer exists) and a sheet with and without a style number. All rows are
// changed before the window opens, so its lists read them in that state.
TEST_P(FourGridMenusTest, TransfersShowTheFileOrSheetInItsStyle)
{
    const auto [sheet, styleNo] = demoSheetOf(u"u1"_s);
    const QString bound = demoFileOf(u"u1"_s, u".prj"_s);
    const QString loose = demoFileOf(u"u1"_s, u".dxf"_s);
    const QString styled = demoFileOf(u"u1"_s, u".pla"_s);
    const QString orphan = demoFileOf(u"u1"_s, u".plt"_s);
    const QString unstyledSheet = demoSheetOf(u"u3"_s).first;
    ASSERT_GE(bindToSheet(bound, sheet), 1);
    ASSERT_GE(
        connection().execute(u"UPDATE TBX_File SET cStyleNo = 'KS-X' WHERE MID = ?"_s, QVariantList{styled}),
        1);
    // The key {GONE} stands for no sheet, so the file looks bound but its sheet cannot be found.
    // That gives another message than a file that was never bound.
    ASSERT_GE(
        connection().execute(u"UPDATE TBX_File SET LID = '{GONE}' WHERE MID = ?"_s, QVariantList{orphan}), 1);
    // The sheet loses its style number and passes to u1. The case below needs it as the current
    // row of the sheet list.
    ASSERT_GE(
        connection().execute(u"UPDATE JqTemplete SET cCompStyleNo = NULL, cMaker = 'u1' WHERE MID = ?"_s,
                             QVariantList{unstyledSheet}),
        1);
    TDetailFrm &frm = open();
    const struct
    {
        const char *name;
        QString button; // the list the row is current in
        QString key;
        QString warning;    // empty: none
        QString styleShown; // empty: the function is left as it was
        QString patternFile;
    } cases[] = {
        {"bound file", u"_lbbtn_CAD"_s, bound, {}, styleNo, bound},
        {"file without sheet or style", u"_lbbtn_CAD"_s, loose, SysMgr().Text(124), {}, {}},
        {"file with a style but no sheet", u"_lbbtn_CAD"_s, styled, {}, {}, {}},
        {"file of a gone sheet", u"_lbbtn_CAD"_s, orphan, SysMgr().Text(123), {}, {}},
        {"sheet", u"_lbbtn_Template"_s, sheet, {}, styleNo, {}},
        {"sheet without style", u"_lbbtn_Template"_s, unstyledSheet, SysMgr().Text(125), {}, {}},
    };
    for (const auto &c : cases) {
        frm.OpenFunctionAtRecord(c.button, c.key);
        // The current row is read only after the page counts have arrived.
        ASSERT_TRUE(WaitForPageCounts(frm)) << c.name;
        const int function = frm.currentFunction();
        // Function 1 lists pattern files in ADOQuery3; the only other function in the table is the
        // sheet list.
        ClientDataSet &list = function == 1 ? frm.ADOQuery3() : frm.Qry_Template();
        ASSERT_EQ(current(list), c.key) << c.name;
        EXPECT_EQ(boxesOf([&] { frm.tlBtn_TransferClick(); }),
                  c.warning.isEmpty() ? QStringList() : QStringList{c.warning})
            << c.name;
        // No style is shown after a warning, and neither for the file that has a style number but
        // no sheet: that case expects no box and no change of function.
        if (c.styleShown.isEmpty()) {
            EXPECT_EQ(frm.currentFunction(), function) << c.name;
            continue;
        }
        EXPECT_EQ(frm.currentFunction(), 3) << c.name;
        EXPECT_EQ(selectedNode(), c.styleShown) << c.name;
        EXPECT_EQ(frm.fourGrid().cxPageControl3->currentWidget(), frm.fourGrid().cxTabSheet1) << c.name;
        // Both cases that reach this point belong to the same sheet, so it is compared without a
        // column of its own.
        EXPECT_EQ(current(frm.fourGrid().Qry_2()), sheet) << c.name;
        // A transfer from the sheet list names no pattern file, so the file grid is compared only
        // for the bound file.
        if (!c.patternFile.isEmpty()) {
            EXPECT_EQ(current(frm.fourGrid().Qry_4()), c.patternFile) << c.name;
        }
    }
    frm.OpenFunctionAtRecord(u"_lbbtn_CAD"_s, bound);
    // Closing the query takes away the current row while the function stays selected.
    frm.ADOQuery3().close();
    EXPECT_EQ(boxesOf([&] { frm.tlBtn_TransferClick(); }), QStringList{SysMgr().Text(63)})
        << "no current file";
}

// Copies a pattern file and a sheet, pastes each twice, then deletes the sources and pastes once
// more. The copy remembers a key and not the content, which is why a deleted source has to be
// noticed at the paste.
TEST_P(FourGridMenusTest, CopiedPatternFilesAndSheetsArePastedUntilTheirSourceIsGone)
{
    // The sources belong to u1 and the user is u2, so copying is tested on another maker's rows.
    loginAs(u"u2"_s, 2);
    const auto [sheet, styleNo] = demoSheetOf(u"u1"_s);
    const QString file = demoFileOf(u"u1"_s, u".dxf"_s);
    ASSERT_GE(bindToSheet(file, sheet), 1);
    TDetailFrm &frm = open();
    FourGridMenus &menus = frm.fourGridMenus();
    FourGridPage &page = frm.fourGrid();
    frm.SwitchFunction(u"_lbbtn_FourGrids"_s);
    const QString type = value(u"SELECT cStyleType FROM JqTemplete WHERE MID = ?"_s, {sheet}).toString();
    const QString series = value(u"SELECT cStyleSeries FROM JqTemplete WHERE MID = ?"_s, {sheet}).toString();
    page.SelectStyleNode(type, series, 2, styleNo);
    frm.LocateFileRow(page.Qry_2(), sheet);
    ASSERT_EQ(current(page.Qry_4()), file);
    // Read before the copy, as the captions of the paste items are expected to carry this name and
    // the sheet number below.
    const QString fileName = page.Qry_4().field(u"cFileName"_s).toText();
    const QString sheetNo = page.Qry_2().field(u"cTempleteNo"_s).toText();
    QAction *pastePattern = action(menus.Pop_4, u"N124"_s);
    QAction *pasteSheet = action(menus.Pop_TemplatePic, u"N120"_s);

    // Without a source, both paste items must be disabled even though a file and a sheet are
    // current.
    menus.ApplyPatternMenu();
    menus.ApplySheetMenu(FourGridMenus::SheetMenuPlace::Table);
    EXPECT_FALSE(pastePattern->isEnabled());
    EXPECT_FALSE(pasteSheet->isEnabled());
    EXPECT_TRUE(boxesOf([&] { menus.N123Click(); }).isEmpty());
    EXPECT_TRUE(boxesOf([&] { menus.N119Click(); }).isEmpty());
    // Compared before the menus are applied again, so the copy itself has to set the captions. The
    // file caption has a colon after its bracket, the sheet caption has none.
    EXPECT_EQ(pastePattern->text(), u"粘贴 ([文件名]:"_s + fileName + u')');
    EXPECT_EQ(pasteSheet->text(), u"粘贴 ([样板号]"_s + sheetNo + u')');
    menus.ApplyPatternMenu();
    menus.ApplySheetMenu(FourGridMenus::SheetMenuPlace::Table);
    EXPECT_TRUE(pastePattern->isEnabled());
    EXPECT_TRUE(pasteSheet->isEnabled());

    // The name is given with .txt on purpose: the rows counted below are called copy.dxf, so the
    // paste must keep the extension of the source.
    Neighbours().nameDesignFile = [](const QString &, QString &name) {
        name = u"copy.txt"_s;
        return true;
    };
    int pastes = 0;
    Neighbours().completeSheetDetails = [&pastes](SheetDetails &details) {
        // A running number makes each pasted sheet distinct: YB-PASTE1, then YB-PASTE2. The LIKE
        // pattern below counts them together.
        details.sheetNo = u"YB-PASTE"_s + QString::number(++pastes);
        details.styleNo = u"KS-PASTE"_s;
        details.sizes = u"S|M"_s;
        details.standardSize = u"M"_s;
        return true;
    };
    const struct
    {
        const char *name;
        bool sourceGone;
        QString warning;
        // Both counts are totals over the loop: 1, then 2, and still 2 after the paste that must
        // fail.
        int pastedFiles; // rows named "copy.dxf" afterwards
        int pastedSheets;
    } cases[] = {
        {"first paste", false, {}, 1, 1},
        {"a paste does not clear the source", false, {}, 2, 2},
        {"sources deleted meanwhile", true, {}, 2, 2},
    };
    for (const auto &c : cases) {
        if (c.sourceGone) {
            // Deleted by SQL, behind the back of the window, so the menus still hold both keys
            // when the paste starts.
            ASSERT_EQ(connection().execute(u"DELETE FROM TBX_File WHERE MID = ?"_s, QVariantList{file}), 1);
            ASSERT_EQ(connection().execute(u"DELETE FROM JqTemplete WHERE MID = ?"_s, QVariantList{sheet}),
                      1);
        }
        const QStringList patternBoxes = boxesOf([&] { menus.N124Click(); });
        // Runs after the file paste because it moves the tree to the style of the new sheet. The
        // file paste of the second round therefore starts from KS-PASTE.
        const QStringList sheetBoxes = boxesOf([&] { menus.N120Click(); });
        EXPECT_EQ(count(u"TBX_File"_s, u"cFileName = 'copy.dxf'"_s), c.pastedFiles) << c.name;
        EXPECT_EQ(count(u"JqTemplete"_s, u"cTempleteNo LIKE 'YB-PASTE%'"_s), c.pastedSheets) << c.name;
        if (!c.sourceGone) {
            EXPECT_EQ(patternBoxes, QStringList()) << c.name;
            EXPECT_EQ(sheetBoxes, QStringList()) << c.name;
            EXPECT_EQ(selectedNode(), u"KS-PASTE"_s) << c.name << ": the new sheet's style is shown";
            continue;
        }
        EXPECT_EQ(patternBoxes, QStringList{u"复制的源文件已删除或不存在,无法操作"_s});
        EXPECT_EQ(sheetBoxes, QStringList{u"复制的源板单已删除或不存在,无法操作"_s});
        // A paste whose source is gone forgets it and puts the plain caption back, so the dead key
        // is not offered again.
        EXPECT_TRUE(menus.copiedPatternFile().isEmpty());
        EXPECT_TRUE(menus.copiedSheet().isEmpty());
        EXPECT_EQ(pastePattern->text(), u"粘贴"_s);
        EXPECT_EQ(pasteSheet->text(), u"粘贴"_s);
    }
}

// Checks both ends of a copy: it needs a current row to start, and it is dropped when the window
// closes.
TEST_P(FourGridMenusTest, CopySourcesEndWithTheWindowAndNeedARow)
{
    loginAs(u"u2"_s, 2);
    TDetailFrm &frm = open();
    FourGridMenus &menus = frm.fourGridMenus();
    frm.SwitchFunction(u"_lbbtn_FourGrids"_s);
    // No style has been selected yet, so the grids have no row, and each handler must say so.
    EXPECT_EQ(boxesOf([&] { menus.N119Click(); }), QStringList{u"无可操作记录"_s});
    EXPECT_EQ(boxesOf([&] { menus.N123Click(); }), QStringList{u"无可操作记录"_s});
    EXPECT_EQ(boxesOf([&] { menus.N79Click(); }), QStringList{u"无可操作记录"_s});

    const auto [sheet, styleNo] = demoSheetOf(u"u2"_s);
    frm.fourGrid().SelectStyleNode(u"上衣"_s, u"衬衫"_s, 2, styleNo);
    // The style has to bring up the sheet whose key is expected from the copy.
    ASSERT_EQ(current(frm.fourGrid().Qry_2()), sheet);
    RunUserOperation([&] { menus.N119Click(); });
    EXPECT_EQ(menus.copiedSheet(), sheet);
    // Shown first, so that close acts on a visible window. The window object outlives the close,
    // which is why the menus can still be read below.
    frm.show();
    frm.close();
    EXPECT_TRUE(menus.copiedSheet().isEmpty());
    EXPECT_EQ(action(menus.Pop_TemplatePic, u"N120"_s)->text(), u"粘贴"_s);
}

// Each row combines a user, a shown style and the place the menu is opened from, then reads the
// item states after both menus were applied.
TEST_P(FourGridMenusTest, ItemsAreOfferedByRowPictureRightsAndOpener)
{
    using Place = FourGridMenus::SheetMenuPlace;
    const auto [sheet, styleNo] = demoSheetOf(u"u2"_s);
    // A picture row that holds no picture. It must not be enough to enable the download, so that
    // column is false in all rows.
    insertRow(u"jqerppictur.JqPicture"_s, {{u"MID"_s, u"PIC-EMPTY"_s}, {u"LID"_s, sheet}});
    const struct
    {
        const char *name;
        QString user;
        bool styleShown;
        FourGridMenus::SheetMenuPlace place;
        bool copySheet;          // N119 enabled
        // Layout and style download depend on the place alone: each is visible at just one of the
        // three places.
        bool layoutShown;        // N_LayOut
        bool styleDownloadShown; // N20
        bool addPicture;         // N_AddProductPic
        bool download;           // N107
    } cases[] = {
        {"no style, sheet table", u"u2"_s, false, Place::Table, false, false, false, false, false},
        {"style, sheet table", u"u2"_s, true, Place::Table, true, false, false, true, false},
        {"style, layout", u"u2"_s, true, Place::Layout, true, true, false, true, false},
        {"style, style picture", u"u2"_s, true, Place::Picture, true, false, true, true, false},
        {"without the right of new sheets", u"u1"_s, true, Place::Layout, false, true, false, true, false},
    };
    for (const auto &c : cases) {
        // The login comes before open(), so the window starts with the rights of the user in this
        // row.
        loginAs(c.user, 2);
        TDetailFrm &frm = open();
        FourGridMenus &menus = frm.fourGridMenus();
        frm.SwitchFunction(u"_lbbtn_FourGrids"_s);
        if (c.styleShown)
            frm.fourGrid().SelectStyleNode(u"上衣"_s, u"衬衫"_s, 2, styleNo);
        menus.ApplySheetMenu(c.place);
        menus.ApplyStylePictureMenu();
        EXPECT_EQ(action(menus.Pop_TemplatePic, u"N119"_s)->isEnabled(), c.copySheet) << c.name;
        EXPECT_EQ(action(menus.Pop_TemplatePic, u"N_LayOut"_s)->isVisible(), c.layoutShown) << c.name;
        EXPECT_EQ(action(menus.Pop_TemplatePic, u"N20"_s)->isVisible(), c.styleDownloadShown) << c.name;
        EXPECT_EQ(action(menus.Pop_StylePic, u"N_AddProductPic"_s)->isEnabled(), c.addPicture) << c.name;
        EXPECT_EQ(action(menus.Pop_StylePic, u"N107"_s)->isEnabled(), c.download)
            << c.name << ": a picture row without picture offers no download";
    }
}

// One menu serves the material grid and the grid of accompanying pieces. The view item is visible
// only for the pieces, and enabled only when there is one to view.
TEST_P(FourGridMenusTest, TheAccompanyingPiecesOfferTheirViewOnlyOnTheirGrid)
{
    loginAs(u"u2"_s, 2);
    const auto [sheet, styleNo] = demoSheetOf(u"u2"_s);
    TDetailFrm &frm = open();
    frm.SwitchFunction(u"_lbbtn_FourGrids"_s);
    FourGridPage &page = frm.fourGrid();
    SheetMaterialPanel &materials = frm.detailTabs().materials();
    QAction *view = action(materials.Pop_SubTemplete, u"N_ViewAccompany"_s);
    page.SelectStyleNode(u"上衣"_s, u"衬衫"_s, 2, styleNo);
    // Makes sure the demo sheet starts without pieces; the box below and the count of 0 in the
    // first case rest on it.
    ASSERT_EQ(page.Qry_Accompany().recordCount(), 0);
    EXPECT_EQ(boxesOf([&] { page.N_ViewAccompanyClick(); }), QStringList{u"无可操作记录"_s});

    // A piece added meanwhile: "刷新" on the pieces reloads them, not the materials.
    insertRow(u"JqTempletPic"_s, {{u"MID"_s, u"FOIL-1"_s}, {u"LID"_s, sheet}, {u"cPicCode"_s, u"Foil"_s}});
    const struct
    {
        const char *name;
        bool onPieces;
        // The piece is already in the table in both cases. Refreshing from the material grid
        // leaves the count at 0, and only the refresh from the pieces grid raises it to 1.
        int pieces; // rows of Qry_Accompany after "刷新"
        bool shown;
        bool enabled;
    } cases[] = {
        {"material grid", false, 0, false, false},
        {"accompanying pieces, before the refresh", true, 1, true, false},
    };
    for (const auto &c : cases) {
        // The casts give both branches of the conditional the common type QWidget.
        QWidget *on = c.onPieces ? static_cast<QWidget *>(page.cxGrid11) : static_cast<QWidget *>(&materials);
        // Returns while the menu is still open, so the states can be read and the test closes the
        // menu itself.
        materials.PopUpPartsMenu(on, QPoint(5, 5), c.onPieces);
        EXPECT_EQ(view->isVisible(), c.shown) << c.name;
        // Whether a hidden item is enabled says nothing, so it is not compared.
        if (c.shown) {
            EXPECT_EQ(view->isEnabled(), c.enabled) << c.name;
        }
        action(materials.Pop_SubTemplete, u"N_RefreshMaterials"_s)->trigger();
        materials.Pop_SubTemplete->close();
        // A query that was never opened counts as no pieces.
        EXPECT_EQ(page.Qry_Accompany().isActive() ? page.Qry_Accompany().recordCount() : 0, c.pieces)
            << c.name;
    }
    // The refresh in the last case has loaded the piece, so the item that was disabled a moment
    // ago must now be enabled.
    materials.PopUpPartsMenu(page.cxGrid11, QPoint(5, 5), true);
    EXPECT_TRUE(view->isEnabled()) << "a piece to view";
    materials.Pop_SubTemplete->close();
}

// The reverse of the transfer test: a click on the jump column leaves the four grids for the list
// of the sheet or file. It fails with a message when there is no row or when the button of the
// target function is disabled, and the window then stays on function 3.
TEST_P(FourGridMenusTest, JumpCellsOpenTheSheetOrFileInItsList)
{
    loginAs(u"u2"_s, 2);
    const auto [sheet, styleNo] = demoSheetOf(u"u2"_s);
    const QString file = demoFileOf(u"u2"_s, u".prj"_s);
    ASSERT_GE(bindToSheet(file, sheet), 1);
    const struct
    {
        const char *name;
        bool toFile; // the pattern files' jump, else the sheet table's
        bool style;  // the style's panels are shown
        bool buttonEnabled;
        QString warning;
        int function; // afterwards
        QString current;
    } cases[] = {
        {"sheet", false, true, true, {}, 2, sheet},
        {"sheet without row", false, false, true, u"无可操作记录"_s, 3, {}},
        {"sheet without its function", false, true, false, SysMgr().Text(62), 3, {}},
        {"file", true, true, true, {}, 1, file},
        {"file without its function", true, true, false, SysMgr().Text(61), 3, {}},
    };
    // A jump that succeeds leaves the four-grid function, so each row opens and selects it anew.
    for (const auto &c : cases) {
        TDetailFrm &frm = open();
        frm.SwitchFunction(u"_lbbtn_FourGrids"_s);
        FourGridPage &page = frm.fourGrid();
        if (c.style)
            page.SelectStyleNode(u"上衣"_s, u"衬衫"_s, 2, styleNo);
        frm.LocateFileRow(page.Qry_2(), sheet);
        (c.toFile ? frm.controls()._lbbtn_CAD : frm.controls()._lbbtn_Template)->setEnabled(c.buttonEnabled);
        BrowseListPane *grid = c.toFile ? page.cxGrid_CAD : page.cxGrid_Template;
        // boxTexts also holds the boxes of earlier rows. Remembering its length first lets
        // mid(before) return only those this click brought up.
        const qsizetype before = boxTexts().size();
        // Emits the signal of the pane instead of a mouse click, so the test does not depend on
        // where the cell is drawn.
        emit grid->cellClicked(u"Column1"_s);
        EXPECT_EQ(boxTexts().mid(before), c.warning.isEmpty() ? QStringList() : QStringList{c.warning})
            << c.name;
        EXPECT_EQ(frm.currentFunction(), c.function) << c.name;
        if (!c.current.isEmpty()) {
            EXPECT_EQ(current(c.toFile ? frm.ADOQuery3() : frm.Qry_Template()), c.current) << c.name;
        }
        if (c.style) {
            // Both grids call the jump column Column1, and the other arguments are the same too.
            // The header text is thus what makes the hint name the pattern files in one grid and
            // the sheets in the other.
            EXPECT_EQ(GridCells::tableHint(
                          GridCells::List::FourGrid, u"Column1"_s,
                          grid->tableModel()
                              ->headerData(grid->tableModel()->columnOf(u"Column1"_s), Qt::Horizontal)
                              .toString(),
                          true)
                          .text,
                      c.toFile ? u"转至版型开发"_s : u"转至板单"_s)
                << c.name;
        }
    }
}

// Saves a picture of the window with the pattern menu open over the file grid, one per backend.
TEST_P(FourGridMenusTest, ScreenshotOfThePatternMenu)
{
    const auto [sheet, styleNo] = demoSheetOf(u"u2"_s);
    const QString file = demoFileOf(u"u1"_s, u".prj"_s);
    ASSERT_GE(bindToSheet(file, sheet), 1);
    TDetailFrm &frm = open();
    frm.resize(1280, 800);
    frm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frm));
    frm.SwitchFunction(u"_lbbtn_FourGrids"_s);
    frm.fourGrid().SelectStyleNode(u"上衣"_s, u"衬衫"_s, 2, styleNo);
    FourGridMenus &menus = frm.fourGridMenus();
    // Copies the current file first, so that the paste item has a source when the menu opens.
    RunUserOperation([&] { menus.N123Click(); });
    QTreeView *grid = frm.fourGrid().cxGrid_CAD->tableView();
    // popup() expects screen coordinates, so the point inside the grid is mapped from its
    // viewport.
    const QPoint at = grid->viewport()->mapToGlobal(QPoint(40, 10));
    menus.Pop_4->popup(at);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menus.Pop_4));
    // ApplyPatternMenu is not called here: the item has to be enabled by the time the menu is on
    // screen.
    EXPECT_TRUE(action(menus.Pop_4, u"N124"_s)->isEnabled());
    // grab() renders the window and its child widgets. The menu is a window of its own and would
    // be missing, so it is painted in at its place.
    QPixmap shot = frm.grab();
    {
        // The inner block ends the painter before the picture is saved.
        QPainter painter(&shot);
        painter.drawPixmap(frm.mapFromGlobal(menus.Pop_4->pos()), menus.Pop_4->grab());
    }
    menus.Pop_4->close();
    const QString folder = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    // The backend is part of the file name, so runs on different backends do not overwrite each
    // other's picture.
    const QString backend = QString::fromStdString(providerName({provider(), 0})).toLower();
    EXPECT_TRUE(shot.save(folder + u"/browser-four-grid-menu-"_s + backend + u".png"_s));
}

QELVO_BACKEND_TESTS(FourGridMenusTest);

} // namespace
