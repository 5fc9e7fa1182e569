#include "LocalEditTarget.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

bool sameOrEmpty(const QString &stored, const QString &own)
{
    return stored.isEmpty() || stored.compare(own, Qt::CaseInsensitive) == 0;
}

bool hasParentPart(const QString &path)
{
    return QDir::fromNativeSeparators(path).split(u'/').contains(u".."_s);
}

bool liesIn(const QString &folder, const QString &root)
{
    const QString cleanRoot = QDir::cleanPath(root);
    if (cleanRoot.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(folder);
    return clean == cleanRoot || clean.startsWith(cleanRoot.endsWith(u'/') ? cleanRoot : cleanRoot + u'/');
}

QString withSlash(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    return clean.endsWith(u'/') ? clean : clean + u'/';
}

} // namespace

QString LocalEditTarget::editingFolder(const QString &programFolder)
{
    return withSlash(QDir(programFolder).filePath(u"TempFolder/EditingFiles"_s));
}

QString LocalEditTarget::folderFor(const Origin &origin, const Computer &computer)
{
    const bool here =
        sameOrEmpty(origin.address, computer.address) && sameOrEmpty(origin.computerName, computer.name);
    if (here && isWatchedFolder(origin.filePath, computer.watchedRoots))
        return withSlash(origin.filePath);
    return editingFolder(computer.programFolder);
}

bool LocalEditTarget::isWatchedFolder(const QString &folder, const QStringList &watchedRoots)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || hasParentPart(folder))
        return false;
    for (const QString &root : watchedRoots)
        if (liesIn(folder, root))
            return true;
    return false;
}

QString LocalEditTarget::metafileBeside(const QString &target)
{
    const QFileInfo file(target);
    if (file.suffix().compare(u"prj"_s, Qt::CaseInsensitive) != 0)
        return QString();
    return target.left(target.size() - file.suffix().size()) + u"emf"_s;
}
