// Saves by document type against both back ends: which rows and columns each type writes,
// the pictures it stores, linked saves, the material demand rows, and that a failed
// statement leaves rows and document as they were.
#include "DocumentFixture.h"
#include "ElementPictures.h"
#include "GlobalHelpers.h"
#include "MaterialDemandRows.h"
#include "SaveDialogs.h"

#include "draw/imaging/fabric/CFabricEditDlg.h"
#include "draw/materials/CAddNewMatDlg.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/FillColorRegion.h"
#include "libs/sqldb/AfxPictures.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/Catalogs.h"
#include "platform/ado/DateTimeText.h"
#include "platform/ado/ScopedTransaction.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QThread>

#include <functional>

namespace {

// The save dialogs of document management, answering as a test asks.
class AnsweringSaveDialogs : public SaveDialogs
{
public:
    // Keeps the flag for the test and answers with submitResult. With IDCANCEL the drawing stays
    // modified; with 1042 the save counts as done.
    int SubmitTask(CSketchloomDoc &, bool hasDesignTask) override
    {
        hadDesignTask = hasDesignTask;
        return submitResult;
    }
    // Keeps the path it was handed, so a test can compare it with the document's own working file.
    int SaveMatchPicture(CSketchloomDoc &, const QString &workingFile) override
    {
        matchFile = workingFile;
        return matchResult;
    }
    // Keeps just the size of the picture shown, which is how the reduced width of 200 for a story
    // board is checked.
    int SaveStory(CSketchloomDoc &, const QImage &shown, const QString &, const QString &,
                  const QString &) override
    {
        storySize = shown.size();
        return storyResult;
    }
    // Counts the curves in the part that the command built, then cancels, so a test can check what
    // would become a template without one being stored.
    int SaveStyleTemplate(CQoViewHost &, const CZqPartDatas &part) override
    {
        // Counting starts at 0 here, so the initial -1 still tells that the dialog was not asked
        // at all.
        templateCurves = 0;
        for (CZqBase *element : part.GetDatasBlock().GetObjects())
            templateCurves += element->ClassName() == QLatin1String("CZqCurve");
        return IDCANCEL;
    }
    int SaveColorSchemeAsTask(CSketchloomDoc &) override { return ++schemeTasks; }

    // The answers start as cancel. A test that needs a dialog to succeed has to set its result
    // before the save.
    int submitResult = IDCANCEL;
    int matchResult = IDCANCEL;
    int storyResult = IDCANCEL;
    bool hadDesignTask = false;
    QString matchFile;
    QSize storySize;
    int templateCurves = -1;
    int schemeTasks = 0;
};

// Text 4 comes back from the demand rows as cMaterialName, so the material "M2" is expected there
// as "name of M2".
StruMatInfo Material(const QString &key)
{
    StruMatInfo material;
    material.SetText(StruMatInfo::kMID, key);
    material.SetText(4, QStringLiteral("name of ") + key);
    return material;
}

// The flag decides whether the region counts as material. With 1 a save writes or counts a demand
// row for the key; with 0 the region is in the drawing but must leave no row.
void AddMaterialRegion(CZqLayer &layer, const QString &key, int flag = 1)
{
    FillColorRegion region;
    region.materialFlag = flag;
    region.matInfo = Material(key);
    layer.AddRegion(region);
}

// The format is told from the bytes themselves, as a buffer has no file name to go by. A caller
// that passes size also gets the dimensions; bytes that are no known picture give an empty format,
// which fails the comparison with "png" or "jpeg".
QByteArray PictureFormat(const QByteArray &bytes, QSize *size = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (size)
        *size = reader.size();
    return format;
}

class SaveByTypeTest : public DocumentFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFixture::setUpDatabase();
        // The application is global and gets a bare pointer to a member of this fixture, so
        // TearDown has to take it back before the fixture goes.
        theApp.m_pSaveDialogs = &dialogs;
        qputenv("QELVO_HOME", m_program.path().toUtf8());
    }
    void TearDown() override
    {
        // Undone in reverse: the dialogs and the environment variable go first, then the base
        // fixture closes down what it set up.
        theApp.m_pSaveDialogs = nullptr;
        qunsetenv("QELVO_HOME");
        DocumentFixture::TearDown();
    }

    // A new drawing of the type with one curve, modified.
    void NewDrawing(CSketchloomDoc &document, int type, const QString &templetMID = QStringLiteral("T1"))
    {
        // The type and the keys are filled in after the document is started, and Edit comes last:
        // it adds the one curve and marks the drawing modified, without which OnFileSave would
        // write nothing for most types. The sheet number YB-9 is what later appears in the stored
        // file names.
        document.OnNewDocument();
        document.m_nDocType = type;
        document.m_strTempletMID = templetMID;
        document.m_strSheetNo = QStringLiteral("YB-9");
        document.m_strStyleMID = QStringLiteral("S1");
        Edit(document);
    }

    int Rows(const QString &sql, const QVariantList &values = {})
    {
        // Serves both for counts and for single whole-number columns. A null value turns into 0 as
        // well, so an expected 0 is meaningful for a COUNT, while single columns are compared with
        // other numbers.
        return m_sales.scalar(sql, QVariantList(values)).toInt();
    }
    QVariant Column(const QString &column, const QString &where, const QVariantList &values)
    {
        // The column and the condition go into the statement as text, and the values are bound to
        // the question marks of the condition in order. Both places are filled in one pass, so a
        // percent sign in one text is not taken for a place of the other.
        return m_sales.scalar(QStringLiteral("SELECT %1 FROM TBX_File WHERE %2").arg(column, where),
                              QVariantList(values));
    }
    QList<int> Serials(const QString &style)
    {
        // Read in ascending order, so comparing with 1, 2, 3 shows a gap and a duplicate alike. If
        // the select fails the list stays empty and the comparison fails.
        QList<int> serials;
        auto query =
            m_sales.select(QStringLiteral("SELECT iSerialNo FROM JqNeedMaterial WHERE LID = ? ORDER BY "
                                          "iSerialNo"),
                           QVariantList{style});
        while (query && query->next())
            serials << query->value(0).toInt();
        return serials;
    }
    // A statement of this table fails from now on.
    void RefuseWrites(const QString &table)
    {
        // An SQLite trigger covers a single event, so there is one for INSERT and one for UPDATE,
        // named after table and event. DELETE still works on purpose of the checks: a save that
        // removes old rows before a refused insert has to bring them back by rolling back.
        if (provider() == qelvo::ado::Provider::SQLite) {
            for (const char *event : {"INSERT", "UPDATE"})
                run(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, "
                                   "'refused'); END")
                        .arg(table, QLatin1String(event)));
        } else {
            // NOT VALID leaves the rows already stored unchecked, so the constraint can be added
            // to a table with content. A row inserted or updated afterwards has to pass it, and
            // any row with a key in MID does not.
            ASSERT_TRUE(m_sales.executeScript(
                QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT refuse_writes CHECK (MID IS NULL) NOT VALID")
                    .arg(table)));
        }
    }

    // Has to be called with the same table as RefuseWrites, since the names are built the same
    // way. A refusal left in place would spoil later saves, and setting it a second time on that
    // table would clash with the existing name.
    void AllowWrites(const QString &table)
    {
        if (provider() == qelvo::ado::Provider::SQLite) {
            for (const char *event : {"INSERT", "UPDATE"})
                run(QStringLiteral("DROP TRIGGER refuse_%1_%2").arg(table, QLatin1String(event)));
        } else {
            ASSERT_TRUE(m_sales.executeScript(
                QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT refuse_writes").arg(table)));
        }
    }

    AnsweringSaveDialogs dialogs;
};

// For each type the row is found by sheet key, cType and cFileType. Three saves follow one
// another: the first inserts, the second finds no change, the third has to update the same row, so
// the count is 1 at the beginning and at the end.
TEST_P(SaveByTypeTest, TemplateDrawingsAddTheirRowOnceAndUpdateItLater)
{
    struct SaveByTypeCase
    {
        int type;
        const char *fileType;
        const char *description;
    };
    // The stored file name is a word for the type, an underscore and the sheet number: type 3 with
    // sheet YB-9 gives 缝制样式图_YB-9.
    const SaveByTypeCase cases[] = {
        {2, "Spec", "规格图_YB-9"}, {3, "WorkUp", "缝制样式图_YB-9"}, {4, "Procedure", "工艺流程图_YB-9"}};
    for (const SaveByTypeCase &c : cases) {
        CSketchloomDoc document;
        NewDrawing(document, c.type);
        document.OnFileSave();
        const QVariantList kind{QString::fromLatin1(c.fileType)};
        const QString where = QStringLiteral("LID = 'T1' AND cType = 'Draw' AND cFileType = ?");
        ASSERT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE ") + where, kind), 1) << c.type;
        EXPECT_EQ(Column(QStringLiteral("cFileName"), where, kind).toString(),
                  QString::fromUtf8(c.description));
        EXPECT_EQ(Column(QStringLiteral("cFileExt"), where, kind).toString(), QStringLiteral(".qod"));
        // A new row holds the user's login in cMaker and the user's name in cDesigner. cModifyMan
        // stays empty until a later save changes the row, and then gets the name.
        EXPECT_EQ(Column(QStringLiteral("cMaker"), where, kind).toString(), QLatin1String(User));
        EXPECT_EQ(Column(QStringLiteral("cDesigner"), where, kind).toString(), QLatin1String(UserName));
        EXPECT_TRUE(Column(QStringLiteral("cModifyMan"), where, kind).toString().isEmpty());
        EXPECT_EQ(Column(QStringLiteral("cBranchCode"), where, kind).toString(),
                  QLatin1String(CSketchloomDoc::NewRowBranchCode));
        QSize thumbnail;
        // The same row carries two encodings: the full picture as PNG, and a reduced one as JPEG
        // in a fixed 128 by 128 square.
        EXPECT_EQ(PictureFormat(Column(QStringLiteral("iImage"), where, kind).toByteArray()), "png");
        EXPECT_EQ(PictureFormat(Column(QStringLiteral("iMinPicture"), where, kind).toByteArray(), &thumbnail),
                  "jpeg");
        EXPECT_EQ(thumbnail, QSize(128, 128));
        // The stored bytes are read back into a fresh layer, which shows that the blob is a whole
        // drawing and holds the one curve from NewDrawing.
        CZqLayer stored;
        ASSERT_TRUE(stored.FromQodBytes(Column(QStringLiteral("iFile"), where, kind).toByteArray()));
        EXPECT_EQ(stored.GetCurveApt().GetSize(), 1);
        EXPECT_EQ(PopupText(), QStringLiteral("样板任务提交成功"));
        // After a successful save the document has to know it: no longer modified, paper state "1"
        // and the stored mark set. The next save depends on this to do nothing or to update
        // instead of inserting.
        EXPECT_FALSE(document.IsModified());
        EXPECT_EQ(document.m_strPaperState, QStringLiteral("1"));
        EXPECT_EQ(document.m_bStoredMark, 1);

        // Unchanged: nothing; changed again: the same row is updated by the user.
        theApp.m_pPopupWnd.reset();
        // The popup was dropped just above, so an empty text here means that this save showed
        // nothing; otherwise the first save's message would still be read.
        document.OnFileSave();
        EXPECT_TRUE(PopupText().isEmpty());
        Edit(document);
        document.OnFileSave();
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE ") + where, kind), 1);
        EXPECT_EQ(Column(QStringLiteral("cModifyMan"), where, kind).toString(), QLatin1String(UserName));
        ASSERT_TRUE(stored.FromQodBytes(Column(QStringLiteral("iFile"), where, kind).toByteArray()));
        // Two curves: one from NewDrawing and one from the Edit before this save.
        EXPECT_EQ(stored.GetCurveApt().GetSize(), 2);
    }
}

// The data set keeps its error mark after a failed statement. The save has to go by its own
// statements, so the old mark must not be taken for a failure of the new row.
TEST_P(SaveByTypeTest, AnEarlierFailedStatementDoesNotStopANewTemplateDrawingsSave)
{
    // A local recorder takes the message of the failing statement. The mark is then asserted to be
    // 1, because without it the test would prove nothing.
    MessageBoxRecorder boxes;
    EXPECT_FALSE(theApp.m_dataSet.ExecSql(QStringLiteral("SELECT * FROM NoSuchTable")));
    ASSERT_EQ(theApp.m_dataSet.m_bError, 1);
    CSketchloomDoc document;
    NewDrawing(document, 4);
    document.OnFileSave();
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE LID = 'T1' AND cFileType = 'Procedure'")),
        1);
    EXPECT_FALSE(document.IsModified());
}

// Here the insert goes through and the commit is what fails. The save may announce success and
// clear the modified mark after the commit, not after the last statement, or the user would lose
// the change unnoticed.
TEST_P(SaveByTypeTest, ASheetDrawingWhoseCommitFailsIsToldByTheLibraryAndStaysUnsaved)
{
    refuseCommitAfter(*theApp.m_dataSet.m_pConnection, QStringLiteral("drawing_commit"),
                      QStringLiteral("INSERT"), QStringLiteral("TBX_File"));
    const struct
    {
        int type;
        const char *fileType;
    } cases[] = {{2, "Spec"}, {9, "Workup_Sub"}};
    for (const auto &c : cases) {
        // A recorder and an empty popup for each type, so one message is counted per save and
        // nothing carries over from the type before.
        MessageBoxRecorder boxes;
        theApp.m_pPopupWnd.reset();
        CSketchloomDoc document;
        NewDrawing(document, c.type);
        document.m_strSubSourceKey = QStringLiteral("W1");
        document.OnFileSave();
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE cFileType = ?"),
                       {QString::fromLatin1(c.fileType)}),
                  0)
            << c.type;
        // One box exactly: the failed commit is reported once, and the save adds no second message
        // of its own.
        ASSERT_EQ(boxes.boxes().size(), 1) << c.type << ": the refused commit, once";
        EXPECT_FALSE(boxes.boxes().first().text.isEmpty()) << c.type;
        EXPECT_TRUE(document.IsModified()) << c.type;
        EXPECT_TRUE(PopupText().isEmpty()) << c.type;
    }
}

// The record is opened by its key, so the save has to go to that row and not look for one by
// sheet: LID is 'T7' and the table must still hold a single row afterwards.
TEST_P(SaveByTypeTest, AnOpenedSpecRecordIsWrittenBackInPlace)
{
    AddRecord(QStringLiteral("SP1"), QStringLiteral("规格图_YB-0001"), QStringLiteral("1"), KernelDrawing(2));
    run(QStringLiteral("UPDATE TBX_File SET cFileType = 'Spec', LID = 'T7' WHERE MID = 'SP1'"));
    CSketchloomDoc document;
    ASSERT_TRUE(Open(document, QStringLiteral("SP1")));
    // The type is set after opening, so the save takes the path of a spec drawing while the
    // document stays bound to SP1.
    document.m_nDocType = 2;
    Edit(document);
    document.OnFileSave();
    EXPECT_EQ(PopupText(), QStringLiteral("样板任务提交成功"));
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File")), 1);
    CZqLayer saved;
    ASSERT_TRUE(saved.FromQodBytes(Blob(QStringLiteral("SP1"))));
    // The record was stored with two curves and Edit added a third.
    EXPECT_EQ(saved.GetCurveApt().GetSize(), 3);
    EXPECT_EQ(Column(QStringLiteral("cModifyMan"), QStringLiteral("MID = 'SP1'"), {}).toString(),
              QLatin1String(UserName));
    EXPECT_EQ(Column(QStringLiteral("cPaperState"), QStringLiteral("MID = 'SP1'"), {}).toString(),
              QStringLiteral("1"));
    const QDateTime modified = qelvo::ado::parseDateTimeText(
        Column(QStringLiteral("tModifyDate"), QStringLiteral("MID = 'SP1'"), {}).toString());
    // The stored time is compared with the server's clock and not the local one. The difference is
    // taken without its sign, so up to 60 seconds either way pass.
    EXPECT_LE(qAbs(modified.secsTo(m_sales.serverTime())), 60);
    EXPECT_EQ(LogRows(QStringLiteral("SP1")), 1);
    // A second save in the same session updates the row again but adds no further log row.
    Edit(document);
    document.OnFileSave();
    EXPECT_EQ(LogRows(QStringLiteral("SP1")), 1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File")), 1);

    // Published: refused before anything is written.
    run(QStringLiteral("UPDATE TBX_File SET cPaperState = '2' WHERE MID = 'SP1'"));
    // The mark is set in the row and in the document, so both sides agree that the drawing is
    // published when the save starts.
    document.SetPublished();
    const QByteArray before = Blob(QStringLiteral("SP1"));
    Edit(document);
    document.OnFileSave();
    EXPECT_EQ(PopupText(), QStringLiteral("已发布，反发布后再保存！"));
    // The blob is compared byte for byte with the copy taken before, and the document keeps its
    // modified mark, so the edit is not lost.
    EXPECT_EQ(Blob(QStringLiteral("SP1")), before);
    EXPECT_TRUE(document.IsModified());
}

// One call on the size drawing saves others as well. Of the four T1 drawings in their order of
// creation, the first three are plain, size and work-up. The plain one gets no row, which leaves
// two rows, and the procedure drawing is the fourth and stays unsaved. The drawing of sheet T2 is
// not touched.
TEST_P(SaveByTypeTest, TheLinkedSaveWritesTheFirstThreeDrawingsOfTheSheet)
{
    CSketchloomDoc plain, sizeDrawing, workUp, procedure;
    NewDrawing(plain, 0);
    NewDrawing(sizeDrawing, 2);
    NewDrawing(workUp, 3);
    NewDrawing(procedure, 4);
    CSketchloomDoc other;
    NewDrawing(other, 2, QStringLiteral("T2"));
    sizeDrawing.OnSaveTaskFiles();
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE LID = 'T1'")), 2);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE cFileType = 'Procedure'")), 0);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE LID = 'T2'")), 0);
    // The linked save stores iImage as JPEG, while a template drawing saved singly stores PNG in
    // the same column.
    EXPECT_EQ(PictureFormat(
                  Column(QStringLiteral("iImage"), QStringLiteral("cFileType = 'Spec'"), {}).toByteArray()),
              "jpeg");
    for (CSketchloomDoc *saved : {&sizeDrawing, &workUp}) {
        EXPECT_FALSE(saved->IsModified());
        EXPECT_EQ(saved->m_bStoredMark, 1);
    }
    EXPECT_TRUE(procedure.IsModified());
    EXPECT_TRUE(plain.IsModified());
    EXPECT_EQ(PopupText(), QStringLiteral("样板任务提交成功"));

    // A second linked save updates the rows.
    sizeDrawing.OnSaveTaskFiles();
    // Still two rows, so the second run found the rows of the first.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE LID = 'T1'")), 2);
}

// Two open schemes share the key SCHEME and are saved by one call on the first. What has to come
// out is one file row and one style colour per scheme, and one material row per material and
// colour, numbered without gaps beside the rows already there.
TEST_P(SaveByTypeTest, ColourSchemesSaveTheirRowsColoursAndMatchingRows)
{
    run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo) VALUES ('S1', 'ST-1')"));
    run(QStringLiteral("INSERT INTO JqNeedMaterial (MID, LID, MLID, cMatchColor, cclothColor, cclothColorNo, "
                       "iSerialNo) VALUES ('OLD', 'S1', 'M9', 1, 'red', 'R1', 7)"));
    // Green is a colour that neither scheme has, so this row must survive, whereas the red row
    // above gives way to the new red one. The numbers 7 and 9 leave gaps that the save has to
    // close.
    run(QStringLiteral("INSERT INTO JqNeedMaterial (MID, LID, MLID, cMatchColor, cclothColor, cclothColorNo, "
                       "iSerialNo) VALUES ('GREEN', 'S1', 'M9', 1, 'green', 'G1', 9)"));
    struct Scheme
    {
        const char *mid;
        const char *color;
        const char *colorNo;
    };
    const Scheme schemes[] = {{"C-RED", "red", "R1"}, {"C-BLUE", "blue", "B1"}};
    // Held by pointer so that a document keeps its address while the vector grows. Both stay alive
    // through the save, since the call on the first has to reach the second.
    std::vector<std::unique_ptr<CSketchloomDoc>> documents;
    for (const Scheme &scheme : schemes) {
        auto document = std::make_unique<CSketchloomDoc>();
        NewDrawing(*document, 5);
        document->m_strMID = QLatin1String(scheme.mid);
        document->m_strSchemeLID = QStringLiteral("SCHEME");
        document->m_strSchemeFileName = QLatin1String(scheme.mid) + QStringLiteral(".qod");
        document->m_strColor = QLatin1String(scheme.color);
        document->m_strColorNo = QLatin1String(scheme.colorNo);
        document->m_strColorSerial = QStringLiteral("3");
        document->m_nColorType = 2;
        // Two regions of M1 must give a single row for the colour, and the M2 region with flag 0
        // must give none.
        AddMaterialRegion(document->Layer(), QStringLiteral("M1"));
        AddMaterialRegion(document->Layer(), QStringLiteral("M1"));
        AddMaterialRegion(document->Layer(), QStringLiteral("M2"), 0);
        documents.push_back(std::move(document));
    }
    // Same type but another scheme key, so the linked save has to leave it modified.
    CSketchloomDoc elsewhere;
    NewDrawing(elsewhere, 5);
    elsewhere.m_strSchemeLID = QStringLiteral("OTHER");
    documents.front()->OnSaveTaskFiles();
    // Repeated at once: the counts below have to be the same as after a single save.
    documents.front()->OnSaveTaskFiles();
    EXPECT_EQ(PopupText(), QStringLiteral("保存配色方案成功"));
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE cFileType = 'Color' AND LID = 'SCHEME'")),
        2);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File")), 2);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqStyleColor WHERE LID = 'S1'")), 2);
    EXPECT_EQ(Rows(QStringLiteral("SELECT iColType FROM JqStyleColor WHERE cColor = 'red'")), 2);
    // The serial is text in the document, "3", and becomes the number 3 in the row; the colour
    // type 2 goes to iColType.
    EXPECT_EQ(Rows(QStringLiteral("SELECT iSerialNo FROM JqStyleColor WHERE cColor = 'blue'")), 3);
    // Red's old row is replaced, green's kept; one row per material and colour.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqNeedMaterial WHERE MID = 'OLD'")), 0);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqNeedMaterial WHERE MID = 'GREEN'")), 1);
    for (const char *color : {"red", "blue"})
        EXPECT_EQ(
            Rows(QStringLiteral("SELECT COUNT(*) FROM JqNeedMaterial WHERE cclothColor = ? AND MLID = 'M1' "
                                "AND cMatchColor = 1"),
                 {QLatin1String(color)}),
            1)
            << color;
    // Three rows are left: the kept green one, and M1 once for red and once for blue. They are
    // numbered 1 to 3 in place of 7 and 9.
    EXPECT_EQ(Serials(QStringLiteral("S1")), (QList<int>{1, 2, 3}));
    for (const auto &document : documents) {
        EXPECT_FALSE(document->IsModified());
        EXPECT_EQ(document->m_bStyleColorAdded, 1);
    }
    EXPECT_TRUE(elsewhere.IsModified());
}

// Existing rows are renumbered first, in the order of their old numbers, and the drawing's
// materials follow. For S1 the old numbers 9, 3 and 7 of A, B and C become 3, 1 and 2; M1 then
// gets 4 and M2 gets 5.
TEST_P(SaveByTypeTest, GeneralDemandRowsCountUsesAndRenumberTheStyle)
{
    run(QStringLiteral("INSERT INTO JqBasicStyle (MID) VALUES ('S1')"));
    for (const char *row :
         {"('A', 'S1', 'X1', 9)", "('B', 'S1', 'X2', 3)", "('C', 'S1', 'X3', 7)", "('D', 'S2', 'X1', 5)"})
        run(QStringLiteral("INSERT INTO JqNeedMaterial (MID, LID, MLID, iSerialNo) VALUES ") +
            QLatin1String(row));
    CSketchloomDoc document;
    NewDrawing(document, 0);
    // M1 occurs three times and M2 once, which gives two rows, with 3 in fAllNum for M1. M3
    // follows with flag 0 and is not counted.
    for (const char *key : {"M1", "M2", "M1", "M1"})
        AddMaterialRegion(document.Layer(), QLatin1String(key));
    AddMaterialRegion(document.Layer(), QStringLiteral("M3"), 0);
    // Called without a key, the rows go to the document's own style S1; the second call below
    // names S1 outright and has to meet the same rows.
    ASSERT_TRUE(document.SaveColorMatching(QString()));
    EXPECT_EQ(Rows(QStringLiteral("SELECT iSerialNo FROM JqNeedMaterial WHERE MID = 'B'")), 1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT iSerialNo FROM JqNeedMaterial WHERE MID = 'C'")), 2);
    EXPECT_EQ(Rows(QStringLiteral("SELECT iSerialNo FROM JqNeedMaterial WHERE MID = 'A'")), 3);
    EXPECT_EQ(Rows(QStringLiteral("SELECT iSerialNo FROM JqNeedMaterial WHERE MLID = 'M1'")), 4);
    EXPECT_EQ(Rows(QStringLiteral("SELECT iSerialNo FROM JqNeedMaterial WHERE MLID = 'M2'")), 5);
    EXPECT_EQ(Rows(QStringLiteral("SELECT fAllNum FROM JqNeedMaterial WHERE MLID = 'M1'")), 3);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqNeedMaterial WHERE MLID = 'M3'")), 0);
    // D belongs to style S2 and keeps its 5, so the renumbering stays within one style.
    EXPECT_EQ(Rows(QStringLiteral("SELECT iSerialNo FROM JqNeedMaterial WHERE MID = 'D'")), 5);
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT cMaterialName FROM JqNeedMaterial WHERE MLID = 'M2'"))
                  .toString(),
              QStringLiteral("name of M2"));

    // Again: the drawing's materials are counted anew, the others kept.
    ASSERT_TRUE(document.SaveColorMatching(QStringLiteral("S1")));
    EXPECT_EQ(Serials(QStringLiteral("S1")), (QList<int>{1, 2, 3, 4, 5}));
    // The uses are counted from nothing on each save: still 3, where adding to the stored number
    // would give 6.
    EXPECT_EQ(Rows(QStringLiteral("SELECT fAllNum FROM JqNeedMaterial WHERE MLID = 'M1'")), 3);
}

// The same document is saved twice after its row has gone. The first time the question is answered
// No and nothing may be written; the second time Yes stores it as a new drawing or hands it to its
// dialog, in both cases under a key other than R1.
TEST_P(SaveByTypeTest, ASaveOfARowDeletedSinceItOpenedIsRefusedAndStoredAsNewOnYes)
{
    const struct
    {
        const char *name;
        int type;
        const char *fileType;
        const char *storedAsNew; // the rows a new save writes; none for a dialog's own
    } cases[] = {
        {"spec drawing", 2, "Spec", "LID = 'T1' AND cFileType = 'Spec'"},
        {"work-up drawing", 3, "WorkUp", "LID = 'T1' AND cFileType = 'WorkUp'"},
        {"procedure drawing", 4, "Procedure", "LID = 'T1' AND cFileType = 'Procedure'"},
        {"colour scheme", 5, "Color", "LID = 'P1' AND cFileType = 'Color'"},
        {"style task", 1, "ProductStyle", nullptr},
        {"product style picture", 10, "Match", nullptr},
    };
    MessageBoxRecorder boxes;
    // On Yes the style task and the product style picture go on to their dialogs. These answers
    // let the dialogs succeed, so the modified mark can be cleared for those types too.
    dialogs.submitResult = 1042;
    dialogs.matchResult = 1120;
    for (const auto &c : cases) {
        // Starts each type from a single row, so the counts of 0 and 1 below concern this case
        // alone.
        run(QStringLiteral("DELETE FROM TBX_File"));
        AddRecord(QStringLiteral("R1"), QStringLiteral("r1.qod"), QStringLiteral("1"), KernelDrawing(3));
        run(QStringLiteral("UPDATE TBX_File SET cFileType = ?, LID = 'T1' WHERE MID = 'R1'"),
            {QLatin1String(c.fileType)});
        CSketchloomDoc document;
        ASSERT_TRUE(Open(document, QStringLiteral("R1"))) << c.name;
        document.m_nDocType = c.type;
        document.m_strTempletMID = QStringLiteral("T1");
        document.m_strStyleMID = QStringLiteral("S1");
        // The style task is bound by its own key and a style number; for the other types both stay
        // empty.
        document.m_strStyleTaskMID = c.type == 1 ? QStringLiteral("R1") : QString();
        document.m_strStyleNo = c.type == 1 ? QStringLiteral("ST-1") : QString();
        // The scheme key P1 differs from the sheet key T1, so the colour scheme's new row is
        // looked for under P1 and the template drawings' under T1.
        document.m_strSchemeLID = QStringLiteral("P1");
        document.m_bStyleColorAdded = 1;
        Edit(document, 2);
        // Another user deletes the row, raising its stamp as the program's deletes do.
        run(QStringLiteral("DELETE FROM TBX_File WHERE MID = 'R1'"));
        // Raising the stamp leaves behind who deleted the row. From a missing row alone the
        // message could not give "other name".
        ASSERT_TRUE(qelvo::ado::RecordVersions::RaiseAny(m_sales, QStringLiteral("TBX_File"),
                                                         QStringLiteral("R1"), QStringLiteral("other name")));

        boxes.clear();
        boxes.setAnswer(IDNO);
        theApp.m_pPopupWnd.reset();
        document.OnFileSave();
        ASSERT_EQ(boxes.boxes().size(), 1) << c.name;
        // The text is checked at its start and for its later part, because the time of the
        // deletion stands between them and differs from run to run.
        EXPECT_TRUE(boxes.boxes().first().text.startsWith(QStringLiteral("该文件已被[other name]于[")) &&
                    boxes.boxes().first().text.contains(QStringLiteral("删除,本次保存未写入。")))
            << c.name << ": " << boxes.boxes().first().text.toStdString();
        // The refused save has to leave the modified mark, otherwise the second save below would
        // have nothing to do.
        EXPECT_TRUE(document.IsModified()) << c.name;
        EXPECT_TRUE(PopupText().isEmpty()) << c.name;
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File")), 0)
            << c.name << ": nothing written back";

        boxes.setAnswer(IDYES);
        document.OnFileSave();
        EXPECT_FALSE(document.IsModified()) << c.name;
        // The drawing gives up the old key, so later saves do not meet the deleted row again.
        EXPECT_NE(document.Layer().GetFileKey(), QStringLiteral("R1")) << c.name;
        if (!c.storedAsNew)
            continue;
        const QString where = QLatin1String(c.storedAsNew);
        ASSERT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE ") + where), 1) << c.name;
        CZqLayer stored;
        ASSERT_TRUE(stored.FromQodBytes(Column(QStringLiteral("iFile"), where, {}).toByteArray())) << c.name;
        // Three curves came with the record and Edit added two, so the new row holds the drawing
        // as edited and not as opened.
        EXPECT_EQ(stored.GetCurveApt().GetSize(), 5) << c.name;
        EXPECT_NE(Column(QStringLiteral("MID"), where, {}).toString(), QStringLiteral("R1")) << c.name;
    }
}

// A stamp read before the drawing is saved must be out of date afterwards. For each table the
// sheet's tab reads its stamp, the drawing writes the rows, and the tab's claim with the old stamp
// has to be refused, naming the user who saved.
TEST_P(SaveByTypeTest, RowsWrittenFromTheDrawingRefuseTheSheetTabThatReadThemBefore)
{
    namespace versions = qelvo::ado::RecordVersions;
    const struct
    {
        const char *name;
        const char *tab;     // the stamp's kind: the table the tab shows
        const char *rowsKey; // the sheet or style the rows belong to
        // Tells whether the write went through, so a failed save stops the test before the stamp
        // is examined.
        std::function<bool(CSketchloomDoc &)> write;
    } cases[] = {
        {"the sheet's general material rows", "JqNeedMaterial", "T1",
         [](CSketchloomDoc &d) { return d.SaveColorMatching(QStringLiteral("T1")); }},
        {"the style's colour material rows", "JqNeedMaterial", "S1",
         [](CSketchloomDoc &d) { return d.SaveClothColorMatching(); }},
        {"the work-up drawing's sewing notes", "WorkUpGuide", "T1",
         [](CSketchloomDoc &d) {
             // The document starts as type 5 and is turned into a sewing drawing here. OnFileSave
             // gives no result, so success is read from the modified mark.
             d.m_nDocType = 3;
             d.OnFileSave();
             return !d.IsModified();
         }},
    };
    for (const auto &c : cases) {
        const QString kind = QLatin1String(c.tab);
        const QString key = QLatin1String(c.rowsKey);
        // The tab of the client's sheet editor reads the rows' stamp before the rows.
        qelvo::ado::RecordStamp tab = versions::Read(m_sales, kind, key);
        CSketchloomDoc document;
        NewDrawing(document, 5);
        document.m_strColorNo = QStringLiteral("C1");
        AddMaterialRegion(document.Layer(), QStringLiteral("M1"));
        ASSERT_TRUE(c.write(document)) << c.name;
        // Declared outside the block, as it is filled by the claim and read after the transaction
        // has ended.
        qelvo::ado::RecordStamp savedBy;
        {
            // The claim is made inside a write transaction, as a real save would do, and is not
            // committed here.
            ScopedTransaction transaction(m_sales, ScopedTransaction::Write);
            EXPECT_EQ(versions::Claim(m_sales, kind, key, tab, QStringLiteral("tab user"), savedBy),
                      versions::Raise::Refused)
                << c.name;
        }
        EXPECT_EQ(savedBy.man, QLatin1String(UserName)) << c.name;
    }
}

// Parts name their material by a mark and not by its key: the save has to take the part's mark,
// find the material with that mark in the layer and write its key.
TEST_P(SaveByTypeTest, FittingPartsOfTheSavedDrawingAddTheirMaterialOnce)
{
    run(QStringLiteral("INSERT INTO JqBasicStyle (MID) VALUES ('S1')"));
    CSketchloomDoc document;
    NewDrawing(document, 0);
    CZqLayer &layer = document.Layer();
    // M4 gets mark 7 and M5 mark 8. The two fitting parts both have 7, so M4 must appear once; the
    // part with 8 is a decoration, so M5 must not appear.
    const std::pair<const char *, int> marks[] = {{"M4", 7}, {"M5", 8}};
    for (const auto &[key, mark] : marks) {
        StruMatInfo material = Material(QLatin1String(key));
        material.SetText(StruMatInfo::kMark, QString::number(mark));
        layer.GetStMatInfo().Add(material);
    }
    // Two fittings of one material and a decoration part, which is no fitting.
    const std::pair<int, int> parts[] = {
        {CZqPartDatas::TypePeiJian, 7}, {CZqPartDatas::TypeMatKouJu, 7}, {CZqPartDatas::TypeGongYi, 8}};
    for (const auto &[type, mark] : parts) {
        CZqPartDatas part;
        part.SetPartType(type);
        part.SetMatMark(mark);
        layer.AddPart(part);
    }
    // The drawing saved is not the active one.
    ASSERT_EQ(AfxGetActiveDoc(), nullptr);
    // The second pass checks that saving again finds the row of the first and adds none.
    for (int save = 0; save < 2; ++save) {
        ASSERT_TRUE(document.SaveColorMatching(QString()));
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqNeedMaterial WHERE MLID = 'M4'")), 1) << save;
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqNeedMaterial WHERE MLID = 'M5'")), 0) << save;
    }
}

// Two threads add materials to one style at the same time. Each has 15 rounds with keys of its
// own, A0 to A14 and B0 to B14, so 30 rows must come out, numbered 1 to 30.
TEST_P(SaveByTypeTest, TwoConnectionsSavingOneStyleKeepItsNumbersWhole)
{
    run(QStringLiteral("INSERT INTO JqBasicStyle (MID) VALUES ('S1')"));
    constexpr int rounds = 15;
    // Opens a connection of its own for the thread. Each round takes the lock before it renumbers
    // and adds, and commits last, so the other writer cannot pick its next number from rows that
    // are about to change. The first failure ends the loop and leaves ok false.
    auto writer = [this](const QString &prefix, bool *ok) {
        CSQLDataSetBase data;
        data.m_pConnection = std::make_shared<qelvo::ado::Connection>();
        *ok = data.m_pConnection->open(salesConnection());
        for (int i = 0; *ok && i < rounds; ++i) {
            ScopedTransaction transaction(*data.m_pConnection, ScopedTransaction::Write);
            MaterialDemandRows rows(data, QStringLiteral("S1"), QStringLiteral("maker name"));
            *ok = transaction.isActive() && rows.Lock() && rows.Renumber() &&
                  rows.CountGeneral(Material(prefix + QString::number(i))) && transaction.commit();
        }
    };
    bool firstOk = false, secondOk = false;
    std::unique_ptr<QThread> first(QThread::create(writer, QStringLiteral("A"), &firstOk));
    std::unique_ptr<QThread> second(QThread::create(writer, QStringLiteral("B"), &secondOk));
    first->start();
    second->start();
    // The results are read after both threads have ended; until then the flags still belong to the
    // writers.
    ASSERT_TRUE(first->wait(60000) && second->wait(60000));
    EXPECT_TRUE(firstOk && secondOk);
    QList<int> expected;
    for (int i = 1; i <= 2 * rounds; ++i)
        expected << i;
    // A number given twice or left out by the two writers would make the lists differ.
    EXPECT_EQ(Serials(QStringLiteral("S1")), expected);
}

// In each case a different table refuses its writes while the others accept theirs. With the
// material rows refused, for example, the file row must be missing too, so the save has to hold
// its statements in one transaction.
TEST_P(SaveByTypeTest, AFailedStatementLeavesRowsAndDocumentAsTheyWere)
{
    struct SaveByTypeCase
    {
        int type;
        const char *table;
    };
    const SaveByTypeCase cases[] = {
        {2, "JqNeedMaterial"}, {3, "TBX_File"}, {5, "JqStyleColor"}, {5, "JqNeedMaterial"}};
    for (const SaveByTypeCase &c : cases) {
        SCOPED_TRACE(c.table);
        // Emptied before each case, as the checks expect 0 rows in the whole table and not just
        // for this document.
        run(QStringLiteral("DELETE FROM TBX_File"));
        run(QStringLiteral("DELETE FROM JqStyleColor"));
        CSketchloomDoc document;
        NewDrawing(document, c.type);
        document.m_strMID = QStringLiteral("K1");
        AddMaterialRegion(document.Layer(), QStringLiteral("M1"));
        RefuseWrites(QLatin1String(c.table));
        theApp.m_pPopupWnd.reset();
        boxes.clear();
        document.OnFileSave();
        EXPECT_TRUE(PopupText().isEmpty());
        EXPECT_TRUE(document.IsModified());
        // The mark for an added style colour must not be set by a save that was rolled back, or
        // the next save would count on a row that is not there.
        EXPECT_EQ(document.m_bStyleColorAdded, 0);
        // One failed statement, one message.
        EXPECT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM TBX_File")), 0);
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqStyleColor")), 0);
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqNeedMaterial")), 0);
        // Lifted at the end of the case; JqNeedMaterial comes twice in the list and is refused
        // anew the second time.
        AllowWrites(QLatin1String(c.table));
    }
}

// Type 1 with a style number stores a picture and updates its task row, and without one it asks
// the submit dialog. Type 10 writes its bound row or asks the match dialog.
TEST_P(SaveByTypeTest, StyleDrawingsWriteTheirPicturesOrAskTheirDialogs)
{
    // 'earlier' is a marker: both picture saves below have to leave cModifyMan as it is.
    run(QStringLiteral("INSERT INTO TBX_File (MID, cType, cFileType, cModifyMan) VALUES ('TASK', 'Draw', "
                       "'ProductStyle', 'earlier')"));
    CSketchloomDoc style;
    NewDrawing(style, 1);
    style.m_strStyleNo = QStringLiteral("ST-1");
    style.m_strStyleTaskMID = QStringLiteral("TASK");
    style.OnFileSave();
    EXPECT_EQ(PopupText(), QStringLiteral("保存款式任务成功"));
    EXPECT_FALSE(style.IsModified());
    // JqPicture belongs to the picture catalog, so its name has to be qualified for the back end
    // before it can be queried through the sales connection.
    const QString picture = qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                                            QStringLiteral("JqPicture"));
    EXPECT_EQ(
        Rows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LID = 'S1' AND cFileType = 'Plate'").arg(picture)),
        1);
    QSize thumbnail;
    EXPECT_EQ(
        PictureFormat(Column(QStringLiteral("iMinPicture"), QStringLiteral("MID = 'TASK'"), {}).toByteArray(),
                      &thumbnail),
        "jpeg");
    // The style task's reduced picture is 256 square, twice the side used for the template
    // drawings.
    EXPECT_EQ(thumbnail, QSize(256, 256));
    EXPECT_EQ(Column(QStringLiteral("cModifyMan"), QStringLiteral("MID = 'TASK'"), {}).toString(),
              QStringLiteral("earlier"));
    Edit(style);
    style.OnFileSave();
    // A second save replaces the style's picture instead of adding another.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LID = 'S1'").arg(picture)), 1);

    // Without a style number the submit dialog decides; cancelling keeps the change.
    CSketchloomDoc task;
    NewDrawing(task, 1);
    task.m_strDesignTaskMID = QStringLiteral("D1");
    task.OnFileSave();
    // The design key D1 has to reach the dialog as true.
    EXPECT_TRUE(dialogs.hadDesignTask);
    EXPECT_TRUE(task.IsModified());
    // The refused document is simply saved again: its modified mark survived the cancel, and with
    // this answer the mark is cleared.
    dialogs.submitResult = 1042;
    task.OnFileSave();
    EXPECT_FALSE(task.IsModified());

    // A combination picture: its row when bound, else the dialog; the change is gone either way.
    CSketchloomDoc match;
    NewDrawing(match, 10);
    match.OnFileSave();
    // Not bound to a row, so the dialog is asked and gets the working file. It cancels, and the
    // mark is cleared all the same, unlike for the style task above.
    EXPECT_EQ(dialogs.matchFile, match.WorkingFilePath());
    EXPECT_FALSE(match.IsModified());
    match.m_strMID = QStringLiteral("TASK");
    // Bound as its opener binds it: from the row's stamp as it stands.
    match.m_recordStamp.Read(*theApp.m_dataSet.m_pConnection, QStringLiteral("TBX_File"), match.m_strMID);
    theApp.m_pPopupWnd.reset();
    // Nothing was edited since the mark was cleared, yet the popup is expected, so a bound picture
    // is written even when unmodified.
    match.OnFileSave();
    EXPECT_EQ(PopupText(), QStringLiteral("保存款式任务成功"));
    EXPECT_EQ(Column(QStringLiteral("cModifyMan"), QStringLiteral("MID = 'TASK'"), {}).toString(),
              QStringLiteral("earlier"));
}

TEST_P(SaveByTypeTest, BoardsStoreTheirPicturesAndCommandsFollowTheType)
{
    run(QStringLiteral("INSERT INTO FashionThemePlate (MID) VALUES ('B1')"));
    // The fabric editor the reference picture goes on to is closed without a result.
    int fabricRuns = 0;
    // The runner stands in for the dialog and counts its calls in a local variable, so it has to
    // be taken off before the test ends.
    CFabricEditDlg::GetInstance().SetRunner([&fabricRuns](CFabricEditDlg &) {
        ++fabricRuns;
        return int(CFabricEditDlg::ResultClosed);
    });
    CSketchloomDoc reference;
    NewDrawing(reference, 7);
    // The board is found by this key, and the pictures go into that row.
    reference.m_strBoardKey = QStringLiteral("B1");
    reference.OnFileSave();
    EXPECT_EQ(PopupText(), QStringLiteral("保存故事板信息成功!"));
    EXPECT_FALSE(reference.IsModified());
    EXPECT_EQ(
        PictureFormat(m_sales.scalar(QStringLiteral("SELECT iPic FROM FashionThemePlate")).toByteArray()),
        "jpeg");
    QSize reduced;
    PictureFormat(m_sales.scalar(QStringLiteral("SELECT iMinPicture FROM FashionThemePlate")).toByteArray(),
                  &reduced);
    // Just the width is fixed at 128; the height follows from the drawing's proportion.
    EXPECT_EQ(reduced.width(), 128);

    CSketchloomDoc story;
    NewDrawing(story, 6);
    story.OnFileSave();
    // The story dialog gets the picture already reduced to a width of 200. It cancels, so the
    // story stays modified.
    EXPECT_EQ(dialogs.storySize.width(), 200);
    EXPECT_TRUE(story.IsModified());

    // Reduced pictures keep the proportion in integer arithmetic.
    QImage wide(400, 200, QImage::Format_RGB32);
    // 400 by 200 reduced to a width of 128 gives a height of 200 * 128 / 400 = 64, and to 200
    // gives 100.
    wide.fill(Qt::red);
    const QString source = AfxSaveToElementFile(&wide, QStringLiteral("wide.png"), ElementPng);
    EXPECT_EQ(QImage(ElementPictures::Reduced(source, QStringLiteral("r128.jpg"), 128)).size(),
              QSize(128, 64));
    EXPECT_EQ(QImage(ElementPictures::Reduced(source, QStringLiteral("r200.jpg"), 200)).size(),
              QSize(200, 100));

    // The task-file and style-task commands by type.
    CSketchloomDoc plain;
    NewDrawing(plain, 1);
    // The update handler says the command is not available for type 1. Calling the command anyway
    // has to end in a message and no save.
    EXPECT_FALSE(plain.OnUpdateSaveTaskFiles());
    plain.OnSaveTaskFiles();
    EXPECT_EQ(PopupText(), QStringLiteral("当前文档没有任务关联的文件!"));
    EXPECT_FALSE(plain.OnUpdateSaveAsStyleTask());
    plain.OnSaveAsStyleTask();
    EXPECT_EQ(PopupText(), QStringLiteral("当前文件不是配色图"));
    plain.OnSaveAsStyleTemplate();
    // The template dialog was given a part with the one curve of NewDrawing.
    EXPECT_EQ(dialogs.templateCurves, 1);
    plain.m_nDocType = 11;
    plain.OnFileSave();
    // Type 11 is not written by the save, so the drawing keeps its modified mark.
    EXPECT_TRUE(plain.IsModified());
    EXPECT_EQ(fabricRuns, 1);
    CFabricEditDlg::GetInstance().SetRunner({});
    // The dialog is a single shared instance, so the mark left by the reference picture has to be
    // cleared for whichever test comes next.
    CFabricEditDlg::GetInstance().m_bReference = 0;
}

// Labels are split by kind: those of the size chart go to JqMeasure and the rest to WorkUpGuide,
// each numbered by itself. Storing again has to replace the rows of the same owner.
TEST_P(SaveByTypeTest, LabelsBecomeWorkUpAndSizeChartRowsThatTheNextSaveReplaces)
{
    run(QStringLiteral("INSERT INTO JqTemplete (MID, cStandardSize) VALUES ('T1', 'L')"));
    CSketchloomDoc document;
    NewDrawing(document, 3);
    const QString picture = ElementPictures::Render(document.Layer(), 0, QStringLiteral("labels.emf"));
    auto label = [](const char *first, bool sizeChart, int parent, const char *third = "") {
        DrawingLabel made;
        made.first = QString::fromUtf8(first);
        made.second = QStringLiteral("pos ") + made.first;
        made.third = QLatin1String(third);
        made.sizeChart = sizeChart;
        // The parent is a place in the list of labels, with -1 for none.
        made.parent = parent;
        return made;
    };
    // Of the five, collar, stitch and far are work-up rows. Stitch names place 0 and hangs under
    // collar; far names place 7, which does not exist, and so goes directly under the row. Chest
    // and waist are sizes, with "52.5" and the unreadable "x" as their numbers.
    const QList<DrawingLabel> labels = {label("collar", false, -1), label("chest", true, -1, "52.5"),
                                        label("stitch", false, 0), label("far", false, 7),
                                        label("waist", true, -1, "x")};
    run(QStringLiteral("INSERT INTO WorkUpGuide (MID, LID) VALUES ('OLD', 'ROW')"));
    // A child hangs on its parent's MID and not on 'ROW', so clearing by the owner's key alone
    // would leave this one behind.
    run(QStringLiteral("INSERT INTO WorkUpGuide (MID, LID) VALUES ('OLD-CHILD', 'OLD')"));
    ASSERT_TRUE(document.StoreLabelRows(QStringLiteral("ROW"), picture, labels));
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM WorkUpGuide WHERE MID LIKE 'OLD%'")), 0);
    // The document keeps the keys of the rows it wrote, in the order of the labels, so the first
    // is the collar's.
    EXPECT_EQ(document.m_labelRowKeys.size(), 3);
    const QString collar = document.m_labelRowKeys.at(0);
    auto parentOf = [this](const char *content) {
        return m_sales
            .scalar(QStringLiteral("SELECT LID FROM WorkUpGuide WHERE cContent = ?"),
                    QVariantList{QLatin1String(content)})
            .toString();
    };
    EXPECT_EQ(parentOf("collar"), QStringLiteral("ROW"));
    EXPECT_EQ(parentOf("stitch"), collar);
    EXPECT_EQ(parentOf("far"), QStringLiteral("ROW"));
    // Numbered 3 although it is fourth in the list: the chest label before it is a size and does
    // not count here.
    EXPECT_EQ(Rows(QStringLiteral("SELECT iSerialNo FROM WorkUpGuide WHERE cContent = 'far'")), 3);
    EXPECT_EQ(
        m_sales.scalar(QStringLiteral("SELECT cType FROM WorkUpGuide WHERE cContent = 'far'")).toString(),
        QStringLiteral("WorkUp"));
    ASSERT_TRUE(document.StoreLabelRows(QStringLiteral("ROW"), picture, labels));
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM WorkUpGuide")), 3);

    ASSERT_TRUE(document.StoreMeasureRows(QStringLiteral("T1"), labels));
    // Stored twice in a row; the count below must be 2 and not 4. The size 'L' is the sheet's
    // cStandardSize.
    ASSERT_TRUE(document.StoreMeasureRows(QStringLiteral("T1"), labels));
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqMeasure WHERE LID = 'T1' AND cSize = 'L'")), 2);
    EXPECT_DOUBLE_EQ(
        m_sales.scalar(QStringLiteral("SELECT fNum FROM JqMeasure WHERE cDesc = 'chest'")).toDouble(), 52.5);
    // "x" is no number, and the row is kept with 0.0 instead of failing the save.
    EXPECT_DOUBLE_EQ(
        m_sales.scalar(QStringLiteral("SELECT fNum FROM JqMeasure WHERE cDesc = 'waist'")).toDouble(), 0.0);
    // The text as typed is stored beside the number read from it.
    EXPECT_EQ(
        m_sales.scalar(QStringLiteral("SELECT cSizeType FROM JqMeasure WHERE cDesc = 'chest'")).toString(),
        QStringLiteral("52.5"));
    EXPECT_EQ(Rows(QStringLiteral("SELECT iSerialNo FROM JqMeasure WHERE cDesc = 'waist'")), 2);

    // The sheet's row deleted: one message per size label, size "M".
    run(QStringLiteral("DELETE FROM JqTemplete"));
    boxes.clear();
    // A missing sheet row is no failure: the result is still true, and the rows marked 'L' give
    // way to two marked 'M'.
    ASSERT_TRUE(document.StoreMeasureRows(QStringLiteral("T1"), labels));
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqMeasure WHERE cSize = 'M'")), 2);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqMeasure")), 2);
}

// The drawing's own label records reach the rows: line labels the size chart of a spec drawing,
// the other labels (with their parents) the work-up rows of a sewing-style drawing, which replace
// the stored ones; a save whose write fails keeps the stored rows.
TEST_P(SaveByTypeTest, TheDrawingsLabelsReplaceItsStoredRowsOrLeaveThemOnAFailedWrite)
{
    run(QStringLiteral("INSERT INTO JqTemplete (MID, cStandardSize) VALUES ('T1', 'L')"));
    // The owner is the place of another label in the layer, -1 for none, and the class flag makes
    // a label a size. The layer is saved after each label, so the label is in the working file
    // before the drawing is saved.
    auto addLabel = [](CZqLayer &layer, bool lineLabel, const char *first, const char *second,
                       const char *third, int owner = -1) {
        ZQLABEL label;
        label.texts = {QString::fromUtf8(first), QString::fromUtf8(second), QString::fromUtf8(third),
                       QString()};
        label.classFlag = lineLabel ? ZQLABEL::LineLabel : 0;
        label.ownerId = owner;
        layer.AddLable(label);
        layer.DaoSaveTempFile();
    };
    CSketchloomDoc spec;
    NewDrawing(spec, 2);
    addLabel(spec.Layer(), true, "胸围", "chest", "104.5");
    addLabel(spec.Layer(), false, "note", "", "");
    addLabel(spec.Layer(), true, "衣长", "length", "72");
    spec.OnFileSave();
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqMeasure WHERE LID = 'T1' AND cSize = 'L'")), 2);
    EXPECT_DOUBLE_EQ(
        m_sales.scalar(QStringLiteral("SELECT fNum FROM JqMeasure WHERE cPositionCN = 'chest'")).toDouble(),
        104.5);
    // Length is the third label but the second size, since the note between them is left out of
    // the numbering.
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT cDesc FROM JqMeasure WHERE iSerialNo = 2")).toString(),
              QStringLiteral("衣长"));
    // A spec drawing writes its sizes and nothing else; the note makes no work-up row.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM WorkUpGuide")), 0);

    CSketchloomDoc sewing;
    NewDrawing(sewing, 3);
    // Saved once without labels so that its row exists. The older rows inserted below need that
    // row's key as their owner.
    sewing.OnFileSave();
    const QString row =
        Column(QStringLiteral("MID"), QStringLiteral("LID = 'T1' AND cFileType = 'WorkUp'"), {}).toString();
    ASSERT_FALSE(row.isEmpty());
    run(QStringLiteral("INSERT INTO WorkUpGuide (MID, LID, cType, cContent) VALUES ('OLD', ?, 'WorkUp', "
                       "'stored')"),
        {row});
    run(QStringLiteral("INSERT INTO WorkUpGuide (MID, LID, cType, cContent) VALUES ('OLD-CHILD', 'OLD', "
                       "'WorkUp', 'stored child')"));
    // A size label before the parent does not shift the parent's place among the work-up rows.
    addLabel(sewing.Layer(), true, "胸围", "chest", "104");
    addLabel(sewing.Layer(), false, "领子", "", "");
    // Owner 1 is 领子: the size label has place 0, 领子 place 1. Its stored row must become the parent
    // of 明线.
    addLabel(sewing.Layer(), false, "明线", "", "", 1);
    // A label comes with its text element, which is what marks the drawing changed.
    Edit(sewing);
    // Deleting is still allowed while inserts are refused, so the old rows can survive the save
    // only through the rollback.
    RefuseWrites(QStringLiteral("WorkUpGuide"));
    boxes.clear();
    sewing.OnFileSave();
    AllowWrites(QStringLiteral("WorkUpGuide"));
    EXPECT_TRUE(sewing.IsModified());
    EXPECT_FALSE(boxes.boxes().isEmpty());
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM WorkUpGuide WHERE MID LIKE 'OLD%'")), 2);
    // Exactly the two old rows: neither of the new ones was left behind.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM WorkUpGuide")), 2);

    // The same document again, now with writes allowed: its modified mark from the failed save is
    // what makes this one run.
    sewing.OnFileSave();
    EXPECT_FALSE(sewing.IsModified());
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM WorkUpGuide WHERE MID LIKE 'OLD%'")), 0);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM WorkUpGuide")), 2);
    const QString collar = m_sales
                               .scalar(QStringLiteral("SELECT MID FROM WorkUpGuide WHERE cContent = ?"),
                                       QVariantList{QStringLiteral("领子")})
                               .toString();
    EXPECT_EQ(m_sales
                  .scalar(QStringLiteral("SELECT LID FROM WorkUpGuide WHERE cContent = ?"),
                          QVariantList{QStringLiteral("领子")})
                  .toString(),
              row);
    EXPECT_EQ(m_sales
                  .scalar(QStringLiteral("SELECT LID FROM WorkUpGuide WHERE cContent = ?"),
                          QVariantList{QStringLiteral("明线")})
                  .toString(),
              collar);
    // These are the two rows of the spec drawing. The size label in the sewing drawing added none.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM JqMeasure")), 2);
}

// A save of type 7 or 8 opens the fabric editor, and its picture then goes on to the dialog for a
// new material. The board's TID leads to the material whose number and name fill that dialog.
TEST_P(SaveByTypeTest, ReferencePicturesAndMaterialBoardsGoOnAsFabricAndNewMaterial)
{
    run(QStringLiteral("INSERT INTO FashionThemePlate (MID, TID) VALUES ('B1', 'MAT1')"));
    run(QStringLiteral(
        "INSERT INTO JqMaterial (MID, cMaterialNo, cMaterialName, cUnit, cColor) VALUES ('MAT1', "
        "'N-1', 'denim', 'm', 'blue')"));
    int fabricRuns = 0;
    // Answers as saved with two picture paths, of which the first is the one that has to arrive in
    // the material dialog.
    CFabricEditDlg::GetInstance().SetRunner([&fabricRuns](CFabricEditDlg &dialog) {
        ++fabricRuns;
        dialog.m_strPicturePath = QStringLiteral("edited.jpg");
        dialog.m_strSecondPicturePath = QStringLiteral("second.jpg");
        return int(CFabricEditDlg::ResultSaved);
    });
    QStringList materials;
    CAddNewMatDlg::SetRunner([&materials](CAddNewMatDlg &dialog) {
        // What the dialog was given is joined into one text: path, number, name and the mark for
        // the hidden button. Empty fields show as bars next to each other.
        materials << dialog.m_sPicPath + QLatin1Char('|') + dialog.m_sMaterialNo + QLatin1Char('|') +
                         dialog.m_sMaterialName + QLatin1Char('|') +
                         QString::number(dialog.m_bHidePlateButton);
        return int(CAddNewMatDlg::ResultCancel);
    });
    CSketchloomDoc reference;
    NewDrawing(reference, 7);
    reference.m_strBoardKey = QStringLiteral("B1");
    reference.OnFileSave();
    CSketchloomDoc board;
    NewDrawing(board, 8);
    board.m_strBoardKey = QStringLiteral("B1");
    board.OnFileSave();
    // The material dialog is cancelled, so the board has not been saved.
    EXPECT_TRUE(board.IsModified());
    // No board has this key. The fabric editor still runs, which makes three runs, but no material
    // dialog follows.
    board.m_strBoardKey = QStringLiteral("NONE");
    board.OnFileSave();
    EXPECT_EQ(fabricRuns, 3);
    // The first entry has neither number nor name; the second has N-1 and denim, found from board
    // B1 through its TID 'MAT1'.
    EXPECT_EQ(materials,
              (QStringList{QStringLiteral("edited.jpg|||0"), QStringLiteral("edited.jpg|N-1|denim|0")}));
    EXPECT_TRUE(CFabricEditDlg::GetInstance().m_bReference);
    // Both runners hold references to locals of this test and are kept outside it, so they are
    // removed before those locals go.
    CFabricEditDlg::GetInstance().SetRunner({});
    CFabricEditDlg::GetInstance().m_bReference = 0;
    CAddNewMatDlg::SetRunner({});
}

// The tests above are parameterised and run once the suite is instantiated here, for the back ends
// that provider() tells apart.
QELVO_BACKEND_TESTS(SaveByTypeTest);

} // namespace
