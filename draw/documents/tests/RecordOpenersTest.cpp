// Stored drawing rows opened by their kind, with the drawings that belong with them, in a
// real main frame on both back ends.
#include "DocumentFrameFixture.h"
#include "draw/dialogs/tests/PngPicture.h"

#include "draw/documents/CDocTreeManagerDlg.h"
#include "draw/documents/OpenDocuments.h"
#include "draw/documents/RelatedDrawingRows.h"
#include "draw/shell/CChildFrame.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QProgressBar>

namespace {

// Records the progress bar and the file-panel calls of the openers.
class RecordingManager : public CDocTreeManagerDlg
{
public:
    // One text per call, in call order, such as "bar 5", "pos 1" and "bar off". The tests join
    // them with a bar sign and compare the whole sequence.
    QStringList calls;

protected:
    void ShowProgressBar(bool show, int range) override
    {
        // The call is noted and then passed on to the base, so that a real progress bar exists and
        // the test can check that it is gone at the end.
        calls.append(show ? QStringLiteral("bar %1").arg(range) : QStringLiteral("bar off"));
        CDocTreeManagerDlg::ShowProgressBar(show, range);
    }
    void SetProgressPos(int position) override
    {
        calls.append(QStringLiteral("pos %1").arg(position));
        CDocTreeManagerDlg::SetProgressPos(position);
    }
    // The two file-panel calls are noted and go no further, so no panel is filled during these
    // tests.
    void LoadFilePanel(int kind) override { calls.append(QStringLiteral("panel %1").arg(kind)); }
    void ActivateFilePanelTab(int tab) override { calls.append(QStringLiteral("tab %1").arg(tab)); }
};

// The stored rows form a small tree through LID: PS-A belongs to STYLE-A and the colour schemes
// C-1 to C-3 to PS-A, while SPEC-A, WU-A and PR-A belong to SHEET-A and the SUB rows to WU-A. The
// numbers of curves differ between the main drawings, so a mix-up shows in the count.
class RecordOpenersTest : public DocumentFrameFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFrameFixture::setUpDatabase();
        run(QStringLiteral("INSERT INTO FashionManage (MID, cTheme) VALUES ('THEME-1', '春季')"));
        // The style names its theme by the text 春季 and not by a key, so THEME-1 is found by
        // looking that text up in FashionManage. STYLE-B, added next, has neither theme nor design
        // task.
        run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo, cDesignTaskMID, cTheme) VALUES "
                           "('STYLE-A', 'KS-A', 'TASK-A', '春季')"));
        run(QStringLiteral("INSERT INTO JqBasicStyle (MID, cCompStyleNo) VALUES ('STYLE-B', 'KS-B')"));
        // A sheet can lead to its style in two ways, and each is stored alone. SHEET-A has no
        // StyLid but shares the number KS-A with STYLE-A; SHEET-S has the StyLid but a number that
        // no style bears. SHEET-N has neither.
        run(QStringLiteral("INSERT INTO JqTemplete (MID, cTempleteNo, cCompStyleNo, StyLid) VALUES "
                           "('SHEET-A', 'YB-A', 'KS-A', NULL), ('SHEET-S', 'YB-S', 'KS-S', 'STYLE-A'), "
                           "('SHEET-N', 'YB-N', 'KS-N', NULL)"));
        run(QStringLiteral(
            "INSERT INTO JqBasicColor (cColorNo, cColor, cColorEN) VALUES ('RED', '红色', 'Red')"));
        AddDrawing(QStringLiteral("PS-A"), QStringLiteral("ProductStyle"), QStringLiteral("STYLE-A"), 2);
        AddDrawing(QStringLiteral("PS-B"), QStringLiteral("ProductStyle"), QStringLiteral("STYLE-B"), 1);
        AddDrawing(QStringLiteral("SPEC-A"), QStringLiteral("Spec"), QStringLiteral("SHEET-A"), 3);
        AddDrawing(QStringLiteral("WU-A"), QStringLiteral("WorkUp"), QStringLiteral("SHEET-A"), 4);
        AddDrawing(QStringLiteral("PR-A"), QStringLiteral("Procedure"), QStringLiteral("SHEET-A"), 1);
        // SUB-2 goes in ahead of SUB-1, yet the tests expect SUB-1 first, so an opener that relied
        // on the order of insertion would fail.
        AddDrawing(QStringLiteral("SUB-2"), QStringLiteral("Workup_sub"), QStringLiteral("WU-A"), 1);
        AddDrawing(QStringLiteral("SUB-1"), QStringLiteral("Workup_sub"), QStringLiteral("WU-A"), 1);
        // Inserted against the order of their keys.
        for (const char *scheme : {"C-3", "C-1", "C-2"})
            AddDrawing(QLatin1String(scheme), QStringLiteral("Color"), QStringLiteral("PS-A"), 1,
                       QStringLiteral("RED"));
        AddDrawing(QStringLiteral("PLAIN"), QStringLiteral("Style"), QString(), 1);
        // Differs from the Spec kind by its small letter alone. It must open as a plain drawing of
        // type 0, which shows that kinds are compared exactly.
        AddDrawing(QStringLiteral("LOWER"), QStringLiteral("spec"), QStringLiteral("SHEET-N"), 1);
    }

    void AddDrawing(const QString &mid, const QString &fileType, const QString &lid, int curves,
                    const QString &colorNo = QString())
    {
        // AddRecord() makes the row and the update adds kind, owner and colour. The file name is
        // the key in small letters, so PS-A gets ps-a.qod, the title expected once it is open.
        AddRecord(mid, mid.toLower() + QStringLiteral(".qod"), QStringLiteral("1"), Drawing(mid, curves));
        // An empty owner is bound as a null that still has the string type, so LID becomes NULL
        // and not an empty text.
        run(QStringLiteral("UPDATE TBX_File SET cFileType = ?, LID = ?, cColorNo = ? WHERE MID = ?"),
            {fileType, lid.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : lid, colorNo, mid});
    }

    // A kernel drawing whose curves tell it apart: curve i runs from (i, n) to (i, 100).
    static QByteArray Drawing(const QString &mid, int curves)
    {
        CZqLayer layer;
        for (int i = 0; i < curves; ++i) {
            CZqCurve curve;
            // n is the length of the key, so SUB-1 with its single curve runs from (0, 5) to (0,
            // 100).
            curve.Add(CZqPoint(i, mid.size(), 0), 0);
            curve.Add(CZqPoint(i, 100, 0), 0);
            layer.AddCurve(curve);
        }
        return layer.ToQodBytes();
    }

    // Keeps the order in which the documents were opened, and the tests compare that order too.
    QStringList OpenKeys() const
    {
        QStringList keys;
        for (CSketchloomDoc *document : theApp.m_openDocuments)
            keys.append(document->m_strMID);
        return keys;
    }

    CSketchloomDoc *Document(const QString &mid) const
    {
        for (CSketchloomDoc *document : theApp.m_openDocuments)
            if (document->m_strMID == mid)
                return document;
        return nullptr;
    }

    // Every file of the program folder outside File/TempFile/.
    QStringList FilesOutsideWorkingRoot() const
    {
        QStringList outside;
        const QString root = theApp.m_strProgramFolder + QStringLiteral("File/TempFile/");
        QDirIterator it(theApp.m_strProgramFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // The paths are made absolute before they are compared with the working root. Hidden
            // files are listed as well, so a stray file whose name begins with a dot is not
            // missed.
            const QString path = QFileInfo(it.next()).absoluteFilePath();
            if (!path.startsWith(root))
                outside.append(path);
        }
        return outside;
    }

    RecordingManager m_manager;
};

TEST_P(RecordOpenersTest, EachKindOpensAsItsDocumentTypeWithTheDrawingsThatBelongWithIt)
{
    struct RecordOpenersCase
    {
        const char *key;
        const char *templateKey;
        int type;
        // The key of the owning style for types 1 and 5, and of the template sheet for the others;
        // it stays empty where no owner is bound.
        const char *owner;
        const char *styleNo;
        const char *theme;
        const char *title;
        // The keys in opening order. A style, spec or work-up drawing comes first and its
        // relatives follow, whereas a colour scheme opens among its siblings in key order, so
        // asking for C-2 gives C-1 C-2 C-3.
        const char *opened;
    };
    const RecordOpenersCase cases[] = {
        {"PS-A", "SHEET-A", 1, "STYLE-A", "KS-A", "THEME-1", "ps-a.qod", "PS-A SPEC-A WU-A C-1 C-2 C-3"},
        {"PS-B", "", 1, "STYLE-B", "KS-B", "12345", "ps-b.qod", "PS-B"},
        {"SPEC-A", "", 2, "SHEET-A", "", "", "spec-a.qod", "SPEC-A WU-A SUB-1 SUB-2"},
        {"WU-A", "", 3, "SHEET-A", "", "", "wu-a.qod", "WU-A SUB-1 SUB-2 SPEC-A"},
        {"PR-A", "", 4, "SHEET-A", "", "", "pr-a.qod", "PR-A"},
        {"C-2", "", 5, "STYLE-A", "", "THEME-1", "c-2.qod", "C-1 C-2 C-3"},
        {"SUB-1", "", 0, "", "", "", "sub-1.qod", "SUB-1"},
        {"PLAIN", "", 0, "", "", "", "plain.qod", "PLAIN"},
        {"LOWER", "", 0, "", "", "", "lower.qod", "LOWER"},
    };
    // Nothing is closed between the cases. The exact list of open keys therefore also shows that
    // OpenRecord() puts away the drawings of the record before.
    for (const RecordOpenersCase &c : cases) {
        const QString key = QLatin1String(c.key);
        ASSERT_TRUE(m_manager.OpenRecord(key, QStringLiteral("TBX_File"), QStringLiteral("iFile"), QString(),
                                         QLatin1String(c.templateKey)));
        EXPECT_EQ(OpenKeys().join(QLatin1Char(' ')), QLatin1String(c.opened)) << c.key;
        ASSERT_TRUE(AfxGetActiveDoc()) << c.key;
        CSketchloomDoc &document = Active();
        // The requested drawing has to be the active one even when others were opened after it, as
        // with PS-A, which is followed by five more.
        EXPECT_EQ(document.m_strMID, key) << c.key;
        EXPECT_EQ(document.m_nDocType, c.type) << c.key;
        EXPECT_EQ(document.GetTitle(), QLatin1String(c.title)) << c.key;
        EXPECT_EQ(document.Layer().GetFileKey(), key) << c.key;
        // For C-2 the style is two steps away: its LID names PS-A, whose LID names STYLE-A.
        const QString owner = c.type == 1 || c.type == 5 ? document.m_strStyleMID : document.m_strTempletMID;
        EXPECT_EQ(owner, QLatin1String(c.owner)) << c.key;
        EXPECT_EQ(document.m_strStyleNo, QLatin1String(c.styleNo)) << c.key;
        EXPECT_EQ(document.m_strThemeMID, QLatin1String(c.theme)) << c.key;
        EXPECT_EQ(theApp.m_openRecordKeys, OpenKeys()) << c.key;
    }
    // The last case opens PLAIN alone, so one window left means that the windows of the earlier
    // cases went away with their documents.
    EXPECT_EQ(m_frame->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << Messages().toStdString();

    ASSERT_TRUE(m_manager.OpenRecord(QStringLiteral("C-2"), QString(), QString(), QString(), QString()));
    CSketchloomDoc &colour = *Document(QStringLiteral("C-2"));
    EXPECT_EQ(&colour, &Active());
    // The scheme keeps the key of the product drawing it colours. Its names come from the
    // JqBasicColor row with the number RED, and the design task comes from STYLE-A by way of PS-A.
    EXPECT_EQ(colour.m_strSchemeLID, QStringLiteral("PS-A"));
    EXPECT_EQ(colour.m_strColorNo, QStringLiteral("RED"));
    EXPECT_EQ(colour.m_strColor, QStringLiteral("红色"));
    EXPECT_EQ(colour.m_strColorEN, QStringLiteral("Red"));
    EXPECT_EQ(colour.m_strDesignTaskMID, QStringLiteral("TASK-A"));
    EXPECT_EQ(colour.m_bStyleColorAdded, 1);

    ASSERT_TRUE(m_manager.OpenRecord(QStringLiteral("PS-A"), QString(), QString(), QString(), QString()));
    CSketchloomDoc &style = *Document(QStringLiteral("PS-A"));
    EXPECT_EQ(&style, &Active());
    EXPECT_EQ(style.m_strDesignTaskMID, QStringLiteral("TASK-A"));
    // This field takes the key of the drawing row, PS-A, while the task of the style row, TASK-A,
    // goes to m_strDesignTaskMID.
    EXPECT_EQ(style.m_strStyleTaskMID, QStringLiteral("PS-A"));
    EXPECT_EQ(style.m_strStyleFileName, QStringLiteral("ps-a.qod"));
}

TEST_P(RecordOpenersTest, TablesCompareExactlyAndUnknownKeysOpenNothing)
{
    struct RecordOpenersCase
    {
        const char *table;
        int documents;
    };
    // The count after tbx_file is 0 and not the 1 of the case before: a table name that does not
    // match opens nothing, but the open drawings are closed all the same and the call still
    // returns true.
    const RecordOpenersCase cases[] = {{"", 1}, {"TBX_File", 1}, {"tbx_file", 0}, {"JqTemplete", 0}};
    for (const RecordOpenersCase &c : cases) {
        EXPECT_TRUE(m_manager.OpenRecord(QStringLiteral("PLAIN"), QLatin1String(c.table), QString(),
                                         QString(), QString()));
        EXPECT_EQ(DocumentCount(), c.documents) << c.table;
    }
    m_manager.OpenRecord(QStringLiteral("PLAIN"), QString(), QString(), QString(), QString());
    // Adds an unsaved drawing next to the stored one. Both must go when an unknown key is asked
    // for, and without a message box.
    theApp.NewDrawing();
    ASSERT_EQ(DocumentCount(), 2);
    EXPECT_TRUE(m_manager.OpenRecord(QStringLiteral("NONE"), QString(), QString(), QString(), QString()));
    EXPECT_EQ(DocumentCount(), 0);
    EXPECT_TRUE(theApp.m_openRecordKeys.isEmpty());
    EXPECT_TRUE(boxes.boxes().isEmpty()) << Messages().toStdString();
    // OpenFileRecord() reports the missing row with false, where OpenRecord() returned true for
    // the same key.
    EXPECT_FALSE(
        m_manager.OpenFileRecord(QStringLiteral("NONE"), QString(), QString(), QString(), QString()));

    // An opener on a record that is open already.
    m_manager.OpenSpecDrawing(QStringLiteral("SPEC-A"), QStringLiteral("SHEET-A"));
    // Calling the opener directly skips the closing that OpenRecord() does, so SPEC-A is still
    // open here. The second call must give the message and leave one document, since two documents
    // on one row could overwrite each other's saves.
    m_manager.OpenSpecDrawing(QStringLiteral("SPEC-A"), QStringLiteral("SHEET-A"));
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_EQ(Messages(), QStringLiteral("文件已打开"));
}

TEST_P(RecordOpenersTest, TheOpenedLayerAndItsWorkingFileAreTheStoredDrawing)
{
    m_manager.OpenRecord(QStringLiteral("WU-A"), QString(), QString(), QString(), QString());
    CSketchloomDoc &document = *Document(QStringLiteral("WU-A"));
    CZqLayer stored;
    // The blob is decoded into a layer of its own and compared point by point, so a lost, moved or
    // reordered curve is found and not just a wrong count.
    ASSERT_TRUE(stored.FromQodBytes(Blob(QStringLiteral("WU-A"))));
    ASSERT_EQ(document.Layer().GetCurveApt().GetSize(), stored.GetCurveApt().GetSize());
    for (int i = 0; i < stored.GetCurveApt().GetSize(); ++i) {
        CZqCurve &opened = document.Layer().GetCurveApt()[i];
        CZqCurve &expected = stored.GetCurveApt()[i];
        ASSERT_EQ(opened.GetPtSize(), expected.GetPtSize()) << i;
        for (int p = 0; p < expected.GetPtSize(); ++p)
            EXPECT_TRUE(opened.GetPoint(p) == expected.GetPoint(p)) << i << " " << p;
    }
    // The working file is written beside the window; it is read once written.
    ASSERT_TRUE(document.Layer().WaitSnapshotWrites());
    // The working folder bears the name of the row's file, and the file inside it is the product
    // title followed by 1. Its bytes must equal the stored blob exactly.
    QFile working(theApp.m_strProgramFolder + QStringLiteral("File/TempFile/wu-a.qod/") +
                  QLatin1String(CSketchloomApp::ProductTitle) + QStringLiteral("1.qod"));
    ASSERT_TRUE(working.open(QIODevice::ReadOnly));
    EXPECT_EQ(working.readAll(), Blob(QStringLiteral("WU-A")));
}

TEST_P(RecordOpenersTest, BlankTemplateDrawingsAreSeededTitledOrGivenTheirPicture)
{
    // Seeded from the style's drawing through the sheet's StyLid.
    AddRecord(QStringLiteral("SPEC-S"), QStringLiteral("spec-s.qod"), QStringLiteral("0"), QByteArray());
    run(QStringLiteral("UPDATE TBX_File SET cFileType = 'Spec', LID = 'SHEET-S' WHERE MID = 'SPEC-S'"));
    m_manager.OpenRecord(QStringLiteral("SPEC-S"), QString(), QString(), QString(), QString());
    CSketchloomDoc &seeded = Active();
    EXPECT_EQ(seeded.m_strMID, QStringLiteral("SPEC-S"));
    // SPEC-S has no drawing of its own. The way to one leads over SHEET-S and its StyLid to
    // STYLE-A and on to PS-A, whose two curves are counted here.
    EXPECT_EQ(seeded.Layer().GetCurveApt().GetSize(), 2);
    // The layer bears the key of the blank row although its content came from PS-A, so a save goes
    // to SPEC-S and leaves the style's drawing alone.
    EXPECT_EQ(seeded.Layer().GetFileKey(), QStringLiteral("SPEC-S"));
    EXPECT_EQ(seeded.m_strTempletMID, QStringLiteral("SHEET-S"));
    EXPECT_EQ(seeded.GetTitle(), QStringLiteral("spec-s.qod"));
    ASSERT_TRUE(seeded.Layer().WaitSnapshotWrites());
    QFile working(seeded.WorkingFilePath());
    ASSERT_TRUE(working.open(QIODevice::ReadOnly));
    // The working file starts as a copy of PS-A's bytes, while the blob of SPEC-S stays empty,
    // since opening a row does not write to it.
    EXPECT_EQ(working.readAll(), Blob(QStringLiteral("PS-A")));
    EXPECT_TRUE(Blob(QStringLiteral("SPEC-S")).isEmpty());

    struct RecordOpenersCase
    {
        const char *fileType;
        const char *sheet;
        bool picture;
        const char *title;
        int elements;
    };
    const RecordOpenersCase cases[] = {
        {"Spec", "SHEET-N", false, "规格图", 0},
        {"WorkUp", "SHEET-N", false, "缝制样式图", 0},
        {"Spec", "SHEET-N", true, "规格图", 1},
    };
    for (const RecordOpenersCase &c : cases) {
        // Clears the BLANK row of the case before, whose key is used again, and with it LOWER,
        // which hangs on the same sheet.
        run(QStringLiteral("DELETE FROM TBX_File WHERE LID = 'SHEET-N'"));
        AddRecord(QStringLiteral("BLANK"), QStringLiteral("blank.qod"), QStringLiteral("0"), QByteArray());
        run(QStringLiteral("UPDATE TBX_File SET cFileType = ?, LID = ?, iImage = ? WHERE MID = 'BLANK'"),
            {QLatin1String(c.fileType), QLatin1String(c.sheet),
             c.picture ? QVariant(PngPicture(40, 30)) : QVariant(QMetaType(QMetaType::QByteArray))});
        m_manager.OpenRecord(QStringLiteral("BLANK"), QString(), QString(), QString(), QString());
        ASSERT_EQ(DocumentCount(), 1) << c.fileType;
        CSketchloomDoc &blank = Active();
        // With neither a drawing nor a style to take one from, the title is the name of the kind,
        // 规格图 or 缝制样式图, and not the file name blank.qod.
        EXPECT_EQ(blank.GetTitle(), QString::fromUtf8(c.title)) << c.fileType;
        EXPECT_EQ(blank.Layer().GetCurveApt().GetSize(), 0) << c.fileType;
        ZqList<DaoElementRegion> &pictures = blank.Layer().GetElementRegionApt();
        ASSERT_EQ(pictures.GetSize(), c.elements) << c.fileType;
        if (c.elements) {
            // The picture keeps its pixel size as drawing units, 40 by 30, and its stored bytes
            // are taken over unchanged.
            EXPECT_EQ(pictures[0].bounds.GetWidth(), 40);
            EXPECT_EQ(pictures[0].bounds.GetHeight(), 30);
            EXPECT_EQ(pictures[0].picture, PngPicture(40, 30));
        }
        // Placing the picture must not count as an edit, or closing an untouched drawing would ask
        // to save it.
        EXPECT_FALSE(blank.IsModified()) << c.fileType;
    }

    // A picture that does not decode, and a row with both a drawing and a picture.
    run(QStringLiteral("UPDATE TBX_File SET iImage = ? WHERE MID = 'BLANK'"), {QByteArray("not a picture")});
    // SPEC-A already has three curves, and a stored drawing wins over the picture of its row.
    // BLANK, whose picture can't be decoded, must still open, with no element in it.
    run(QStringLiteral("UPDATE TBX_File SET iImage = ? WHERE MID = 'SPEC-A'"), {PngPicture(10, 10)});
    for (const char *key : {"BLANK", "SPEC-A"}) {
        m_manager.OpenRecord(QLatin1String(key), QString(), QString(), QString(), QString());
        EXPECT_EQ(Document(QLatin1String(key))->Layer().GetElementRegionApt().GetSize(), 0) << key;
    }
}

TEST_P(RecordOpenersTest, RowFileNamesNeverLeaveTheWorkingRootAndDamagedDrawingsBindNothing)
{
    // A step to the parent folder, a separator of either kind, and the parent folder alone: names
    // that would move the working folder if they were joined to the path as they stand.
    const char *names[] = {"../x", "a/b", "a\\b", ".."};
    for (const char *name : names) {
        for (const char *sheet : {"SHEET-A", "SHEET-S"}) {
            // SHEET-A goes with a stored drawing, SHEET-S with an empty one that is seeded from
            // PS-A. The two take different ways to the working folder, so each name is tried on
            // both; either way the layer has two curves.
            const bool seeded = QLatin1String(sheet) == QLatin1String("SHEET-S");
            run(QStringLiteral("DELETE FROM TBX_File WHERE MID = 'ODD'"));
            AddRecord(QStringLiteral("ODD"), QLatin1String(name), QStringLiteral("1"),
                      seeded ? QByteArray() : Drawing(QStringLiteral("ODD"), 2));
            run(QStringLiteral("UPDATE TBX_File SET cFileType = 'WorkUp', LID = ? WHERE MID = 'ODD'"),
                {QLatin1String(sheet)});
            m_manager.OpenWorkUpDrawing(QStringLiteral("ODD"), QLatin1String(sheet));
            CSketchloomDoc *document = Document(QStringLiteral("ODD"));
            ASSERT_TRUE(document) << name;
            EXPECT_EQ(document->Layer().GetCurveApt().GetSize(), 2) << name << sheet;
            EXPECT_TRUE(document->Layer().GetTempFolder().startsWith(theApp.m_strProgramFolder +
                                                                     QStringLiteral("File/TempFile/")))
                << document->Layer().GetTempFolder().toStdString();
            EXPECT_EQ(FilesOutsideWorkingRoot(), QStringList()) << name << sheet;
            // ODD has to be closed before the next round, as the opener refuses a record that is
            // already open.
            CloseOpenDocuments(false);
        }
    }

    run(QStringLiteral("UPDATE TBX_File SET iFile = ? WHERE MID = 'SPEC-A'"),
        {QByteArray("QELVOQOD damaged")});
    // Read after the damage is stored, so the later comparison shows that the failed opening left
    // these very bytes in place.
    const QByteArray before = Blob(QStringLiteral("SPEC-A"));
    boxes.clear();
    m_manager.OpenRecord(QStringLiteral("SPEC-A"), QString(), QString(), QString(), QString());
    EXPECT_FALSE(Messages().isEmpty());
    EXPECT_EQ(Document(QStringLiteral("SPEC-A")), nullptr);
    EXPECT_FALSE(theApp.m_openRecordKeys.contains(QStringLiteral("SPEC-A")));
    // No document may be left with the key or the type of the spec. One that kept them with an
    // empty layer could write that layer over the stored row when saved.
    for (CSketchloomDoc *document : theApp.m_openDocuments)
        EXPECT_TRUE(document->m_strMID != QLatin1String("SPEC-A") && document->m_nDocType != 2);
    EXPECT_EQ(Blob(QStringLiteral("SPEC-A")), before);
    EXPECT_EQ(
        value(QStringLiteral("SELECT cPaperState FROM TBX_File WHERE MID = ?"), QStringLiteral("SPEC-A"))
            .toString(),
        QStringLiteral("1"));
}

TEST_P(RecordOpenersTest, RelatedDrawingsStepTheProgressBarAndEndReady)
{
    struct RecordOpenersCase
    {
        const char *key;
        const char *templateKey;
        // The range is the number of related drawings and each of them gives one step. PS-A with
        // its sheet has SPEC-A, WU-A and three schemes, so bar 5 and pos 1 to 5; SPEC-A has WU-A,
        // SUB-1 and SUB-2, so bar 3. PS-B has no relatives and shows no bar.
        const char *calls;
        const char *opened;
        // When false, the ready flags of that case are not looked at; it does not say that they
        // must be unset.
        bool ready;
    };
    const RecordOpenersCase cases[] = {
        {"PS-A", "SHEET-A", "panel 0|bar 5|pos 1|pos 2|pos 3|pos 4|pos 5|bar off|panel 0",
         "PS-A SPEC-A WU-A C-1 C-2 C-3", true},
        // The template sheet found by the style's cCompStyleNo; the count knew only the schemes.
        {"PS-A", "", "panel 0|bar 3|pos 1|pos 2|pos 3|pos 4|pos 5|bar off|panel 0",
         "PS-A SPEC-A WU-A C-1 C-2 C-3", true},
        {"PS-B", "", "panel 0", "PS-B", true},
        {"SPEC-A", "", "tab 0|bar 3|pos 1|pos 2|pos 3|bar off|panel 1", "SPEC-A WU-A SUB-1 SUB-2", true},
        {"WU-A", "", "tab 1|bar 3|pos 1|pos 2|pos 3|bar off|panel 1", "WU-A SUB-1 SUB-2 SPEC-A", true},
        {"C-3", "", "panel 4", "C-1 C-2 C-3", false},
    };
    for (const RecordOpenersCase &c : cases) {
        // Drops the calls of the case before, as the manager is shared by the whole test.
        m_manager.calls.clear();
        m_manager.OpenRecord(QLatin1String(c.key), QString(), QString(), QString(),
                             QLatin1String(c.templateKey));
        EXPECT_EQ(m_manager.calls.join(QLatin1Char('|')), QLatin1String(c.calls)) << c.key;
        EXPECT_EQ(OpenKeys().join(QLatin1Char(' ')), QLatin1String(c.opened)) << c.key;
        for (CSketchloomDoc *document : theApp.m_openDocuments)
            EXPECT_TRUE(!c.ready || document->Layer().GetReadyFlag() == 1) << c.key;
        EXPECT_EQ(Active().m_strMID, QLatin1String(c.key));
        // The bar must be deleted and not just hidden, or one more would stay in the frame after
        // each opening.
        EXPECT_TRUE(m_frame->findChildren<QProgressBar *>().isEmpty()) << c.key;
    }

    // A work-up drawing alone on its sheet: tab 1, nothing more.
    run(QStringLiteral("DELETE FROM TBX_File WHERE LID IN ('SHEET-A', 'WU-A') AND MID <> 'WU-A'"));
    m_manager.calls.clear();
    m_manager.OpenRecord(QStringLiteral("WU-A"), QString(), QString(), QString(), QString());
    EXPECT_EQ(m_manager.calls.join(QLatin1Char('|')), QStringLiteral("tab 1"));
    EXPECT_EQ(OpenKeys(), QStringList{QStringLiteral("WU-A")});
}

TEST_P(RecordOpenersTest, AStylesColourSchemesAreThoseOfAllItsProductStyleDrawings)
{
    // Gives STYLE-A a second product drawing with a scheme of its own, so the answer has to join
    // C-1 to C-3 from PS-A with C-9 from PS-A2. C-B belongs to the other style and must not slip
    // in.
    AddDrawing(QStringLiteral("PS-A2"), QStringLiteral("ProductStyle"), QStringLiteral("STYLE-A"), 1);
    AddDrawing(QStringLiteral("C-9"), QStringLiteral("Color"), QStringLiteral("PS-A2"), 1);
    AddDrawing(QStringLiteral("C-B"), QStringLiteral("Color"), QStringLiteral("PS-B"), 1);
    const QSet<QString> expected{QStringLiteral("C-1"), QStringLiteral("C-2"), QStringLiteral("C-3"),
                                 QStringLiteral("C-9")};
    EXPECT_EQ(StyleColorSchemeKeys(QStringLiteral("STYLE-A")), expected);
    EXPECT_EQ(StyleColorSchemeKeys(QStringLiteral("STYLE-B")), QSet<QString>{QStringLiteral("C-B")});
    EXPECT_TRUE(StyleColorSchemeKeys(QStringLiteral("NONE")).isEmpty());
    EXPECT_TRUE(boxes.boxes().isEmpty()) << Messages().toStdString();
}

TEST_P(RecordOpenersTest, SpecAndWorkUpDrawingsKeepOnlyTheirOwnLabels)
{
    // A work-up guide label (class 0: leader A, text T1), a line label (class 1: curves B and
    // C, text T2) and a curve D of neither.
    CZqLayer drawing;
    // Adds a level line of length 50 at height y and returns the id of the curve, by which the
    // labels refer to it.
    const auto line = [&drawing](double y) {
        CZqCurve curve;
        curve.Add(CZqPoint(0, y, 0), 0);
        curve.Add(CZqPoint(50, y, 0), 0);
        return drawing.AddCurve(curve);
    };
    const int a = line(0), b = line(10), c = line(20), d = line(30);
    CZqText guideText, lineText;
    guideText.SetText(QStringLiteral("引导"));
    lineText.SetText(QStringLiteral("线标"));
    const int t1 = drawing.AddText(guideText), t2 = drawing.AddText(lineText);
    ZQLABEL guide;
    guide.textId = t1;
    guide.curveId = a;
    guide.curveIds = {a};
    drawing.AddLable(guide);
    ZQLABEL lineLabel;
    lineLabel.textId = t2;
    lineLabel.curveId = b;
    // The leader B stands second in the list on purpose, so code that took the first entry for the
    // leader would pick C.
    lineLabel.curveIds = {c, b};
    lineLabel.classFlag = ZQLABEL::LineLabel;
    drawing.AddLable(lineLabel);

    struct RecordOpenersCase
    {
        const char *fileType;
        QList<int> curves;
        QList<int> texts;
        int classLeft;
    };
    // Spec keeps the line label and so loses A and T1; WorkUp keeps the guide label and loses B, C
    // and T2. D belongs to no label and stays in both.
    const RecordOpenersCase cases[] = {{"Spec", {b, c, d}, {t2}, ZQLABEL::LineLabel},
                                       {"WorkUp", {a, d}, {t1}, 0}};
    for (const RecordOpenersCase &k : cases) {
        run(QStringLiteral("DELETE FROM TBX_File WHERE MID = 'LABELS'"));
        AddRecord(QStringLiteral("LABELS"), QStringLiteral("labels.qod"), QStringLiteral("1"),
                  drawing.ToQodBytes());
        run(QStringLiteral("UPDATE TBX_File SET cFileType = ?, LID = 'SHEET-N' WHERE MID = 'LABELS'"),
            {QLatin1String(k.fileType)});
        m_manager.OpenRecord(QStringLiteral("LABELS"), QString(), QString(), QString(), QString());
        CZqLayer &layer = Active().Layer();
        QList<int> curves, texts;
        for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i)
            curves.append(layer.GetCurveApt()[i].GetID());
        for (int i = 0; i < layer.GetTextApt().GetSize(); ++i)
            texts.append(layer.GetTextApt()[i].GetID());
        EXPECT_EQ(curves, k.curves) << k.fileType;
        EXPECT_EQ(texts, k.texts) << k.fileType;
        ASSERT_EQ(layer.GetLabelApt().size(), 1) << k.fileType;
        EXPECT_EQ(layer.GetLabelApt()[0].classFlag, k.classLeft) << k.fileType;
        // Taking out the labels of the other kind on opening does not mark the drawing as changed.
        EXPECT_FALSE(Active().IsModified()) << k.fileType;
    }
}

// The road's drawing: a spec row launched with the client's arguments.
CSketchloomDoc *OpenLaunchedSpec(const QString &sheet)
{
    // Sets the fields that a start from the command line would fill and then opens the record
    // through theApp. The result is null when the record is refused, so callers check it before
    // use.
    theApp.m_strRecordKey = QStringLiteral("SPEC-A");
    theApp.m_strTableName = QStringLiteral("TBX_File");
    theApp.m_strColumnName = QStringLiteral("iFile");
    theApp.m_strFileKind = QStringLiteral("qod");
    theApp.m_strTemplateKey = sheet;
    return theApp.OpenCommandLineRecord() ? AfxGetActiveDoc() : nullptr;
}

TEST_P(RecordOpenersTest, ASpecLaunchedWithTheClientsArgumentsIsTheDrawingTheUserDrawsOn)
{
    CSketchloomDoc *spec = OpenLaunchedSpec(QStringLiteral("SHEET-A"));
    ASSERT_TRUE(spec);
    EXPECT_EQ(spec->m_strMID, QStringLiteral("SPEC-A"));
    EXPECT_EQ(spec->m_nDocType, 2);
    EXPECT_EQ(spec->m_strPaperState, QStringLiteral("1"));
    EXPECT_EQ(OpenKeys().join(QLatin1Char(' ')), QStringLiteral("SPEC-A WU-A SUB-1 SUB-2"));
    // The related drawings opened after the spec must not take the front window from it, since the
    // user's next strokes go to the active one.
    EXPECT_EQ(m_frame->mdiArea()->activeSubWindow(), static_cast<QMdiSubWindow *>(spec->frame()));
    Edit(*spec, 2);
    EXPECT_TRUE(spec->IsModified());
    // Three stored curves and two drawn ones make 5. WU-A must still have its 4, which shows that
    // the strokes reached the spec and no neighbour.
    EXPECT_EQ(spec->Layer().GetCurveApt().GetSize(), 5);
    EXPECT_EQ(Document(QStringLiteral("WU-A"))->Layer().GetCurveApt().GetSize(), 4);
}

TEST_P(RecordOpenersTest, ASpecLaunchedWithTheClientsArgumentsSavesBackIntoItsRow)
{
    CSketchloomDoc *spec = OpenLaunchedSpec(QStringLiteral("SHEET-A"));
    ASSERT_TRUE(spec);
    Edit(*spec, 2);
    spec->OnFileSave();
    CZqLayer saved;
    // The blob is read back from the database and decoded, so the 5 curves are counted in what was
    // stored and not in the open layer.
    ASSERT_TRUE(saved.FromQodBytes(Blob(QStringLiteral("SPEC-A"))));
    EXPECT_EQ(saved.GetCurveApt().GetSize(), 5);
    EXPECT_FALSE(spec->IsModified());
}

} // namespace

// Without this the TEST_P cases above would be compiled but not run.
QELVO_BACKEND_TESTS(RecordOpenersTest);
