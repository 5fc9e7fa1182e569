// The running program's side of a second start: the block "S_DATA" as a second start writes
// it, the checks of user, catalog and server, and what an accepted launch, a refused one and
// a file do.
#include "HandOverReceiver.h"
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "DocumentDialogs.h"
#include "FrameScope.h"
#include "GlobalHelpers.h"
#include "InstanceHandOver.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "kernel/CZqCurve.h"
#include "libs/sqldb/MessageBoxRecorder.h"
#include "platform/NamedMemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Takes the place of the real dialogs: OpenRecord notes key, table and kind and reports success,
// while the rest return fixed answers, so nothing waits for a user.
class OpenedRecords : public DocumentDialogs
{
public:
    bool OpenRecord(const QString &key, const QString &table, const QString &, const QString &kind,
                    const QString &) override
    {
        opened << key + QLatin1Char('|') + table + QLatin1Char('|') + kind;
        return true;
    }
    int ManageDocuments() override { return 2; }
    int ArrangeNewFile(int &) override { return 2; }
    void RunPageStep(int) override {}
    int SaveNewRecord(const QString &, QString &) override { return 2; }
    std::unique_ptr<CBCGPBaseLanguageDlg> CreateStyleMatchPane() override { return {}; }
    QStringList opened;
};

// A second start's block, held while the receiver reads it.
std::unique_ptr<NamedMemory> Block(const QString &user, const QString &catalog, const QString &server,
                                   const QString &file, const QString &key)
{
    auto block = std::make_unique<NamedMemory>();
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(block->create(QLatin1String(InstanceHandOver::BlockName), InstanceHandOver::BlockSize));
    const QStringList texts = {QString(),
                               QString(),
                               user,
                               QString(),
                               server,
                               catalog,
                               file,
                               QString(),
                               key,
                               QStringLiteral("TBX_File"),
                               QStringLiteral("iImage"),
                               QStringLiteral("Spec"),
                               QStringLiteral("{SHEET}"),
                               QStringLiteral("77")};
    // The place in the list is the slot number: the user goes to slot 2, the server to 4, the
    // catalog to 5, the file to 6 and the key to 8. Changing the order of the list would hand the
    // receiver the wrong fields.
    for (int i = 0; i < texts.size(); ++i)
        block->writeText(i * InstanceHandOver::SlotBytes, texts.at(i), InstanceHandOver::SlotUnits);
    return block;
}

TEST(HandOverReceiver, ServersNameTheSameMachineAlike)
{
    struct HandOverReceiverCase
    {
        const char *server;
        const char *local;
        const char *normalised;
    };
    const HandOverReceiverCase cases[] = {{".", "", "127.0.0.1"},
                                          {" . ", "10.0.0.5", "127.0.0.1"},
                                          {"10.0.0.5", "10.0.0.5", "127.0.0.1"},
                                          {"10.0.0.6", "10.0.0.5", "10.0.0.6"},
                                          {" db-srv ", "", "DB-SRV"},
                                          {"127.0.0.1", "", "127.0.0.1"}};
    for (const HandOverReceiverCase &c : cases)
        EXPECT_EQ(HandOverReceiver::NormalisedServer(QLatin1String(c.server), QLatin1String(c.local)),
                  QLatin1String(c.normalised))
            << c.server;
}

TEST(HandOverReceiver, ALaunchOpensOnlyForTheSameSessionAndAFileOpensANewDrawing)
{
    FrameScope scope;
    QTemporaryDir program;
    // The program folder is a temporary one, so the files made below vanish with it. The path gets
    // its closing slash here.
    theApp.m_strProgramFolder = program.path() + QLatin1Char('/');
    CMainFrame frame(theApp);
    ASSERT_TRUE(frame.LoadFrame());
    theApp.m_pMainWnd = &frame;
    OpenedRecords records;
    // The application keeps plain pointers to the frame and to this object, both local to the
    // test; they are cleared at the end, before the two are destroyed.
    theApp.m_pDocumentDialogs = &records;
    theApp.m_strUserCode = QStringLiteral("u1");
    theApp.m_strDBName = QStringLiteral("Sales");
    theApp.m_strDBServer = QStringLiteral("127.0.0.1");
    theApp.m_hCallerWnd = 0;
    MessageBoxRecorder boxes;
    struct HandOverReceiverCase
    {
        const char *user;
        const char *catalog;
        const char *server;
        bool accepted;
    };
    // The first row differs from the session in blanks, letter case and the spelling of the
    // server, and still matches. Each other row changes exactly one of user, catalog and server,
    // so each check is seen to refuse by itself.
    const HandOverReceiverCase cases[] = {
        {" U1 ", "sales", ".", true},
        {"u2", "Sales", "127.0.0.1", false},
        {"u1", "Stock", "127.0.0.1", false},
        {"u1", "Sales", "10.9.9.9", false},
    };
    for (const HandOverReceiverCase &c : cases) {
        // A marker value: an accepted launch may replace it, a refused one must leave it standing.
        theApp.m_strTableName = QStringLiteral("before");
        records.opened.clear();
        boxes.clear();
        {
            // The block lives in this inner scope, long enough for Receive to read it. It is gone
            // before the next row creates one under the same name.
            auto block = Block(QLatin1String(c.user), QLatin1String(c.catalog), QLatin1String(c.server),
                               QString(), QStringLiteral("{KEY}"));
            HandOverReceiver::Receive(frame, WM_OPEN_LAUNCH_ARGS);
        }
        if (c.accepted) {
            // Put together from slots 8, 9 and 11 of the block.
            EXPECT_EQ(records.opened, QStringList{QStringLiteral("{KEY}|TBX_File|Spec")}) << c.user;
            EXPECT_EQ(theApp.m_strTemplateKey, QStringLiteral("{SHEET}"));
            // The caller's window travels as the text "77" in the last slot and arrives as a
            // number.
            EXPECT_EQ(theApp.m_hCallerWnd, WindowHandle(77));
            EXPECT_TRUE(boxes.boxes().isEmpty());
        } else {
            EXPECT_TRUE(records.opened.isEmpty()) << c.user;
            EXPECT_EQ(theApp.m_strTableName, QStringLiteral("before")) << c.user;
            // A refusal is reported to the user in a message box, not passed over in silence.
            EXPECT_FALSE(boxes.boxes().isEmpty()) << c.user;
        }
    }

    // A drawing file: a new document, whoever sends it; no block: nothing.
    CZqLayer layer;
    CZqCurve curve;
    curve.Add(CZqPoint(0, 0, 0), 0);
    curve.Add(CZqPoint(50, 0, 0), 0);
    layer.AddCurve(curve);
    const QString path = program.filePath(QStringLiteral("given.qod"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(layer.ToQodBytes());
    // Closed before the hand-over, so that the buffered bytes are on disk when the receiver opens
    // the file.
    file.close();
    const int before = frame.mdiArea()->subWindowList().size();
    {
        // User, catalog and server all differ from the session on purpose: a file is opened
        // without the checks a launch has to pass.
        auto block = Block(QStringLiteral("other"), QStringLiteral("Other"), QStringLiteral("x"), path, path);
        HandOverReceiver::Receive(frame, WM_OPEN_FILE_ARG);
    }
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), before + 1);
    ASSERT_TRUE(AfxGetActiveDoc());
    // One curve, as written above, so the new document holds the file's content and is not just an
    // empty drawing.
    EXPECT_EQ(AfxGetActiveDoc()->Layer().GetCurveApt().GetSize(), 1);
    // The block went out of scope above, so the receiver finds none and the number of windows
    // stays.
    HandOverReceiver::Receive(frame, WM_OPEN_FILE_ARG);
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), before + 1);

    // A folder handed over is no file to open: refused, and the working root keeps what it holds.
    const QString kept = program.filePath(QStringLiteral("File/TempFile/kept.qod"));
    // mkpath makes a folder here, in spite of the ending .qod, which is why isDir is the later
    // test for its survival.
    ASSERT_TRUE(QDir().mkpath(kept));
    ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("some/folder"))));
    // With "/." at the end the path still names the folder, though its last part is a bare dot.
    const QString folder = program.filePath(QStringLiteral("some/folder/."));
    {
        auto block =
            Block(QStringLiteral("other"), QStringLiteral("Other"), QStringLiteral("x"), folder, folder);
        HandOverReceiver::Receive(frame, WM_OPEN_FILE_ARG);
    }
    EXPECT_EQ(frame.mdiArea()->subWindowList().size(), before + 1);
    EXPECT_TRUE(QFileInfo(kept).isDir());
    EXPECT_TRUE(QFileInfo(program.filePath(QStringLiteral("some/folder"))).isDir());

    // Frame and dialogs are locals about to be destroyed, so the global application must not keep
    // pointing at them.
    theApp.m_pDocumentDialogs = nullptr;
    theApp.m_pMainWnd = nullptr;
}

} // namespace
