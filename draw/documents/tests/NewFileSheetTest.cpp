// File > New through the frame's command, on both back ends: the new-file page's kinds and page
// frame, the style-task page's tasks, colours and drawings, and the page area and size
// settings dialogs of the frame's commands.
#include "DocumentFrameFixture.h"
#include "SheetDriving.h"

#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/documents/CArrangeSheet.h"
#include "draw/documents/CDaoNewFile.h"
#include "draw/documents/CDaoSetRangeDlg.h"
#include "draw/documents/CDesArrangeDlg.h"
#include "draw/documents/CSizeSettingDlg.h"
#include "draw/documents/CTaskSubmitDlg.h"
#include "draw/documents/DocumentDialogCommands.h"
#include "draw/documents/PageFrameFields.h"
#include "draw/documents/ProgramSaveDialogs.h"
#include "draw/shell/FrameCommands.h"
#include "draw/views/base/CQoBaseView.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Drives File > New, the page area dialog and the size settings the way a user does: an action is
// triggered, its dialog runs modally inside the call, and a handler set up beforehand checks and
// answers it. The handler must therefore be armed before the trigger, or the call would wait for
// an answer. The tests share theApp: the fixture fills it with a work area, page frame settings
// and the dialog openers, and TearDown takes back the save dialogs and the openers. The task rows
// are built around a fixed day, 30 May 2024, which the style-task page gets as its clock.
class NewFileSheetTest : public DocumentFrameFixture
{
protected:
    void setUpDatabase() override
    {
        // The program's openers of the frame's document dialogs, as its start installs them.
        InstallDocumentDialogCommands(theApp);
        DocumentFrameFixture::setUpDatabase();
        // theApp keeps the address of a member of this fixture, so TearDown must clear it before
        // the fixture is gone.
        theApp.m_pSaveDialogs = &m_saveDialogs;
        // The expected numbers below hang on this size: width follows height by 1000 : 800, so
        // height 200 gives width 250 and 300 gives 375.
        theApp.m_rcWorkArea = QRect(0, 0, 1000, 800);
        // theApp lives on between tests; without the reset a page flag or height typed in one test
        // would be the next one's default.
        theApp.m_pageFrameSettings = PageFrameSettings{};
        // The parent row. The tasks are written without customer, brand or season of their own;
        // they point here through cPreMID, and the page shows the values of this row.
        run(QStringLiteral(
            "INSERT INTO MarketAnalysis (MID, cShipping, iYear, cSeason, cCustomerName, "
            "cCustomerMID, cBrand) VALUES ('DELIVERY', '一期', 2024, '春', '客户甲', 'CUST-1', "
            "'品牌甲')"));
        // Finish times lie around 30 May 2024, 09:00. TASK-TODAY falls due at midnight, nine hours
        // before that clock, yet is not expected as overdue, so the colour goes by the day and not
        // by the hour.
        const struct
        {
            const char *mid;
            QVariant finish;
            int start, end;
        } tasks[] = {
            {"TASK-OVERDUE", At(2024, 5, 29, 10), 5, 1},
            {"TASK-TODAY", At(2024, 5, 30, 0), 10, 1},
            {"TASK-TOMORROW", At(2024, 5, 31, 17), 5, 1},
            {"TASK-NEXT-MONTH", At(2024, 6, 2, 0), 5, 1},
            {"TASK-NO-DATE", QVariant(QMetaType(QMetaType::QDateTime)), 5, 1},
            {"TASK-DONE", At(2024, 5, 29, 10), 0, 0},
        };
        for (const auto &task : tasks)
            AddTask(QLatin1String(task.mid), task.finish, task.start, task.end, QLatin1String(UserName), 1);
        AddTask(QStringLiteral("TASK-OTHER"), At(2024, 6, 1, 0), 1, 0, QStringLiteral("other"), 1);
        AddTask(QStringLiteral("TASK-NOT-ISSUED"), At(2024, 6, 1, 0), 1, 0, QLatin1String(UserName), 0);
        run(QStringLiteral(
            "UPDATE MarketAnalysis SET cSizes = 'S,M,L,XL,XXL', cTheme = '海风', cSeries = 'X-1' "
            "WHERE MID = 'TASK-TODAY'"));
    }

    void TearDown() override
    {
        theApp.m_pSaveDialogs = nullptr;
        DocumentFrameFixture::TearDown();
        for (const int command : {32928, 33018, 33033})
            theApp.m_dialogCommands.remove(command);
    }

    static QVariant At(int year, int month, int day, int hour)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, 0));
    }

    void AddTask(const QString &mid, const QVariant &finish, int start, int end, const QString &designer,
                 int issued)
    {
        // The values are bound in the order of the question marks, which is not the order of the
        // parameters: issued and designer come before the date and the amounts.
        run(QStringLiteral("INSERT INTO MarketAnalysis (MID, cPreMID, bIssuanced, cDesigner, iStyleDemand, "
                           "tAskFinishDate, cRemark, iStartNum, iEndNum) VALUES (?, 'DELIVERY', ?, ?, 3, ?, "
                           "'备注', ?, ?)"),
            {mid, issued, designer, finish, start, end});
    }

    // Returns when the command is done, which includes the whole run of a modal sheet, so
    // WhenModalShown has to come first.
    void FileNew() { m_frame->commands().action(57600)->trigger(); }

    static CArrangeSheet &Sheet(QWidget &window) { return static_cast<CArrangeSheet &>(window); }

    static QDateTime Today() { return QDateTime(QDate(2024, 5, 30), QTime(9, 0)); }

    // The folder a drawing of that number works in before it becomes a style-task drawing.
    QString DefaultFolder(int number) const
    {
        return theApp.m_strProgramFolder + QStringLiteral("File/TempFile/File") + QString::number(number);
    }
    QString TaskFolder(int number) const
    {
        return theApp.m_strProgramFolder + QStringLiteral("File/TempFile/款式任务") + QString::number(number);
    }
    static QStringList FolderContent(const QString &folder)
    {
        // Hidden entries count too, so a leftover dot file would be noticed; the lock file is
        // taken out because a folder in use may hold it.
        QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeAll(QLatin1String(CSketchloomDoc::FolderLockName));
        return names;
    }

    // A style-task drawing: typed, titled, working in its emptied task folder.
    void ExpectStyleTaskDrawing(CSketchloomDoc &document)
    {
        EXPECT_EQ(document.m_nDocType, 1);
        EXPECT_EQ(document.GetTitle(), QStringLiteral("产品款式图"));
        EXPECT_TRUE(document.m_strStyleNo.isEmpty());
        EXPECT_EQ(QDir::cleanPath(document.Layer().GetTempFolder()),
                  QDir::cleanPath(TaskFolder(document.m_nFileNumber)));
        EXPECT_TRUE(QFileInfo(TaskFolder(document.m_nFileNumber)).isDir());
        EXPECT_EQ(FolderContent(TaskFolder(document.m_nFileNumber)), QStringList());
        EXPECT_FALSE(QFileInfo::exists(DefaultFolder(document.m_nFileNumber)));
    }

    static int RowOfTask(const CDesArrangeDlg &page, const QString &mid)
    {
        // m_arrTaskMID is in load order while the grid is sorted, so the row is found by asking
        // each one for its load number. -1 means that no row has it.
        const int loaded = int(page.m_arrTaskMID.indexOf(mid));
        for (int row = 0; row < page.taskModel()->rowCount(); ++row) {
            if (page.LoadNumberOfRow(row) == loaded)
                return row;
        }
        return -1;
    }

    static void ClickTaskRow(CDesArrangeDlg &page, int row, bool twice = false)
    {
        CInfoGridCtrl &grid = *page.taskGrid();
        const QPoint at = grid.visualRect(page.taskModel()->index(row, 0)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    }

    ProgramSaveDialogs m_saveDialogs;
};

TEST_P(NewFileSheetTest, TheNewFilePageMakesBlankAndStyleDrawingsAndHandsOverThePageFrame)
{
    // Set before the sheet opens, so the page starts with the limit box ticked and the height open
    // for input; the width is derived and stays disabled.
    theApp.m_pageFrameSettings.flag = 1;
    FileNew();
    ASSERT_EQ(DocumentCount(), 1) << "the first File > New makes a blank drawing without the sheet";

    WhenModalShown([](QWidget &window) {
        CArrangeSheet &sheet = Sheet(window);
        EXPECT_EQ(sheet.m_nPageKind, CArrangeSheet::NewFilePage);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("新建文件"));
        ASSERT_EQ(sheet.tabs()->count(), 3);
        CDaoNewFile &page = sheet.NewFile();
        EXPECT_EQ(page.m_nKind, CDaoNewFile::BlankDrawing);
        EXPECT_TRUE(page.pageFrame().limitBox()->isChecked());
        EXPECT_TRUE(page.pageFrame().heightEdit()->isEnabled());
        EXPECT_FALSE(page.pageFrame().widthEdit()->isEnabled());
        EXPECT_EQ(page.pageFrame().heightEdit()->text(), QStringLiteral("200"));
        EXPECT_EQ(page.pageFrame().widthEdit()->text(), QStringLiteral("250"));
        EXPECT_EQ(page.pageFrame().borderEdit()->text(), QStringLiteral("50"));
        for (int kind : {3, 4, 5})
            EXPECT_TRUE(page.kindButton(kind)->isHidden() && !page.kindButton(kind)->isEnabled());
        sheet.resize(720, 640);
        SaveScreenshot(sheet, "draw-new-file-page.png");
        ClickControl(sheet, IDOK);
    });
    FileNew();
    ASSERT_EQ(DocumentCount(), 2);
    CSketchloomDoc &blank = Active();
    EXPECT_EQ(blank.m_nDocType, 0);
    EXPECT_EQ(blank.m_bPageFrame, 1);
    // 800 pixels stand for 200 + 2 x 50 = 300 units, or 8/3 pixels a unit. The frame is then 666
    // by 533 pixels after cutting, and centring gives left (1000 - 666) / 2 = 167 and top (800 -
    // 533) / 2 = 133, hence right 833 and bottom 666.
    const CQoViewDocument::PageFrame frame = blank.GetPageFrame();
    EXPECT_EQ(QRect(QPoint(frame.left, frame.top), QPoint(frame.right, frame.bottom)),
              QRect(QPoint(167, 133), QPoint(833, 666)));
    auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->m_bPageFrame, 1);
    EXPECT_EQ(view->GetViewRectTool().GetPageFrameShown(), 1);

    // A style drawing works in its task folder, made empty, and its default folder is gone.
    const int number = theApp.m_nNewFileCount + 1;
    // The folder is made under the number the next drawing will get, with a file in it, to show
    // that old content is cleared; the number itself is checked after the command.
    ASSERT_TRUE(QDir().mkpath(TaskFolder(number)));
    QFile stale(TaskFolder(number) + QStringLiteral("/stale.qod"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    WhenModalShown([](QWidget &window) {
        Sheet(window).NewFile().kindButton(CDaoNewFile::StyleDrawing)->click();
        EXPECT_EQ(Sheet(window).NewFile().m_nKind, CDaoNewFile::StyleDrawing);
        ClickControl(window, IDOK);
    });
    FileNew();
    ASSERT_EQ(DocumentCount(), 3);
    EXPECT_EQ(Active().m_nFileNumber, number);
    ExpectStyleTaskDrawing(Active());

    // The hidden kinds make nothing.
    for (int kind : {3, 4, 5}) {
        // The kind is set directly because the buttons are hidden and disabled, so a click on them
        // would do nothing.
        WhenModalShown([kind](QWidget &window) {
            Sheet(window).NewFile().m_nKind = kind;
            ClickControl(window, IDOK);
        });
        FileNew();
        EXPECT_EQ(DocumentCount(), 3) << kind;
    }
    EXPECT_TRUE(boxes.boxes().isEmpty()) << Messages().toStdString();
}

TEST_P(NewFileSheetTest, TheStyleTaskPageColoursByDeadlineAndMakesTheClickedTasksDrawing)
{
    FileNew();
    WhenModalShown([](QWidget &window) {
        CArrangeSheet &sheet = Sheet(window);
        CDesArrangeDlg &page = sheet.StyleTasks();
        // The page asks this function for the present time; it is replaced before the tab is
        // opened so that deadlines are judged against 30 May 2024.
        page.m_clock = Today;
        sheet.SetActivePage(1);
        EXPECT_EQ(sheet.m_nPageKind, CArrangeSheet::StyleTaskPage);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("款式任务"));
        ASSERT_EQ(page.m_arrTaskMID.size(), 6) << "the designer's issued tasks only";
        // Colours are 0xBBGGRR, and -1 is no colour. Overdue and undated tasks are red, today and
        // tomorrow blue, later ones plain. TASK-DONE is green although its date has passed: with
        // both amounts at 0 the deadline no longer counts.
        const std::pair<const char *, int> colours[] = {
            {"TASK-OVERDUE", 0x0000FF}, {"TASK-TODAY", 0xFF0000},   {"TASK-TOMORROW", 0xFF0000},
            {"TASK-NEXT-MONTH", -1},    {"TASK-NO-DATE", 0x0000FF}, {"TASK-DONE", 0x00FF00},
        };
        for (const auto &[mid, colour] : colours) {
            const int n = int(page.m_arrTaskMID.indexOf(QLatin1String(mid)));
            EXPECT_EQ(page.TaskColour(n), colour) << mid;
            const int row = RowOfTask(page, QLatin1String(mid));
            if (colour >= 0) {
                // Takes the bytes apart from the low end, red first: 0xFF0000 becomes QColor(0, 0,
                // 255).
                EXPECT_EQ(page.taskModel()->item(row, 2)->foreground().color(),
                          QColor(colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16))
                    << mid;
            }
        }
        // Sorted by the start amount as text: "0", "10", then the fives.
        EXPECT_EQ(RowOfTask(page, QStringLiteral("TASK-DONE")), 0);
        EXPECT_EQ(RowOfTask(page, QStringLiteral("TASK-TODAY")), 1);
        ClickTaskRow(page, 1);
        // The current task is kept as its load number, not as the clicked row, so the sorted
        // position does not matter to whoever reads it.
        EXPECT_EQ(page.m_nCurTask, page.m_arrTaskMID.indexOf(QStringLiteral("TASK-TODAY")));
        EXPECT_EQ(page.edit(1121)->text(), QStringLiteral("客户甲"));
        EXPECT_EQ(page.edit(1112)->text(), QStringLiteral("海风"));
        EXPECT_EQ(page.edit(1139)->text(), QStringLiteral("X-1"));
        EXPECT_EQ(page.m_strCustomerMID, QStringLiteral("CUST-1"));
        sheet.resize(760, 720);
        SaveScreenshot(sheet, "draw-style-task-page.png");
        ClickControl(sheet, IDOK);
    });
    FileNew();
    ASSERT_EQ(DocumentCount(), 2);
    CSketchloomDoc &task = Active();
    ExpectStyleTaskDrawing(task);
    EXPECT_EQ(task.m_strDesignTaskMID, QStringLiteral("TASK-TODAY"));
    EXPECT_EQ(task.m_strTaskCustomer, QStringLiteral("客户甲"));
    EXPECT_EQ(task.m_strTaskCustomerMID, QStringLiteral("CUST-1"));
    EXPECT_EQ(task.m_strTaskBrand, QStringLiteral("品牌甲"));
    EXPECT_EQ(task.m_strTaskSeason, QStringLiteral("春"));

    // Saving it submits the task: the submission dialog opens for the drawing's design task.
    bool submitShown = false;
    // The handler writes into a local by reference, which holds because OnFileSave runs the dialog
    // before it returns. Closing the window is needed for the save to come back.
    WhenModalShown([&submitShown](QWidget &window) {
        auto *submit = qobject_cast<CTaskSubmitDlg *>(&window);
        submitShown = submit && submit->m_bHasTask;
        window.close();
    });
    Edit(task);
    task.Layer().WaitSnapshotWrites();
    task.OnFileSave();
    EXPECT_TRUE(submitShown);

    // A double click makes one drawing and ends the sheet with 4.
    int ended = 0;
    WhenModalShown([&ended](QWidget &window) {
        CArrangeSheet &sheet = Sheet(window);
        // No button is clicked in this run: the double click has to end the sheet, and the
        // finished signal is where its result can be read.
        QObject::connect(&sheet, &QDialog::finished, [&ended](int result) { ended = result; });
        sheet.SetActivePage(1);
        ClickTaskRow(sheet.StyleTasks(), 0, true);
    });
    FileNew();
    EXPECT_EQ(ended, CDesArrangeDlg::DoubleClickResult);
    ASSERT_EQ(DocumentCount(), 3);
    ExpectStyleTaskDrawing(Active());
    EXPECT_EQ(Active().m_strDesignTaskMID, QStringLiteral("TASK-DONE"));

    // Without a chosen task OK leaves the blank drawing; back on the new-file tab OK makes a new file.
    for (const bool backToNewFile : {false, true}) {
        WhenModalShown([backToNewFile](QWidget &window) {
            CArrangeSheet &sheet = Sheet(window);
            sheet.SetActivePage(1);
            if (backToNewFile) {
                // A task is chosen and then the tab is left: the page in front at OK decides, so
                // the choice must not reach the new drawing.
                ClickTaskRow(sheet.StyleTasks(), 1);
                sheet.SetActivePage(0);
                EXPECT_EQ(sheet.m_nPageKind, CArrangeSheet::NewFilePage);
            }
            ClickControl(sheet, IDOK);
        });
        const int before = DocumentCount();
        FileNew();
        ASSERT_EQ(DocumentCount(), before + 1);
        EXPECT_EQ(Active().m_nDocType, 0) << backToNewFile;
        EXPECT_TRUE(Active().m_strDesignTaskMID.isEmpty()) << backToNewFile;
    }
}

TEST_P(NewFileSheetTest, ThePageAreaDialogSharesThePageFrameAndPlacesIt)
{
    FileNew();
    CSketchloomDoc &document = Active();

    // A height typed and cancelled is still the next default.
    WhenModalShown([](QWidget &window) {
        auto *dialog = qobject_cast<CDaoSetRangeDlg *>(&window);
        ASSERT_TRUE(dialog);
        PageFrameFields &fields = dialog->pageFrame();
        EXPECT_FALSE(fields.heightEdit()->isEnabled());
        fields.limitBox()->click();
        EXPECT_TRUE(fields.heightEdit()->isEnabled());
        // The tick is written to theApp at once, before any button is pressed; the height typed
        // next is kept the same way and outlasts the cancel.
        EXPECT_EQ(theApp.m_pageFrameSettings.flag, 1);
        fields.heightEdit()->setText(QStringLiteral("300"));
        // The width is worked out while the height is typed: 300 x 1000 / 800 = 375.
        EXPECT_EQ(fields.widthEdit()->text(), QStringLiteral("375"));
        SaveScreenshot(window, "draw-page-area-dialog.png");
        ClickControl(window, CDaoSetRangeDlg::ResultCancel);
    });
    m_frame->commands().action(33018)->trigger();
    EXPECT_EQ(theApp.m_pageFrameSettings.height, 300);
    EXPECT_EQ(document.m_bPageFrame, 0);
    {
        CDaoNewFile page(theApp);
        page.Create();
        EXPECT_EQ(page.pageFrame().heightEdit()->text(), QStringLiteral("300"));
    }

    // OK places the frame: 1000 × 800, height 200, border 50.
    WhenModalShown([](QWidget &window) {
        static_cast<CDaoSetRangeDlg &>(window).pageFrame().heightEdit()->setText(QStringLiteral("200"));
        ClickControl(window, CDaoSetRangeDlg::ResultOk);
    });
    m_frame->commands().action(33018)->trigger();
    EXPECT_EQ(document.m_bPageFrame, 1);
    CQoViewDocument::PageFrame frame = document.GetPageFrame();
    EXPECT_EQ(QRect(QPoint(frame.left, frame.top), QPoint(frame.right, frame.bottom)),
              QRect(QPoint(167, 133), QPoint(833, 666)));

    // The frame's switch commands act on the same frame.
    m_frame->commands().action(33017)->trigger();
    EXPECT_EQ(document.m_bPageFrame, 0);
    document.SetPageFrame(0, 0, 0, 0);
    // The frame was cleared to zeros first, so switching on has to place a new one as well as set
    // the flag.
    m_frame->commands().action(33015)->trigger();
    EXPECT_EQ(document.m_bPageFrame, 1);
    EXPECT_TRUE(document.GetPageFrame().IsSet());

    // An area without height keeps the width and places no frame.
    theApp.m_rcWorkArea = QRect(0, 0, 1000, 0);
    document.SetPageFrame(0, 0, 0, 0);
    CDaoSetRangeDlg dialog(theApp);
    dialog.Create();
    PageFrameFields &fields = dialog.pageFrame();
    // Width first, then height: with an area height of 0 the ratio cannot be formed, so typing 400
    // must leave 250 standing.
    fields.widthEdit()->setText(QStringLiteral("250"));
    fields.heightEdit()->setText(QStringLiteral("400"));
    EXPECT_EQ(fields.widthEdit()->text(), QStringLiteral("250"));
    dialog.OnOK();
    EXPECT_EQ(dialog.result(), CDaoSetRangeDlg::ResultOk);
    EXPECT_FALSE(document.GetPageFrame().IsSet());
}

TEST_P(NewFileSheetTest, TheSizeSettingsShowTheTasksSizesAndMoveTheBaseSize)
{
    {
        // Each comma separates two entries and empty ones are kept, so a text with n commas gives
        // n + 1 sizes, and even the empty text gives one.
        const std::pair<const char *, QStringList> cases[] = {
            {"1,2,,4", {"1", "2", "", "4"}}, {"", {""}}, {"S", {"S"}}, {",", {"", ""}}};
        for (const auto &[text, sizes] : cases) {
            CSizeSettingDlg dialog(theApp);
            dialog.SplitSizes(QLatin1String(text));
            EXPECT_EQ(dialog.m_vecSizes, sizes) << text;
        }
    }
    FileNew();
    Active().m_strDesignTaskMID = QStringLiteral("TASK-TODAY");
    WhenModalShown([](QWidget &window) {
        auto *dialog = qobject_cast<CSizeSettingDlg *>(&window);
        ASSERT_TRUE(dialog);
        QTableWidget &grid = *dialog->grid();
        const auto column = [&grid](int c) {
            QStringList texts;
            for (int row = 1; row < grid.rowCount(); ++row)
                texts << grid.item(row, c)->text();
            return texts;
        };
        // Expected column with the sizes from grid row "first" on and the rest empty. Grid row r
        // is entry r - 1: padded(9, sizes) puts S in row 9 and L in row 11.
        const auto padded = [](int first, const QStringList &sizes) {
            QStringList texts(CSizeSettingDlg::RowCount - 1);
            for (int i = 0; i < sizes.size(); ++i)
                texts[first - 1 + i] = sizes[i];
            return texts;
        };
        const QStringList sizes{"S", "M", "L", "XL", "XXL"};
        EXPECT_EQ(column(1), padded(1, sizes));
        EXPECT_EQ(grid.item(CSizeSettingDlg::BaseRow, 3)->background().color(), QColor(71, 140, 58));
        const auto press = [&](int row, int c) {
            grid.setCurrentCell(row, c);
            ClickControl(*dialog, 1044);
        };
        // L stands in row 3 and moves to the base row, 11, a shift of 8; the whole series moves
        // with it, so S goes from row 1 to row 9.
        press(3, 1);
        EXPECT_EQ(column(1), padded(9, sizes)) << "L on the base row";
        press(11, 1);
        EXPECT_EQ(column(1), padded(9, sizes)) << "again: unchanged";
        // The tick row, column 0 and a cell of another series hold no size of this series to move,
        // so the button must leave column 1 alone.
        for (const auto &[row, c] : {std::pair{0, 1}, std::pair{10, 0}, std::pair{1, 2}}) {
            press(row, c);
            EXPECT_EQ(column(1), padded(9, sizes)) << row << "," << c;
        }
        // Rows 9 and 10 hold S and M; either alone could be moved, but with more than one cell
        // selected the button does nothing.
        grid.setRangeSelected(QTableWidgetSelectionRange(9, 1, 10, 1), true);
        ClickControl(*dialog, 1044);
        EXPECT_EQ(column(1), padded(9, sizes)) << "two cells";

        // At most one series: ticking C unticks A; unticking C leaves none.
        const auto ticked = [&grid] {
            QList<int> columns;
            for (int c = 1; c < CSizeSettingDlg::ColumnCount; ++c) {
                if (grid.item(0, c)->checkState() == Qt::Checked)
                    columns << c;
            }
            return columns;
        };
        EXPECT_EQ(ticked(), QList<int>{1});
        grid.item(0, 3)->setCheckState(Qt::Checked);
        EXPECT_EQ(ticked(), QList<int>{3});
        grid.item(0, 3)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(ticked(), QList<int>{});
        SaveScreenshot(window, "draw-size-settings.png");
        ClickControl(window, CSizeSettingDlg::ResultOk);
    });
    m_frame->commands().action(32928)->trigger();

    // Without a task the grid keeps its empty size rows.
    Active().m_strDesignTaskMID = QStringLiteral("NO-SUCH-TASK");
    // Created without a modal run: the grid is already filled after Create, so its cells can be
    // read straight away.
    CSizeSettingDlg dialog(theApp);
    dialog.Create();
    EXPECT_TRUE(dialog.grid()->item(1, 1)->text().isEmpty());
    EXPECT_EQ(dialog.grid()->item(0, 1)->text(), QStringLiteral("A系列"));
}

} // namespace

// The TEST_P bodies above run only once their suite is given parameters, which happens here.
QELVO_BACKEND_TESTS(NewFileSheetTest);
