// The new-template sheet's create-template page reached through File > New, the style number
// query of the effect matching command and the appoint-task list, on both back ends.
#include "DocumentFrameFixture.h"
#include "SheetDriving.h"

#include "draw/documents/CAppointTaskDlg.h"
#include "draw/documents/CArrangeSheet.h"
#include "draw/documents/CCreateTempSheet.h"
#include "draw/documents/CCreateTemplateDlg.h"
#include "draw/documents/CDaoNewFile.h"
#include "draw/documents/CDocPictureBox.h"
#include "draw/documents/CStyleNoQueryDlg.h"
#include "draw/shell/FrameCommands.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace {

// Rows written with this code fall in the branch that the style query lists, while Q6, stored
// under ELSEWHERE, must stay out of every list below.
constexpr const char *Branch = CStyleNoQueryDlg::DefaultBranchCode;

// Holds two styles that differ on purpose: K1 (A10) has no stored drawing, K2 (A1) has PS-1.
// Picking combo index 0 or 1 therefore chooses between the failing and the working way of creating
// a template.
class NewTemplateAndQueryTest : public DocumentFrameFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFrameFixture::setUpDatabase();
        // A10 is listed before A1, whose number it begins with.
        run(QStringLiteral(
                "INSERT INTO JqBasicStyle (MID, cCompStyleNo, cStyleCHName, cStyleA, cStyleB, "
                "cBranchCode) VALUES ('K1', 'A10', '夹克', '裤子', '夏季', ?), ('K2', 'A1', '衬衫', "
                "'上衣', '春季', ?)"),
            {QLatin1String(Branch), QLatin1String(Branch)});
        // Classes hang under ROOT and series under their class by PreMID. The words match cStyleA
        // and cStyleB of the styles, so K2 leads to class C1 (上衣) and its series S1 (春季).
        run(QStringLiteral("INSERT INTO JqNormalType (MID, PreMID, cTypeName) VALUES ('ROOT', NULL, '款式'), "
                           "('C1', 'ROOT', '上衣'), ('C2', 'ROOT', '裤子'), ('S1', 'C1', '春季'), "
                           "('S2', 'C2', '夏季')"));
        run(QStringLiteral(
                "INSERT INTO TBX_File (MID, cType, cFileType, LID, cFileName, cPaperState, cMaker, "
                "SerialNo, iFile, iImage) VALUES ('PS-1', 'Draw', 'ProductStyle', 'K2', 'style.qod', "
                "'2', 'other', 1, ?, ?)"),
            {KernelDrawing(3), Png(QSize(40, 20))});
    }

    static QByteArray Png(const QSize &size)
    {
        // The format is named in the save because a buffer has no file suffix to take it from.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    int Templates() { return m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM JqTemplete")).toInt(); }

    // The page with the chosen style, number and boxes, its template created as after OK.
    void CreateWith(int style, const QString &number, bool spec = true, bool sewing = true)
    {
        // The page is made without its modal loop. Changing the combo index in code does not emit
        // activated(), so the handler is called by hand; otherwise the page would keep the keys of
        // the style it opened on.
        CCreateTemplateDlg page(theApp);
        page.Create();
        page.styleList()->setCurrentIndex(style);
        page.OnStyleNumberChanged();
        page.templateNumberEdit()->setText(number);
        // The boxes start ticked, so one click turns a box off and leaving it alone keeps that
        // drawing wanted.
        if (!spec)
            page.specBox()->click();
        if (!sewing)
            page.sewingBox()->click();
        page.CreateTemplate();
    }

    // Refuses every change of a template row, as a failing procedure would meet it.
    void RefuseTemplateUpdates()
    {
        // Both ways let the INSERT of a template pass and stop the UPDATE that follows it. The
        // SQLite trigger fires on updates alone. The PostgreSQL check accepts a row while
        // cStyleCName is null and refuses it once a name is set, and NOT VALID skips the rows
        // already stored, which may have names.
        if (provider() == qelvo::ado::Provider::SQLite)
            run(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON JqTemplete BEGIN SELECT "
                               "RAISE(ABORT, 'refused'); END"));
        else
            ASSERT_TRUE(m_sales.executeScript(QStringLiteral(
                "ALTER TABLE JqTemplete ADD CONSTRAINT refuse CHECK (cStyleCName IS NULL) NOT VALID")));
    }
};

TEST_P(NewTemplateAndQueryTest, FileNewCreatesATemplateForTheChosenStyleWithItsTwoDrawings)
{
    // This first run of the command just opens a document. The second run, further down, finds
    // that one open and brings up the sheet, so the new drawings are numbers 1 and 2 in the list
    // of open documents.
    m_frame->commands().action(57600)->trigger();
    ASSERT_EQ(DocumentCount(), 1);
    // A modal dialog blocks its caller, so its handler has to be set before the command is
    // triggered. The inner handler is likewise set before the OK click, which opens the second
    // sheet from within the first.
    WhenModalShown([](QWidget &window) {
        auto &sheet = static_cast<CArrangeSheet &>(window);
        sheet.NewFile().kindButton(CDaoNewFile::TemplateFile)->click();
        WhenModalOfType<CCreateTempSheet>([](CCreateTempSheet &templates) {
            EXPECT_EQ(templates.windowTitle(), QStringLiteral("新增样板文件"));
            EXPECT_EQ(templates.m_nPageKind, CCreateTempSheet::CreateTemplatePage);
            CCreateTemplateDlg &page = templates.CreatePage();
            EXPECT_EQ(page.styleList()->itemText(0), QStringLiteral("A10"));
            EXPECT_EQ(page.styleList()->currentIndex(), 0) << "no style drawing: the first entry";
            // K2 is the second entry. The signal is sent by hand because setCurrentIndex() does
            // not emit activated(), which stands for a choice made by the user.
            page.styleList()->setCurrentIndex(1);
            emit page.styleList()->activated(1);
            EXPECT_EQ(page.m_strStyleKey, QStringLiteral("K2"));
            EXPECT_EQ(page.classList()->currentText(), QStringLiteral("上衣"));
            EXPECT_EQ(page.m_strClassKey, QStringLiteral("C1"));
            EXPECT_EQ(page.seriesList()->currentText(), QStringLiteral("春季"));
            EXPECT_EQ(page.pictureBox()->shown(), CDocPictureBox::Shown::Fitted);
            page.templateNumberEdit()->setText(QStringLiteral("T-01"));
            templates.resize(760, 300);
            SaveScreenshot(templates, "draw-create-template-page.png");
            ClickControl(templates, IDOK);
        });
        ClickControl(sheet, IDOK);
    });
    // Taken from the database server before the command runs, so tMakeDate is compared with the
    // clock of the server and not with that of the test machine. The check allows 120 seconds
    // either way.
    const QDateTime before = m_sales.serverTime();
    m_frame->commands().action(57600)->trigger();
    ASSERT_EQ(Templates(), 1);
    const std::unique_ptr<QSqlQuery> row = m_sales.select(
        QStringLiteral("SELECT MID, StyLid, cMaker, cModifyMan, tMakeDate, cStyleCName, cTempleteNo, "
                       "cCompStyleNo, cStyleType, cStyleSeries, cBranchCode FROM JqTemplete"));
    ASSERT_TRUE(row && row->next());
    // The key is made while the test runs and can't be known beforehand, so its length and case
    // are checked here. It is kept to find the new drawings and their file row later.
    const QString key = row->value(0).toString();
    EXPECT_EQ(key.size(), 36);
    EXPECT_EQ(key, key.toUpper());
    EXPECT_EQ(row->value(1).toString(), QStringLiteral("K2"));
    EXPECT_EQ(row->value(2).toString(), QLatin1String(User));
    EXPECT_EQ(row->value(3).toString(), QLatin1String(User));
    const QDateTime made = row->value(4).toDateTime();
    EXPECT_TRUE(made.isValid());
    EXPECT_LE(qAbs(made.secsTo(before)), 120);
    EXPECT_EQ(row->value(5).toString(), QStringLiteral("衬衫"));
    EXPECT_EQ(row->value(6).toString(), QStringLiteral("T-01"));
    EXPECT_EQ(row->value(7).toString(), QStringLiteral("A1"));
    EXPECT_EQ(row->value(8).toString(), QStringLiteral("上衣"));
    EXPECT_EQ(row->value(9).toString(), QStringLiteral("春季"));
    EXPECT_EQ(row->value(10).toString(), QStringLiteral("{BRANCH}"));
    // Ends the open SELECT before the save below writes to the same database.
    row->finish();

    ASSERT_EQ(DocumentCount(), 3);
    const QList<CSketchloomDoc *> &documents = theApp.m_openDocuments;
    // Document type and title, in the order the drawings are opened. A title joins the kind, the
    // template number and the Chinese style name with underscores, so T-01 and 衬衫 give
    // 规格图_T-01_衬衫.
    const std::tuple<int, const char *> made2[] = {{2, "规格图_T-01_衬衫"}, {3, "缝制样式图_T-01_衬衫"}};
    for (int i = 0; i < 2; ++i) {
        CSketchloomDoc &document = *documents.at(i + 1);
        EXPECT_EQ(document.m_nDocType, std::get<0>(made2[i]));
        EXPECT_EQ(document.GetTitle(), QString::fromUtf8(std::get<1>(made2[i])));
        EXPECT_EQ(document.m_strStyleNo, QStringLiteral("A1"));
        EXPECT_EQ(document.m_strTempletMID, key);
        EXPECT_TRUE(document.m_strMID.isEmpty()) << "bound to no row of the style";
    }

    // Its first save adds the template's own row and leaves the style's drawing.
    const QByteArray styleDrawing = Blob(QStringLiteral("PS-1"));
    CSketchloomDoc &spec = *documents.at(1);
    // The edit gives the save something to store, and the wait lets pending working-file writes
    // end first. PS-1 was read before the edit, so a save that went to the style's row by mistake
    // would show as a difference.
    Edit(spec, 2);
    spec.Layer().WaitSnapshotWrites();
    spec.OnFileSave();
    EXPECT_EQ(Blob(QStringLiteral("PS-1")), styleDrawing);
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE LID = ?"), QVariantList{key})
                  .toInt(),
              1);
    // m_strMID was empty until now. After the save it has to name the inserted row, so that a
    // later save can find the same row again.
    EXPECT_EQ(spec.m_strMID,
              m_sales.scalar(QStringLiteral("SELECT MID FROM TBX_File WHERE LID = ?"), QVariantList{key})
                  .toString());
}

TEST_P(NewTemplateAndQueryTest, ATemplateIsCreatedWholeOrNotAtAll)
{
    m_frame->commands().action(57600)->trigger();
    const int documents = DocumentCount();
    const struct
    {
        const char *name;
        int style;
        const char *number;
        bool spec, sewing;
        // A running total and not the rows of one case, since the cases share one database: 0
        // after the empty number, 1 after T-02, 2 after T-03. Reordering the cases means
        // recounting.
        int rows;
        const char *message;
    } cases[] = {
        {"empty number", 1, "", true, true, 0, "样板号不能为空,不能创建文件!"},
        {"no stored drawing", 0, "T-02", true, true, 1, "与样板任务关连的文件记录不存在!"},
        {"both boxes off", 1, "T-03", false, false, 2, ""},
    };
    // Two of the cases do add a template row without opening a document: T-02, whose style K1 has
    // no stored drawing and gives a message, and T-03, where neither drawing is wanted and no
    // message appears.
    for (const auto &c : cases) {
        boxes.clear();
        CreateWith(c.style, QLatin1String(c.number), c.spec, c.sewing);
        EXPECT_EQ(Templates(), c.rows) << c.name;
        EXPECT_EQ(Messages(), QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(DocumentCount(), documents) << c.name;
    }

    // A procedure that fails takes the inserted row back with it.
    RefuseTemplateUpdates();
    boxes.clear();
    CreateWith(1, QStringLiteral("T-04"));
    // The count stays at the 2 rows of T-02 and T-03. A third row would mean that the insert of
    // T-04 outlived the failed update.
    EXPECT_EQ(Templates(), 2);
    EXPECT_EQ(DocumentCount(), documents);
    EXPECT_FALSE(Messages().isEmpty());

    // An active style drawing of number A1 opens the page on A1, not on A10.
    Active().m_nDocType = 1;
    // A search by prefix would stop at A10, which comes first, and bind the page to K1. The whole
    // number has to match to reach K2.
    Active().m_strStyleNo = QStringLiteral("A1");
    CCreateTemplateDlg page(theApp);
    page.Create();
    EXPECT_EQ(page.styleList()->currentText(), QStringLiteral("A1"));
    EXPECT_EQ(page.m_strStyleKey, QStringLiteral("K2"));
}

TEST_P(NewTemplateAndQueryTest, TheStyleQueryMatchesLiterallyKeepsTickedRowsAndReturnsThree)
{
    // The numbers come in pairs that a LIKE pattern would confuse: A_1 also matches AB1 when the
    // underscore is a wildcard, and 50% also matches 500. B\1 does the same for the backslash as
    // escape sign. Q5 differs by design task and Q6 by branch.
    run(QStringLiteral(
            "INSERT INTO JqBasicStyle (MID, cCompStyleNo, cCustStyleNo, cBranchCode, cDesignTaskMID) "
            "VALUES ('Q1', 'A_1', 'C1', ?, 'TASK'), ('Q2', 'AB1', 'C2', ?, 'TASK'), ('Q3', '50%', 'C3', "
            "?, 'TASK'), ('Q4', '500', 'C4', ?, 'TASK'), ('Q5', 'B\\1', 'C5', ?, 'OTHER'), ('Q6', 'X', "
            "'C6', 'ELSEWHERE', 'TASK')"),
        {QLatin1String(Branch), QLatin1String(Branch), QLatin1String(Branch), QLatin1String(Branch),
         QLatin1String(Branch)});
    // ZK1 and ZK2 sort behind C1 to C5, which agrees with K1 and K2 coming last in the list
    // expected below. Left null, they would sort first on SQLite and last on PostgreSQL.
    run(QStringLiteral("UPDATE JqBasicStyle SET cCustStyleNo = 'Z' || MID WHERE MID IN ('K1', 'K2')"));
    for (int i = 1; i <= 6; ++i) {
        run(QStringLiteral("INSERT INTO QoStyleByStyle (cMainID, cMatchFileMID) VALUES ('Q1', ?)"),
            {QStringLiteral("M-%1").arg(i)});
        run(QStringLiteral("INSERT INTO TBX_File (MID, LID, cType, iImage) VALUES (?, 'Q9', 'Draw', ?)"),
            {QStringLiteral("M-%1").arg(i), Png(QSize(10, 10))});
    }
    m_frame->commands().action(57600)->trigger();
    Active().m_nDocType = 1;
    Active().m_strDesignTaskMID = QStringLiteral("TASK");
    // Runs after the type and the design task are set, so that the commands are updated from them
    // before the query is triggered.
    m_frame->commands().runUpdatePass();

    WhenModalOfType<CStyleNoQueryDlg>([this](CStyleNoQueryDlg &query) {
        // Reads the grid anew at each call, because a filter change reloads the rows. Row 0 holds
        // the column titles as ordinary cells, so data starts at row 1.
        const auto keys = [&query] {
            QStringList listed;
            for (int row = 1; row < query.grid()->rowCount(); ++row)
                listed << query.grid()->item(row, CStyleNoQueryDlg::KeyColumn)->text();
            return listed;
        };
        EXPECT_EQ(query.grid()->item(0, 1)->text(), QStringLiteral("公司款号"));
        EXPECT_EQ(keys(), (QStringList{"Q1", "Q2", "Q3", "Q4"})) << "the design task's styles of the branch";
        const struct
        {
            const char *filter;
            // B\1 finds nothing here because Q5 belongs to another design task. The same text
            // finds it once the box is off, which shows that the task and not the backslash kept
            // it out.
            QStringList found;
        } filters[] = {{"A_1", {"Q1"}}, {"50%", {"Q3"}}, {"B\\1", {}}, {"", {"Q1", "Q2", "Q3", "Q4"}}};
        for (const auto &f : filters) {
            query.companyFilter()->setText(QString::fromUtf8(f.filter));
            EXPECT_EQ(keys(), f.found) << f.filter;
        }
        // Seven are K1, K2 and Q1 to Q5. Q6 stays out, as the box lifts the limit to the design
        // task but not the one to the branch.
        query.sameTaskBox()->click();
        EXPECT_EQ(keys().size(), 7) << "every style of the branch";
        query.companyFilter()->setText(QStringLiteral("B\\1"));
        EXPECT_EQ(keys(), QStringList{"Q5"});

        // Ticked rows stay on top, ticked, over reloads.
        query.grid()->item(1, 0)->setCheckState(Qt::Checked);
        // Q5 has the number B\1 and does not match this filter; it stays because it is ticked. Q1,
        // Q2, K1 and K2 follow as the real matches.
        query.companyFilter()->setText(QStringLiteral("A"));
        EXPECT_EQ(keys(), (QStringList{"Q5", "Q1", "Q2", "K1", "K2"}));
        EXPECT_EQ(query.grid()->item(1, 0)->checkState(), Qt::Checked);

        // Six combinations of Q1 give the strip the range 0 to 2; one load per row.
        query.ShowStyle(2);
        EXPECT_EQ(query.m_mapCombinations.size(), 6);
        EXPECT_EQ(query.combinationScroll()->maximum(), 2);
        EXPECT_EQ(query.combinationBox(0)->shown(), CDocPictureBox::Shown::Stretched);
        query.ShowStyle(2);
        EXPECT_EQ(query.m_nStyleLoads, 1);
        query.grid()->setCurrentCell(query.grid()->rowCount() - 1, 1);
        // Read after the move to the last row, since that move may load a style itself. Only what
        // the Down key adds is then measured.
        const int loads = query.m_nStyleLoads;
        QTest::keyClick(query.grid(), Qt::Key_Down);
        EXPECT_EQ(query.m_nStyleLoads, loads) << "Down on the last row shows nothing";
        query.resize(900, 460);
        SaveScreenshot(query, "draw-style-number-query.png");

        // Four ticked: the message, the first three.
        query.companyFilter()->clear();
        for (int row = 1; row < query.grid()->rowCount(); ++row)
            query.grid()->item(row, 0)->setCheckState(row <= 4 ? Qt::Checked : Qt::Unchecked);
        // Taken before the click, while the grid still lists the rows that were ticked. The result
        // is compared in key order: Q5, Q1, Q2 on the grid would come back as Q1, Q2, Q5.
        const QStringList firstThree{keys().at(0), keys().at(1), keys().at(2)};
        ClickControl(query, CStyleNoQueryDlg::ResultChosen);
        EXPECT_EQ(Messages(), QStringLiteral("搭配方案不得超过4个,后面的系统自动剔除!"));
        QStringList sorted = firstThree;
        sorted.sort();
        EXPECT_EQ(query.m_setChosenStyles, sorted);
        EXPECT_EQ(query.result(), CStyleNoQueryDlg::ResultChosen);
    });
    m_frame->commands().action(33219)->trigger();
    // The checks on the dialog sit in the handler and would be skipped without a sound if the
    // command opened nothing. The message left by the click proves that they ran.
    EXPECT_FALSE(Messages().isEmpty()) << "the query ran";
}

TEST_P(NewTemplateAndQueryTest, TheAppointTaskListShowsTheUsersOwnDrawingFiles)
{
    const struct
    {
        const char *mid, *maker, *state, *type;
        // The state text expected with m_bWithInProgress at 0 and at 1; a null means that the row
        // is not listed. F-2, in state 1, appears just with the flag, while F-3 has another maker
        // and F-4 another type, so both stay out.
        const char *withoutProgress, *withProgress;
    } rows[] = {
        {"F-1", User, "0", "Draw", "未开始", "未开始"},
        {"F-2", User, "1", "Draw", nullptr, "进行中"},
        {"F-3", "other", "0", "Draw", nullptr, nullptr},
        {"F-4", User, "0", "Part", nullptr, nullptr},
    };
    for (const auto &r : rows)
        run(QStringLiteral(
                "INSERT INTO TBX_File (MID, cMaker, cPaperState, cType, cTempletNo, tDeliveryDate) "
                "VALUES (?, ?, ?, ?, 'YB', ?)"),
            {QLatin1String(r.mid), QLatin1String(r.maker), QLatin1String(r.state), QLatin1String(r.type),
             QDateTime(QDate(2024, 5, 3), QTime(10, 20, 30))});
    for (const int withProgress : {0, 1}) {
        CAppointTaskDlg dialog(theApp);
        // Set before Create(), which fills the list according to it.
        dialog.m_bWithInProgress = withProgress;
        dialog.Create();
        QStringList listed, states;
        QTableWidget &list = *dialog.taskList();
        for (int row = 0; row < list.rowCount(); ++row) {
            listed << list.item(row, 0)->text();
            states << list.item(row, 3)->text();
            // The stored time 10:20:30 is cut off, but the space behind the date stays part of the
            // text.
            EXPECT_EQ(list.item(row, 4)->text(), QStringLiteral("2024-05-03 "));
        }
        QStringList expected, expectedStates;
        for (const auto &r : rows) {
            const char *state = withProgress ? r.withProgress : r.withoutProgress;
            if (state) {
                expected << QLatin1String(r.mid);
                expectedStates << QString::fromUtf8(state);
            }
        }
        EXPECT_EQ(listed, expected) << withProgress;
        EXPECT_EQ(states, expectedStates) << withProgress;
        // Column 0 keeps the row key for the code and is hidden by its zero width.
        EXPECT_EQ(list.columnWidth(0), 0);
        EXPECT_EQ(list.horizontalHeaderItem(2)->text(), QStringLiteral("纸样师傅"));
    }

    // OK without a click gives empty texts; a double click on a row is OK with that row.
    for (const bool twice : {false, true}) {
        CAppointTaskDlg dialog(theApp);
        WhenModalShown([twice](QWidget &window) {
            auto &shown = static_cast<CAppointTaskDlg &>(window);
            if (twice) {
                QTableWidget &list = *shown.taskList();
                // Column 1 is used because column 0 has no width to click on. The rectangle is in
                // viewport coordinates, so the mouse events go to the viewport and not to the
                // table.
                const QPoint at = list.visualItemRect(list.item(0, 1)).center();
                // A real double click begins with a plain click, so the row gets that one first.
                // The double click ends the dialog by itself, hence the return without pressing
                // OK.
                QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
                return;
            }
            SaveScreenshot(window, "draw-appoint-task.png");
            ClickControl(window, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK) << twice;
        EXPECT_EQ(dialog.m_strTaskMID, twice ? QStringLiteral("F-1") : QString());
        EXPECT_EQ(dialog.m_strTempletNo, twice ? QStringLiteral("YB") : QString());
    }
}

} // namespace

// TEST_P cases run only once their suite is instantiated, which happens here for the back ends.
QELVO_BACKEND_TESTS(NewTemplateAndQueryTest);
