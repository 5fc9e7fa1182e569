#include "CSketchloomApp.h"
#include "FrameHandOff.h"
#include "draw/views/family/TextInputSettings.h"

#include "ApplicationLooks.h"
#include "CLoginDlg.h"
#include "CMainFrame.h"
#include "CNewVersionDlg.h"
#include "CSketchloomDoc.h"
#include "DrawStrings.h"
#include "GlobalHelpers.h"
#include "ProgramTools.h"
#include "RunningInstance.h"
#include "ScreenMaximised.h"
#include "SessionBlock.h"
#include "SqlLogSettings.h"
#include "UpdateCheck.h"

#include "draw/dialogs/CSplashWnd.h"
#include "draw/dialogs/MenuTranslation.h"
#include "guikit/CMsgWnd.h"
#include "kernel/CZqColor.h"
#include "kernel/QoDll.h"
#include "libs/sqldb/AfxFiles.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxProgram.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/CIniFile.h"
#include "platform/AppPaths.h"
#include "platform/DrawingSecretHandOver.h"
#include "platform/Registry.h"
#include "platform/SystemSettings.h"
#include "platform/ado/DatabaseSettings.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenuBar>

CSketchloomApp theApp;

namespace {

// Hands every key press of the program to the debug-code watch.
class DebugKeyFilter : public QObject
{
public:
    explicit DebugKeyFilter(CSketchloomApp &app) : m_app(app) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            m_app.WatchDebugKeys(static_cast<QKeyEvent *>(event)->key());
        return QObject::eventFilter(watched, event);
    }

private:
    CSketchloomApp &m_app;
};

constexpr const char *DebugCode = "pelvonu";
constexpr const char *TraceCode = "Spelvonu";

// Whether the letter continues the code that the buffer has begun.
bool continuesCode(const QString &buffer, QChar letter, const QString &code)
{
    return !buffer.isEmpty() && buffer.size() < code.size() && code.startsWith(buffer) &&
           code.at(buffer.size()).toUpper() == letter;
}

} // namespace

CSketchloomApp::CSketchloomApp()
    : m_chooseFiles([](const QString &caption, const QString &filter, bool several) {
          if (several)
              return QFileDialog::getOpenFileNames(nullptr, caption, QString(), filter);
          const QString path = QFileDialog::getOpenFileName(nullptr, caption, QString(), filter);
          return path.isEmpty() ? QStringList() : QStringList{path};
      }),
      // The DXF settings dialog closed without its OK button.
      m_chooseDxfMode([] { return 0; })
{
}

CSketchloomApp::~CSketchloomApp() = default;

bool CSketchloomApp::InitApplication(const QStringList &arguments)
{
    m_arguments = arguments;
    m_nExitCode = 1;
    m_strProgramFolder = AppPaths::programFolder() + QLatin1Char('/');
    if (!FileExists(m_strProgramFolder + QLatin1String(ClientProgram))) {
        AfxSourcerMessageBox(IDS_NO_CLIENT_PROGRAM, MB_OK, 0);
        return false;
    }
    if (arguments.isEmpty()) {
        AfxSourcerMessageBox(IDS_NOT_ALONE, MB_OK, 0);
        return false;
    }
    PrepareFolders();
    LoadSettings();
    m_strLanguageName = SqlLogSettings(m_strConfigFolder).ReadLanguageChoice();
    AfxSetLanguageInfo(m_strLanguageFolder, m_strLanguageName);
    SetAppName(QLatin1String(ProductTitle));
    if (!TakeSingleInstance())
        return false;
    LoadLists();
    m_pNoticeDlg = std::make_unique<CNewVersionDlg>([this] {
        SaveSettings();
        if (m_pMainWnd)
            m_pMainWnd->close();
    });
    m_pNoticeDlg->listen();
    if (!LoadInstallation())
        return false;
    if (!ConnectFromCommandLine()) {
        if (!m_bLoginAllowed)
            return false;
        if (!SignOnOrLogin())
            return false;
    }
    StartUpQoDll();
    if (!LoadUserNameAndBranch())
        return false;
    LoadUserRights(m_dataSet, m_strLoginUser, m_rights);
    m_strLoginUser = m_strLoginUser.toLower();
    LoadAddMaterialRights(m_dataSet, m_strLoginUser, m_rights);
    CZqColor::s_colorBase = m_settings.BaseClr;
    return true;
}

bool CSketchloomApp::InitInstance()
{
    m_debugKeyFilter = std::make_unique<DebugKeyFilter>(*this);
    qApp->installEventFilter(m_debugKeyFilter.get());
    m_mainFrame = std::make_unique<CMainFrame>();
    if (!m_mainFrame->LoadFrame())
        return false;
    m_pMainWnd = m_mainFrame.get();
    FrameHandOff::WriteWindowHandle(qint64(m_pMainWnd->handle()));
    m_pMainWnd->setWindowTitle(QLatin1String(ProductTitle));
    m_frameBlock = RunningInstance::publish(m_pMainWnd->handle());
    TranslateSharedMenu(m_pMainWnd->menuBar()->actions());
    LoadRecentFileList();
    RemoveStaleWorkingFolders();
    OnFileNew();
    m_pSplashWnd.reset();
    ShowMaximisedOnScreen(*m_pMainWnd);
    if (const QWidget *view = AfxGetActiveToolView())
        m_rcWorkArea = view->rect();
    m_pMainWnd->StartFreePen();
    if (!OpenCommandLineRecord() && m_arguments.size() == 1 && QFileInfo(m_arguments.first()).isFile()) {
        if (CSketchloomDoc *document = AfxGetActiveDoc())
            document->OpenLocalFile(m_arguments.first());
    }
    WriteSessionBlock();
    return true;
}

void CSketchloomApp::ExitInstance()
{
    SaveLists();
    SaveSettings();
    ShutDownQoDll();
    ReleaseResources();
    Registry workspace;
    ApplicationLooks::DeleteWorkspace(workspace);
}

void CSketchloomApp::ReleaseResources()
{
    m_pPopupWnd.reset();
    m_pSplashWnd.reset();
    m_pNoticeDlg.reset();
    m_pReportSecrets.reset();
    m_pMainWnd = nullptr;
    m_mainFrame.reset();
    m_debugKeyFilter.reset();
    m_dataSet = CSQLDataSetBase();
    m_pConnection.reset();
}

bool CSketchloomApp::LoadInstallation()
{
    DatabaseSettings installation(AppPaths::programFolder());
    QString error;
    if (!installation.load(&error)) {
        AfxShowMessageBox(AfxGetAppTitle(), error, MB_OK | MB_ICONHAND);
        return false;
    }
    m_installation = installation.connectionString(QString());
    return true;
}

void CSketchloomApp::PrepareFolders()
{
    QDir().mkpath(m_strProgramFolder + QStringLiteral("Config"));
    m_strConfigFolder = m_strProgramFolder + QStringLiteral("Config/");
    const QString settingsFile =
        m_strConfigFolder + QLatin1String(ProgramSettings::FileStem) + QStringLiteral(".ini");
    if (QFileInfo::exists(settingsFile))
        AfxSetFileIsReadOnly(settingsFile, 0);
    QDir().mkpath(m_strProgramFolder + QStringLiteral("Language"));
    m_strLanguageFolder = m_strProgramFolder + QStringLiteral("Language/");
}

void CSketchloomApp::LoadSettings()
{
    m_settings.Load(m_strConfigFolder, [this](const ToolSettingsFile &file) {
        m_toolSettings.Load(ProgramToolViews().Makers().Settings(), file);
    });
    m_strFervoPath = m_settings.Fervo;
    m_toolSettings.Get<TextInputSettings>().colour = m_settings.TextColorSet;
    m_toolSettings.Get<TextInputSettings>().defaultSpacing = m_settings.TextSpaceSet;
}

void CSketchloomApp::SaveSettings()
{
    m_settings.Fervo = m_strFervoPath;
    m_settings.Save(m_strConfigFolder, [this](ToolSettingsFile &file) {
        m_toolSettings.Save(ProgramToolViews().Makers().Settings(), file);
    });
}

void CSketchloomApp::LoadLists()
{
    ParseNameList(m_setServers, m_settings.AllLoadDBIP);
    ParseNameList(m_setCatalogs, m_settings.AllLoadDBName);
    ParseNameList(m_setUsedTexts, m_settings.UsedStr);
    ParsePairList(m_mapPatternPresets, m_settings.HuaYangTemp);
}

void CSketchloomApp::SaveLists()
{
    m_setServers.insert(m_strDBServer);
    m_setCatalogs.insert(m_strDBName);
    m_settings.AllLoadDBIP = JoinNameList(m_setServers);
    m_settings.AllLoadDBName = JoinNameList(m_setCatalogs);
    m_settings.UsedStr = JoinNameList(m_setUsedTexts);
    m_settings.HuaYangTemp = JoinPairList(m_mapPatternPresets);
}

bool CSketchloomApp::Connect(const QString &server, const QString &database, const QString &login,
                             const QString &password, const QString &provider)
{
    m_pConnection.reset();
    m_dataSet.m_pConnection.reset();
    if (provider != QLatin1String(SqlOleDb))
        return false;
    qelvo::ado::ConnectionString text = m_installation;
    text.setDataSource(server);
    text.setCatalog(database);
    text.setUserId(login);
    text.setPassword(password);
    auto connection = std::make_shared<qelvo::ado::Connection>();
    if (!connection->open(text))
        return false;
    m_pConnection = connection;
    m_dataSet.m_pConnection = connection;
    return true;
}

bool CSketchloomApp::SignOnOrLogin()
{
    Registry registry;
    SessionValues values;
    bool enabled = false;
    const SessionBlock::Reading reading = SessionBlock::read(m_arguments, registry, values, &enabled);
    m_bSignOnEnabled = enabled ? 1 : 0;
    if (reading == SessionBlock::Reading::SignOnStarted) {
        m_nExitCode = 0;
        return false;
    }
    if (!values.userCode.isEmpty()) {
        m_strDBServer = values.server;
        m_strDBName = values.catalog;
        m_strDBPassword = values.databasePassword;
        m_strDBUser = values.databaseUser;
        m_strLoginUser = values.userCode;
        m_strUserCode = values.userCode;
        m_strUserPassword = values.userPassword;
    }
    if (reading == SessionBlock::Reading::Session) {
        m_bCommandLineSession = 1;
        Connect(m_strDBServer, m_strDBName, m_strDBUser, m_strDBPassword, QLatin1String(SqlOleDb));
        return true;
    }
    m_bCommandLineSession = 0;
    UpdateCheck::StartUpdateCheck(0, m_arguments, m_pNoticeDlg ? m_pNoticeDlg->handle() : 0,
                                  AfxGetModuleFilePath());
    if (!RunLogin())
        return false;
    m_pSplashWnd = std::make_unique<CSplashWnd>(SplashPicture);
    m_pSplashWnd->ShowAndPaint();
    return true;
}

bool CSketchloomApp::RunLogin()
{
    const LoginValues values = SqlLogSettings(m_strConfigFolder).ReadLoginSettings(m_strUserCode);
    m_strDBServer = values.server;
    m_strDBName = values.database;
    m_strDBUser = values.databaseUser;
    m_strDBPassword = values.databasePassword;
    m_strUserCode = values.userCode;
    m_strUserPassword = values.userPassword;
    CLoginDlg dialog(*this);
    if (m_settings.AutoLogin == 1 || m_settings.UpData != 0) {
        bool shown = false;
        int result = IDOK;
        if (m_strUserCode.isEmpty()) {
            AfxSourcerMessageBox(IDS_USER_CODE_EMPTY, MB_OK, 0);
            shown = true;
            result = dialog.DoModal();
        } else if (!dialog.TryLogin(m_strDBServer, m_strDBName, m_strDBUser, m_strDBPassword, m_strUserCode,
                                    m_strUserPassword, 1)) {
            m_settings.AutoLogin = 0;
            m_settings.RecordPass = 0;
            shown = true;
            result = dialog.DoModal();
        }
        if (shown && result != IDOK)
            return false;
        m_strLoginUser = m_strUserCode;
        m_settings.UpData = 0;
        return true;
    }
    return dialog.DoModal() == IDOK;
}

bool CSketchloomApp::LoadUserNameAndBranch()
{
    if (m_strUserCode.isEmpty())
        return false;
    m_strLoginUser = m_strUserCode;
    const ST_USERNAME_AND_BRANCHCODE user = m_dataSet.GetUserNameAndBranchCode(m_strLoginUser);
    m_strUserName = user.cUserName;
    m_strBranchCode = user.cBranchCode;
    return true;
}

void CSketchloomApp::WriteSessionBlock()
{
    SessionValues values;
    values.userCode = m_strUserCode;
    values.userPassword = m_strUserPassword;
    values.server = m_strDBServer;
    values.databaseUser = m_strDBUser;
    values.databasePassword = m_strDBPassword;
    values.catalog = m_strDBName;
    m_hSessionBlock.reset();
    m_hSessionBlock = SessionBlock::write(values, SystemSettings().emptyPasswordText());
    if (!m_hSessionBlock)
        AfxSourcerMessageBox(IDS_SESSION_BLOCK_FAILED, MB_OK, 0);
}

int CSketchloomApp::ShowPopupMessage(int picture, const QString &title, const QString &message,
                                     const QString &caption, int width, int height, int speed, int position,
                                     int close)
{
    const bool replaced = m_pPopupWnd != nullptr;
    m_pPopupWnd = std::make_unique<CMsgWnd>();
    if (width != 0 && height != 0)
        m_pPopupWnd->SetSize(width, height);
    if (speed != 0)
        m_pPopupWnd->SetSpeed(speed);
    m_pPopupWnd->SetPosition(position);
    m_pPopupWnd->LoadInitAllInfo(picture, title, message, caption);
    m_pPopupWnd->CreateMsgWindow();
    m_pPopupWnd->ShowNoActivate();
    if (!replaced)
        m_pPopupWnd->SetClose(close);
    return 0;
}

bool CSketchloomApp::FileExists(const QString &pattern)
{
    const QFileInfo info(pattern);
    return !QDir(info.path()).entryList({info.fileName()}, QDir::Files | QDir::Hidden).isEmpty();
}

void CSketchloomApp::SetAppName(const QString &name)
{
    QGuiApplication::setApplicationDisplayName(name);
}

bool CSketchloomApp::TranslateSharedMenu(const QList<QAction *> &items)
{
    return TranslateMenu(QStringLiteral("129"), items);
}

bool CSketchloomApp::TranslateMenu(const QString &section, const QList<QAction *> &items)
{
    CIniFile file;
    file.SetPath(m_strLanguageFolder);
    file.SetName(m_strLanguageName);
    if (!file.OpenIniFileForRead())
        return false;
    MenuTranslation(file, section, MenuTranslation::Keys::Depth).translate(items);
    file.CloseIniFile();
    return true;
}

void CSketchloomApp::WatchDebugKeys(int key)
{
    if (key < 'A' || key > 'Z')
        return;
    const QChar letter(key);
    const QString debugCode = QLatin1String(DebugCode);
    const QString traceCode = QLatin1String(TraceCode);
    if (m_nDebugMode == 0) {
        if (m_strKeySequence.isEmpty() && letter == debugCode.at(0).toUpper())
            m_strKeySequence = debugCode.left(1);
        else if (continuesCode(m_strKeySequence, letter, debugCode))
            m_strKeySequence += letter.toLower();
        if (m_strKeySequence == debugCode)
            m_nDebugMode = 1;
    }
    if (key == 'A' && m_strKeySequence == debugCode) {
        m_strKeySequence.clear();
        m_nDebugMode = 0;
    }
    if (!m_dataSet.GetIsTrace()) {
        if (m_strKeySequence.isEmpty() && key == 'S')
            m_strKeySequence = QStringLiteral("S");
        else if (continuesCode(m_strKeySequence, letter, traceCode))
            m_strKeySequence += letter.toLower();
        if (m_strKeySequence == traceCode)
            m_dataSet.SetIsTrace(1);
    }
    if (key == 'A' && m_strKeySequence == traceCode) {
        m_strKeySequence.clear();
        m_dataSet.SetIsTrace(0);
    }
}
