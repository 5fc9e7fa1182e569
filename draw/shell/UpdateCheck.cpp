#include "UpdateCheck.h"

#include "platform/AppPaths.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFileInfo>

namespace UpdateCheck {

QString updateClientPath()
{
    return QDir::cleanPath(AppPaths::programFolder() + QStringLiteral("/../QElvoUp"));
}

bool StartUpdateCheck(int always, const QStringList &arguments, WindowHandle replyWindow,
                      const QString &programPath)
{
    if (!always && arguments.join(QLatin1Char(' ')) == QLatin1String(NoCheckArgument))
        return false;
    const QString program = updateClientPath();
    if (!QFileInfo(program).isFile())
        return false;
    return Shell::startProgram(program,
                               {QStringLiteral("/Autoupdate"), QString::number(replyWindow), programPath});
}

} // namespace UpdateCheck
