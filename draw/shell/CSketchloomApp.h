// The drawing program's application object: the start from the client's command line, a
// sign-on session block or the own login; the single instance and the hand-over to a
// running one; the connection with its one data set, the user and rights, the settings,
// the folders and the windows it owns. theApp is the program-wide store every part reads.
#pragma once

#include "PageFrame.h"
#include "ProgramSettings.h"
#include "RecentFileList.h"
#include "SettingsLists.h"
#include "UserRights.h"

#include "draw/views/base/SewLineChoice.h"
#include "draw/views/base/ToolSettingsStore.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/NamedMemory.h"
#include "platform/NamedMutex.h"
#include "platform/WindowMessages.h"
#include "platform/ado/ConnectionString.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class CDbResourceDlg;
class CBackStagePageRecentFiles;
class CMainFrame;
class CQoViewHost;
class CSketchloomDoc;
class DocumentDialogs;
class SaveDialogs;
class CMsgWnd;
class CNewVersionDlg;
class DrawingSecretHandOver;
class CSplashWnd;
class QAction;
class QWidget;
class QObject;
class Registry;

class CSketchloomApp
{
public:
    static constexpr const char *ProductTitle = "Inkframe Express";
    static constexpr const char *DrawingExtension = ".qod";
    static constexpr const char *FileWord = "File";
    static constexpr const char *ClientProgram = "Stylewise";
    static constexpr const char *SqlOleDb = "SQLOLEDB";
    static constexpr int SplashPicture = 936;
    static constexpr int LoginBannerPicture = 537;

    CSketchloomApp();
    ~CSketchloomApp();
    CSketchloomApp(const CSketchloomApp &) = delete;
    CSketchloomApp &operator=(const CSketchloomApp &) = delete;

    // The start before any window: false ends the program with exitCode().
    bool InitApplication(const QStringList &arguments);
    // The frame and the session block: false ends the program.
    bool InitInstance();
    // Saves the settings and lists, shuts the kernel down and frees the windows.
    void ExitInstance();
    // Frees the windows and the connection before the toolkit's application object ends.
    void ReleaseResources();
    int exitCode() const { return m_nExitCode; }

    // The session from the client's command line: false when the command line carries none
    // (a file, too few arguments) or it does not redeem; the latter forbids the login.
    bool ConnectFromCommandLine();

    // "SQLOLEDB" names the installation's provider; the server is the data source, the
    // database the catalog. Replaces the connection; false without a message.
    bool Connect(const QString &server, const QString &database, const QString &login,
                 const QString &password, const QString &provider);

    static constexpr int RecentFileCount = 4;

    // A new empty drawing in a maximised window, with the free pen.
    CSketchloomDoc *NewDrawing();
    // File New: the first of a run opens a drawing at once, later ones the new-file sheet.
    void OnFileNew();
    // File Open: the document manager, then the title of what it opened.
    void OnFileOpen();
    // File Print: the report of the active drawing.
    void OnFilePrint();
    // The record named on the command line, opened by the document manager; false when
    // there is none or it did not open.
    bool OpenCommandLineRecord();
    // Adds the working folder to the recent list and writes the list.
    void AddToRecentFileList(const QString &path);
    void LoadRecentFileList();
    void WriteRecentFileList();
    void PruneRecentFileList();
    // At start: deletes the working folders that are neither on the recent-file list nor held
    // by an open drawing (of this or another running program).
    void RemoveStaleWorkingFolders();
    // The recent list's menu items after pruning; shown on the ribbon's recent-files page.
    QList<RecentFileList::MenuItem> OnUpdateRecentFileMenu();
    // Shows the menu items of the recent list on the File view's recent page.
    static void FillRecentFilesPage(CBackStagePageRecentFiles *page,
                                    const QList<RecentFileList::MenuItem> &items);
    // Command 44180 + index: the entry's drawing file into the active document.
    void OnOpenRecentFile(int index);
    // The record of the key into the active document's members when the user made it.
    bool LoadRecentRecordInfo(const QString &key);
    // False (with 61593) when a document has the key open already.
    bool AddOpenFileName(const QString &key);
    // Where the report program gets the database password from: a hand-over block kept
    // until the program ends or the block is redeemed.
    DrawingSecretHandOver &ReportSecrets();

    int ShowPopupMessage(int picture, const QString &title, const QString &message, const QString &caption,
                         int width, int height, int speed, int position, int close);
    static bool FileExists(const QString &pattern);
    void SetAppName(const QString &name);
    // Translates the shared menu (section "129", depth keys); false without a language file.
    bool TranslateSharedMenu(const QList<QAction *> &items);
    // Translates a menu from its section of the language file with depth keys; false without
    // a language file.
    bool TranslateMenu(const QString &section, const QList<QAction *> &items);
    // The debug-mode and trace codes typed letter by letter (virtual-key codes of letters).
    void WatchDebugKeys(int key);

    // The login of start-up; false when the program must end (exit code set).
    bool RunLogin();
    void SaveLists();
    void LoadLists();
    // Whether the start came by the login (so the update client is asked).
    bool SignOnOrLogin();

    // Session named on the command line.
    QStringList m_arguments;
    QString m_strRecordKey;
    QString m_strTableName;
    QString m_strColumnName;
    QString m_strFileKind;
    QString m_strTemplateKey;
    QString m_strCallerWndText;
    WindowHandle m_hCallerWnd = 0;

    // Connection and user.
    QString m_strDBServer;
    QString m_strDBName;
    QString m_strDBUser;
    QString m_strDBPassword;
    QString m_strUserCode;
    QString m_strUserPassword;
    QString m_strLoginUser;
    QString m_strUserName;
    QString m_strBranchCode;
    // The installation's provider and PostgreSQL database (the client's database setting).
    qelvo::ado::ConnectionString m_installation;
    std::shared_ptr<qelvo::ado::Connection> m_pConnection;
    CSQLDataSetBase m_dataSet;
    int m_bCommandLineSession = 0;
    int m_bSignOnEnabled = 0;
    int m_bLoginAllowed = 1;
    UserRights m_rights;

    // Folders (each ends with "/"), settings and lists.
    QString m_strProgramFolder;
    QString m_strConfigFolder;
    QString m_strLanguageFolder;
    QString m_strLanguageName;
    QString m_strFervoPath;
    ProgramSettings m_settings;
    // The current fill choice the drawing tools read: colour and mode (1 brush colour).
    COLORREF m_crCurrentFill = 0;
    int m_nCurrentFillMode = 0;
    NameSet m_setServers;
    NameSet m_setCatalogs;
    NameSet m_setUsedTexts;
    PairList m_mapPatternPresets;
    QStringList m_setLanguageNames;
    QStringList m_openRecordKeys;
    // Every document while it exists, in the order they were made.
    QList<CSketchloomDoc *> m_openDocuments;
    // New drawings of the run, numbering their titles and working folders ("File" + n).
    int m_nNewFileCount = 0;
    int m_bFirstFileNewDone = 0;
    // The recent working folders, newest first, at most RecentFileCount.
    RecentFileList m_recentFiles;
    // Set by the document manager when its cancel button ended it.
    int m_bDocManagerCancelled = 0;
    int m_bDocManagerClosed = 0;
    // The material plate last opened and its theme key.
    QString m_strCurMatPlateMID;
    QString m_strCurThemeMID;
    DocumentDialogs *m_pDocumentDialogs = nullptr;
    SaveDialogs *m_pSaveDialogs = nullptr;
    // Asks for files to open (caption, filter, several or one); empty when cancelled.
    std::function<QStringList(const QString &caption, const QString &filter, bool several)> m_chooseFiles;
    // The picture open dialog (filter of zero-ended pairs, owner); the chosen path, empty when
    // cancelled.
    std::function<QString(const QString &filter, QWidget *owner)> m_choosePicture;
    // The picture extension that the picture choosers remember for the run.
    QString m_strPicExt;
    // The folder chooser (caption, owner); empty when cancelled. None chooses nothing.
    std::function<QString(const QString &caption, QWidget *owner)> m_chooseFolder;
    // The name input dialog over the resource panel's active preview and its ResBank row (the
    // key); installed with the small dialogs.
    std::function<void(CDbResourceDlg &owner, const QString &resourceKey)> m_renameResource;
    // The DXF settings dialog: the import mode (0 editable, 1 shape-keeping, -1 none chosen).
    std::function<int()> m_chooseDxfMode;
    // The sewing line type dialog (installed with the small dialogs): kSewLineTypeOk with the
    // three lines, else kSewLineTypeCancel. None: the stitch-line type tool cancels.
    std::function<int(SewLineChoices &lines)> m_chooseSewLineTypes;
    // The picture export's save dialog over the source picture: false when cancelled, else the
    // chosen path and the picture laid out on the chosen paper. None: the export is disabled.
    std::function<bool(const QString &source, QString &path, QImage &onPaper)> m_chooseExportPicture;
    // The database test dialog (394) showing a statement text, modal; installed with the
    // document dialogs. None shows nothing.
    std::function<void(const QString &text, QWidget *owner)> m_showStatement;
    // A new stitch window (dialog 1151) without parent over the frame's view host; none leaves
    // the frame's one.
    std::function<QWidget *(CQoViewHost &host)> m_makeStitchWindow;
    // The frame's dialog commands by command number, installed by the program before the
    // frame is made; a command without one does nothing.
    QHash<int, std::function<void()>> m_dialogCommands;
    std::unique_ptr<NamedMemory> m_hSessionBlock;

    // Windows and program state.
    CMainFrame *m_pMainWnd = nullptr;
    std::unique_ptr<CNewVersionDlg> m_pNoticeDlg;
    std::unique_ptr<CSplashWnd> m_pSplashWnd;
    std::unique_ptr<CMsgWnd> m_pPopupWnd;
    std::unique_ptr<DrawingSecretHandOver> m_pReportSecrets;
    int m_nDebugMode = 0;
    QString m_strKeySequence;
    // The page frame's reference rectangle (the first tool view's client area) and settings.
    QRect m_rcWorkArea;
    PageFrameSettings m_pageFrameSettings;
    int m_nLengthUnit = 0;
    // The open text input window, if any.
    QPointer<QWidget> m_textInputWindow;
    // The tools' own settings records (the punch holes, the line properties …), the view host's
    // store: the registered ones read from the settings file at start and written back at exit.
    ToolSettingsStore m_toolSettings;

    void SaveSettings();

private:
    void PrepareFolders();
    void LoadSettings();
    bool TakeSingleInstance();
    // The provider and PostgreSQL database of the installation's database setting (the
    // client's); false after showing why it cannot be read.
    bool LoadInstallation();
    void WriteSessionBlock();
    bool LoadUserNameAndBranch();

    std::unique_ptr<NamedMutex> m_mutex;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<NamedMemory> m_frameBlock;
    std::unique_ptr<QObject> m_debugKeyFilter;
    int m_nExitCode = 1;
};

extern CSketchloomApp theApp;
