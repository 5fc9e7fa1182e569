/*
 * Checks the login dialog, the start of the update client, the new version notice, the drawing
 * lock and its event, the look-up of the active document, the input bar's values, the debug key
 * sequences and the popup message. Controls are found by number through FindControl, as their
 * owners keep no public members for them here. The tests that build a CMainFrame put it in
 * theApp.m_pMainWnd, through which the Afx functions reach it, and set that back to null before
 * the frame is destroyed. Delays and outside programs are replaced by recorders, so that results
 * can be read back.
 */
#include "CLoginDlg.h"
#include "CMainFrame.h"
#include "CNewVersionDlg.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "CSketchloomView.h"
#include "DrawStrings.h"
#include "GlobalHelpers.h"
#include "RecordingProgram.h"
#include "RenderSync.h"
#include "RuntimeScope.h"
#include "UpdateCheck.h"

#include "draw/dialogs/ControlId.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "guikit/CMsgWnd.h"
#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Creates the folder first, because saving a picture does not. The result of the save is not
// checked, so a picture never decides a test.
void savePicture(QWidget &widget, const char *name)
{
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    widget.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + QLatin1String(name));
}

// Goes through the dialog twice. With a database password the advanced part starts hidden and the
// dialog is shorter by AdvancedHeight; without one it starts open at FullHeight.
TEST(LoginDialog, ControlsTextsAndTheAdvancedPart)
{
    RegisterDrawStrings();
    QTemporaryDir languages;
    QDir(languages.path()).mkpath(QStringLiteral("sub"));
    // Opening for writing creates each empty file, and the temporary QFile closes it at once. The
    // names cover a file in the folder, one in a subfolder, which must be found too, and a .txt
    // file, which must not be listed.
    for (const char *name : {"LanguageCN.ini", "sub/LanguageEN.ini", "LanguageEN.txt"})
        QFile(QDir(languages.path()).filePath(QLatin1String(name))).open(QIODevice::WriteOnly);
    struct Case
    {
        const char *name;
        QString databasePassword;
        bool advancedShown;
        int height;
    };
    const Case cases[] = {
        {"all four values", QStringLiteral("pw"), false, CLoginDlg::FullHeight - CLoginDlg::AdvancedHeight},
        {"no database password", QString(), true, CLoginDlg::FullHeight},
    };
    for (const Case &c : cases) {
        CSketchloomApp app;
        app.m_strLanguageFolder = languages.path() + QLatin1Char('/');
        app.m_strUserCode = QStringLiteral("admin");
        app.m_strUserPassword = QStringLiteral("never shown");
        app.m_strDBServer = QStringLiteral("dbhost");
        app.m_strDBName = QStringLiteral("Brisk");
        app.m_strDBUser = QStringLiteral("qelvo");
        app.m_strDBPassword = c.databasePassword;
        app.m_settings.RecordPass = 1;
        app.m_setServers.insert(QStringLiteral("other"));
        CLoginDlg dialog(app);
        dialog.show();
        for (const int id : {1190, 1191, 1285, 1284, 1292, 1188, 2, 1192, 1189, 1002, 1003, 1193})
            EXPECT_TRUE(FindControl(&dialog, id)) << id;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("用户登陆"));
        // Read as a Qt property, which works without knowing the control's class.
        EXPECT_EQ(FindControl(&dialog, 1190)->property("text").toString(), QStringLiteral("admin"));
        // The remembered password is never shown, only the placeholder.
        EXPECT_EQ(FindControl(&dialog, 1191)->property("text").toString(), QStringLiteral("123456789"));
        EXPECT_TRUE(static_cast<QCheckBox *>(FindControl(&dialog, 1285))->isChecked());
        EXPECT_EQ(dialog.advancedShown(), c.advancedShown) << c.name;
        EXPECT_EQ(dialog.height(), c.height) << c.name;
        EXPECT_EQ(static_cast<QPushButton *>(FindControl(&dialog, 1292))->text(),
                  AfxStrToUniCodeStr(c.advancedShown ? IDS_ADVANCED_SHOWN : IDS_ADVANCED_HIDDEN));
        auto *languageList = static_cast<QComboBox *>(FindControl(&dialog, 1193));
        QStringList languagesShown;
        for (int i = 0; i < languageList->count(); ++i)
            languagesShown << languageList->itemText(i);
        EXPECT_EQ(languagesShown, (QStringList{QStringLiteral("LanguageCN"), QStringLiteral("LanguageEN"),
                                               QStringLiteral("LanguageCN")}));
        EXPECT_EQ(app.m_strLanguageName, QStringLiteral("LanguageCN"));
        // The configured server is the current text although the remembered one, "other", comes
        // first in the list.
        auto *servers = static_cast<QComboBox *>(FindControl(&dialog, 1192));
        EXPECT_EQ(servers->currentText(), QStringLiteral("dbhost"));
        EXPECT_EQ(servers->itemText(0), QStringLiteral("other"));
        savePicture(dialog, c.advancedShown ? "login-568-advanced.png" : "login-568.png");
        // The set-up button flips the advanced part.
        static_cast<QPushButton *>(FindControl(&dialog, 1292))->click();
        EXPECT_EQ(dialog.advancedShown(), !c.advancedShown) << c.name;
        // Unchecking remember password clears the password and the automatic login.
        static_cast<QCheckBox *>(FindControl(&dialog, 1284))->setChecked(true);
        // The automatic login was ticked just before, so finding it unticked below proves that
        // this click cleared it. click() emits clicked as a user's click does, while setChecked()
        // would emit only toggled.
        static_cast<QCheckBox *>(FindControl(&dialog, 1285))->click();
        EXPECT_TRUE(FindControl(&dialog, 1191)->property("text").toString().isEmpty());
        EXPECT_FALSE(static_cast<QCheckBox *>(FindControl(&dialog, 1284))->isChecked());
        EXPECT_EQ(app.m_settings.RecordPass, 0);
    }
}

// The client is expected beside the program folder: with the program in root/bin it is
// root/QElvoUp. QELVO_HOME points there during the test and gets its earlier value back at the
// end.
TEST(UpdateCheck, StartsTheUpdateClientWithThisProgramAsCaller)
{
    RuntimeScope scope;
    QTemporaryDir root;
    const QString programFolder = QDir(root.path()).filePath(QStringLiteral("bin"));
    QDir().mkpath(programFolder);
    const QByteArray savedHome = qgetenv("QELVO_HOME");
    qputenv("QELVO_HOME", programFolder.toLocal8Bit());
    const QString client = QDir(root.path()).filePath(QStringLiteral("QElvoUp"));
    EXPECT_EQ(UpdateCheck::updateClientPath(), client);
    // Refused because no client file exists yet.
    EXPECT_FALSE(
        UpdateCheck::StartUpdateCheck(0, {QStringLiteral("a.qod")}, 1234, QStringLiteral("/x/Sketchloom_S")));
    ASSERT_TRUE(WriteRecordingProgram(client));
    // The client is there now, yet a first argument of 0 together with "\None" still starts
    // nothing. The same list with 1 does start it below.
    EXPECT_FALSE(UpdateCheck::StartUpdateCheck(0, {QStringLiteral("\\None")}, 1234, QStringLiteral("/x")));
    EXPECT_FALSE(QFile::exists(client + QStringLiteral(".args")));
    EXPECT_TRUE(UpdateCheck::StartUpdateCheck(1, {QStringLiteral("\\None")}, 1234,
                                              QStringLiteral("/x/Sketchloom_S")));
    // The client runs as a process of its own, so its record of arguments appears some time after
    // the call returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(client + QStringLiteral(".args")); }, 5000));
    QFile args(client + QStringLiteral(".args"));
    args.open(QIODevice::ReadOnly);
    // One argument to a line: the switch, then the number and the program path passed in.
    EXPECT_EQ(args.readAll(), QByteArray("/Autoupdate\n1234\n/x/Sketchloom_S\n"));
    qputenv("QELVO_HOME", savedHome);
}

TEST(NewVersionNotice, AnnouncementShowsTheNoticeAndClosesTheFrameAfterTheDelay)
{
    RuntimeScope scope;
    QMainWindow frame;
    frame.show();
    QList<int> delays;
    std::function<void()> pending;
    // The dialog is given its way to close the frame and its timer. This timer only notes the
    // delay and keeps the callback, so the test runs it by hand without waiting.
    CNewVersionDlg hidden([&] { frame.close(); },
                          [&](int ms, std::function<void()> callback) {
                              delays << ms;
                              pending = std::move(callback);
                          });
    ASSERT_TRUE(hidden.listen());
    EXPECT_FALSE(hidden.isVisible());
    // The update client's other answers are not acted on.
    MessagePort::PostMessage(hidden.handle(), WM_UPDATE_NONE);
    MessagePort::PostMessage(hidden.handle(), WM_UPDATE_AVAILABLE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return hidden.notice() != nullptr; }, 5000));
    EXPECT_TRUE(hidden.notice()->isVisible());
    // Exactly one delay: an entry for WM_UPDATE_NONE as well would make the list longer.
    EXPECT_EQ(delays, QList<int>{CNewVersionDlg::CloseDelayMs});
    savePicture(*hidden.notice(), "notice-1049.png");
    EXPECT_TRUE(frame.isVisible());
    // Stands for the delay running out. Until then the frame has to stay open.
    pending();
    EXPECT_FALSE(frame.isVisible());
}

// This thread takes the lock twice and must release it twice. The attempt to get in has to come
// from another thread, since a reentrant lock would let its own holder through.
TEST(RenderSync, LockIsReentrantAndTheEventWakesOneWaiterOnce)
{
    ASSERT_TRUE(AfxLockDrawSection());
    ASSERT_TRUE(AfxLockDrawSection());
    std::atomic<bool> taken{false};
    QThread *other = QThread::create([&] {
        RenderLock().lock();
        taken = true;
        RenderLock().unlock();
    });
    other->start();
    QTest::qWait(20);
    EXPECT_FALSE(taken);
    AfxUnlockDrawSection();
    AfxUnlockDrawSection();
    // Waits for the thread to end before deleting it: a QThread must not be destroyed while
    // running. It also makes sure that taken has its final value.
    other->wait();
    delete other;
    EXPECT_TRUE(taken);

    // Starts unsignalled, so the first wait runs out and returns false.
    AutoResetEvent event;
    EXPECT_FALSE(event.wait(1));
    event.set();
    event.set();
    EXPECT_TRUE(event.wait(30));
    // Auto-reset: the second signal did not pile up.
    EXPECT_FALSE(event.wait(1));
    std::atomic<int> woken{0};
    QThread *waiter = QThread::create([&] {
        // Loops because a wait may time out before the signal comes. The order of set() and the
        // first wait does not matter, as the signal stays until one wait takes it.
        while (!event.wait(30)) {
        }
        ++woken;
    });
    waiter->start();
    event.set();
    waiter->wait();
    delete waiter;
    EXPECT_EQ(woken, 1);
}

// Goes step by step from no main window, to a frame without children, to a child with a tool view,
// to the same child with the plain view. The document stays active in the last step, and only the
// tool view becomes null.
TEST(ActiveObjects, NoneWithoutChildrenAndNoToolViewForThePlainView)
{
    RuntimeScope scope;
    EXPECT_EQ(AfxGetActiveDoc(), nullptr);
    CMainFrame frame;
    theApp.m_pMainWnd = &frame;
    frame.show();
    EXPECT_EQ(AfxGetActiveDoc(), nullptr);
    EXPECT_EQ(AfxGetActiveToolView(), nullptr);
    EXPECT_EQ(AfxGetActiveLayer(), nullptr);

    CSketchloomDoc document;
    auto *view = new QWidget;
    view->setObjectName(QStringLiteral("tool view"));
    QMdiSubWindow *child = frame.mdiArea()->addSubWindow(view);
    // This property is what links a child window to its document. The value is stored as a QObject
    // pointer, so it must be made from that type.
    child->setProperty(CSketchloomDoc::DocumentProperty, QVariant::fromValue<QObject *>(&document));
    child->show();
    frame.mdiArea()->setActiveSubWindow(child);
    EXPECT_EQ(AfxGetActiveDoc(), &document);
    EXPECT_EQ(AfxGetActiveLayer(), &document.Layer());
    EXPECT_EQ(AfxGetActiveToolView(), view);

    CSketchloomView plain;
    child->setWidget(&plain);
    EXPECT_EQ(AfxGetActiveDoc(), &document);
    EXPECT_EQ(AfxGetActiveToolView(), nullptr);
    // Takes the view out of the child window, because plain lives on the stack and must not be
    // left to the child to delete.
    child->setWidget(nullptr);
    theApp.m_pMainWnd = nullptr;
}

// The four fields get different texts, so a mixed-up index shows. "abc" stands for input that is
// no number and must read as 0.
TEST(InputBarValues, IndexesNumbersAndClearing)
{
    RuntimeScope scope;
    CMainFrame frame;
    theApp.m_pMainWnd = &frame;
    const auto edit = [&](int id) { return static_cast<QLineEdit *>(FindControl(frame.inputBar(), id)); };
    edit(1018)->setText(QStringLiteral("12"));
    edit(1014)->setText(QStringLiteral("3.5"));
    edit(1015)->setText(QStringLiteral("abc"));
    edit(1016)->setText(QStringLiteral("7"));
    // Valid indexes run from 0 to 3. Outside them, as with 4 and -1, the text is "0".
    EXPECT_EQ(AfxGetInputText(0), QStringLiteral("12"));
    EXPECT_EQ(AfxGetInputText(1), QStringLiteral("3.5"));
    EXPECT_EQ(AfxGetInputText(4), QStringLiteral("0"));
    EXPECT_EQ(AfxGetInputText(-1), QStringLiteral("0"));
    // Number 1 is the value field, index 1 is field 1.
    EXPECT_EQ(AfxGetInputIntValue(1, 1), 12);
    EXPECT_DOUBLE_EQ(AfxGetInputRealValue(1, 0), 3.5);
    // With 1 as second argument the count starts at 1, so number 3 is the "abc" field; with 0 it
    // starts at 0, and index 2 is the same field. Number 5 and index 4 lie past the last field and
    // give 0.
    EXPECT_EQ(AfxGetInputIntValue(3, 1), 0);
    EXPECT_DOUBLE_EQ(AfxGetInputRealValue(2, 0), 0.0);
    EXPECT_EQ(AfxGetInputIntValue(5, 1), 0);
    EXPECT_DOUBLE_EQ(AfxGetInputRealValue(4, 0), 0.0);
    // Sets field 1016 to "0" but must leave 1015 as it is; the next call is the one for that
    // field. Cleared fields hold "0", not an empty text.
    ResetInputBarValue();
    EXPECT_EQ(edit(1016)->text(), QStringLiteral("0"));
    EXPECT_EQ(edit(1015)->text(), QStringLiteral("abc"));
    AfxClearFirstInputField();
    EXPECT_EQ(edit(1015)->text(), QStringLiteral("0"));
    AfxClearInputFields();
    for (const int id : {1018, 1014, 1015, 1016})
        EXPECT_EQ(edit(id)->text(), QStringLiteral("0")) << id;
    theApp.m_pMainWnd = nullptr;
}

// A key that does not continue the sequence is ignored and does not reset it: "PELX" leaves "pel".
// The mode switches on with the last letter of the word, and a following A switches it off and
// empties the buffer. A leading S is kept as a capital and makes the same word set the trace
// instead of the debug mode.
TEST(DebugKeys, CodesTypedLetterByLetter)
{
    struct Case
    {
        const char *keys;
        int debugMode;
        int trace;
        const char *buffer;
    };
    const Case cases[] = {
        {"PELVONU", 1, 0, "pelvonu"},   {"PELVONUA", 0, 0, ""},
        {"PELX", 0, 0, "pel"},          {"PELVONUX", 1, 0, "pelvonu"},
        {"SPELVONU", 0, 1, "Spelvonu"}, {"SPELVONUA", 0, 0, ""},
        {"SPEX", 0, 0, "Spe"},          {"XPE", 0, 0, "pe"},
    };
    for (const Case &c : cases) {
        // A new program object for each case, so no keys or modes carry over.
        CSketchloomApp app;
        for (const char *key = c.keys; *key; ++key)
            app.WatchDebugKeys(*key);
        EXPECT_EQ(app.m_nDebugMode, c.debugMode) << c.keys;
        EXPECT_EQ(app.m_dataSet.GetIsTrace(), c.trace) << c.keys;
        EXPECT_EQ(app.m_strKeySequence, QLatin1String(c.buffer)) << c.keys;
    }
}

TEST(PopupMessage, ReplacesTheEarlierPopupAndKeepsItsTexts)
{
    CSketchloomApp app;
    // Zero width and height give the default size, while the second popup below gets the 300 by
    // 120 it asks for.
    EXPECT_EQ(app.ShowPopupMessage(ProgramPictures::PopupSuccess, QStringLiteral("保存"),
                                   QStringLiteral("已保存"), QStringLiteral("提示"), 0, 0, 0, 0, 0),
              0);
    ASSERT_TRUE(app.m_pPopupWnd);
    EXPECT_EQ(app.m_pPopupWnd->message(), QStringLiteral("已保存"));
    EXPECT_EQ(app.m_pPopupWnd->closesItself(), 0);
    EXPECT_EQ(app.m_pPopupWnd->size(), QSize(CMsgWnd::DefaultWidth, CMsgWnd::DefaultHeight));
    // A replacing popup keeps the library's close default.
    app.ShowPopupMessage(ProgramPictures::PopupRefusal, QStringLiteral("拒绝"), QStringLiteral("已发布"),
                         QString(), 300, 120, 5, 1, 0);
    EXPECT_EQ(app.m_pPopupWnd->message(), QStringLiteral("已发布"));
    EXPECT_EQ(app.m_pPopupWnd->pictureNumber(), int(ProgramPictures::PopupRefusal));
    EXPECT_EQ(app.m_pPopupWnd->closesItself(), 1);
    EXPECT_EQ(app.m_pPopupWnd->size(), QSize(300, 120));
    EXPECT_EQ(app.m_pPopupWnd->speed(), 5);
    EXPECT_EQ(app.m_pPopupWnd->position(), int(CMsgWnd::UpperRight));
    app.ReleaseResources();
}

} // namespace
