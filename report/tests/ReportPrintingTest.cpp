// Printing stored reports: the data preparation of the demo sheet, the printing window's
// options and print, and the start with a caller's arguments up to the PDF of the preview.
#include "RecordingPreview.h"
#include "ReportData.h"
#include "ReportDatabase.h"
#include "ReportDesigner.h"
#include "ReportExpressions.h"
#include "ReportFormat.h"
#include "ReportLoginFrm.h"
#include "ReportMainFrm.h"
#include "ReportModel.h"
#include "ReportOptions.h"
#include "ReportPreparation.h"
#include "ReportTemplateRules.h"
#include "ReporterMain.h"
#include "StandardReportTemplates.h"
#include "TDataModule1.h"
#include "TReportManager.h"
#include "platform/DrawingSecretHandOver.h"
#include "platform/ReportCommandLine.h"
#include "platform/SystemSettings.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace ReportModel;

namespace {

// The size columns generated in the sample notice's size chart (its header has five cells).
int addedSizeChartColumns(const Report &report)
{
    // With three sizes the band holds eight objects and 8 - 5 = 3; with the chart switched off it
    // keeps its five and the result is 0. The band is dereferenced unchecked, so the report must
    // have a Header4.
    return int(report.findBand(u"Header4"_s)->objects.size()) - 5;
}

// Fixture for the tests of stored reports. The sheet prepared in setUpDatabase serves as print
// condition, the data module is made at its first use and then shared by preparations and windows,
// and the recording members collect what a print showed. Row counts taken after a print therefore
// tell what that print left in the shared data sets.
class ReportPrintingTest : public ReportDatabase
{
protected:
    // Set in the constructor because the override of setUpDatabase can only run on the finished
    // object, and the flag has to stand by then: the sheet YB-0001 and the report templates belong
    // to the demo account.
    ReportPrintingTest() { demoAccount = true; }

    void setUpDatabase() override
    {
        // The base goes first, since the query for the sheet needs the database it sets up. An
        // empty MID stops here; otherwise every print would run with an empty condition, which
        // means a start by hand.
        ReportDatabase::setUpDatabase();
        sheet = sales.scalar(u"SELECT MID FROM JqTemplete WHERE cTempleteNo = 'YB-0001'"_s).toString();
        ASSERT_FALSE(sheet.isEmpty());
    }

    // Creates the module at the first call and returns the same one until sets is reset, so data
    // sets keep their rows from one preparation to the next. Several tests rely on that, and any
    // reference taken earlier dangles after a reset.
    TDataModule1 &dataSets()
    {
        if (!sets) {
            // An existing connection is reused and a new one is made only when there is none, so
            // the data module and the windows built on *data work on the same connection.
            sets = std::make_unique<TDataModule1>(data ? *data : connectedData());
            QString error;
            EXPECT_TRUE(sets->DataModuleCreate(&error)) << error.toStdString();
        }
        return *sets;
    }

    // The demo's stored template of a code, read as the print reads it.
    void storeTemplate(const QString &code, const Report &report)
    {
        // The file row is found through the MID of the report with that code, so the code should
        // belong to one report. An UPDATE adds nothing: for a report without a file row it matches
        // no row and the template is not stored.
        run(u"UPDATE jqerppictur.JqFileStorage SET Files = ? WHERE LID = (SELECT MID FROM JqReport WHERE "
            "cReportType = ?)"_s,
            {ReportFormat::write(report), code});
    }
    // The report comes back through a parameter because ASSERT_TRUE may only stand in a function
    // returning void. A failed assertion leaves this method alone, not the test that called it,
    // which then goes on with whatever the report holds.
    void storedTemplate(const QString &code, Report &report)
    {
        const QByteArray bytes =
            sales
                .scalar(u"SELECT f.Files FROM jqerppictur.JqFileStorage f JOIN JqReport r ON r.MID = f.LID "
                        "WHERE r.cReportType = ?"_s,
                        QVariantList{code})
                .toByteArray();
        QString error;
        ASSERT_TRUE(ReportFormat::read(bytes, report, &error)) << error.toStdString();
    }

    // Counts the rows as the last preparation or print left them; it loads nothing itself. The
    // name must be one the data module knows, as the data set is dereferenced unchecked.
    int rowsOf(const char *dataSet) { return dataSets().dataSet(QLatin1String(dataSet))->rowCount(); }

    // A stored report of the type with that template file, listed under its own form class.
    QString storeReport(const QString &type, const QString &name, const QByteArray &file)
    {
        // The MID is the name in braces, so a,b1.fr3 is stored under {a,b1.fr3}. Two reports in
        // the table at once need different names, or they would share a MID and a file.
        const QString mid = u"{%1}"_s.arg(name);
        run(u"INSERT INTO JqReportType (cTypeName, cFormClass, IsUseTab) VALUES (?, 'WorkUp', 0)"_s, {type});
        run(u"INSERT INTO JqReport (MID, cReportType, cFormClass, cReportName, cReportTitle, cEdition) "
            "VALUES (?, ?, 'WorkUp', ?, ?, 0)"_s,
            {mid, type, name, name});
        // A null array means a report without a file row, which is how the case of the empty
        // database source is made. An array that is empty but not null would still insert a row.
        if (!file.isNull())
            run(u"INSERT INTO jqerppictur.JqFileStorage (LID, FileName, Files) VALUES (?, ?, ?)"_s,
                {mid, name, file});
        return mid;
    }

    // Builds the arguments a calling program would pass: the test's own connection, the kind as
    // form class and the sheet as condition. The hand-over object is a member of the fixture, so
    // it still exists when the started program reads the arguments.
    QStringList arguments(const QString &kind)
    {
        const qelvo::ado::ConnectionString connection = salesConnection();
        ReportCommandLine line;
        line.server = connection.dataSource();
        line.catalog = QLatin1String(AccountSet);
        line.user = connection.userId();
        line.password = connection.password();
        line.kind = kind;
        line.condition = sheet;
        return line.handOver(secrets, SystemSettings().sharedKeyText());
    }

    // The start with a caller's arguments; the main loop runs `inWindow` on the window.
    int start(const QStringList &arguments, const std::function<void(TMainFrm &)> &inWindow = {})
    {
        ReporterEnvironment environment;
        environment.programFolder = program.path();
        environment.boxes = &boxes;
        environment.prompts = &prompts;
        environment.protectionFolder = keys.path();
        // A login window that comes up is turned down at once instead of waiting for input.
        environment.runLogin = [](TLoginFrm &) { return int(QDialog::Rejected); };
        environment.preview = &preview;
        // Takes the place of the event loop: it notes that the loop was reached, records the
        // captions of the listed reports, and shows the window before the test works on it. A
        // preview noted ahead of "loop" was therefore printed before the window appeared.
        environment.runMainLoop = [&](TMainFrm &window) {
            events << u"loop"_s;
            for (QRadioButton *button : window.reportButtons())
                listed << button->text();
            window.show();
            if (inWindow)
                inWindow(window);
        };
        // Adds the preview's own record to the same list as "loop", which is what makes the order
        // of the two visible. The entry ends in shown=1 when the window was already on screen and
        // in shown=0 when it was not.
        preview.whileShown = [this] { events << preview.shown.last(); };
        return ReporterMain(arguments, environment);
    }

    // Reads a PDF through pdftotext, which must be on the path. The "-" sends the text to standard
    // output, and -layout keeps the cells of a table row side by side, as the searches for a
    // colour with its quantities need. A timeout fails the test but still returns what was read.
    static QString pdfText(const QString &pdf)
    {
        QProcess text;
        text.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        EXPECT_TRUE(text.waitForFinished(30000));
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    // The sample notice printed from its stored template through the printing window; the
    // text of its PDF.
    QString printNotice()
    {
        // The folder is removed when the method returns, so the PDF is read in the return
        // statement, while it still exists. Afterwards preview.pdfPath names a file that is gone,
        // and a later print has to set a new path.
        QTemporaryDir output;
        preview.pdfPath = output.filePath(u"notice.pdf"_s);
        // The data sets are fetched before the window is built. As two arguments of one call,
        // *data and dataSets() would be evaluated in no fixed order, and the connection may only
        // come into being inside dataSets().
        TDataModule1 &windowSets = dataSets();
        TMainFrm window(*data, windowSets);
        window.setPreview(&preview);
        window.cRprtType = u"Template"_s;
        window.cPrintCondition = sheet;
        EXPECT_TRUE(window.LoadReports());
        window.show();
        QTest::mouseClick(window.printButton, Qt::LeftButton);
        EXPECT_TRUE(preview.written);
        // Reset so that the next call in the same test proves its own print and does not pass on
        // the flag of this one.
        preview.written = false;
        return pdfText(preview.pdfPath);
    }

    // MID of the demo sheet YB-0001, the condition most prints here run with.
    QString sheet;
    std::unique_ptr<TDataModule1> sets;
    DrawingSecretHandOver secrets;
    RecordingPreview preview;
    // Previews and the start of the main loop in the order they happened.
    QStringList events;
    // Captions of the report buttons as they stood when the main loop began.
    QStringList listed;
};

TEST_P(ReportPrintingTest, TheSampleNoticeTakesTheSheetsSizesColoursAndOptions)
{
    struct Case
    {
        const char *name;
        bool sizeChart, workUpGuide, materials;
        QStringList hidden;
    };
    // The ticked options and the bands each unticked one hides. Materials govern one band, while
    // the size chart and the work-up guide each take a header with its data band. The case with
    // all ticked comes first.
    const QList<Case> cases{
        {"all ticked", true, true, true, {}},
        {"no materials", true, true, false, {u"MasterData7"_s}},
        {"no size chart", false, true, true, {u"Header4"_s, u"MasterData6"_s}},
        {"no work-up guide", true, false, true, {u"Header5"_s, u"MasterData8"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew for each case, because the preparation changes the report itself: it hides
        // bands, adds size columns and stretches the picture frame. A reused report would carry
        // the columns of the case before.
        Report report;
        storedTemplate(u"QO_R_T_151"_s, report);
        ReportPrintOptions options;
        options.sizeChart = c.sizeChart;
        options.workUpGuide = c.workUpGuide;
        options.materials = c.materials;
        ReportPreparation preparation(dataSets(), report);
        // The code is given in lower case although the templates are stored under upper case, so
        // the preparation has to recognise its types without regard to case.
        ASSERT_TRUE(preparation.PrepareReportData(u"qo_r_t_151"_s, sheet, options))
            << preparation.errorText().toStdString() << preparation.missingObject().toStdString();
        // All five bands the options touch are checked in each case, not just the hidden ones, so
        // a band hidden by the wrong option shows up too.
        for (const char *band : {"MasterData7", "Header4", "MasterData6", "Header5", "MasterData8"})
            EXPECT_EQ(report.findBand(QLatin1String(band))->visible, !c.hidden.contains(QLatin1String(band)))
                << band;
        EXPECT_EQ(rowsOf("frxDBColorSize"), 2);
        EXPECT_EQ(rowsOf("frxDB_Company"), 1);
        EXPECT_EQ(rowsOf("frxDB_Templete"), 1);
        // What is switched off is hidden; its data set stays as the last print left it.
        if (c.materials) {
            EXPECT_EQ(rowsOf("frxDBMaterial"), 1);
            EXPECT_EQ(rowsOf("frxDBOtherMat"), 2);
        }
        if (c.workUpGuide) {
            EXPECT_EQ(rowsOf("frxDB_WorkUpGuide"), 3);
        }
        if (c.sizeChart) {
            EXPECT_EQ(rowsOf("frxDB_SizeTemp"), 3);
        }
        // The notice's date reads as the footer's [Date] does.
        ReportTables none;
        // The date needs no data set, so an evaluator over empty tables is enough to produce the
        // expected text. Comparing with its result keeps the test independent of how a date is
        // written.
        ReportExpressions footer(none);
        footer.setDate(QDate::currentDate());
        EXPECT_TRUE(report.Find(u"Memo76"_s)->text.endsWith(footer.evaluate(u"[Date]"_s)))
            << report.Find(u"Memo76"_s)->text.toStdString();
        // Three sizes and the total in the colour-and-size table; the frame fits two colours.
        QStringList headers;
        for (const auto &object : report.findBand(u"Header3"_s)->objects)
            headers << object->text;
        // The first four cells stand before the sizes; from the fifth on come one cell for each
        // size and then the total, so three sizes give four entries here.
        EXPECT_EQ(headers.mid(4), (QStringList{u"S"_s, u"M"_s, u"L"_s, u"合计"_s}));
        // 200 + 20 × 3 = 260. Each case expects this height, so the options must have no influence
        // on the frame.
        EXPECT_DOUBLE_EQ(report.Find(u"Picture1"_s)->height, 200 + 20 * 3);
        EXPECT_EQ(addedSizeChartColumns(report), c.sizeChart ? 3 : 0);
        // Without a template picture (code 151 names no source) the frame stays empty.
        EXPECT_TRUE(report.Find(u"Picture1"_s)->image.isNull());
    }
}

TEST_P(ReportPrintingTest, TheSampleNoticeFitsItsSourcesPictureIntoTheFrame)
{
    // Twice as wide as high, so that fitting it shows which side is the limit. The 420 × 260 frame
    // allows a factor of 420 / 400 = 1.05 across and 260 / 200 = 1.3 down; the smaller one wins
    // and gives 420 × 210.
    QImage wide(400, 200, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    QByteArray png;
    {
        // The block ends the buffer's life before the bytes are used, so the array is complete
        // when it is written to the database.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(wide.save(&buffer, "PNG"));
    }
    run(u"UPDATE TBX_File SET iImage = ? WHERE LID = ? AND cFileType = 'Spec'"_s, {png, sheet});
    struct Case
    {
        const char *code;
        // A QSize built from {} is -1 × -1 and counts as empty, while a null image reports 0 × 0.
        // The comparison below translates the one into the other.
        QSize picture; // empty: none
    };
    // The frame is 420 wide and 200 + 20 × 3 high for the two colours.
    const Case cases[] = {{"QO_R_T_166", {420, 210}}, {"QO_R_T_167", {}}, {"QO_R_T_151", {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        Report report;
        storedTemplate(QLatin1String(c.code), report);
        ReportPreparation preparation(dataSets(), report);
        ASSERT_TRUE(preparation.PrepareReportData(QLatin1String(c.code), sheet, {}))
            << preparation.errorText().toStdString();
        const Object &frame = *report.Find(u"Picture1"_s);
        // The frame keeps its 260 even where the fitted picture is only 210 high or there is none:
        // the colours set the height, not the picture.
        EXPECT_DOUBLE_EQ(frame.height, 260);
        EXPECT_EQ(frame.image.size(), c.picture.isEmpty() ? QSize(0, 0) : c.picture);
        EXPECT_EQ(preparation.templatePicture().isNull(), c.picture.isEmpty());
    }
}

TEST_P(ReportPrintingTest, TheSpecSheetSumsTheFittingsOfItsMaterialType)
{
    struct Case
    {
        const char *name;
        QString materialType;
        int buckleRows;
    };
    // An empty type leaves the data set as it was: the first case's row, none before it.
    const QList<Case> cases{
        {"empty first", QString(), 0}, {"纽扣", u"  纽扣 "_s, 1}, {"empty", QString(), 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Report report;
        storedTemplate(u"QO_R_T_162"_s, report);
        // The preparation takes the material type from the text of this memo. The padded value
        // must find the same fittings as the bare word, so blanks around it may not count.
        report.Find(u"MemoBasic"_s)->text = c.materialType;
        ReportPreparation preparation(dataSets(), report);
        ASSERT_TRUE(preparation.PrepareReportData(u"QO_R_T_162"_s, sheet, {}))
            << preparation.errorText().toStdString();
        // Fetched again in each round from the shared data module. The order of the cases matters:
        // the last one expects the row that the second one loaded, and the first one works only
        // while nothing has been loaded yet.
        const ReportDataSet &buckle = *dataSets().dataSet(u"frxDB_Buckle"_s);
        ASSERT_EQ(buckle.rowCount(), c.buckleRows);
        if (c.buckleRows) {
            EXPECT_EQ(buckle.value(0, u"cMaterialName"_s).toString(), u"四眼纽扣"_s);
            EXPECT_DOUBLE_EQ(buckle.value(0, u"NUM"_s).toDouble(), 6);
        }
        EXPECT_EQ(rowsOf("frxDBColorSize"), 6);
        EXPECT_EQ(rowsOf("frxDB_SizeTemp"), 3);
        EXPECT_EQ(rowsOf("frxDB_WorkUpGuide"), 3);
    }
}

TEST_P(ReportPrintingTest, EveryDemoTemplatePreparesForTheDemoSheet)
{
    // Reports differ in what their condition identifies: a specification file, a style or the
    // sheet. Both further keys are looked up from the demo sheet, so all templates are prepared
    // for data that belongs together.
    const QString file =
        sales.scalar(u"SELECT MID FROM TBX_File WHERE LID = ? AND cFileType = 'Spec'"_s, QVariantList{sheet})
            .toString();
    const QString style =
        sales.scalar(u"SELECT StyLid FROM JqTemplete WHERE MID = ?"_s, QVariantList{sheet}).toString();
    for (const QString &code : StandardReportTemplates::ReportTypes()) {
        SCOPED_TRACE(code.toStdString());
        Report report;
        storedTemplate(code, report);
        // Types 161 and 165 take the MID of the file, 147, 148 and 152 that of the style, and the
        // rest that of the sheet. A new standard type that expects another key has to be added
        // here, or it is prepared with the sheet's.
        const bool onFile = code == u"QO_R_T_161"_s || code == u"QO_R_T_165"_s;
        const bool onStyle = code == u"QO_R_T_147"_s || code == u"QO_R_T_148"_s || code == u"QO_R_T_152"_s;
        ReportPreparation preparation(dataSets(), report);
        ASSERT_TRUE(preparation.PrepareReportData(code,
                                                  onFile    ? file
                                                  : onStyle ? style
                                                            : sheet,
                                                  {}))
            << preparation.errorText().toStdString() << preparation.missingObject().toStdString();
        if (code == u"QO_R_T_165"_s) {
            EXPECT_EQ(report.Find(u"Memo_CuttingPieceNum"_s)->text, u"3"_s);
            EXPECT_EQ(rowsOf("frxDB_Print_Fittings"), 2);
            EXPECT_EQ(rowsOf("frxDB_Print_Fittings_hw"), 1);
            EXPECT_FALSE(report.findBand(u"MasterData6"_s)->visible);
        }
        if (code == u"QO_R_T_161"_s) {
            EXPECT_EQ(dataSets().dataSet(u"ds_size"_s)->value(0, u"cPaperMaker"_s).toString(), u"admin"_s);
            EXPECT_EQ(rowsOf("frx_NonCutpieceMat"), 1);
            EXPECT_EQ(rowsOf("frx_NonMatFittings"), 1);
        }
    }
}

TEST_P(ReportPrintingTest, ThePrintButtonShowsTheReportOrSaysWhyNot)
{
    // A readable template that lacks one object the print needs. It is built complete and Memo65
    // is then taken out of each band, so it passes the reader and fails only at the preparation,
    // unlike the last case, which fails at the reader.
    const QByteArray missing = [] {
        Report report;
        StandardReportTemplates::Build(report, u"QO_R_T_151"_s);
        for (const auto &page : report.pages)
            for (const auto &band : page->bands)
                std::erase_if(band->objects, [](const auto &object) { return object->name == u"Memo65"_s; });
        return ReportFormat::write(report);
    }();
    struct Case
    {
        const char *name;
        QString type;
        QByteArray file;
        // The warning is compared as a whole, its leading line break included.
        QString warning; // empty: the preview shows
        bool error;
    };
    const QList<Case> cases{
        {"a name with a comma", u"QO_R_T_151"_s, StandardReportTemplates::File(u"QO_R_T_151"_s), QString(),
         false},
        {"no stored template", u"QO_R_T_151"_s, QByteArray(), u"\n该报表对应数据库源文件为空,无法继续操作"_s,
         false},
        {"a template without Memo65", u"QO_R_T_151"_s, missing, u"\n报表模板缺少对象：Memo65"_s, false},
        {"no template at all", u"QO_R_T_151"_s, QByteArray("not a template"), QString(), true},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a new data module, so none can print from rows an earlier case
        // loaded. The window of the round before is already destroyed at this point and holds no
        // reference to the old one.
        sets.reset();
        dataSets();
        // The comma is there to show that the name and the MID survive it in one piece, as the
        // checks after the clicks demand. The running number keeps the names apart: a,b1.fr3,
        // a,b2.fr3 and so on.
        const QString name = u"a,b%1.fr3"_s.arg(++number);
        // With the table emptied, the report stored next is the only one listed and so the one
        // that is printed.
        run(u"DELETE FROM JqReport"_s);
        storeReport(c.type, name, c.file);
        boxes.boxes.clear();
        preview.shown.clear();
        TMainFrm window(*data, dataSets());
        window.setPreview(&preview);
        window.cRprtType = u"WorkUp"_s;
        window.cPrintCondition = sheet;
        ASSERT_TRUE(window.LoadReports());
        // Two clicks show that a print leaves nothing behind. A good template must give two
        // previews with one set of size columns, and a bad one must give its message each time,
        // hence two boxes.
        for (int print = 0; print < 2; ++print)
            QTest::mouseClick(window.printButton, Qt::LeftButton);
        EXPECT_EQ(window.cReportName, name);
        EXPECT_EQ(window.cReportMID, u"{%1}"_s.arg(name));
        if (c.warning.isEmpty() && !c.error) {
            EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().join(u'|').toStdString();
            ASSERT_EQ(preview.shown.size(), 2);
            // A fresh template each time: one set of size columns.
            EXPECT_EQ(preview.texts().count(u"合计"_s), 1);
            continue;
        }
        EXPECT_TRUE(preview.shown.isEmpty());
        ASSERT_EQ(boxes.boxes.size(), 2);
        // A template that cannot be read is an error; one that is absent or incomplete is a
        // warning.
        EXPECT_EQ(boxes.boxes.first().first,
                  c.error ? MessageBoxPresenter::BoxKind::Error : MessageBoxPresenter::BoxKind::Warning);
        if (c.error) {
            // The reader's message names the line of the template it stopped at.
            EXPECT_TRUE(boxes.boxes.first().second.contains(u"第 1 行"_s))
                << boxTexts().join(u'|').toStdString();
        } else {
            EXPECT_EQ(boxes.boxes.first().second, c.warning);
        }
    }
}

TEST_P(ReportPrintingTest, TheOptionsFollowTheChosenReport)
{
    // Leaves one report in the list, so the options seen below can only be those of type 166.
    run(u"DELETE FROM JqReport WHERE cReportType <> 'QO_R_T_166'"_s);
    TDataModule1 &windowSets = dataSets();
    TMainFrm window(*data, windowSets);
    window.setPreview(&preview);
    window.cRprtType = u"Template"_s;
    window.cPrintCondition = sheet;
    ASSERT_TRUE(window.LoadReports());
    window.show();
    EXPECT_FALSE(window.bPrintDirectly);
    EXPECT_TRUE(window.cxRadioButton1->isChecked());
    EXPECT_EQ(window.cxRadioButton1->text(), u"忽略条件(&A)"_s);
    for (QCheckBox *box : {window.sizeChartBox, window.workUpGuideBox, window.materialsBox})
        EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(window.conditionPages->isVisible());
    // On its indicator: the button is wider than its caption.
    QTest::mouseClick(window.cxRadioButton2, Qt::LeftButton, {},
                      QPoint(8, window.cxRadioButton2->height() / 2));
    EXPECT_TRUE(window.conditionPages->isVisible());
    // Type 166 opens the third of the condition pages. Checking the object name catches a page
    // that is shown but is the wrong one.
    EXPECT_EQ(window.conditionPages->currentWidget()->objectName(), u"条件3"_s);
    window.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR) + u"/reporter-options.png"_s);
    QTest::mouseClick(window.sizeChartBox, Qt::LeftButton, {}, QPoint(8, window.sizeChartBox->height() / 2));
    EXPECT_FALSE(window.printOptions().sizeChart);
    EXPECT_TRUE(window.printOptions().secondOption);
    QTest::mouseClick(window.printButton, Qt::LeftButton);
    ASSERT_EQ(preview.shown.size(), 1);
    // 尺寸表 is the heading of the size chart; its absence shows that the unticked box reached the
    // printed pages and not just printOptions().
    EXPECT_FALSE(preview.texts().contains(u"尺寸表"_s));
}

TEST(StandardReportTemplatesTest, TheReportCentresShippedFilesAreTheStandardTemplates)
{
    const QStringList files = StandardReportTemplates::DrawingReportFiles();
    ASSERT_EQ(files, (QStringList{u"QO_D_001.rpt"_s, u"QO_D_003.rpt"_s, u"QO_D_002.rpt"_s}));
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile shipped(QStringLiteral(QELVO_CREPORT_DIR "/") + name);
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        // Chopping four characters removes the ending, so QO_D_001.rpt is compared with the
        // template QO_D_001. The comparison is byte for byte: whoever changes one of these
        // standard templates must renew the shipped file as well.
        EXPECT_EQ(shipped.readAll(), StandardReportTemplates::File(name.chopped(4)));
    }
    Report report;
    // An unknown code is not fatal: Build reports false and File gives back an empty array.
    EXPECT_FALSE(StandardReportTemplates::Build(report, u"QO_R_T_999"_s));
    EXPECT_TRUE(StandardReportTemplates::File(u"QO_R_T_999"_s).isEmpty());
}

TEST(ReportOptionsTest, AChoiceSetsCaptionsActionsAndPages)
{
    // Each text carries its own index, so a caption tells which message was picked: m7 can only be
    // number 7.
    const QStringList messages = {u"0"_s,  u"1"_s, u"m2"_s, u"m3"_s, u"m4"_s,
                                  u"m5"_s, u"6"_s, u"m7"_s, u"m8"_s};
    ReportOptions options(messages);
    using Action = ReportOptions::Action;
    // The third value, 2, is the page expected in activePage once the second button is clicked.
    // Until then the first button is selected and the pages stay hidden.
    const ReportOptions::ReportType notice{u"QO_R_T_166"_s, true, 2, false};
    options.choose(&notice);
    EXPECT_EQ(options.selected, ReportOptions::First);
    EXPECT_FALSE(options.pagesVisible);
    EXPECT_TRUE(options.groupVisible);
    EXPECT_TRUE(options.enabled);
    options.click(ReportOptions::Second);
    EXPECT_TRUE(options.pagesVisible);
    EXPECT_EQ(options.activePage, 2);

    struct Case
    {
        ReportOptions::ReportType type;
        QString first, second;
        Action firstAction, secondAction;
    };
    // The caption pairs are messages 2 and 3, 7 and 8, and 4 and 5. Only the last type ties its
    // buttons to hiding and showing the pages.
    const Case cases[] = {
        {{u"QO_R_T_148"_s, false, 0, true}, u"m2"_s, u"m3"_s, Action::None, Action::None},
        {{u"QO_R_T_165"_s, false, 0, true}, u"m7"_s, u"m8"_s, Action::None, Action::None},
        {{u"QO_R_T_152"_s, true, 0, false}, u"m4"_s, u"m5"_s, Action::HidePages, Action::ShowPages},
    };
    // One options object goes through all the choices, so each must replace what the one before it
    // set. The last case has to stay last, because the checks after the loop read the state it
    // leaves.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.typeName.toStdString());
        options.choose(&c.type);
        EXPECT_EQ(options.caption[0], c.first);
        EXPECT_EQ(options.caption[1], c.second);
        EXPECT_EQ(options.action[0], c.firstAction);
        EXPECT_EQ(options.action[1], c.secondAction);
    }
    // The condition report: the second button is selected by the choice and its action shows
    // the pages; a missing type leaves everything as it was.
    EXPECT_EQ(options.selected, ReportOptions::Second);
    EXPECT_FALSE(options.enabled);
    EXPECT_TRUE(options.pagesVisible);
    options.choose(nullptr);
    EXPECT_EQ(options.selected, ReportOptions::Second);
}

TEST_P(ReportPrintingTest, ACallersArgumentsListPrintAndPreview)
{
    struct Case
    {
        const char *kind;
        QStringList listed;
        QStringList events;
    };
    // The events show three ways to start. With three templates the window waits, and the click
    // prints while it is visible. The single WorkUp report is previewed before the loop, with the
    // window still hidden. The two Spec reports are listed and, without a click, nothing is
    // printed.
    const QList<Case> cases{
        {"Template",
         {u"样品通知单"_s, u"样品通知单(成品图)"_s, u"样品通知单(规格图)"_s},
         {u"loop"_s, u"报表预览 shown=1"_s}},
        {"WorkUp", {u"缝制工艺图"_s}, {u"报表预览 shown=0"_s, u"loop"_s}},
        {"Spec", {u"规格图(尺寸表)"_s, u"规格表"_s}, {u"loop"_s}},
    };
    // Lives outside the loop because Template.pdf is read and drawn after all the cases have run.
    QTemporaryDir output;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // These lists belong to the fixture and would otherwise still hold the entries of the case
        // before.
        events.clear();
        listed.clear();
        boxes.boxes.clear();
        preview.pdfPath = output.filePath(QLatin1String(c.kind) + u".pdf"_s);
        const bool template_ = QLatin1String(c.kind) == u"Template"_s;
        EXPECT_EQ(start(arguments(QLatin1String(c.kind)),
                        [&](TMainFrm &window) {
                            // Its title carries the close box alone.
                            EXPECT_TRUE(window.windowFlags().testFlags(Qt::CustomizeWindowHint |
                                                                       Qt::WindowCloseButtonHint));
                            EXPECT_FALSE(window.windowFlags() &
                                         (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
                            if (template_)
                                QTest::mouseClick(window.printButton, Qt::LeftButton);
                        }),
                  0);
        EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().join(u'|').toStdString();
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(events, c.events);
    }
    ASSERT_TRUE(preview.written);
    const QString text = pdfText(output.filePath(u"Template.pdf"_s));
    for (const QString &expected :
         {u"样品通知单"_s, u"东方制衣有限公司"_s, u"Dongfang Garments Co., Ltd."_s, u"合计"_s, u"本白"_s,
          u"藏青"_s, u"衣长"_s, u"全棉府绸"_s, u"领口锁边后压明线"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // The totals of both colours, and the sizes as column heads.
    static const QRegularExpression white(u"本白\\s.*\\b10\\s+20\\s+30\\s+60\\b"_s);
    // The quantities must come in size order with their sum behind them: 10 + 20 + 30 = 60 for the
    // white and 5 + 5 + 5 = 15 for the navy. The word boundaries keep 15 from being found inside
    // 150.
    static const QRegularExpression navy(u"藏青\\s.*\\b5\\s+5\\s+5\\s+15\\b"_s);
    static const QRegularExpression sizes(u"\\bS\\s+M\\s+L\\s+合计"_s);
    EXPECT_TRUE(text.contains(white)) << text.toStdString();
    EXPECT_TRUE(text.contains(navy));
    EXPECT_TRUE(text.contains(sizes));
    QProcess picture;
    // Draws page 1 alone, at 60 dots per inch, as a picture to look at; the test checks only that
    // the tool ends without an error.
    picture.start(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"60"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s,
                                  output.filePath(u"Template.pdf"_s),
                                  QStringLiteral(QELVO_SCREENSHOT_DIR) + u"/reporter-sample-notice"_s});
    ASSERT_TRUE(picture.waitForFinished(30000));
    EXPECT_EQ(picture.exitCode(), 0);
}

TEST_P(ReportPrintingTest, TheSeriesPageOffersTheStylesSeriesAndPrintsIt)
{
    // Two styles in different series. The key without its braces becomes the style number, so
    // {ST1} gives ST1.
    for (const auto &[style, theme] : {std::pair{u"{ST1}"_s, u"春夏"_s}, {u"{ST2}"_s, u"秋冬"_s}}) {
        run(u"INSERT INTO JqBasicStyle (MID, cCompStyleNo, cStyleName, cTheme) VALUES (?, ?, ?, ?)"_s,
            {style, style.mid(1, 3), u"衬衫"_s, theme});
        run(u"INSERT INTO jqerppictur.JqPicture (LID, cFileType) VALUES (?, 'Plate')"_s, {style});
    }
    TDataModule1 &windowSets = dataSets();
    TMainFrm window(*data, windowSets);
    window.setPreview(&preview);
    window.cRprtType = u"ProductStyle"_s;
    // The condition names the style in the series 秋冬. Both series are offered in the list, but
    // this one has to be preselected and, as nobody changes it, printed alone.
    window.cPrintCondition = u"{ST2}"_s;
    ASSERT_TRUE(window.LoadReports());
    window.show();
    QRadioButton *series = nullptr;
    for (QRadioButton *button : window.reportButtons())
        if (button->text() == u"系列款式表"_s)
            series = button;
    // Stops the test when no button has the caption; the click below would otherwise work on a
    // null pointer.
    ASSERT_NE(series, nullptr);
    QTest::mouseClick(series, Qt::LeftButton, {}, QPoint(8, series->height() / 2));
    EXPECT_TRUE(window.conditionPages->isVisible());
    EXPECT_EQ(window.conditionPages->currentWidget()->objectName(), u"条件1"_s);
    ASSERT_EQ(window.seriesList->count(), 2);
    EXPECT_EQ(window.seriesList->currentText(), u"秋冬"_s);
    QTest::mouseClick(window.printButton, Qt::LeftButton);
    ASSERT_EQ(preview.shown.size(), 1);
    EXPECT_TRUE(preview.texts().contains(u"系列：秋冬"_s)) << preview.texts().join(u'|').toStdString();
    EXPECT_FALSE(preview.texts().contains(u"系列：春夏"_s));
}

TEST_P(ReportPrintingTest, StartedByHandTheSeriesReportPrintsTheStylesOfTheChosenSeries)
{
    for (const auto &[style, theme] :
         {std::pair{u"{ST1}"_s, u"春夏"_s}, {u"{ST2}"_s, u"秋冬"_s}, {u"{ST3}"_s, u"秋冬"_s}}) {
        run(u"INSERT INTO JqBasicStyle (MID, cCompStyleNo, cStyleName, cTheme) VALUES (?, ?, ?, ?)"_s,
            {style, style.mid(1, 3), u"衬衫"_s, theme});
        run(u"INSERT INTO jqerppictur.JqPicture (LID, cFileType) VALUES (?, 'Plate')"_s, {style});
    }
    TDataModule1 &windowSets = dataSets();
    TMainFrm window(*data, windowSets);
    window.setPreview(&preview);
    // By hand: no form class and no condition.
    ASSERT_TRUE(window.LoadReports());
    window.show();
    QRadioButton *series = nullptr;
    for (QRadioButton *button : window.reportButtons())
        if (button->text().startsWith(u"系列款式表"_s))
            series = button;
    ASSERT_NE(series, nullptr);
    QTest::mouseClick(series, Qt::LeftButton, {}, QPoint(8, series->height() / 2));
    ASSERT_EQ(window.seriesList->count(), 2);
    // 秋冬 covers ST2 and ST3 and so prints two styles, 春夏 only ST1. The smaller count comes second,
    // so rows left over from the first print would be noticed.
    const std::pair<QString, int> choices[] = {{u"秋冬"_s, 2}, {u"春夏"_s, 1}};
    for (const auto &[theme, styles] : choices) {
        SCOPED_TRACE(theme.toStdString());
        window.seriesList->setCurrentText(theme);
        preview.shown.clear();
        QTest::mouseClick(window.printButton, Qt::LeftButton);
        ASSERT_EQ(preview.shown.size(), 1);
        EXPECT_EQ(rowsOf("frxDBStylePrint"), styles);
    }
    // A list that was never filled (its page stood open already) is filled for the print.
    window.seriesList->clear();
    preview.shown.clear();
    QTest::mouseClick(window.printButton, Qt::LeftButton);
    EXPECT_EQ(window.seriesList->count(), 2);
    // Only some row is asked for, since the test does not fix which of the two series is selected
    // after the refill.
    EXPECT_GT(rowsOf("frxDBStylePrint"), 0);
}

TEST_P(ReportPrintingTest, ThePreviewWindowShowsThePagesAndExportsThem)
{
    run(u"DELETE FROM JqReport WHERE cReportType <> 'QO_R_T_151'"_s);
    QTemporaryDir output;
    // The answer the scripted prompts give when a file to save is asked for. It is read at the
    // time of the export, so it has to be set before each action is triggered.
    prompts.fileToSave = output.filePath(u"notice.pdf"_s);
    DialogPreviewPresenter dialogs(prompts, boxes);
    TDataModule1 &windowSets = dataSets();
    TMainFrm window(*data, windowSets);
    window.setPreview(&dialogs);
    window.cRprtType = u"Template"_s;
    window.cPrintCondition = sheet;
    ASSERT_TRUE(window.LoadReports());
    window.show();
    QStringList seen;
    // The click on the print button returns only when the modal preview closes, so the work on the
    // preview is queued beforehand and runs in the dialog's own event loop. For the same reason
    // the captured locals are still alive.
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
        // Without a preview a word is noted and the comparison after the click fails with it,
        // instead of a crash on the null pointer.
        if (!preview) {
            seen << u"no preview"_s;
            return;
        }
        preview->resize(900, 700);
        QCoreApplication::processEvents();
        preview->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR) + u"/reporter-preview.png"_s);
        seen << preview->windowTitle();
        for (const char *name : {"exportPdf", "exportJpeg"}) {
            QAction *action = preview->findChild<QAction *>(QLatin1String(name));
            seen << (action ? action->text() : u"none"_s);
        }
        preview->findChild<QAction *>(u"exportPdf"_s)->trigger();
        prompts.fileToSave = output.filePath(u"notice.jpg"_s);
        preview->findChild<QAction *>(u"exportJpeg"_s)->trigger();
        // The folder does not exist, so this export must fail. It is to bring the only box of the
        // test: an error naming the path, while the two good exports stay silent.
        prompts.fileToSave = output.filePath(u"no folder/notice.pdf"_s);
        preview->findChild<QAction *>(u"exportPdf"_s)->trigger();
        // Closes the dialog and lets the click on the print button return; without it the test
        // would hang.
        preview->reject();
    });
    QTest::mouseClick(window.printButton, Qt::LeftButton);
    EXPECT_EQ(seen, (QStringList{u"报表预览"_s, u"导出 PDF"_s, u"导出 JPEG"_s}));
    EXPECT_TRUE(pdfText(output.filePath(u"notice.pdf"_s)).contains(u"样品通知单"_s));
    EXPECT_FALSE(QImage(output.filePath(u"notice.jpg"_s)).isNull());
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().first, MessageBoxPresenter::BoxKind::Error);
    EXPECT_TRUE(boxes.boxes.first().second.contains(u"no folder"_s));
}

TEST_P(ReportPrintingTest, TheDesignerKeepsNamesAndRefusesATemplateThatCouldNotPrint)
{
    run(u"DELETE FROM JqReport WHERE cReportType <> 'QO_R_T_151'"_s);
    const QString mid =
        sales.scalar(u"SELECT MID FROM JqReport WHERE cReportType = 'QO_R_T_151'"_s).toString();
    Report original;
    storedTemplate(u"QO_R_T_151"_s, original);
    // Printed before the designer is opened, as the text the later prints are compared with.
    const QString before = printNotice();
    ASSERT_TRUE(before.contains(u"样品通知单"_s)) << before.toStdString();

    TReportManager catalogue(*data);
    InstallReportDesigner(catalogue);
    catalogue.show();
    QAbstractItemModel *rows = catalogue.cxGrid1DBTableView1->model();
    ASSERT_EQ(rows->rowCount(), 1);
    catalogue.cxGrid1DBTableView1->setCurrentIndex(rows->index(0, 0));
    // Lists pages, bands and objects in the order they are stored. Comparing whole lists finds a
    // name that changed, and also an object that was lost, added or moved.
    const auto names = [](const Report &report) {
        QStringList all;
        for (const auto &page : report.pages) {
            all << page->name;
            for (const auto &band : page->bands) {
                all << band->name;
                for (const auto &object : band->objects)
                    all << object->name;
            }
        }
        return all;
    };

    // Each round clicks its way through the tree and saves; the stored names after it.
    const auto design = [&](const std::function<void(ReportDesigner &)> &work) {
        // Queued before the action is triggered, because the designer is modal and the trigger
        // returns only once it is closed. The assertion leaves the lambda alone; accept() at its
        // end closes the window whether or not the save went through.
        QTimer::singleShot(0, &catalogue, [&] {
            auto *designer = qobject_cast<ReportDesigner *>(QApplication::activeModalWidget());
            ASSERT_NE(designer, nullptr);
            work(*designer);
            designer->accept();
        });
        catalogue.btnDesign->trigger();
        Report stored;
        // Reads the database again rather than the designer's own report, so only what was really
        // stored is compared.
        storedTemplate(u"QO_R_T_151"_s, stored);
        return names(stored);
    };
    // Selects an object as a user would, with a click in the tree. The item is scrolled into view
    // first, since its rectangle would otherwise lie outside the viewport and the click would
    // miss. The name box must then show the object just selected.
    const auto click = [](ReportDesigner &designer, const QString &name) {
        QTreeWidgetItem *item = nullptr;
        for (QTreeWidgetItemIterator it(designer.tree); *it; ++it)
            if ((*it)->text(0) == name)
                item = *it;
        ASSERT_NE(item, nullptr) << name.toStdString();
        designer.tree->scrollToItem(item);
        QTest::mouseClick(designer.tree->viewport(), Qt::LeftButton, {},
                          designer.tree->visualItemRect(item).center());
        EXPECT_EQ(designer.nameEdit->text(), name);
    };
    // Clicking around and saving changes nothing: same names, same print.
    const QStringList unchanged = design([&](ReportDesigner &designer) {
        // Goes through objects, a page and a band and returns to the start, since a name written
        // to the wrong object would happen as the selection moves.
        for (const QString &name : {u"Memo76"_s, u"Page1"_s, u"Memo21"_s, u"MasterData7"_s, u"Memo76"_s})
            click(designer, name);
        designer.saveButton->click();
    });
    EXPECT_EQ(unchanged, names(original));
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().join(u'|').toStdString();
    EXPECT_EQ(printNotice(), before);

    // A rename reaches the object renamed and no other; the notice still prints.
    QString renamed;
    // Takes the last numbered memo the print does not require. A required one could not be
    // renamed, because the save would refuse a template without its name.
    for (const QString &name : names(original).filter(QRegularExpression(u"^Memo\\d+$"_s)))
        if (!ReportTemplateRules::RequiredObjects(u"QO_R_T_151"_s).contains(name))
            renamed = name;
    ASSERT_FALSE(renamed.isEmpty());
    const QStringList afterRename = design([&](ReportDesigner &designer) {
        click(designer, renamed);
        designer.nameEdit->setText(u"MemoSigned"_s);
        // The selection moves on before the save, so the new name has to stay with the object it
        // was typed for and must not land on Memo76.
        click(designer, u"Memo76"_s);
        designer.saveButton->click();
    });
    QStringList expected = names(original);
    // The anchors limit the replacement to the whole name; without them a rename of Memo2 would
    // also alter Memo21 in the expected list.
    expected.replaceInStrings(QRegularExpression(u"^"_s + renamed + u"$"_s), u"MemoSigned"_s);
    EXPECT_EQ(afterRename, expected);
    EXPECT_EQ(printNotice(), before);

    // Deleting an object the print needs is refused at the save, naming it; nothing is stored.
    boxes.boxes.clear();
    const QStringList refused = design([&](ReportDesigner &designer) {
        click(designer, u"Memo76"_s);
        designer.deleteButton->click();
        EXPECT_FALSE(designer.saveClick());
    });
    EXPECT_EQ(boxTexts(), QStringList{u"\n报表模板缺少对象：Memo76"_s});
    // The stored template is still the one from the rename, not the original: the refused save
    // neither wrote the deletion nor undid the earlier change.
    EXPECT_EQ(refused, expected);
    EXPECT_EQ(sales.scalar(u"SELECT COUNT(*) FROM JqReport"_s).toInt(), 1) << mid.toStdString();
}

TEST_P(ReportPrintingTest, AFieldTheDataSetLacksPrintsEmptyAndThePreviewSaysSo)
{
    run(u"DELETE FROM JqReport WHERE cReportType <> 'QO_R_T_151'"_s);
    Report notice;
    storedTemplate(u"QO_R_T_151"_s, notice);
    const QString right = printNotice();
    EXPECT_TRUE(preview.warnings.isEmpty()) << preview.warnings.join(u'|').toStdString();
    Object &wrong = notice.findBand(u"MasterData4"_s)->addObject(ObjectKind::Memo, u"MemoWrong"_s);
    // The data set exists and only the field is unknown, so this is the case of a mistyped field.
    // The text before and after must agree word for word, which means neither the expression nor
    // an error text may be printed.
    wrong.text = u"[frxDB_Templete.\"cNoSuch\"]"_s;
    storeTemplate(u"QO_R_T_151"_s, notice);
    EXPECT_EQ(printNotice(), right) << "the wrong field prints empty";
    ASSERT_EQ(preview.warnings.size(), 1);
    EXPECT_TRUE(preview.warnings.first().contains(u"frxDB_Templete.\"cNoSuch\""_s))
        << preview.warnings.first().toStdString();
}

TEST_P(ReportPrintingTest, ThePreviewExportsAWorkbookFindsTextAndKeepsThePreparedReport)
{
    run(u"DELETE FROM JqReport WHERE cReportType <> 'QO_R_T_151'"_s);
    // A check box and a cross table laid over the company's name in the notice's title.
    Report notice;
    storedTemplate(u"QO_R_T_151"_s, notice);
    Band *title = notice.findBand(u"ReportTitle1"_s);
    ASSERT_NE(title, nullptr);
    Object &tick = title->addObject(ObjectKind::CheckBox, u"Tick1"_s);
    tick.left = 4;
    tick.top = 4;
    tick.width = 16;
    tick.height = 16;
    // The text 1 makes the box ticked. The workbook writes it as √, while in the PDF it is a
    // drawing without text, which the comparison of words at the end allows for.
    tick.text = u"1"_s;
    Object &cross = title->addObject(ObjectKind::CrossTab, u"Cross1"_s);
    cross.left = 24;
    cross.top = 2;
    cross.dataSet = u"frxDBColorSize"_s;
    cross.rowField = u"cColor"_s;
    cross.columnField = u"cColorNo"_s;
    cross.valueField = u"1"_s;
    storeTemplate(u"QO_R_T_151"_s, notice);
    QTemporaryDir output;
    DialogPreviewPresenter dialogs(prompts, boxes);
    TMainFrm window(*data, dataSets());
    window.setPreview(&dialogs);
    window.cRprtType = u"Template"_s;
    window.cPrintCondition = sheet;
    ASSERT_TRUE(window.LoadReports());
    window.show();
    QList<PreparedPage> printed;
    QList<PreparedPage> reopened;
    // Stays -1 when the preview never opened or the outline was not visible, and so cannot be
    // mistaken for a page count.
    int outlinePages = -1;
    QTimer::singleShot(0, [&] {
        auto *preview = qobject_cast<ReportPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        printed = preview->pages();
        // A missing action is recorded as a failure without leaving the lambda. An early return
        // would skip reject() and leave the modal preview open for good.
        const auto trigger = [&](const char *name) {
            if (QAction *action = preview->findChild<QAction *>(QLatin1String(name)))
                action->trigger();
            else
                ADD_FAILURE() << "no action " << name;
        };
        prompts.fileToSave = output.filePath(u"notice.xlsx"_s);
        trigger("exportWorkbook");
        prompts.fileToSave = output.filePath(u"notice.pdf"_s);
        trigger("exportPdf");
        // The quick export repeats the last kind beside the last file, never over it.
        trigger("quickExport");
        auto *find = preview->findChild<QLineEdit *>(u"findText"_s);
        find->setText(u"样品通知单"_s);
        trigger("findNext");
        // A text that is nowhere in the report; the search must say so in a box, while the
        // successful one before it shows none.
        find->setText(u"没有这段文字"_s);
        trigger("findNext");
        trigger("showOutline");
        auto *outline = preview->findChild<QTreeWidget *>(u"outline"_s);
        outlinePages = outline->isVisible() ? outline->topLevelItemCount() : -1;
        preview->resize(1300, 740);
        QCoreApplication::processEvents();
        preview->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR) + u"/reporter-preview-outline.png"_s);
        prompts.fileToSave = output.filePath(u"notice.qrp"_s);
        trigger("savePrepared");
        // A prepared report that breaks off after its opening letters. It is closed before the
        // preview opens it, so that its bytes are on the disk by then.
        QFile damaged(output.filePath(u"damaged.qrp"_s));
        damaged.open(QIODevice::WriteOnly);
        damaged.write("QELVO-PREPARED\0\0");
        damaged.close();
        prompts.fileToOpen = damaged.fileName();
        trigger("openPrepared");
        // Opening the good file after the damaged one shows that the failure does not keep the
        // preview from loading another.
        prompts.fileToOpen = output.filePath(u"notice.qrp"_s);
        trigger("openPrepared");
        reopened = preview->pages();
        preview->reject();
    });
    QTest::mouseClick(window.printButton, Qt::LeftButton);
    ASSERT_FALSE(printed.isEmpty());
    // The outline has one top-level entry for each page.
    EXPECT_EQ(outlinePages, printed.size());
    ASSERT_EQ(reopened.size(), printed.size());
    EXPECT_EQ(reopened.first().items.size(), printed.first().items.size());

    QStringList shown;
    for (const auto &box : boxes.boxes)
        shown << box.second;
    // The three boxes are, in order, the quick export naming its file, the text not found and the
    // damaged file. The named exports, the save and the good reopening add none.
    ASSERT_EQ(shown.size(), 3) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.at(0).startsWith(u"已导出到"_s) && shown.at(0).contains(u"报表预览.pdf"_s));
    EXPECT_EQ(shown.at(1), u"找不到“没有这段文字”。"_s);
    EXPECT_TRUE(shown.at(2).contains(u"damaged.qrp"_s) && shown.at(2).contains(u"损坏"_s));
    EXPECT_TRUE(pdfText(output.filePath(u"报表预览.pdf"_s)).contains(u"样品通知单"_s));

    // The workbook holds the texts the PDF shows, word for word.
    QProcess python;
    python.start(QStringLiteral(QELVO_PYTHON3),
                 {QStringLiteral(QELVO_READ_WORKBOOK), output.filePath(u"notice.xlsx"_s)});
    ASSERT_TRUE(python.waitForFinished(60000));
    // Output that is not JSON gives an empty object here and no error; the comparison then fails
    // with all the PDF's words left over.
    const QJsonObject cells =
        QJsonDocument::fromJson(python.readAllStandardOutput()).object()[u"cells"_s].toObject();
    QStringList workbookWords;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        workbookWords << it.value()[u"value"_s].toVariant().toString().split(QRegularExpression(u"\\s+"_s),
                                                                             Qt::SkipEmptyParts);
    QStringList pdfWords =
        pdfText(output.filePath(u"notice.pdf"_s)).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    ASSERT_FALSE(pdfWords.isEmpty());
    workbookWords.sort();
    pdfWords.sort();
    // Compares the two as collections with repeats: each word takes out one equal word on the
    // other side. If a word stands twice in the PDF and once in the workbook, one is left over and
    // reported. Line breaks and the order of the cells do not matter.
    QStringList onlyWorkbook = workbookWords, onlyPdf = pdfWords;
    for (const QString &word : pdfWords)
        onlyWorkbook.removeOne(word);
    for (const QString &word : workbookWords)
        onlyPdf.removeOne(word);
    EXPECT_EQ(onlyWorkbook, QStringList{u"√"_s}) << "the ticked box, drawn in the PDF";
    EXPECT_TRUE(onlyPdf.isEmpty()) << onlyPdf.join(u'|').toStdString();
    // Every object keeps cells of its own: none is joined into the cell of one it overlaps.
    QStringList values;
    for (auto it = cells.begin(); it != cells.end(); ++it)
        values << it.value()[u"value"_s].toVariant().toString();
    for (const QString &own :
         {u"FOB"_s, u"CMT"_s, u"样品通知单"_s, u"东方制衣有限公司"_s, u"√"_s, u"01"_s, u"02"_s})
        EXPECT_TRUE(values.contains(own)) << own.toStdString() << "\n" << values.join(u'|').toStdString();
    // A line break inside a value would be a sign of two texts put into one cell, which the
    // comparison by words above cannot see.
    for (const QString &value : values)
        EXPECT_FALSE(value.contains(u'\n')) << value.toStdString();
}

// Gives the TEST_P cases their backends to run on; the plain TEST cases for templates and options
// need no database and run once.
QELVO_BACKEND_TESTS(ReportPrintingTest);

} // namespace
