#include "AfxFiles.h"

#include "AfxMessageBox.h"
#include "FileNameParts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QFileDevice::Permissions writeBits =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

bool isReadOnly(const QFileInfo &file)
{
    return !(file.permissions() & QFileDevice::WriteOwner);
}

} // namespace

QString AFxGetFileName(QString path)
{
    return splitFileName(path).baseName;
}

QString AFxGetFileExtension(QString path)
{
    return splitFileName(path).extension;
}

QString AfxGetExeFileName(QString name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name;
    name.truncate(dot);
    while (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

int AfxCheckFileIsHave(QString path)
{
    return !path.isEmpty() && QFileInfo::exists(path) ? 1 : 0;
}

void AfxCreateFileDirectory(QString path)
{
    QDir().mkdir(path);
}

int AfxCreateDirectory(QString path)
{
    if (AfxCheckFileIsHave(path))
        return 1;
    if (!path.isEmpty() && QDir().mkpath(path) && QFileInfo(path).isDir())
        return 1;
    AfxReportFormB(QStringLiteral("创建文件夹失败!"));
    return 0;
}

int AfxDelFileDirectory(QString path)
{
    const QFileInfo folder(path);
    if (folder.isSymLink() || !folder.isDir())
        return 0;
    const QDir dir(path);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            AfxDelFileDirectory(entry.filePath());
        else if (entry.isSymLink() || !isReadOnly(entry))
            QFile::remove(entry.filePath());
    }
    return QDir().rmdir(path) ? 1 : 0;
}

void AfxSetFileIsReadOnly(QString path, int readOnly)
{
    QFileInfo file(path);
    if (path.isEmpty() || !file.exists()) {
        AfxReportFormB(QStringLiteral("File Error !"));
        return;
    }
    if (isReadOnly(file) == (readOnly != 0))
        return;
    QFileDevice::Permissions permissions = file.permissions();
    if (readOnly)
        permissions &= ~writeBits;
    else
        permissions |= QFileDevice::WriteOwner;
    QFile::setPermissions(path, permissions);
}
