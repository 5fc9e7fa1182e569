// Nothing typed or drawn is lost on the way out: closing asks first, a local file never lands
// in a stored drawing, a first save under the drawing's own name keeps its working folder, and
// records of odd names work in folders of their own inside the working root.
#include "FileCommandsFixture.h"

#include "draw/documents/OpenDocuments.h"
#include "draw/shell/CMainFrame.h"
#include "draw/shell/FrameCommands.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace {

// Drives the real frame commands against stored records and local files, then compares three
// places a drawing can live: the open document, its working folder and the row in TBX_File. The
// helpers hide dialog answers and file access, so each test reads as open, edit, save or close,
// then check. Answers have to be set before the command that asks for them, and curve counts serve
// as the fingerprint of which version ended up where.
class SafeSavesTest : public FileCommandsFixture
{
protected:
    bool OpenStored(const QString &mid)
    {
        return theApp.m_pDocumentDialogs->OpenRecord(mid, QString(), QString(), QString(), QString());
    }
    // Counts what the row itself holds, not the open document, so unsaved edits don't show. Bytes
    // that can't be loaded give -1, which keeps them apart from a valid drawing with 0 curves.
    int StoredCurves(const QString &mid)
    {
        CZqLayer stored;
        return stored.FromQodBytes(Blob(mid)) ? stored.GetCurveApt().GetSize() : -1;
    }
    void Command(int command) { m_frame->commands().action(command)->trigger(); }
    // The first save through the real save dialog, answered with the name.
    void SaveAs(const QString &name)
    {
        // Both answers are in place before the trigger, because the save asks its questions while
        // the command is still running.
        boxes.setAnswer(IDYES);
        Answer(1184, name, 1188);
        Command(57603);
    }
    // Returns the path so the call can initialise a variable. The QFile closes on return, so the
    // bytes are on disk before the caller opens the path.
    static QString WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }
    // A file that can't be opened gives the same empty array as an empty file.
    static QByteArray FileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The folder, the lock file in it and the working file must all exist; a folder that was
    // deleted and recreated empty would fail here.
    static bool HoldsItsFolder(CSketchloomDoc &document)
    {
        const QString folder = document.Layer().GetTempFolder();
        return QFileInfo(folder).isDir() &&
               QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(CSketchloomDoc::FolderLockName)) &&
               QFileInfo::exists(document.WorkingFilePath());
    }
    // Objects handed to deleteLater() are normally destroyed when control returns to an event
    // loop. The tests have none running, so the deletions are delivered by hand before documents
    // are counted.
    void SettleWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_P(SafeSavesTest, ClosingTheProgramOrADrawingAsksFirst)
{
    struct CloseCase
    {
        const char *way;
        int answer;
        bool closes;
        int stored;
    };
    // The row starts with 3 curves and the edit adds 2. Cancel keeps the drawing open and the row
    // at 3, No closes and leaves 3, and Yes closes after storing 3 + 2 = 5.
    const CloseCase cases[] = {
        {"close button", IDCANCEL, false, 3}, {"close button", IDNO, true, 3},
        {"close button", IDYES, true, 5},     {"File > Exit", IDCANCEL, false, 3},
        {"File > Exit", IDNO, true, 3},       {"File > Exit", IDYES, true, 5},
        {"drawing", IDCANCEL, false, 3},      {"drawing", IDNO, true, 3},
        {"drawing", IDYES, true, 5},
    };
    AddRecord(QStringLiteral("C1"), QStringLiteral("coat.qod"), QStringLiteral("1"), KernelDrawing(3));
    for (const CloseCase &c : cases) {
        const std::string name = std::string(c.way) + " " + std::to_string(c.answer);
        // A Yes case leaves 5 curves in the row, so each case puts back the 3 it counts from.
        run(QStringLiteral("UPDATE TBX_File SET iFile = ?, cPaperState = '1' WHERE MID = 'C1'"),
            {KernelDrawing(3)});
        // An earlier case may have closed the frame, and the visibility check below needs it shown
        // at the start.
        m_frame->show();
        ASSERT_TRUE(OpenStored(QStringLiteral("C1"))) << name;
        // Kept for the Cancel cases only: once the drawing has closed, this pointer must not be
        // used.
        CSketchloomDoc *document = &Active();
        Edit(*document, 2);
        boxes.clear();
        boxes.setAnswer(c.answer);
        const QString way = QLatin1String(c.way);
        if (way == QLatin1String("close button"))
            m_frame->close();
        else if (way == QLatin1String("File > Exit"))
            Command(57665);
        else
            m_frame->mdiArea()->activeSubWindow()->close();
        SettleWindows();
        // Exactly one question per close. The assert also guards the first() call below.
        ASSERT_EQ(boxes.boxes().size(), 1) << name;
        EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("档coat.qod内容已经改变,需要存档吗?")) << name;
        EXPECT_EQ(StoredCurves(QStringLiteral("C1")), c.stored) << name;
        EXPECT_EQ(DocumentCount(), c.closes ? 0 : 1) << name;
        // Closing a single drawing says nothing about the frame, so its visibility is checked only
        // for the two ways of leaving the program.
        if (way != QLatin1String("drawing")) {
            EXPECT_EQ(m_frame->isVisible(), !c.closes) << name;
        }
        // After Cancel the edit must survive in memory, 5 curves against 3 in the row. The answer
        // then changes to No so that the leftover drawing can be closed without saving before the
        // next case.
        if (!c.closes) {
            EXPECT_TRUE(document->IsModified()) << name;
            EXPECT_EQ(document->Layer().GetCurveApt().GetSize(), 5) << name;
            boxes.setAnswer(IDNO);
            CloseOpenDocuments(false);
        }
        // Checked after the clean-up, so the key must be gone in the Cancel cases too.
        EXPECT_FALSE(theApp.m_openRecordKeys.contains(QStringLiteral("C1"))) << name;
    }
}

TEST_P(SafeSavesTest, ALocalFileOpensBesideAStoredDrawingAndNeverReachesItsRecord)
{
    AddRecord(QStringLiteral("R1"), QStringLiteral("shared.qod"), QStringLiteral("1"), KernelDrawing(3));
    QTemporaryDir outside;
    const QString local = WriteFile(outside.filePath(QStringLiteral("sleeve.qod")), KernelDrawing(2));
    ASSERT_TRUE(OpenStored(QStringLiteral("R1")));
    CSketchloomDoc *record = &Active();
    // Title and folder are noted before the second drawing opens, to show later that opening it
    // left the record's document alone.
    const QString title = record->GetTitle();
    const QString folder = record->Layer().GetTempFolder();

    ChooseFiles({local});
    Command(33081);
    ASSERT_EQ(DocumentCount(), 2);
    CSketchloomDoc &opened = Active();
    EXPECT_NE(&opened, record);
    EXPECT_EQ(opened.GetTitle(), QStringLiteral("sleeve.qod"));
    // An empty m_strMID means no record is attached yet; the save below has to supply one.
    EXPECT_TRUE(opened.m_strMID.isEmpty());
    EXPECT_EQ(opened.Layer().GetCurveApt().GetSize(), 2);
    EXPECT_EQ(record->GetTitle(), title);
    EXPECT_EQ(record->Layer().GetTempFolder(), folder);
    EXPECT_EQ(record->Layer().GetCurveApt().GetSize(), 3);

    // One added curve makes 2 + 1 = 3 for the new record. The local file must still match its
    // original bytes, as the save goes to a record and not back to the file.
    Edit(opened);
    SaveAs(QStringLiteral("sleeve"));
    EXPECT_EQ(StoredCurves(QStringLiteral("R1")), 3);
    EXPECT_EQ(FileBytes(local), KernelDrawing(2));
    ASSERT_FALSE(opened.m_strMID.isEmpty());
    EXPECT_NE(opened.m_strMID, QStringLiteral("R1"));
    EXPECT_EQ(StoredCurves(opened.m_strMID), 3);

    // A chosen folder is no drawing file: nothing opens.
    ChooseFiles({outside.path()});
    Command(33081);
    EXPECT_EQ(DocumentCount(), 2);
}

TEST_P(SafeSavesTest, AFirstSaveUnderTheDrawingsOwnNameKeepsItsWorkingFolder)
{
    QTemporaryDir outside;
    const QString local = WriteFile(outside.filePath(QStringLiteral("bar.qod")), KernelDrawing(0));
    // Two routes lead to a working folder already called bar.qod before the first save: a blank
    // stored record, and a local file with no curves.
    for (const bool blank : {true, false}) {
        if (blank) {
            AddRecord(QStringLiteral("B1"), QStringLiteral("bar.qod"), QStringLiteral("0"), QByteArray());
            ASSERT_TRUE(OpenStored(QStringLiteral("B1")));
            ASSERT_EQ(Active().m_bBlankRecord, 1);
        } else {
            // Removes the bar.qod row saved by the first pass, so the second pass can save under
            // the same name without meeting it.
            run(QStringLiteral("DELETE FROM TBX_File"));
            theApp.OnFileNew();
            ChooseFiles({local});
            Command(33081);
        }
        CSketchloomDoc &document = Active();
        // The precondition of the whole test: the current folder already carries the name the save
        // is about to use. Without this match the case would not be exercised.
        ASSERT_TRUE(document.Layer().GetTempFolder().endsWith(QStringLiteral("/bar.qod"))) << blank;
        Edit(document, 3);
        SaveAs(QStringLiteral("bar"));
        EXPECT_FALSE(document.IsModified()) << blank;
        EXPECT_TRUE(HoldsItsFolder(document)) << blank;
        // A second save shows the folder is still usable after the first one: 3 + 2 = 5 curves
        // must reach the row.
        Edit(document, 2);
        Command(57603);
        EXPECT_FALSE(document.IsModified()) << blank;
        EXPECT_TRUE(HoldsItsFolder(document)) << blank;
        // Copied out because the document reference is dead once the drawings are closed.
        const QString mid = document.m_strMID;
        CloseOpenDocuments(false);
        ASSERT_EQ(DocumentCount(), 0);
        EXPECT_EQ(StoredCurves(mid), 5) << blank;
        ASSERT_TRUE(OpenStored(mid)) << blank;
        EXPECT_EQ(Active().Layer().GetCurveApt().GetSize(), 5) << blank;
        CloseOpenDocuments(false);
    }
}

TEST_P(SafeSavesTest, OddNamesWorkInFoldersOfTheirOwnAndLeaveTheOtherDrawingsWhole)
{
    AddRecord(QStringLiteral("O1"), QStringLiteral("front.qod"), QStringLiteral("1"), KernelDrawing(2));
    AddRecord(QStringLiteral("O2"), QStringLiteral("back.qod"), QStringLiteral("1"), KernelDrawing(4));
    QList<CSketchloomDoc *> others;
    for (const char *mid : {"O1", "O2"}) {
        ASSERT_TRUE(OpenStored(QLatin1String(mid)));
        others.append(&Active());
        // Leaves both drawings with unsaved work, 2 + 1 = 3 and 4 + 1 = 5 curves, which the odd
        // names opened later could damage.
        Edit(Active());
    }
    QList<QByteArray> workingFiles;
    for (CSketchloomDoc *other : others) {
        // The working file is read only after pending snapshot writes are done; otherwise the
        // bytes kept for comparison could be outdated.
        other->Layer().WaitSnapshotWrites();
        workingFiles.append(FileBytes(other->WorkingFilePath()));
    }

    // The two long names differ only in their last character, so simply cutting them to a length
    // would put both in one folder.
    const QString longName = QString(300, QLatin1Char('n'));
    const QString names[] = {QStringLiteral("."),         QStringLiteral(" . "),      QStringLiteral(".."),
                             QStringLiteral("..."),       QStringLiteral(". ."),      QStringLiteral("a/."),
                             longName + QLatin1Char('1'), longName + QLatin1Char('2')};
    QTemporaryDir outside;
    const QString root = theApp.m_strProgramFolder + QStringLiteral("File/TempFile");
    QStringList folders;
    for (CSketchloomDoc *other : others)
        folders.append(other->Layer().GetTempFolder());
    int n = 0;
    for (const QString &name : names) {
        const QString mid = QStringLiteral("N%1").arg(++n);
        AddRecord(mid, name, QStringLiteral("1"), KernelDrawing(1));
        boxes.clear();
        const int before = DocumentCount();
        // The result is ignored because refusing an odd name is allowed, as long as a message box
        // says so. Neither a new drawing nor a box counts as a failure.
        OpenStored(mid);
        const bool opened = DocumentCount() == before + 1;
        EXPECT_TRUE(opened || !boxes.boxes().isEmpty()) << mid.toStdString();
        if (opened)
            folders.append(Active().Layer().GetTempFolder());
        // The same name as a local file, where the file system allows it.
        const QString path = outside.path() + QLatin1Char('/') + name;
        QFile file(path);
        // Names such as "." and ".." resolve to existing directories, and some others can't be
        // created as files; those are skipped here.
        if (!QFileInfo(path).isDir() && file.open(QIODevice::WriteOnly)) {
            file.write(KernelDrawing(1));
            file.close();
            ChooseFiles({path});
            Command(33081);
            EXPECT_EQ(Active().Layer().GetCurveApt().GetSize(), 1) << mid.toStdString();
            folders.append(Active().Layer().GetTempFolder());
        }
    }
    for (const QString &folder : folders) {
        EXPECT_TRUE(CSketchloomDoc::IsInsideWorkingRoot(folder)) << folder.toStdString();
        // The parent must be the root itself, which rules out the root, anything above it and
        // nested folders.
        EXPECT_EQ(QFileInfo(folder).absolutePath(), QFileInfo(root).absoluteFilePath())
            << folder.toStdString();
        EXPECT_LE(QFileInfo(folder).fileName().toUtf8().size(), 255);
        // Several of these names reduce to the same "_" in SafeFolderName, so this shows that open
        // drawings still don't share a folder.
        EXPECT_EQ(folders.count(folder), 1) << folder.toStdString();
    }
    for (int i = 0; i < others.size(); ++i) {
        EXPECT_EQ(FileBytes(others[i]->WorkingFilePath()), workingFiles[i]) << i;
        // Saved through the document directly, since the active window now belongs to another
        // drawing.
        others[i]->OnFileSave();
    }
    EXPECT_EQ(StoredCurves(QStringLiteral("O1")), 3);
    EXPECT_EQ(StoredCurves(QStringLiteral("O2")), 5);
}

// Checks the name mapping alone, so it needs no backend, record or open document.
TEST(WorkingFolderNames, DotsLongNamesAndPathsMapInsideTheRoot)
{
    struct NameCase
    {
        QString name;
        QString folder;
    };
    // This character takes three bytes in UTF-8, so 300 of them make 900 bytes. The limit is
    // checked in bytes, not characters.
    const QString longName = QString(300, QChar(0x8863));
    // Different names may share a result, as "." and ".." do: the mapping promises a usable folder
    // name, not a unique one. A slash becomes "_", so "../x" gives "__x" and can't climb out of
    // the root.
    const NameCase cases[] = {
        {QStringLiteral("."), QStringLiteral("_")},
        {QStringLiteral(" . "), QStringLiteral("_")},
        {QStringLiteral(".."), QStringLiteral("_")},
        {QStringLiteral("..."), QStringLiteral("_.")},
        {QStringLiteral(". ."), QStringLiteral("_")},
        {QStringLiteral("a/."), QStringLiteral("a_.")},
        {QString(), QStringLiteral("_")},
        {QStringLiteral("coat.qod"), QStringLiteral("coat.qod")},
        {QStringLiteral("../x"), QStringLiteral("__x")},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(CSketchloomDoc::SafeFolderName(c.name), c.folder) << c.name.toStdString();
    const QString first = CSketchloomDoc::SafeFolderName(longName + QLatin1Char('a'));
    const QString second = CSketchloomDoc::SafeFolderName(longName + QLatin1Char('b'));
    EXPECT_NE(first, second);
    EXPECT_LE(first.toUtf8().size(), CSketchloomDoc::MaxFolderNameBytes);
    // A shortened name keeps a recognisable start, and the repeated call below shows that the same
    // input gives the same folder name again.
    EXPECT_TRUE(first.startsWith(QString(20, QChar(0x8863))));
    EXPECT_EQ(CSketchloomDoc::SafeFolderName(longName + QLatin1Char('a')), first);
}

} // namespace

// TEST_P bodies run only when their suite is instantiated with parameters; the plain TEST above
// doesn't depend on this.
QELVO_BACKEND_TESTS(SafeSavesTest);
