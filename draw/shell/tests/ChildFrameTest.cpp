/*
 * Checks how drawing windows live inside the main frame, and along the way the recent files page,
 * plain printing and menu translation. Drawing ties a document, its child frame and a view
 * together and opens them in the frame that showMainFrame has loaded. The frame tests share the
 * global theApp: they point its main window at a local frame and set it back to null at their end.
 * Locals are destroyed in reverse order, so the drawings declared after the main frame remove
 * their windows while that frame still exists.
 */
#include "CChildFrame.h"
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CSketchloomView.h"
#include "FrameScope.h"

#include "draw/dialogs/CBackStagePageRecentFiles.h"
#include "draw/dialogs/ControlId.h"
#include "kernel/CZqBase.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the mouse releases that reach a widget.
class ReleaseCounter : public QObject
{
public:
    // Both counters start at zero. The press counter is the control: it proves that the filter is
    // at work when the release counter stays at zero.
    int rightReleases = 0;
    int rightPresses = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The event type is tested first, because the cast to QMouseEvent is valid just for mouse
        // events.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            ++rightReleases;
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            ++rightPresses;
        // Returning false passes the event on, so counting does not change what the view receives.
        return false;
    }
};

// Owns the document by value and the frame by raw pointer. The view belongs to the frame once
// setWidget has taken it, so it is not deleted here. If the frame is destroyed by other means, the
// pointer has to be set to null before this struct goes out of scope.
struct Drawing
{
    CSketchloomDoc document;
    CChildFrame *frame = nullptr;
    CSketchloomView *view = nullptr;

    void open(CMainFrame &main, COLORREF topstitch)
    {
        // The colour is set before the frame is activated, so the drawing already carries it when
        // activation looks at colours.
        document.Layer().SetMarkLineColor(topstitch);
        frame = new CChildFrame(document);
        document.SetFrame(frame);
        view = new CSketchloomView;
        frame->setWidget(view);
        main.mdiArea()->addSubWindow(frame);
        frame->ActivateFrame();
    }
    ~Drawing()
    {
        // The document lets go of the frame first, so it holds no pointer to a deleted window.
        // Deleting a null frame does nothing, which covers a drawing that was not opened.
        document.SetFrame(nullptr);
        delete frame;
    }
};

// Loads the main frame as the application's window at 1200×800 and shows it.
bool showMainFrame(CMainFrame &frame)
{
    // The main window is set before LoadFrame, so code that runs during loading can already reach
    // the frame through theApp.
    theApp.m_pMainWnd = &frame;
    if (!frame.LoadFrame())
        return false;
    frame.resize(1200, 800);
    frame.show();
    return true;
}

TEST(ChildFrames, MaximisedWithoutSystemMenuKeepingCtrlTabAndRightReleases)
{
    FrameScope scope;
    CMainFrame frame;
    ASSERT_TRUE(showMainFrame(frame));
    // The colour is a static shared by the whole program, so the test compares with the value
    // found here and not with a fixed one.
    const COLORREF kernelBefore = CZqBase::m_crDaoJMX;
    Drawing first;
    first.open(frame, 0x112233);
    // No drawing was active before the first: both colours stay.
    EXPECT_EQ(CZqBase::m_crDaoJMX, kernelBefore);
    Drawing second;
    second.open(frame, 0x445566);
    // The colour is read from the drawing active at the call: the first.
    EXPECT_EQ(CZqBase::m_crDaoJMX, COLORREF(0x112233));
    EXPECT_EQ(theApp.m_settings.JMColorSet, COLORREF(0x112233));
    for (const Drawing *drawing : {&first, &second}) {
        EXPECT_TRUE(drawing->frame->isMaximized());
        EXPECT_EQ(drawing->frame->systemMenu(), nullptr);
    }
    ASSERT_EQ(frame.mdiArea()->activeSubWindow(), second.frame);

    // Asking for the normal size must leave the window maximised.
    second.frame->showNormal();
    EXPECT_TRUE(second.frame->isMaximized());

    // QMdiArea by itself changes windows on Ctrl+Tab. The keys go to the view and to the area,
    // forwards and backwards; with two drawings open, a switch would make the first one active.
    QTest::keyClick(second.view, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(frame.mdiArea(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(second.view, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(frame.mdiArea()->activeSubWindow(), second.frame);

    ReleaseCounter counter;
    second.view->installEventFilter(&counter);
    QTest::mousePress(second.view, Qt::RightButton, Qt::NoModifier, QPoint(40, 40));
    QTest::mouseRelease(second.view, Qt::RightButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_EQ(counter.rightPresses, 1);
    EXPECT_EQ(counter.rightReleases, 0);
    theApp.m_pMainWnd = nullptr;
}

TEST(RecentDrawings, TheBackstagePageFollowsTheRecentList)
{
    FrameScope scope;
    QTemporaryDir root;
    const QString savedProgramFolder = theApp.m_strProgramFolder;
    theApp.m_strProgramFolder = root.path() + QLatin1Char('/');
    const QString oldFolder = root.filePath(QStringLiteral("File/TempFile/old"));
    const QString newFolder = root.filePath(QStringLiteral("File/TempFile/new"));
    ASSERT_TRUE(QDir().mkpath(oldFolder) && QDir().mkpath(newFolder));
    CMainFrame frame;
    // The list belongs to the global theApp, so entries left by earlier code are dropped to make
    // the counts below exact.
    theApp.m_recentFiles.clear();
    theApp.m_recentFiles.Add(oldFolder);
    theApp.m_pMainWnd = &frame;
    ASSERT_TRUE(frame.LoadFrame());
    QListWidget *list = frame.recentFilesPage()->fileList();
    ASSERT_EQ(list->count(), 1);
    theApp.AddToRecentFileList(newFolder);
    // Adding a folder that is already listed moves it to the front: after new and then old the
    // page shows two entries, not three, with old on top.
    theApp.AddToRecentFileList(oldFolder);
    ASSERT_EQ(list->count(), 2);
    // Each entry shows its drawing's title, the name of its working folder.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("old"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("new"));
    EXPECT_EQ(list->item(1)->data(Qt::UserRole).toInt(), RecentFileList::FirstCommand + 1);
    theApp.m_recentFiles.clear();
    theApp.m_pMainWnd = nullptr;
    // The program folder is restored because the temporary one is removed with this test.
    theApp.m_strProgramFolder = savedProgramFolder;
}

TEST(ChildFrames, PlainViewPrintsOneBackgroundPage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plain.pdf"));
    CSketchloomView view;
    view.resize(300, 200);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ASSERT_TRUE(view.OnFilePrint(printer, true));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The lookahead leaves out the "/Type /Pages" node of the page tree, so that single page
    // objects are counted.
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    EXPECT_EQ(QString::fromLatin1(bytes).count(page), 1);
}

} // namespace

namespace {

TEST(FrameMenu, TranslatedFromSection128WithDepthKeys)
{
    QTemporaryDir folder;
    QFile language(folder.filePath(QStringLiteral("LanguageMenu.ini")));
    ASSERT_TRUE(language.open(QIODevice::WriteOnly));
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // The bars in a key give the menu depth, and the number counts submenus in the order they are
    // met across all depths: File is 0, Recent inside it is 1, Edit is 2. Commands are found by
    // their number, as with 57600. The padded key 02 and the entry of section 129 must not be
    // used.
    language.write(
        utf16(QStringLiteral("[128]\r\n|0=文件\r\n||1=最近文件\r\n|2=编辑\r\n57600=新建\r\n|02=不该用\r\n"
                             "[129]\r\n|0=共享\r\n")));
    language.close();
    CSketchloomApp app;
    app.m_strLanguageFolder = folder.path() + QLatin1Char('/');
    app.m_strLanguageName = QStringLiteral("LanguageMenu");
    QMenu bar;
    QMenu *file = bar.addMenu(QStringLiteral("File"));
    SetCommandId(file->addAction(QStringLiteral("New")), 57600);
    file->addSeparator();
    QMenu *recent = file->addMenu(QStringLiteral("Recent"));
    recent->addAction(QStringLiteral("One"));
    bar.addMenu(QStringLiteral("Edit"));
    ASSERT_TRUE(app.TranslateMenu(QStringLiteral("128"), bar.actions()));
    EXPECT_EQ(bar.actions().at(0)->text(), QStringLiteral("文件"));
    EXPECT_EQ(file->actions().at(0)->text(), QStringLiteral("新建"));
    EXPECT_EQ(recent->menuAction()->text(), QStringLiteral("最近文件"));
    EXPECT_EQ(bar.actions().at(1)->text(), QStringLiteral("编辑"));
    app.m_strLanguageName = QStringLiteral("Missing");
    EXPECT_FALSE(app.TranslateMenu(QStringLiteral("128"), bar.actions()));
}

} // namespace

namespace {

TEST(ChildFrames, CtrlF4ClosesTheActiveDrawingOnlyThroughItsSaveQuestion)
{
    FrameScope scope;
    CMainFrame frame;
    ASSERT_TRUE(showMainFrame(frame));
    frame.activateWindow();
    // Ctrl+F4 is a window shortcut and needs the frame to be the active window, so the test waits
    // for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    MessageBoxRecorder boxes(IDCANCEL);
    Drawing drawing;
    drawing.open(frame, 0x112233);
    drawing.document.SetModifiedFlag(true);
    // The guarded pointer turns null when the window is destroyed, so it can be tested after the
    // close.
    const QPointer<CChildFrame> window = drawing.frame;

    QTest::keyClick(&frame, Qt::Key_F4, Qt::ControlModifier);
    ASSERT_EQ(boxes.boxes().size(), 1) << "the save question";
    // A window closed through deleteLater goes away when its deferred delete event is delivered.
    // Sending these events here makes a wrong close visible at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window.isNull()) << "cancelled, the drawing stays open";

    boxes.setAnswer(IDNO);
    QTest::keyClick(&frame, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(boxes.boxes().size(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "not saved, the drawing closes";
    // The window has already been destroyed, so the pointer is cleared to keep the destructor of
    // Drawing from deleting it a second time. If the window is still there, the destructor frees
    // it as usual.
    if (window.isNull())
        drawing.frame = nullptr;
    theApp.m_pMainWnd = nullptr;
}

} // namespace
