// The command line of the drawing program: the client's launch, the single instance and the
// hand-over to a running instance.
#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "InstanceHandOver.h"
#include "RunningInstance.h"
#include "UserPasswordCheck.h"

#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "platform/DrawingCommandLine.h"
#include "platform/MessagePort.h"
#include "platform/SystemSettings.h"

#include <QFileInfo>

namespace {

// Arguments up to the template-sheet key: the table, column and kind are read.
constexpr qsizetype RecordValueCount = 10;

// The caller window named before the last argument: only a live window's number.
WindowHandle callerWindow(const QStringList &arguments)
{
    const QString text = arguments.at(arguments.size() - 2);
    bool ok = !text.isEmpty();
    for (const QChar c : text)
        ok = ok && c.isDigit() && c.unicode() < 128;
    const WindowHandle window = ok ? text.toInt(&ok) : 0;
    return ok && MessagePort::IsWindow(window) ? window : 0;
}

// The launch values of the command line, when it is one the client made.
std::optional<InstanceHandOver::LaunchValues> launchValues(const QStringList &arguments)
{
    const std::optional<DrawingLaunch> launch =
        DrawingCommandLine::read(arguments, SystemSettings().sharedKeyText());
    if (!launch)
        return std::nullopt;
    InstanceHandOver::LaunchValues values;
    values.databaseUser = launch->databaseUser;
    values.userCode = launch->user;
    values.server = launch->databaseServer;
    values.catalog = launch->databaseName;
    values.hasRecordValues = arguments.size() >= RecordValueCount;
    if (values.hasRecordValues) {
        values.tableName = launch->tableName;
        values.columnName = launch->pictureColumn;
        values.fileKind = launch->drawingKind;
        values.templateKey = launch->sheetMid;
    }
    return values;
}

} // namespace

bool CSketchloomApp::TakeSingleInstance()
{
    m_mutex = std::make_unique<NamedMutex>(QLatin1String(RunningInstance::MutexName));
    if (m_mutex->create() != NamedMutex::Result::AlreadyExists)
        return true;
    const InstanceHandOver::Outcome outcome =
        InstanceHandOver::handOver(RunningInstance::find(), InstanceHandOver::messageFor(m_arguments),
                                   m_arguments, launchValues(m_arguments));
    if (outcome == InstanceHandOver::Outcome::NotHandedOver)
        return true;
    m_nExitCode = 1;
    return false;
}

bool CSketchloomApp::ConnectFromCommandLine()
{
    if (m_arguments.size() < 6 || QFileInfo::exists(m_arguments.first()))
        return false;
    m_hCallerWnd = callerWindow(m_arguments);
    const std::optional<DrawingLaunch> launch =
        DrawingCommandLine::redeem(m_arguments, SystemSettings().sharedKeyText());
    // The session's user is checked like a login's: a command line names no one unchecked.
    const bool accepted = launch &&
                          Connect(launch->databaseServer, launch->databaseName, launch->databaseUser,
                                  launch->databasePassword, QLatin1String(SqlOleDb)) &&
                          MatchingPassword(m_dataSet, launch->user.toLower(), launch->userPassword);
    if (!accepted) {
        AfxSourcerMessageBox(IDS_LOGIN_REFUSED, MB_OK, 0);
        m_bLoginAllowed = 0;
        return false;
    }
    if (m_arguments.size() >= RecordValueCount) {
        m_strTableName = launch->tableName;
        m_strColumnName = launch->pictureColumn;
        m_strFileKind = launch->drawingKind;
        m_strTemplateKey = launch->sheetMid;
    }
    m_bCommandLineSession = 1;
    m_strUserCode = launch->user;
    m_strUserPassword = launch->userPassword;
    m_strDBServer = launch->databaseServer;
    m_strDBName = launch->databaseName;
    m_strDBUser = launch->databaseUser;
    m_strDBPassword = launch->databasePassword;
    m_bLoginAllowed = 1;
    m_strRecordKey = m_arguments.first().trimmed();
    return true;
}
