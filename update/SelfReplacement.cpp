#include "SelfReplacement.h"

#include "platform/Shell.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

QString shellQuoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

} // namespace

QString SelfReplacement::scriptText(const QString &copy, const QString &program)
{
    return QStringLiteral("if [ -e %1 ]; then mv -f %1 %2; fi\n")
        .arg(shellQuoted(copy), shellQuoted(program));
}

bool SelfReplacement::start(const QString &copy, const QString &program)
{
    if (!QFileInfo::exists(copy))
        return false;
    const QString script = QFileInfo(copy).path() + QLatin1Char('/') + QLatin1String(ScriptName);
    QSaveFile file(script);
    const QByteArray text = QFile::encodeName(scriptText(copy, program));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return false;
    return Shell::startProgram(QStringLiteral("/bin/sh"), {script}, Shell::ShowMode::Hidden);
}
