#include "Shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool Shell::startProgram(const QString &program, const QStringList &arguments, ShowMode mode, QString *error,
                         const QString &workingFolder)
{
    QString resolved;
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo file(program);
        if (!file.exists())
            return fail(error, QStringLiteral("The program \"%1\" does not exist").arg(program));
        if (file.isDir() || !file.isExecutable())
            return fail(error, QStringLiteral("The file \"%1\" is not a program").arg(program));
        resolved = file.absoluteFilePath();
    } else {
        resolved = QStandardPaths::findExecutable(program);
        if (resolved.isEmpty())
            return fail(error, QStringLiteral("The program \"%1\" does not exist").arg(program));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString variable = QString::fromLatin1(ShowModeVariable);
    switch (mode) {
    case ShowMode::Normal:
        environment.remove(variable);
        break;
    case ShowMode::Hidden:
        environment.insert(variable, QStringLiteral("hidden"));
        break;
    case ShowMode::Maximized:
        environment.insert(variable, QStringLiteral("maximized"));
        break;
    }
    QProcess process;
    process.setProgram(resolved);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        return fail(error, QStringLiteral("Cannot start \"%1\": %2").arg(resolved, process.errorString()));
    return true;
}

bool Shell::openDocument(const QString &path, QString *error)
{
    const QFileInfo document(path);
    if (path.isEmpty() || !document.exists())
        return fail(error, QStringLiteral("The document \"%1\" does not exist").arg(path));
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return fail(error,
                    QStringLiteral("No desktop opener (xdg-open) is installed to open \"%1\"").arg(path));
    // An absolute path never starts with "-", so the opener cannot take it for an option.
    return startProgram(opener, {document.absoluteFilePath()}, ShowMode::Normal, error);
}

Shell::ShowMode Shell::requestedShowMode()
{
    const QString mode = qEnvironmentVariable(ShowModeVariable).toLower();
    if (mode == QLatin1String("hidden"))
        return ShowMode::Hidden;
    if (mode == QLatin1String("maximized"))
        return ShowMode::Maximized;
    return ShowMode::Normal;
}
