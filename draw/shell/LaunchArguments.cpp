// The command line of the drawing program: the client's launch, the single instance and the
// hand-over to a running instance.
#include "CSketchloomApp.h"
#include "DrawStrings.h"
#include "InstanceHandOver.h"
#include "RunningInstance.h"

#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"

#include <QFileInfo>

namespace {

// The launch values of the command line, when it is one the client made.
std::optional<InstanceHandOver::LaunchValues> launchValues(const QStringList &)
{
    return std::nullopt;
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
    AfxSourcerMessageBox(IDS_LOGIN_REFUSED, MB_OK, 0);
    m_bLoginAllowed = 0;
    return false;
}
