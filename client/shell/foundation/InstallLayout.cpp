#include "InstallLayout.h"

#include <QDir>
#include <QFileInfo>

InstallLayout::InstallLayout(Kind kind, const QString &programPath)
    : m_kind(kind), m_programPath(QDir::cleanPath(QFileInfo(programPath).absoluteFilePath()))
{
}

InstallLayout::Check InstallLayout::check() const
{
    if (m_kind == Kind::BuildFolder)
        return Check::Passed;
    const QFileInfo program(m_programPath);
    if (program.fileName().toUpper() != QLatin1String(ProgramFileName))
        return Check::ProgramRenamed;
    const QFileInfo programFolder(program.path());
    if (programFolder.fileName().toUpper() != QLatin1String(ProgramFolderName))
        return Check::NotInKtFolder;
    if (QFileInfo(programFolder.path()).fileName().toUpper() != QLatin1String(InstallFolderName))
        return Check::KtNotInQelvoFolder;
    if (!QFileInfo(updateClientPath()).isFile())
        return Check::UpdateClientMissing;
    return Check::Passed;
}

int InstallLayout::messageNumber(Check check)
{
    switch (check) {
    case Check::Passed:
        return 0;
    case Check::ProgramRenamed:
        return 185;
    case Check::NotInKtFolder:
        return 186;
    case Check::KtNotInQelvoFolder:
        return 189;
    case Check::UpdateClientMissing:
        return 188;
    }
    return 0;
}

QString InstallLayout::updateClientPath() const
{
    const QString programFolder = QFileInfo(m_programPath).path();
    const QString folder =
        m_kind == Kind::Installed ? QDir::cleanPath(programFolder + QStringLiteral("/../..")) : programFolder;
    return QDir(folder).filePath(QLatin1String(UpdateClientFileName));
}
