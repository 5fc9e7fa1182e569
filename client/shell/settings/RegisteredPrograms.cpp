#include "RegisteredPrograms.h"

#include <Registry.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

ExtensionRegistration ReadExtensionRegistration(const Registry &classes, const QString &ext)
{
    ExtensionRegistration registration;
    if (ext.isEmpty() || !classes.keyExists(ext))
        return registration;
    const QString className = classes.readString(ext, QString()).value_or(QString());
    registration.contentType = classes.readString(ext, u"content type"_s).value_or(QString());
    if (!className.isEmpty() && classes.keyExists(className)) {
        registration.description = classes.readString(className, QString()).value_or(QString());
        registration.openCommand =
            classes.readString(className + uR"(\shell\open\command)"_s, QString()).value_or(QString());
    }
    return registration;
}

QString GetRegisteredProgram(const Registry &classes, const QString &ext)
{
    if (ext.isEmpty())
        return {};
    const QString command = ReadExtensionRegistration(classes, ext).openCommand;
    const qsizetype exe = command.indexOf(u".exe"_s, 0, Qt::CaseInsensitive);
    if (exe < 0)
        return {};
    QString program = command.left(exe + 4);
    program.remove(u'"');
    if (!QFileInfo::exists(program))
        return {};
    return program.contains(u'~') ? GetLongPathText(program) : program;
}

QString TrimTrailingDelimiter(const QString &text)
{
    QString trimmed = text.trimmed();
    if (trimmed.endsWith(u'\\') || trimmed.endsWith(u'/'))
        trimmed.chop(1);
    return trimmed;
}

QString GetOnDiskFileName(const QString &path)
{
    const QFileInfo info(path);
    const QString written = info.fileName();
    const QStringList entries =
        info.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(written, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return written;
}

QString GetLongPathText(const QString &path)
{
    const QString trimmed = TrimTrailingDelimiter(path);
    const bool driveRooted = trimmed.size() >= 4 && trimmed[1] == u':';
    const bool slashRooted = trimmed.size() >= 2 && trimmed[0] == u'/';
    if (!driveRooted && !slashRooted)
        return trimmed;
    const qsizetype rootLength = driveRooted ? 3 : 1;
    const QChar separator = trimmed[rootLength - 1];
    // From the root down, so that each component is looked up in its folder as spelled
    // on disk (the file system may tell case apart).
    QString built = trimmed.left(rootLength).toUpper();
    const QStringList components =
        trimmed.mid(rootLength).split(QRegularExpression(u"[\\\\/]"_s), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString folder = QString(built).replace(u'\\', u'/');
        const QString spelled = GetOnDiskFileName(QDir(folder).filePath(components[i]));
        built += (i == 0 ? QString() : QString(separator)) + spelled;
    }
    return built;
}
