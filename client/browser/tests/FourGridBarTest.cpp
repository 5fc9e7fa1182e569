/*
 * Drives the new, edit and delete drop-downs that the window offers while its four-grid function
 * is shown, over demo data. The fixture opens a TDetailFrm on that function and swaps the
 * callbacks for creating files, asking questions and opening drawings for ones that only record
 * the call. The tests then call the bar's click methods directly and compare the recorded calls,
 * the message boxes and the database rows. The members that hold the records are shared by a whole
 * test, so a test that loops over cases has to clear them before each click.
 */
#include "BrowserDemoTest.h"
#include "ClientDataSet.h"
#include "DetailFrmControls.h"
#include "DetailFrmFourGridBar.h"
#include "DetailFrmPatternFileCommands.h"
#include "FourGridPage.h"
#include "NeighbourWindows.h"
#include "TDetailFrm.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

class FourGridBarTest : public BrowserDemoTest
{
protected:
    // Takes the first sheet of maker u1 and keeps its key, style number, type and series, which
    // together address its node in the style tree. The recorders are installed before any click,
    // so no real file or drawing is opened.
    void SetUp() override
    {
        BrowserDemoTest::SetUp();
        // A failed assertion or a skip in the base SetUp only leaves that function, so it has to
        // be checked here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        qelvo::ado::Recordset rows(connection());
        ASSERT_TRUE(
            rows.open(u"SELECT MID, cCompStyleNo, cStyleType, cStyleSeries FROM JqTemplete WHERE cMaker = "
                      "'u1' ORDER BY cTempleteNo"_s));
        sheet = rows.field(u"MID"_s).toText();
        styleNo = rows.field(u"cCompStyleNo"_s).toText();
        type = rows.field(u"cStyleType"_s).toText();
        series = rows.field(u"cStyleSeries"_s).toText();
        DetailFrmContext context;
        // A call without a task stores an empty string, which differs from the initial "unset" and
        // so shows that the call was made.
        context.setCurrentTask = [this](const std::optional<WorkTask> &task) {
            currentTask = task ? task->key : QString();
        };
        window = std::make_unique<TDetailFrm>(data(), std::move(context));
        window->SwitchFunction(u"_lbbtn_FourGrids"_s);
        bar = window->findChild<DetailFrmFourGridBar *>();
        NewFileCommands &newFiles = window->findChild<DetailFrmPatternFileCommands *>()->newFiles();
        newFiles.createFile = [this](const QString &extension) { created << extension; };
        // Only the caption is recorded; the message text is not compared. The reply comes from
        // answer, so a case sets it before its click.
        newFiles.ask = [this](const QString &caption, const QString &) {
            asked << caption;
            return answer;
        };
        newFiles.openSheetDrawing = [this](const QString &key, const QString &kind) {
            drawings << key + u'/' + kind;
        };
    }
    void TearDown() override
    {
        // The window was built on data() of the base fixture and calls back into this object, so
        // it is destroyed before the base class tears down.
        window.reset();
        BrowserDemoTest::TearDown();
    }
    // Level 2 together with a style number selects a single style. Level 1 with an empty number,
    // used in the first test, stops at the series.
    void showStyle() { window->fourGrid().SelectStyleNode(type, series, 2, styleNo); }
    QAction *item(QMenu *menu, const QString &name) { return menu->findChild<QAction *>(name); }
    // Finds the entry of the pattern file submenu whose tool tip is exactly the extension, dot
    // included, such as ".prj". It returns null when none matches, which the caller has to check.
    QAction *typeButton(const QString &extension)
    {
        for (QAction *button : window->controls().dxBarSubItem_CADFile->actions())
            if (button->toolTip() == extension)
                return button;
        return nullptr;
    }

    std::unique_ptr<TDetailFrm> window;
    DetailFrmFourGridBar *bar = nullptr;
    QString sheet, styleNo, type, series;
    QString currentTask = u"unset"_s;
    QStringList created, asked, drawings;
    // 1 accepts the question about binding the new file to the sheet, 0 declines it.
    int answer = 1;
};

TEST_P(FourGridBarTest, TheDropDownsAreOfferedOnAStylesPanelsByTheFunctionButtons)
{
    DetailFrmControls &c = window->controls();
    EXPECT_EQ(c.btn_New->menu(), c.BarPop_New);
    EXPECT_EQ(c.btn_Edit->menu(), c.BarPop_Edit);
    EXPECT_EQ(c.btn_Del->menu(), c.BarPop_Del);
    // Edit and delete items differ by side: those for pattern files belong to start mode 1, those
    // for sheets to start mode 2. The items in otherItems are expected on both sides once a style
    // is shown.
    const QStringList patternItems{u"dxBarSubItem_CADFile"_s, u"dxBarBtn_EditCADFile"_s,
                                   u"dxBarBtn_DelCADFile"_s};
    const QStringList sheetItems{u"dxBarBtn_EditTemplate"_s, u"dxBarBtn_DelTemplate"_s};
    const QStringList otherItems{u"BarBtn_SpecIn4Grid"_s, u"BarBtn_WorkUpIn4Grid"_s,
                                 u"dxBarBtn_EditDesignFile"_s};
    // The start mode hides the function button of the other side, which disables it.
    const struct
    {
        const char *name;
        bool style;
        int startMode;
        bool patternButton; // _lbbtn_CAD enabled
        QStringList enabled;
    } cases[] = {
        {"cards", false, 1, true, {}},
        {"a style on the pattern side", true, 1, true, otherItems + patternItems},
        {"without pattern development", true, 1, false, otherItems},
        {"a style on the template side", true, 2, true, otherItems + sheetItems},
    };
    for (const auto &c2 : cases) {
        // The mode is switched only when the row asks for another one, so the order of the rows
        // matters. The four-grid function is selected again afterwards, before its menus are read.
        if (data().LoginMode != c2.startMode) {
            window->btn_SwitchClick();
            window->SwitchFunction(u"_lbbtn_FourGrids"_s);
        }
        if (c2.style)
            showStyle();
        else
            window->fourGrid().SelectStyleNode(type, series, 1, QString());
        // patternButton is applied in start mode 1 only. In mode 2 the button keeps the state the
        // switch gave it, so the value in the last row has no effect.
        if (c2.startMode == 1)
            c._lbbtn_CAD->setEnabled(c2.patternButton);
        QStringList enabled;
        for (QMenu *menu : {c.BarPop_New, c.BarPop_Edit, c.BarPop_Del}) {
            // The states are worked out per menu on request, so each menu is brought up to date
            // before its items are read.
            bar->ApplyStates(menu);
            // Only the direct entries count: the pattern submenu appears under its own name, its
            // type buttons do not.
            for (const QAction *action : menu->actions())
                if (action->isEnabled())
                    enabled << action->objectName();
        }
        // Both lists are sorted, so the test fixes which items are enabled but not their order in
        // the menus.
        enabled.sort();
        QStringList expected = c2.enabled;
        expected.sort();
        EXPECT_EQ(enabled, expected) << c2.name;
    }
    // Leaving the four-grid function must take the edit and delete menus off their buttons again.
    window->SwitchFunction(u"_lbbtn_CAD"_s);
    EXPECT_EQ(c.btn_Edit->menu(), nullptr);
    EXPECT_EQ(c.btn_Del->menu(), nullptr);
}

TEST_P(FourGridBarTest, NewFilesForTheFourGridSheetAskAndBindOrMakePlainFiles)
{
    // Gives the sheet a work-up drawing in advance. A second one must be refused, while a spec
    // drawing of the same sheet can still be opened.
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{WORKUP}"_s},
                              {u"LID"_s, sheet},
                              {u"cType"_s, u"Draw"_s},
                              {u"cFileType"_s, u"WorkUp"_s},
                              {u"cFileName"_s, u"sewing"_s}});
    const struct
    {
        const char *name;
        QString button; // object name, or the extension of a type button
        bool style;
        int answer;
        QStringList asked;
        // Each entry is the sheet key, a slash and the kind, as the recorder joins them. A case
        // fills either this list or created, and the refused case fills neither.
        QStringList drawings;
        QStringList created;
        QString task; // the sheet bound to the new file; empty: none
        bool refused;
    } cases[] = {
        {"spec drawing of the sheet",
         u"BarBtn_SpecIn4Grid"_s,
         true,
         1,
         {u"新增工艺图形文件"_s},
         {sheet + u"/Spec"_s},
         {},
         {},
         false},
        {"spec drawing declined",
         u"BarBtn_SpecIn4Grid"_s,
         true,
         0,
         {u"新增工艺图形文件"_s},
         {},
         {u".qod"_s},
         {},
         false},
        {"drawing without sheet", u"BarBtn_WorkUpIn4Grid"_s, false, 1, {}, {}, {u".qod"_s}, {}, false},
        {"sheet has its work-up drawing",
         u"BarBtn_WorkUpIn4Grid"_s,
         true,
         1,
         {u"新增工艺图形文件"_s},
         {},
         {},
         {},
         true},
        {"pattern file bound to the sheet",
         u".prj"_s,
         true,
         1,
         {u"新增版型开发"_s},
         {},
         {u".prj"_s},
         sheet,
         false},
        {"pattern file declined", u".prj"_s, true, 0, {u"新增版型开发"_s}, {}, {u".prj"_s}, {}, false},
        {"not a pattern type", u".dxf"_s, true, 1, {}, {}, {u".dxf"_s}, {}, false},
        {"pattern file without sheet", u".prj"_s, false, 1, {}, {}, {u".prj"_s}, {}, false},
    };
    for (const auto &c : cases) {
        showStyle();
        // Closing the sheet query leaves the page without a current sheet. There is then nothing
        // to bind to, and the plain file is made without a question.
        if (!c.style)
            window->fourGrid().Qry_2().close();
        // A leading dot means a type button, found by extension; other values are object names in
        // the new menu.
        QAction *button =
            c.button.startsWith(u'.') ? typeButton(c.button) : item(window->controls().BarPop_New, c.button);
        ASSERT_NE(button, nullptr) << c.name;
        answer = c.answer;
        asked.clear();
        drawings.clear();
        created.clear();
        // Put back for each case, so that a task left by the case before cannot pass for the
        // result of this click.
        currentTask = u"unset"_s;
        const QStringList boxes = boxesOf([&] { bar->NewFileClick(button); });
        QStringList captions;
        // For type buttons only the first six characters are compared, which is exactly the length
        // of 新增版型开发. What follows in the caption is left open; the drawing captions are compared
        // whole.
        for (const QString &caption : asked)
            captions << caption.left(c.button.startsWith(u'.') ? 6 : caption.size());
        EXPECT_EQ(captions, c.asked) << c.name;
        EXPECT_EQ(drawings, c.drawings) << c.name;
        EXPECT_EQ(created, c.created) << c.name;
        EXPECT_EQ(boxes.isEmpty(), !c.refused) << c.name;
        // With currentTask starting at "unset", an empty expected task passes only if the window
        // was really told that there is none. The refused case is left out, so its empty task
        // expects nothing.
        if (!c.refused) {
            EXPECT_EQ(currentTask, c.task) << c.name;
        }
    }
}

TEST_P(FourGridBarTest, DeletesOfTheSheetAndItsPatternFiles)
{
    // Confirms each delete at once, so the boxes collected below are refusals and not questions.
    Neighbours().askYesCancel = [](const QString &) { return true; };
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{OWN}"_s},
                              {u"LID"_s, sheet},
                              {u"cType"_s, u"Outer"_s},
                              {u"cFileType_"_s, u"Pattern"_s},
                              {u"cFileExt"_s, u".prj"_s},
                              {u"cMaker"_s, u"u1"_s},
                              {u"cFileName"_s, u"own.prj"_s}});
    // Same sheet but another maker, so deleting it as the current user must be refused.
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{FOREIGN}"_s},
                              {u"LID"_s, sheet},
                              {u"cType"_s, u"Outer"_s},
                              {u"cFileExt"_s, u".dxf"_s},
                              {u"cMaker"_s, u"u3"_s},
                              {u"cFileName"_s, u"foreign.dxf"_s}});
    // Selected after the inserts, so that the style's file list is read with both rows in it.
    showStyle();
    ClientDataSet &files = window->fourGrid().Qry_4();
    const struct
    {
        const char *name;
        QString file; // a pattern file to delete; empty: the sheet
        QString warning;
        // Files still bound to the sheet after the step. The steps build on each other: both
        // refusals leave 2, deleting the own file leaves 1, and the last step unbinds the foreign
        // one to reach 0.
        int filesLeft;
        bool sheetLeft;
    } cases[] = {
        {"another user's pattern file", u"{FOREIGN}"_s, u"您不能操作他人所属的记录"_s, 2, true},
        {"a sheet with bound files", {}, u"已有电子文件关联该记录,不能删除"_s, 2, true},
        {"own pattern file", u"{OWN}"_s, {}, 1, true},
        {"then the foreign file moves away and the sheet goes", {}, {}, 0, false},
    };
    for (const auto &c : cases) {
        // Only the last row has no file and zero files left. The foreign file is unbound by SQL,
        // as the user may not delete it, and the sheet can go only when nothing refers to it.
        if (c.file.isEmpty() && c.filesLeft == 0) {
            ASSERT_EQ(connection().execute(u"UPDATE TBX_File SET LID = NULL WHERE MID = '{FOREIGN}'"_s), 1);
        }
        QStringList boxes;
        if (c.file.isEmpty()) {
            window->LocateFileRow(window->fourGrid().Qry_2(), sheet);
            boxes = boxesOf([&] { bar->dxBarBtn_DelTemplateClick(); });
        } else {
            ASSERT_TRUE(files.locate({u"MID"_s}, {c.file})) << c.name;
            boxes = boxesOf([&] { bar->N95Click(); });
        }
        EXPECT_EQ(boxes, c.warning.isEmpty() ? QStringList() : QStringList{c.warning}) << c.name;
        EXPECT_EQ(count(u"TBX_File"_s, u"LID = ?"_s, {sheet}), c.filesLeft) << c.name;
        EXPECT_EQ(count(u"JqTemplete"_s, u"MID = ?"_s, {sheet}) == 1, c.sheetLeft) << c.name;
        // The row count of the open data set is compared as well, since the table alone would not
        // show a stale list. It is skipped once the sheet is gone.
        if (c.sheetLeft) {
            EXPECT_EQ(files.recordCount(), c.filesLeft) << c.name << ": the style's files are read again";
        }
    }
    // With sheet and files gone there is no current row, and the delete must report that instead
    // of acting.
    EXPECT_EQ(boxesOf([&] { bar->N95Click(); }), QStringList{u"无可操作记录"_s});
}

QELVO_BACKEND_TESTS(FourGridBarTest);

} // namespace
