// The document dialogs and file commands in a real main frame, on both back ends.
#include "FileCommandsFixture.h"
#include "RecordingProgram.h"

#include "draw/dialogs/ControlId.h"
#include "draw/documents/CDocTreeManagerDlg.h"
#include "draw/documents/OpenDocuments.h"
#include "draw/documents/ProgramDocumentDialogs.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/CReportCenterDlg.h"
#include "draw/shell/GlobalHelpers.h"
#include "draw/views/base/ViewRegistry.h"
#include "kernel/ZqPaint.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/DrawingSecretHandOver.h"
#include "platform/Registry.h"
#include "platform/ReportCommandLine.h"
#include "platform/SystemSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace {

// Lets a test show that a file's content stayed the same by comparing hashes taken before and
// after. A file that cannot be opened gives an empty array.
QByteArray FileHash(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

// An AES text of the drawing program deciphered by openssl: the 8-byte little-endian length,
// then AES-256-ECB blocks under the key text "quibt" zero-filled to 32 bytes.
QByteArray OpensslDecipher(const QString &aesText)
{
    const QByteArray bytes = QByteArray::fromHex(aesText.toLatin1());
    // Anything shorter cannot even hold the length prefix.
    if (bytes.size() < 8)
        return {};
    qint64 length = 0;
    // Runs from the last length byte to the first, since the lowest byte is stored first: 0A
    // followed by seven zero bytes gives 10, the length of "db.example".
    for (int i = 7; i >= 0; --i)
        length = (length << 8) | quint8(bytes[i]);
    // With -nopad openssl returns whole 16-byte blocks including the filler, which is why the
    // result is cut to the stored length: "Sales" is 5 bytes out of 16.
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("enc"), QStringLiteral("-d"), QStringLiteral("-aes-256-ecb"),
                   QStringLiteral("-nopad"), QStringLiteral("-K"),
                   QString::fromLatin1(QByteArray("quibt").leftJustified(32, '\0').toHex())});
    // The 8 length bytes are not enciphered and must be skipped. Closing the channel then tells
    // openssl that its input has ended; until that it would keep waiting for more.
    openssl.write(bytes.mid(8));
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    return openssl.readAllStandardOutput().left(length);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own, which the macro at
// the end of the file instantiates.
class DocumentFileCommandsTest : public FileCommandsFixture
{
};

// The free pen's view stand-in of the screenshot: the layer drawn by the kernel.
class LayerPicture : public QWidget
{
public:
    // Only a reference to the document is kept, so the document has to outlive the widget.
    LayerPicture(ViewDocument &document, QWidget *parent) : QWidget(parent), m_document(document) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The background is filled before the origin moves, so it covers the whole widget while
        // the drawing gets a margin of 40 at the left and top.
        painter.fillRect(rect(), ZqPaint::ToQColor(theApp.m_settings.BKGClr));
        painter.translate(40, 40);
        m_document.Layer().DaoDraw(&painter, 1.0, ZQRECT{});
    }

private:
    ViewDocument &m_document;
};

// Follows one record from the command line to the window, the layer, the working file and back
// into the table by a plain save.
TEST_P(DocumentFileCommandsTest, TheCommandLineRecordOpensAsAMaximisedDrawingTitledWithItsFileName)
{
    CZqLayer triangle;
    const CZqPoint corners[] = {CZqPoint(0, 0, 0), CZqPoint(400, 0, 0), CZqPoint(200, 300, 0)};
    // Each curve joins a corner to the next, and the modulo closes the shape: side 2 runs from
    // corner 2 back to corner 0. This makes the 3 curves counted after opening.
    for (int side = 0; side < 3; ++side) {
        CZqCurve curve;
        curve.Add(corners[side], 1);
        curve.Add(corners[(side + 1) % 3], 1);
        curve.SetColor(0x00FFFF);
        triangle.AddCurve(curve);
    }
    const QByteArray stored = triangle.ToQodBytes();
    // Registered before the record is opened, so that the view is there when the drawing's window
    // is made. The registry belongs to the whole program, hence the Unregister once the picture is
    // taken.
    ViewRegistry::Program().Register(QStringLiteral("CZqFreePenView"), QStringLiteral("CQoBaseView"),
                                     [](ViewDocument &document, QWidget *parent) -> QWidget * {
                                         return new LayerPicture(document, parent);
                                     });
    AddRecord(QStringLiteral("M1"), QStringLiteral("jacket.qod"), QStringLiteral("1"), stored);
    theApp.m_strRecordKey = QStringLiteral("M1");
    theApp.m_strTableName = QStringLiteral("TBX_File");
    ASSERT_TRUE(theApp.OpenCommandLineRecord());
    ASSERT_EQ(DocumentCount(), 1);
    CSketchloomDoc &document = Active();
    EXPECT_EQ(document.GetTitle(), QStringLiteral("jacket.qod"));
    EXPECT_EQ(m_frame->mdiArea()->activeSubWindow()->windowTitle(), document.GetTitle());
    EXPECT_TRUE(m_frame->mdiArea()->activeSubWindow()->isMaximized());
    EXPECT_EQ(document.Layer().GetCurveApt().GetSize(), 3);
    EXPECT_EQ(document.Layer().GetFileKey(), QStringLiteral("M1"));
    EXPECT_EQ(document.m_nDocType, 0);
    EXPECT_TRUE(theApp.m_openRecordKeys.contains(QStringLiteral("M1")));
    QFile working(document.WorkingFilePath());
    ASSERT_TRUE(working.open(QIODevice::ReadOnly));
    // The working copy must equal the stored bytes exactly; opening does not write the drawing
    // anew.
    EXPECT_EQ(working.readAll(), stored);
    m_frame->resize(1000, 700);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(m_frame->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-opened-drawing.png")));
    ViewRegistry::Program().Unregister(QStringLiteral("CZqFreePenView"));

    // The drawing is already bound to M1, so the save goes straight into that row without a
    // dialog: 3 curves and 2 added ones make 5.
    Edit(document, 2);
    document.OnFileSave();
    CZqLayer saved;
    ASSERT_TRUE(saved.FromQodBytes(Blob(QStringLiteral("M1"))));
    EXPECT_EQ(saved.GetCurveApt().GetSize(), 5);
}

TEST_P(DocumentFileCommandsTest, FileNewAndFileOpen)
{
    theApp.OnFileNew();
    EXPECT_EQ(DocumentCount(), 1);
    // Kept as a pointer because Active() means another drawing after the next OnFileNew.
    CSketchloomDoc *first = &Active();
    first->m_strStyleNo = QStringLiteral("ST-1");
    // OK on the style-task page (kind 0) empties the style number of the drawing active before.
    ConfirmNewFileSheet(1);
    theApp.OnFileNew();
    ASSERT_EQ(DocumentCount(), 2);
    EXPECT_TRUE(first->m_strStyleNo.isEmpty());
    EXPECT_NE(&Active(), first);

    const QString title = Active().GetTitle();
    // The closing of the manager is arranged before the command, because OnFileOpen does not
    // return while the dialog is open. Closed without a choice, it must leave the documents and
    // the active title as they were.
    CloseDocumentManager();
    theApp.OnFileOpen();
    EXPECT_EQ(DocumentCount(), 2);
    EXPECT_EQ(theApp.m_bDocManagerCancelled, 0);
    EXPECT_EQ(Active().GetTitle(), title);

    // Even when nothing is picked, OnFileOpen has to clear this mark and leave the active drawing
    // with a working folder that exists.
    Active().m_bBlankRecord = 1;
    CloseDocumentManager();
    theApp.OnFileOpen();
    EXPECT_EQ(Active().m_bBlankRecord, 0);
    EXPECT_TRUE(QFileInfo(Active().Layer().GetTempFolder()).isDir());
}

// Saves a new drawing twice, first leaving the dialog without saving and then confirming it. Only
// the second may change the title, clear the modified state and add a row.
TEST_P(DocumentFileCommandsTest, TheFirstSaveGoesThroughTheSaveDialog)
{
    theApp.OnFileNew();
    CSketchloomDoc &document = Active();
    Edit(document, 2);
    const QString title = document.GetTitle();
    // Arranged before the save that opens the dialog: the name goes into box 1184 and button 1189
    // leaves without storing. Button 1188, used further down, stores.
    Answer(1184, QStringLiteral("cancelled"), 1189);
    document.OnFileSave();
    EXPECT_EQ(document.GetTitle(), title);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE cFileName = ?"),
                    QStringLiteral("cancelled.qod"))
                  .toInt(),
              0);

    // No template number: the question is answered Yes. The long name is kept whole.
    boxes.setAnswer(IDYES);
    Answer(1184, QStringLiteral("a-coat-with-a-long-name"), 1188);
    document.OnFileSave();
    EXPECT_EQ(document.GetTitle(), QStringLiteral("a-coat-with-a-long-name.qod"));
    EXPECT_FALSE(document.IsModified());
    // The document and its layer must agree on the new record's key, as both are used to refer to
    // the same row.
    EXPECT_EQ(document.m_strMID, document.Layer().GetFileKey());
    EXPECT_EQ(
        value(QStringLiteral("SELECT cFileName FROM TBX_File WHERE MID = ?"), document.m_strMID).toString(),
        QStringLiteral("a-coat-with-a-long-name.qod"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT cMaker FROM TBX_File WHERE MID = ?"), document.m_strMID).toString(),
        QLatin1String(User));
    CZqLayer stored;
    ASSERT_TRUE(stored.FromQodBytes(Blob(document.m_strMID)));
    EXPECT_EQ(stored.GetCurveApt().GetSize(), 2);
    // The working folder follows the name given in the dialog, not the title the drawing was made
    // with.
    EXPECT_TRUE(document.Layer().GetTempFolder().endsWith(
        QStringLiteral("/File/TempFile/a-coat-with-a-long-name.qod")));
}

// The source file is hashed once at the start and compared after each round of saving, so an
// accidental write to it would show up.
TEST_P(DocumentFileCommandsTest, ALocalFileOpensIntoAWorkingCopyAndIsNeverWritten)
{
    QTemporaryDir outside;
    const QString source = outside.filePath(QStringLiteral("sleeve.qod"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(KernelDrawing(4));
    }
    const QByteArray hash = FileHash(source);
    theApp.OnFileNew();
    CSketchloomDoc &document = Active();
    const QString oldKey = document.Layer().GetFileKey();

    // An empty choice stands for a cancelled file dialog, which must load nothing.
    ChooseFiles({});
    document.OnOpenLocalFile();
    EXPECT_EQ(document.Layer().GetCurveApt().GetSize(), 0);

    ChooseFiles({source});
    document.OnOpenLocalFile();
    EXPECT_EQ(document.GetTitle(), QStringLiteral("sleeve.qod"));
    EXPECT_EQ(document.Layer().GetCurveApt().GetSize(), 4);
    // The layer gets a new key on opening, so the drawing is no longer taken for the one that was
    // there before.
    EXPECT_NE(document.Layer().GetFileKey(), oldKey);
    const QString folder = document.Layer().GetTempFolder();
    EXPECT_EQ(folder, theApp.m_strProgramFolder + QStringLiteral("File/TempFile/sleeve.qod"));
    EXPECT_EQ(theApp.m_recentFiles.entries().value(0), folder);

    // Opened again, the file comes in a document of its own; the first keeps its folder.
    document.OnOpenLocalFile();
    ASSERT_EQ(DocumentCount(), 2);
    EXPECT_EQ(document.Layer().GetTempFolder(), folder);
    EXPECT_NE(Active().Layer().GetTempFolder(), folder);
    // Answers No to a question on closing, so the second copy goes away and the first document is
    // active again.
    boxes.setAnswer(IDNO);
    ASSERT_TRUE(CloseDocument(&Active()));
    ASSERT_EQ(&Active(), &document);
    // The file brought 4 curves and each Edit without a number adds one, so after the two saves
    // the record holds 4 + 1 + 1 = 6. Only the first save needs the dialog; the second finds the
    // record it made.
    Edit(document);
    boxes.setAnswer(IDYES);
    Answer(1184, QStringLiteral("sleeve"), 1188);
    document.OnFileSave();
    Edit(document);
    document.OnFileSave();
    EXPECT_EQ(FileHash(source), hash);
    CZqLayer stored;
    ASSERT_TRUE(stored.FromQodBytes(Blob(document.m_strMID)));
    EXPECT_EQ(stored.GetCurveApt().GetSize(), 6);

    // Bound to a record now, the document stays as it is: the file opens beside it.
    const QString recordFolder = document.Layer().GetTempFolder();
    // Kept to show that opening the file beside the record leaves the record's bytes alone.
    const QByteArray record = Blob(document.m_strMID);
    // The file chosen earlier is still in force, so this opens the same source a third time.
    document.OnOpenLocalFile();
    ASSERT_EQ(DocumentCount(), 2);
    EXPECT_NE(&Active(), &document);
    EXPECT_EQ(document.Layer().GetTempFolder(), recordFolder);
    EXPECT_EQ(Active().GetTitle(), QStringLiteral("sleeve.qod"));
    EXPECT_TRUE(Active().m_strMID.isEmpty());
    EXPECT_NE(Active().Layer().GetTempFolder(), recordFolder);
    EXPECT_EQ(Blob(document.m_strMID), record);
    EXPECT_EQ(FileHash(source), hash);
}

TEST_P(DocumentFileCommandsTest, DxfFilesAddTheirCurves)
{
    QTemporaryDir outside;
    const QString dxf = outside.filePath(QStringLiteral("line.dxf"));
    {
        QFile file(dxf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A minimal DXF text of group codes and values: one LINE on layer 0 from (0, 0) to (10,
        // 10).
        file.write(
            "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n10\n0\nENDSEC\n0\nEOF\n");
    }
    theApp.OnFileNew();
    // With no file chosen the import reports false and must not mark the drawing as changed.
    ChooseFiles({});
    EXPECT_FALSE(Active().ImportDxfFiles());
    EXPECT_FALSE(Active().IsModified());
    // Counted before the import, so that the check below can demand exactly one more step however
    // many the new drawing started with.
    const int steps = Active().Layer().GetFileCount();
    ChooseFiles({dxf, outside.filePath(QStringLiteral("missing.dxf"))});
    EXPECT_TRUE(Active().ImportDxfFiles());
    EXPECT_GE(Active().Layer().GetCurveApt().GetSize(), 1);
    // The file that is not there is named in the notice; the other one is imported.
    EXPECT_TRUE(Messages().contains(QStringLiteral("missing.dxf：文件不存在，未导入")))
        << Messages().toStdString();
    // The import is an edit: closing asks, and one undo step takes the curves back.
    EXPECT_TRUE(Active().IsModified());
    EXPECT_EQ(Active().Layer().GetFileCount(), steps + 1);
    ASSERT_TRUE(Active().Layer().DaoTempFileRead(1));
    EXPECT_EQ(Active().Layer().GetCurveApt().GetSize(), 0);
}

TEST_P(DocumentFileCommandsTest, RecentWorkingFoldersReopen)
{
    // A drawing the program stored carries its record's key.
    CZqLayer drawing;
    AddCurves(drawing, 3);
    drawing.SetFileKey(QStringLiteral("M1"));
    AddRecord(QStringLiteral("M1"), QStringLiteral("jacket.qod"), QStringLiteral("1"), drawing.ToQodBytes());
    ASSERT_TRUE(
        CDocTreeManagerDlg().OpenRecord(QStringLiteral("M1"), QString(), QString(), QString(), QString()));
    // The working folder, not the record, is what the recent list remembers and what the registry
    // holds under "File1".
    const QString folder = Active().Layer().GetTempFolder();
    EXPECT_EQ(Registry().readString(QLatin1String(RecentFileList::RegistryKey), QStringLiteral("File1")),
              folder);
    // Deleting the window removes the open drawing, so the reopening below has to start from the
    // folder in the list.
    delete m_frame->mdiArea()->activeSubWindow();

    theApp.OnFileNew();
    ConfirmNewFileSheet();
    theApp.OnFileNew();
    // The two new drawings must not have pushed the folder from the first place, since index 0 is
    // opened next.
    ASSERT_EQ(theApp.m_recentFiles.entries().value(0), folder);
    theApp.OnOpenRecentFile(0);
    CSketchloomDoc &document = Active();
    EXPECT_EQ(document.GetTitle(), QStringLiteral("jacket.qod"));
    EXPECT_EQ(document.Layer().GetCurveApt().GetSize(), 3);
    EXPECT_EQ(document.m_strMID, QStringLiteral("M1"));
    EXPECT_EQ(document.m_strPaperState, QStringLiteral("1"));
    EXPECT_EQ(document.m_nSerialNo, 3);

    // A folder without a drawing file leaves the list with 32866.
    const QString empty = theApp.m_strProgramFolder + QStringLiteral("File/TempFile/gone.qod");
    // The folder itself exists and only the drawing file in it is absent, which must be treated
    // like a file that is gone.
    QDir().mkpath(empty);
    theApp.AddToRecentFileList(empty);
    boxes.clear();
    theApp.OnOpenRecentFile(0);
    EXPECT_EQ(Messages(), QStringLiteral("此文件已不存在！请重新选择！"));
    EXPECT_FALSE(theApp.m_recentFiles.entries().contains(empty));

    // Entries outside the working root vanish when the list is shown.
    theApp.AddToRecentFileList(QStringLiteral("/elsewhere/x.qod"));
    // Asking for the menu is what removes the foreign entry; adding it did not. The texts count
    // from 1 while the entries count from 0, so the first entry reads "1. " and has command 44180.
    const QList<RecentFileList::MenuItem> items = theApp.OnUpdateRecentFileMenu();
    EXPECT_FALSE(theApp.m_recentFiles.entries().contains(QStringLiteral("/elsewhere/x.qod")));
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.first().text, QStringLiteral("1. ") + theApp.m_recentFiles.entries().first());
    EXPECT_EQ(items.first().command, 44180);
}

TEST_P(DocumentFileCommandsTest, OpenRecordKeysAreExact)
{
    // True means the key was added. A key already held gives false and the message, and is not
    // added twice.
    EXPECT_TRUE(theApp.AddOpenFileName(QStringLiteral("K")));
    EXPECT_FALSE(theApp.AddOpenFileName(QStringLiteral("K")));
    EXPECT_EQ(Messages(), QStringLiteral("文件已打开"));
    // Case matters for record keys, so "k" is a second key beside "K".
    EXPECT_TRUE(theApp.AddOpenFileName(QStringLiteral("k")));
    EXPECT_EQ(theApp.m_openRecordKeys, (QStringList{QStringLiteral("K"), QStringLiteral("k")}));
}

// Goes through the refusals first and then a real start, where a small program in place of the
// reporter writes down the arguments it was given.
TEST_P(DocumentFileCommandsTest, PrintStartsTheReportProgramWithSevenArguments)
{
    const QString reporter = theApp.m_strProgramFolder + QStringLiteral("reporter");
    theApp.m_strDBServer = QStringLiteral("db.example");
    theApp.m_strDBName = QStringLiteral("Sales");
    theApp.m_strDBUser = QStringLiteral("sa");
    theApp.m_strDBPassword = QStringLiteral("s3cret pass");
    theApp.OnFileNew();
    CSketchloomDoc &document = Active();

    // No program yet; then types without a report, and a report without its key.
    document.m_nDocType = 1;
    document.m_strStyleMID = QStringLiteral("STYLE 1");
    // The type and key are complete here, so the absent program is the one reason for the refusal.
    theApp.OnFilePrint();
    EXPECT_EQ(Messages(), QStringLiteral("找不到打印程序Reporter.exe"));
    ASSERT_TRUE(WriteRecordingProgram(reporter));
    boxes.clear();
    // The program exists from here on, so a refusal now comes from the drawing: type 0 has no
    // report, and type 2 has one but its key is not set. The absent .args file proves that nothing
    // was started.
    document.m_nDocType = 0;
    theApp.OnFilePrint();
    document.m_nDocType = 2;
    theApp.OnFilePrint();
    EXPECT_EQ(Messages(), QStringLiteral("不能打印此报表!"));
    EXPECT_FALSE(QFile::exists(reporter + QStringLiteral(".args")));

    document.m_nDocType = 1;
    theApp.OnFilePrint();
    QFile args(reporter + QStringLiteral(".args"));
    QElapsedTimer waited;
    waited.start();
    // The program runs on its own after OnFilePrint has returned, so its output is polled every 20
    // ms for at most 10 seconds.
    while (!args.exists() && waited.elapsed() < 10000)
        QThread::msleep(20);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7) << lines.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(OpensslDecipher(lines[0]), "db.example");
    EXPECT_EQ(OpensslDecipher(lines[1]), "Sales");
    EXPECT_EQ(OpensslDecipher(lines[2]), "sa");
    // The password is not an argument: the fourth one deciphers to the name of a hand-over block,
    // and the password is fetched from there. The block can be redeemed once, so the second
    // attempt has to fail.
    const QString block = QString::fromLatin1(OpensslDecipher(lines[3]));
    EXPECT_TRUE(DrawingSecretHandOver::isHandOverName(block)) << block.toStdString();
    DrawingSecretHandOver::Secrets secrets;
    ASSERT_TRUE(DrawingSecretHandOver::redeem(block, secrets));
    EXPECT_EQ(secrets.databasePassword, QStringLiteral("s3cret pass"));
    EXPECT_FALSE(DrawingSecretHandOver::redeem(block, secrets));
    EXPECT_EQ(lines.mid(4), (QStringList{QStringLiteral("ProductStyle"), QStringLiteral("STYLE 1"),
                                         QStringLiteral("Draw")}));
    // The report program's reading of the same line.
    const std::optional<ReportCommandLine> read =
        ReportCommandLine::read(lines, SystemSettings().sharedKeyText());
    // Must stop the test when the line was not understood, because the checks below dereference
    // the optional.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->server, QStringLiteral("db.example"));
    EXPECT_EQ(read->kind, QStringLiteral("ProductStyle"));
    EXPECT_EQ(read->condition, QStringLiteral("STYLE 1"));
    EXPECT_EQ(read->caller, QStringLiteral("Draw"));
}

TEST_P(DocumentFileCommandsTest, TheReportCentreNamesTemplateAndCompany)
{
    CReportCenterDlg centre;
    // The company table has no row yet, so the name stays wholly empty, without the label that is
    // put before it later.
    centre.LoadCompanyNames();
    EXPECT_TRUE(centre.m_strCompanyName.isEmpty());
    EXPECT_TRUE(centre.TemplatePath().isEmpty());
    run(QStringLiteral("INSERT INTO JqBranchdef (cBranchCode, cBranchCName, cBranchEName) VALUES (?, ?, ?)"),
        {QStringLiteral("B1"), QStringLiteral("织造公司"), QStringLiteral("Weaving Ltd")});
    theApp.OnFileNew();
    // Create reads the names again, now that the row exists. The Chinese name gets its label in
    // front, the English one is kept bare.
    centre.Create();
    EXPECT_EQ(centre.m_strCompanyName, QStringLiteral("公司名称：织造公司"));
    EXPECT_EQ(centre.m_strCompanyEName, QStringLiteral("Weaving Ltd"));
    // The order of the entries is not the order of the file numbers: entry 1 is file 003 and entry
    // 2 is file 002.
    const char *files[] = {"QO_D_001.rpt", "QO_D_003.rpt", "QO_D_002.rpt"};
    for (int entry = 0; entry < 3; ++entry) {
        centre.m_nReport = entry;
        EXPECT_EQ(centre.TemplatePath(),
                  theApp.m_strProgramFolder + QStringLiteral("CReport/") + QLatin1String(files[entry]));
    }
    // Entries run from 0 to 2; an index past them has no template.
    centre.m_nReport = 3;
    EXPECT_TRUE(centre.TemplatePath().isEmpty());
    // The shipped templates laid out with the company's names; a missing one names its path.
    QDir(theApp.m_strProgramFolder).mkpath(QStringLiteral("CReport"));
    // File 002 is left out on purpose of the later step, where entry 2 has to fail for want of its
    // template.
    for (const char *file : {"QO_D_001.rpt", "QO_D_003.rpt"})
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QELVO_CREPORT_DIR "/") + QLatin1String(file),
                        theApp.m_strProgramFolder + QStringLiteral("CReport/") + QLatin1String(file)));
    centre.m_nReport = 0;
    centre.OnRefreshReport();
    ASSERT_EQ(centre.pages().size(), 1);
    QStringList texts;
    for (const PreparedItem &item : centre.pages().first().items)
        texts << item.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("公司名称：织造公司"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Weaving Ltd")));
    EXPECT_TRUE(texts.contains(QStringLiteral("设计信息表")));
    EXPECT_TRUE(centre.failureText().isEmpty());
    centre.resize(900, 700);
    centre.show();
    // Lets the pending show and layout events run before the viewer's visibility and page count
    // are checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(centre.viewer()->isVisible());
    EXPECT_EQ(centre.viewer()->pageCount(), 1);
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    centre.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/report-centre.png"));
    QComboBox *entries = centre.findChild<QComboBox *>();
    ASSERT_NE(entries, nullptr);
    // Picks the entry through the box and then clicks the button, so the way from the controls to
    // the report is tested and not just the member.
    entries->setCurrentIndex(2);
    QPushButton *refresh = nullptr;
    // The button is found by its caption, so a changed caption ends the test at the null check
    // below.
    for (QPushButton *button : centre.findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("刷新报表"))
            refresh = button;
    ASSERT_NE(refresh, nullptr);
    refresh->click();
    // A failed refresh must drop the page laid out before and hide the viewer, or the old report
    // would stand under the newly picked entry. The failure text starts with the full path and a
    // line break.
    EXPECT_TRUE(centre.pages().isEmpty());
    EXPECT_FALSE(centre.viewer()->isVisible());
    EXPECT_TRUE(
        centre.failureText().startsWith(theApp.m_strProgramFolder + QStringLiteral("CReport/QO_D_002.rpt\n")))
        << centre.failureText().toStdString();
}

} // namespace

// Gives the TEST_P bodies above their parameters; without it they would have no back end to run
// on.
QELVO_BACKEND_TESTS(DocumentFileCommandsTest);
