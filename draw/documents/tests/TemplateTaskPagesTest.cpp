// The two pages that start the drawings of an issued template sheet, in their sheets and a
// real main frame, on both back ends: the sheets they list, the drawings they make and where
// those drawings keep and store their files.
#include "DocumentFrameFixture.h"

#include "draw/dialogs/ControlId.h"
#include "draw/documents/CArrangeSheet.h"
#include "draw/documents/CCreateTempSheet.h"
#include "draw/documents/CDaoNewFile.h"
#include "draw/documents/CSelectTemplateDlg.h"
#include "draw/documents/CTemplateArrangeDlg.h"
#include "libs/sqldb/LanguageFile.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// The titles join the kind of drawing, the sheet's number and its style name with underscores, so
// YB-01 and 夹克 here have to match the SHEET-1 row that setUpDatabase inserts.
constexpr const char *SpecTitle = "规格图_YB-01_夹克";
constexpr const char *SewingTitle = "缝制样式图_YB-01_夹克";
constexpr const char *ProcessTitle = "工艺流程图_YB-01_夹克";

// Each test starts from one issued sheet whose style has two stored drawings. The rows link up as
// SHEET-1 to style number KS-1, to the style row STYLE-1, to the drawings whose LID is STYLE-1.
// Tests break one link at a time, or click a row and count the documents that come of it.
class TemplateTaskPagesTest : public DocumentFrameFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFrameFixture::setUpDatabase();
        // STYLE-2 gets no drawing, so a test can move the drawings there and leave STYLE-1 without
        // any.
        run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo) VALUES ('STYLE-1', 'KS-1'), "
                           "('STYLE-2', 'KS-2')"));
        AddSheet(QStringLiteral("SHEET-1"), QStringLiteral("YB-01"), QStringLiteral("KS-1"), 1,
                 QLatin1String(UserName));
        // The style's product-style drawing, and a colour scheme with a lower key.
        AddDrawing(QStringLiteral("PS-1"), QStringLiteral("ProductStyle"), QStringLiteral("STYLE-1"), 3);
        // COLOR-0 sorts before PS-1, so a page that went by the lowest key alone would take it.
        // Its one curve against three in PS-1 shows which drawing was copied.
        AddDrawing(QStringLiteral("COLOR-0"), QStringLiteral("Color"), QStringLiteral("STYLE-1"), 1);
    }

    void AddSheet(const QString &mid, const QString &number, const QString &styleNo, const QVariant &issued,
                  const QString &designer)
    {
        // The sheet's date, the quantity 12 and the order state are the values the list test reads
        // back from the columns, so a change here has to be made there too. The issued flag is
        // bound as a variant because one caller passes NULL.
        run(QStringLiteral(
                "INSERT INTO JqTemplete (MID, cTempleteNo, cCompStyleNo, cStyleCName, cCustomerName, "
                "tTempleteDate, fNum, cOrderStatus, bIssuanced, cDesigner) VALUES "
                "(?, ?, ?, '夹克', '客户甲', ?, 12, '下单', ?, ?)"),
            {mid, number, styleNo, QDateTime(QDate(2026, 3, 9), QTime(8, 30)), issued, designer});
    }

    void AddDrawing(const QString &mid, const QString &fileType, const QString &styleKey, int curves)
    {
        // The curve count serves as the drawing's fingerprint: tests read it back from a copy or a
        // saved row. The paper state '2' is checked again after a save, to show the style's own
        // row was left as it was.
        run(QStringLiteral(
                "INSERT INTO TBX_File (MID, cType, cFileType, LID, cFileName, cPaperState, cMaker, "
                "SerialNo, iFile) VALUES (?, 'Draw', ?, ?, 'style.qod', '2', 'other', 1, ?)"),
            {mid, fileType, styleKey, KernelDrawing(curves)});
    }

    // This is the application's live list, in the order the documents were made. Positions stay
    // meaningful only while nothing is closed, and a test that wants the new ones takes those from
    // the earlier count on.
    static const QList<CSketchloomDoc *> &Documents() { return theApp.m_openDocuments; }

    static int Row(const CTemplateTaskPage &page, const QString &key)
    {
        // The position in the key list is also the table row. A sheet that isn't listed gives -1,
        // which the page takes as no row.
        return int(page.m_arTemplateKeys.indexOf(key));
    }

    // Clicks, or double-clicks, the row's first cell as the user does.
    static void ClickRow(CTemplateTaskPage &page, int row, bool twice = false)
    {
        QTableWidget &list = *page.list();
        // The item's rectangle is in viewport coordinates, so the mouse events go to the viewport
        // and not to the table itself.
        const QPoint at = list.visualItemRect(list.item(row, 0)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    }

    // Runs the action once the sheet shows modally.
    static void WhenShown(const std::function<void(QWidget &)> &action)
    {
        // Queue this before the call that opens the sheet: that call blocks, and the zero timer
        // fires inside the sheet's own event loop. The action is captured by copy because the
        // caller's temporary is gone by then. If no modal window is active the action is skipped,
        // and the caller's later counts show it.
        QTimer::singleShot(0, [action] {
            if (QWidget *sheet = QApplication::activeModalWidget())
                action(*sheet);
        });
    }

    static void Screenshot(QWidget &window, const char *name)
    {
        // Saving an image doesn't create folders, so the path is made first.
        QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
        EXPECT_TRUE(window.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name)));
    }

    // The copy of the style's drawing that a page made: typed, titled, bound to no row, its
    // working file in a folder of its own.
    void ExpectStyleCopy(const CSketchloomDoc &document, int type, const char *title)
    {
        EXPECT_EQ(document.m_nDocType, type);
        EXPECT_EQ(document.GetTitle(), QString::fromUtf8(title));
        EXPECT_EQ(document.m_strTempletMID, QStringLiteral("SHEET-1"));
        EXPECT_EQ(document.m_strSheetNo, QStringLiteral("YB-01"));
        EXPECT_EQ(document.m_strStyleNo, QStringLiteral("KS-1"));
        // The layer keeps the key of the drawing it was copied from, while the document's own
        // m_strMID below stays empty until a save gives it a row. The cast is needed because
        // Layer() is called here on a const document.
        EXPECT_EQ(const_cast<CSketchloomDoc &>(document).Layer().GetFileKey(), QStringLiteral("PS-1"));
        EXPECT_EQ(const_cast<CSketchloomDoc &>(document).Layer().GetCurveApt().GetSize(), 3);
        EXPECT_TRUE(document.m_strMID.isEmpty());
        EXPECT_EQ(document.m_bBlankRecord, 0);
        EXPECT_TRUE(QFileInfo::exists(document.WorkingFilePath()));
    }
};

TEST_P(TemplateTaskPagesTest, ListsTheSheetsIssuedToTheUsersNameWithTheirColumns)
{
    // Each sheet that must stay out differs from SHEET-2 in one respect: not issued, issued NULL,
    // another designer, or the user's code in place of the name. A typed null variant is what
    // binds as SQL NULL.
    const struct
    {
        const char *mid;
        QVariant issued;
        const char *designer;
        bool listed;
    } sheets[] = {
        {"NOT-ISSUED", 0, UserName, false},
        {"NULL-ISSUED", QVariant(QMetaType(QMetaType::Int)), UserName, false},
        {"OTHER-DESIGNER", 1, "other name", false},
        {"BY-CODE", 1, User, false},
        {"SHEET-2", 1, UserName, true},
    };
    for (const auto &sheet : sheets)
        AddSheet(QLatin1String(sheet.mid), QStringLiteral("YB-X"), QStringLiteral("KS-2"), sheet.issued,
                 QLatin1String(sheet.designer));

    CTemplateArrangeDlg page;
    page.Create();
    for (const auto &sheet : sheets)
        EXPECT_EQ(page.m_arTemplateKeys.contains(QLatin1String(sheet.mid)), sheet.listed) << sheet.mid;
    // The two are SHEET-1 from the fixture and SHEET-2 from the table above.
    ASSERT_EQ(page.m_arTemplateKeys.size(), 2);
    QTableWidget &list = *page.list();
    ASSERT_EQ(list.rowCount(), 2);
    ASSERT_EQ(list.columnCount(), 27);
    const struct
    {
        int column;
        const char *heading;
    } headings[] = {{0, "板单号"}, {3, "款式名称"}, {8, "交板日期"}, {16, "制板日期"}, {26, "订单状态"}};
    for (const auto &heading : headings)
        EXPECT_EQ(list.horizontalHeaderItem(heading.column)->text(), QString::fromUtf8(heading.heading));
    EXPECT_EQ(list.horizontalHeader()->sectionSize(5), 80);
    // The order of the two sheets isn't part of the test, so the row is looked up by key.
    const int row = Row(page, QStringLiteral("SHEET-1"));
    EXPECT_EQ(list.item(row, 0)->text(), QStringLiteral("YB-01"));
    EXPECT_EQ(list.item(row, 2)->text(), QStringLiteral("KS-1"));
    EXPECT_EQ(list.item(row, 7)->text(), QStringLiteral("客户甲"));
    EXPECT_EQ(list.item(row, 8)->text(), QStringLiteral("2026-03-09 08:30:00"));
    EXPECT_EQ(list.item(row, 16)->text(), list.item(row, 8)->text());
    // Compared as a number, so the way the quantity is formatted, such as 12 or 12.00, doesn't
    // matter.
    EXPECT_EQ(list.item(row, 15)->text().toDouble(), 12.0);
    EXPECT_EQ(list.item(row, 26)->text(), QStringLiteral("下单"));

    EXPECT_TRUE(page.specBox()->isChecked());
    EXPECT_TRUE(page.sewingBox()->isChecked());
    EXPECT_FALSE(page.processBox()->isChecked());
    // isHidden reads the box's own state and holds whether or not the page is on screen; isVisible
    // would be false for every box of a page that isn't shown.
    EXPECT_TRUE(page.processBox()->isHidden());
    EXPECT_EQ(std::vector<int>({page.m_bSpec, page.m_bSewing, page.m_bProcess}), std::vector<int>({1, 1, 0}));
    EXPECT_EQ(page.m_nSelected, -1);

    // The user without issued sheets sees an empty list.
    run(QStringLiteral("UPDATE JqTemplete SET cDesigner = 'other name'"));
    // A new page is needed because the first one was filled before the update. Using the other
    // page class shows that it filters the same way.
    CSelectTemplateDlg empty;
    empty.Create();
    EXPECT_EQ(empty.list()->rowCount(), 0);
    EXPECT_TRUE(empty.m_arTemplateKeys.isEmpty());
}

TEST_P(TemplateTaskPagesTest, ThePageTakesItsLanguageTextsAndAMissingKeyEmptiesItsText)
{
    QFile language(config.filePath(QStringLiteral("LanguageTest.ini")));
    ASSERT_TRUE(language.open(QIODevice::WriteOnly));
    // The section and the title share the number 289, and 1200 is the key of the spec box. The
    // sewing box's key is left out on purpose.
    language.write("[289]\r\n289=CAPP Task\r\n1200=Spec\r\n");
    language.close();
    // The language file is shared by the whole process, so its folder and name are kept to be put
    // back.
    LanguageFile &file = LanguageFile::instance();
    const QString folder = file.folder(), name = file.name();
    file.set(config.path() + QLatin1Char('/'), QStringLiteral("LanguageTest"));
    CTemplateArrangeDlg page;
    page.Create();
    // The texts are taken during Create, so the old file can return before the checks, and later
    // tests aren't left with this one.
    file.set(folder, name);
    EXPECT_EQ(page.windowTitle(), QStringLiteral("CAPP Task"));
    EXPECT_EQ(page.specBox()->text(), QStringLiteral("Spec"));
    EXPECT_EQ(page.sewingBox()->text(), QString());
    EXPECT_EQ(page.list()->rowCount(), 1);
}

TEST_P(TemplateTaskPagesTest, OkMakesTheCheckedKindsTitledFromTheSheet)
{
    // Types 2, 3 and 4 are spec, sewing and process, made in that order whichever are chosen: 1,
    // 0, 1 would skip 3 and keep 2 before 4.
    const struct
    {
        int spec, sewing, process;
        std::vector<int> types;
    } cases[] = {
        {1, 1, 0, {2, 3}}, {1, 1, 1, {2, 3, 4}}, {0, 1, 0, {3}}, {0, 0, 1, {4}}, {0, 0, 0, {}},
    };
    for (const auto &c : cases) {
        CTemplateArrangeDlg page;
        page.Create();
        page.OnTemplateClick(Row(page, QStringLiteral("SHEET-1")));
        // The flags are set directly because the process box is hidden and can't be ticked by a
        // click.
        page.m_bSpec = c.spec;
        page.m_bSewing = c.sewing;
        page.m_bProcess = c.process;
        const int before = DocumentCount();
        page.CreateTaskDocuments();
        // Documents pile up over the cases, so only those past the earlier count belong to this
        // one. The counts before each case are 0, 2, 5, 6 and 7, and the last case adds none.
        const QList<CSketchloomDoc *> made = Documents().mid(before);
        std::vector<int> types;
        for (CSketchloomDoc *document : made) {
            types.push_back(document->m_nDocType);
            if (document->m_nDocType == 2)
                ExpectStyleCopy(*document, 2, SpecTitle);
            else if (document->m_nDocType == 3)
                ExpectStyleCopy(*document, 3, SewingTitle);
        }
        EXPECT_EQ(types, c.types) << c.spec << c.sewing << c.process;
        // The process drawing comes last when it is made at all. The empty check comes first
        // because last() may not be called on an empty list, as in the case with no kind chosen.
        if (!made.isEmpty() && made.last()->m_nDocType == 4) {
            CSketchloomDoc &process = *made.last();
            EXPECT_EQ(process.GetTitle(), QString::fromUtf8(ProcessTitle));
            EXPECT_EQ(process.Layer().GetCurveApt().GetSize(), 0) << "starts empty";
            EXPECT_EQ(process.m_strTempletMID, QStringLiteral("SHEET-1"));
            EXPECT_EQ(process.m_strSheetNo, QStringLiteral("YB-01"));
            EXPECT_NE(process.Layer().GetFileKey(), QStringLiteral("PS-1"));
        }
        // Checked in every case, so the page takes the sheet's number and style name even when no
        // kind is chosen.
        EXPECT_EQ(page.m_strTempletNo, QStringLiteral("YB-01"));
        EXPECT_EQ(page.m_strStyleName, QStringLiteral("夹克"));
    }
    EXPECT_TRUE(boxes.boxes().isEmpty()) << Messages().toStdString();
}

TEST_P(TemplateTaskPagesTest, TheTwoCopiesWorkInTheirOwnFoldersAndSaveAsTheSheetsDrawings)
{
    CTemplateArrangeDlg page;
    page.Create();
    page.OnTemplateClick(Row(page, QStringLiteral("SHEET-1")));
    page.CreateTaskDocuments();
    ASSERT_EQ(DocumentCount(), 2);
    CSketchloomDoc &spec = *Documents().at(0);
    CSketchloomDoc &sewing = *Documents().at(1);
    // Both copies come from the same stored drawing PS-1, so in a shared folder one working file
    // would overwrite the other.
    EXPECT_NE(spec.Layer().GetTempFolder(), sewing.Layer().GetTempFolder());
    EXPECT_NE(spec.WorkingFilePath(), sewing.WorkingFilePath());

    const QByteArray styleDrawing = Blob(QStringLiteral("PS-1"));
    // The copies start with three curves, so these edits make 3 + 2 = 5 and 3 + 5 = 8. Different
    // totals would reveal two saves that got swapped.
    Edit(spec, 2);
    Edit(sewing, 5);
    for (CSketchloomDoc *document : {&spec, &sewing}) {
        // Snapshot writes still under way are waited for, so the save and the comparison with the
        // working file below don't race with them.
        document->Layer().WaitSnapshotWrites();
        document->OnFileSave();
    }
    const struct
    {
        const char *fileType;
        CSketchloomDoc *document;
        int curves;
    } saved[] = {{"Spec", &spec, 5}, {"WorkUp", &sewing, 8}};
    for (const auto &row : saved) {
        // The saved rows hang on the sheet's key, not on the style's, and are told apart by their
        // file type.
        const QString key =
            value(QStringLiteral("SELECT MID FROM TBX_File WHERE LID = 'SHEET-1' AND cFileType = ?"),
                  QLatin1String(row.fileType))
                .toString();
        ASSERT_FALSE(key.isEmpty()) << row.fileType << Messages().toStdString() << PopupText().toStdString()
                                    << row.document->IsModified();
        CZqLayer stored;
        ASSERT_TRUE(stored.FromQodBytes(Blob(key))) << row.fileType;
        EXPECT_EQ(stored.GetCurveApt().GetSize(), row.curves) << row.fileType;
        // The curve count shows the stored bytes can be read as a drawing; this shows they are
        // also the working file byte for byte.
        QFile working(row.document->WorkingFilePath());
        ASSERT_TRUE(working.open(QIODevice::ReadOnly));
        EXPECT_EQ(Blob(key), working.readAll()) << row.fileType;
        EXPECT_EQ(row.document->m_strMID, key) << "bound to its own row after the save";
    }
    EXPECT_EQ(Blob(QStringLiteral("PS-1")), styleDrawing) << "the style's drawing is never written over";
    EXPECT_EQ(value(QStringLiteral("SELECT cPaperState FROM TBX_File WHERE MID = ?"), QStringLiteral("PS-1"))
                  .toString(),
              QStringLiteral("2"));
}

TEST_P(TemplateTaskPagesTest, TheProductStyleDrawingComesFirstThenTheLowestKey)
{
    // In the first case A-COLOR has the lowest key and is inserted first, yet C-STYLE must win by
    // its type. In the second, B-MATCH is inserted first, so the order of insertion can't explain
    // A-COLOR.
    const struct
    {
        const char *name;
        std::vector<std::pair<const char *, const char *>> rows;
        const char *taken;
    } cases[] = {
        {"product style",
         {{"A-COLOR", "Color"}, {"C-STYLE", "ProductStyle"}, {"B-MATCH", "Match"}},
         "C-STYLE"},
        {"lowest key", {{"B-MATCH", "Match"}, {"A-COLOR", "Color"}}, "A-COLOR"},
    };
    for (const auto &c : cases) {
        // The fixture's PS-1 and the rows of the case before would otherwise compete with the
        // case's own rows.
        run(QStringLiteral("DELETE FROM TBX_File"));
        for (const auto &[mid, fileType] : c.rows)
            AddDrawing(QLatin1String(mid), QLatin1String(fileType), QStringLiteral("STYLE-1"), 1);
        CSelectTemplateDlg page;
        page.Create();
        page.OnTemplateClick(0);
        // With sewing off only the spec copy is made, so the active document is the one to check.
        page.m_bSewing = 0;
        page.CreateTaskDocuments();
        EXPECT_EQ(Active().Layer().GetFileKey(), QLatin1String(c.taken)) << c.name;
    }
}

TEST_P(TemplateTaskPagesTest, WithoutAStyleDrawingOrASheetRowNothingIsMade)
{
    CTemplateArrangeDlg page;
    page.Create();
    const int row = Row(page, QStringLiteral("SHEET-1"));

    // This moves both stored drawings to the other style, so the sheet's style is still found but
    // has no drawing.
    run(QStringLiteral("UPDATE TBX_File SET LID = 'STYLE-2'"));
    page.OnTemplateClick(row);
    page.CreateTaskDocuments();
    EXPECT_EQ(DocumentCount(), 0);
    // Two kinds are ticked, but the user is told once.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("与样板任务关连的文件记录不存在!"));
    EXPECT_EQ(boxes.boxes().first().type, unsigned(MB_OK));

    // The sheet's row is gone since it was listed: nothing, without a message.
    run(QStringLiteral("UPDATE TBX_File SET LID = 'STYLE-1'"));
    run(QStringLiteral("DELETE FROM JqTemplete"));
    boxes.clear();
    // The row clicked earlier is still selected and the page still lists its key, so the page has
    // to find out for itself that the sheet is gone.
    page.CreateTaskDocuments();
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // A click beside the rows leaves no row, so OK makes nothing.
    AddSheet(QStringLiteral("SHEET-1"), QStringLiteral("YB-01"), QStringLiteral("KS-1"), 1,
             QLatin1String(UserName));
    // The sheet is back in the database, so if nothing is made it is because of the cleared
    // selection and not a missing row.
    page.OnTemplateClick(-1);
    page.CreateTaskDocuments();
    // The list has a single row, so row 5 is past its end.
    page.OnTemplateDblClick(5);
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // A stored drawing the style row names but that holds no file: the copy stays empty.
    run(QStringLiteral("UPDATE TBX_File SET iFile = NULL"));
    // The row number from the start still holds, since the page's list hasn't been filled again
    // since.
    page.OnTemplateClick(row);
    page.m_bSewing = 0;
    page.CreateTaskDocuments();
    ASSERT_EQ(DocumentCount(), 1);
    EXPECT_EQ(Active().m_nDocType, 2);
    EXPECT_EQ(Active().m_strTempletMID, QStringLiteral("SHEET-1"));
    // The copy is tied to the sheet but doesn't get the sheet's title when there is no file to
    // load.
    EXPECT_NE(Active().GetTitle(), QString::fromUtf8(SpecTitle));
    EXPECT_EQ(Active().m_bBlankRecord, 0);
}

TEST_P(TemplateTaskPagesTest, FileNewRunsTheCappPageAfterOkAndNotAgainAfterADoubleClick)
{
    // No action is queued for this first call, so it has to return without a sheet that waits for
    // input. The later calls each open one.
    theApp.OnFileNew();
    ASSERT_EQ(DocumentCount(), 1);

    // OK on the CAPP task page makes the drawings of the clicked row.
    WhenShown([this](QWidget &window) {
        auto &sheet = static_cast<CArrangeSheet &>(window);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("新建文件"));
        EXPECT_EQ(sheet.m_nPageKind, CArrangeSheet::NewFilePage);
        // Switched through the tab widget, as a user does; the later sheets go through
        // SetActivePage. Both must keep the page kind and the window title in step.
        sheet.tabs()->setCurrentIndex(2);
        EXPECT_EQ(sheet.m_nPageKind, CArrangeSheet::TemplateTaskPage);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("CAPP任务"));
        ClickRow(sheet.TemplatePage(), 0);
        sheet.resize(760, 460);
        Screenshot(sheet, "draw-capp-task-page.png");
        static_cast<QPushButton *>(FindControl(&sheet, IDOK))->click();
    });
    theApp.OnFileNew();
    // One blank drawing from the first call and two copies.
    ASSERT_EQ(DocumentCount(), 3);
    ExpectStyleCopy(*Documents().at(1), 2, SpecTitle);
    ExpectStyleCopy(*Documents().at(2), 3, SewingTitle);

    // A double click ends the sheet with 4 and makes the drawings once.
    int ended = 0;
    WhenShown([&ended](QWidget &window) {
        auto &sheet = static_cast<CArrangeSheet &>(window);
        sheet.SetActivePage(2);
        // The connection is made from inside the sheet's event loop, before the double click ends
        // it. The captured variable is declared outside, so it outlives the sheet's run.
        QObject::connect(&sheet, &QDialog::finished, [&ended](int result) { ended = result; });
        // Sewing is unticked so that one run makes exactly one drawing: the count goes from 3 to
        // 4, and making them again on return from the sheet would give 5.
        sheet.TemplatePage().sewingBox()->click();
        ClickRow(sheet.TemplatePage(), 0, true);
    });
    theApp.OnFileNew();
    EXPECT_EQ(ended, CTemplateTaskPage::DoubleClickResult);
    ASSERT_EQ(DocumentCount(), 4);
    ExpectStyleCopy(Active(), 2, SpecTitle);
    EXPECT_EQ(m_dialogs.ArrangeSheet()->TemplatePage().m_nSelected, 0) << "the double click keeps the click";

    // Cancel makes nothing; OK on the new-file page a blank drawing.
    WhenShown([](QWidget &window) { static_cast<CArrangeSheet &>(window).reject(); });
    theApp.OnFileNew();
    EXPECT_EQ(DocumentCount(), 4);
    WhenShown([](QWidget &window) {
        auto &sheet = static_cast<CArrangeSheet &>(window);
        // A template row is clicked before going back to the first page, to show that OK follows
        // the page in front and not a selection left on another one.
        sheet.SetActivePage(2);
        ClickRow(sheet.TemplatePage(), 0);
        sheet.SetActivePage(0);
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("新建文件"));
        static_cast<QPushButton *>(FindControl(&sheet, IDOK))->click();
    });
    theApp.OnFileNew();
    ASSERT_EQ(DocumentCount(), 5);
    EXPECT_EQ(Active().m_nDocType, 0);
    EXPECT_TRUE(Active().m_strTempletMID.isEmpty());
    EXPECT_TRUE(boxes.boxes().isEmpty()) << Messages().toStdString();
}

TEST_P(TemplateTaskPagesTest, TheNewTemplateSheetsSelectionPageMakesSpecAndSewingDrawings)
{
    {
        // The sheet lives in a block of its own, so the documents are checked after it is
        // destroyed and must not depend on it.
        CCreateTempSheet sheet(theApp);
        WhenShown([](QWidget &window) {
            auto &shown = static_cast<CCreateTempSheet &>(window);
            EXPECT_EQ(shown.windowTitle(), QStringLiteral("新增样板文件"));
            EXPECT_EQ(shown.m_nPageKind, CCreateTempSheet::CreateTemplatePage);
            shown.SetActivePage(1);
            EXPECT_EQ(shown.m_nPageKind, CCreateTempSheet::SelectTemplatePage);
            CSelectTemplateDlg &page = shown.SelectPage();
            EXPECT_EQ(page.list()->columnCount(), 27);
            // A box without a control id gives 0, which fails the comparison instead of reading an
            // empty optional.
            EXPECT_EQ(ControlId(page.specBox()).value_or(0), 1383);
            EXPECT_EQ(ControlId(page.sewingBox()).value_or(0), 1120);
            ClickRow(page, 0);
            shown.resize(700, 300);
            Screenshot(shown, "draw-select-template-page.png");
            static_cast<QPushButton *>(FindControl(&shown, IDOK))->click();
        });
        EXPECT_EQ(sheet.Run(), IDOK);
    }
    ASSERT_EQ(DocumentCount(), 2);
    ExpectStyleCopy(*Documents().at(0), 2, SpecTitle);
    ExpectStyleCopy(*Documents().at(1), 3, SewingTitle);

    // No box ticked: OK makes nothing; a double click ends with 4 and makes them once.
    {
        CCreateTempSheet sheet(theApp);
        WhenShown([](QWidget &window) {
            auto &shown = static_cast<CCreateTempSheet &>(window);
            shown.SetActivePage(1);
            // Both boxes start ticked, so one click on each clears them. A row is still selected,
            // so only the boxes can be why nothing is made.
            shown.SelectPage().specBox()->click();
            shown.SelectPage().sewingBox()->click();
            ClickRow(shown.SelectPage(), 0);
            static_cast<QPushButton *>(FindControl(&shown, IDOK))->click();
        });
        EXPECT_EQ(sheet.Run(), IDOK);
        EXPECT_EQ(DocumentCount(), 2);
    }
    {
        CCreateTempSheet sheet(theApp);
        WhenShown([](QWidget &window) {
            auto &shown = static_cast<CCreateTempSheet &>(window);
            shown.SetActivePage(1);
            ClickRow(shown.SelectPage(), 0, true);
        });
        EXPECT_EQ(sheet.Run(), CTemplateTaskPage::DoubleClickResult);
    }
    // The two from the first sheet and two from the double click. The new sheet starts with both
    // boxes ticked again, whatever was cleared on the one before.
    EXPECT_EQ(DocumentCount(), 4);
}

} // namespace

// Parameterised tests run only once their suite is instantiated; this line does that with the back
// ends as the parameter.
QELVO_BACKEND_TESTS(TemplateTaskPagesTest);
