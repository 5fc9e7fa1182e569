/*
 * Scans one part folder and opens each container file found there as an owned object, which
 * callers then reach by index or name. A flag makes the scan run once, and ReleaseContainerDatas
 * clears it so that the next LoadContainers reads the disk again. Changing the folder tail alone
 * does not reload anything: a loaded layer must be released first.
 */
#include "CQoPartLayer.h"

#include "CQoFileManage.h"
#include "CQoPartFile.h"

#include <QDir>
#include <algorithm>

CQoPartLayer::CQoPartLayer(unsigned tail) : m_strFolderTail(CQoPartFile::TailText(tail)), m_nFolderTail(tail)
{
}

CQoPartLayer::~CQoPartLayer() = default;

void CQoPartLayer::SetMyFolderTail(unsigned tail)
{
    // Number and text change together: the number creates the containers and the text builds the
    // scanned path, so both must mean the same folder.
    m_nFolderTail = tail;
    m_strFolderTail = CQoPartFile::TailText(tail);
}

QString CQoPartLayer::FolderPath() const
{
    // Has no trailing separator, unlike CQoPartFile::FolderPath; the recursive scan adds its own.
    return CQoFileManage().QoGetModuleFolder() + CQoPartFile::sc_strFolderName + m_strFolderTail;
}

int CQoPartLayer::LoadContainers()
{
    if (m_bLoaded)
        return 0;
    QList<QString> names;
    GetContainerFilePath(FolderPath(), QLatin1Char('.') + CQoPartFile::sc_strExtName, 0, names);
    CQoFileManage files;
    for (const QString &name : names) {
        // The same tail makes the container look for its file in the folder just scanned.
        auto container = std::make_unique<CQoPartFile>(m_nFolderTail);
        // A file that does not load is skipped and its object deleted, so the other containers
        // still open.
        if (!container->OpenContainer(files.QoGetFileName(name), 0))
            continue;
        // AddContainerPtr may have put a container of this name in the list before the first load;
        // that one is kept.
        if (IsExistContainer(container->GetContainerName()))
            continue;
        m_containers.push_back(std::move(container));
    }
    // Set even when nothing was found, so an empty folder is not scanned again on the next call.
    m_bLoaded = true;
    return 1;
}

int CQoPartLayer::GetContainerFilePath(QString folder, QString extension, int recurse, QList<QString> &names)
{
    if (extension.isEmpty())
        extension = QStringLiteral(".*");
    const QString filter =
        extension == QStringLiteral(".*") ? QStringLiteral("*") : QLatin1Char('*') + extension;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QStringList{filter}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Name);
    int count = 0;
    for (const QFileInfo &entry : entries) {
        // With recurse, a folder gives its contents and not its own name. Without it, a matching
        // folder is listed like a file, and LoadContainers drops it when opening fails.
        if (entry.isDir() && recurse) {
            count +=
                GetContainerFilePath(folder + QLatin1Char('/') + entry.fileName(), extension, recurse, names);
            continue;
        }
        names.append(QString(entry.fileName()).remove(extension));
        ++count;
    }
    return count;
}

int CQoPartLayer::GetContainerNum() const
{
    return static_cast<int>(m_containers.size());
}

CQoPartFile *CQoPartLayer::GetContainerPtr(int index) const
{
    if (index < 0 || index >= GetContainerNum())
        return nullptr;
    return m_containers[index].get();
}

int CQoPartLayer::IsExistContainer(const QString &name) const
{
    return std::any_of(m_containers.begin(), m_containers.end(),
                       [&name](const auto &c) { return c->GetContainerName() == name; })
               ? 1
               : 0;
}

int CQoPartLayer::IndexOf(const CQoPartFile *container) const
{
    const auto it = std::find_if(m_containers.begin(), m_containers.end(),
                                 [container](const auto &c) { return c.get() == container; });
    return it == m_containers.end() ? -1 : static_cast<int>(it - m_containers.begin());
}

int CQoPartLayer::IsExistContainer(const CQoPartFile *container) const
{
    return IndexOf(container) >= 0 ? 1 : 0;
}

int CQoPartLayer::AddContainerPtr(CQoPartFile *container)
{
    // A second owner for the same object would delete it twice. On 0 the container still belongs
    // to the caller.
    if (!container || IndexOf(container) >= 0)
        return 0;
    m_containers.emplace_back(container);
    return 1;
}

int CQoPartLayer::DeleteContainer(CQoPartFile *container)
{
    const int index = IndexOf(container);
    if (index < 0)
        return 0;
    // The file has to go first: the erase below destroys the container and with it the name that
    // leads to the file.
    container->DeleteContainerFile();
    m_containers.erase(m_containers.begin() + index);
    return 1;
}

int CQoPartLayer::DeleteContainer(int index)
{
    // An index out of range turns into null, is not found in the list and gives 0.
    return DeleteContainer(GetContainerPtr(index));
}

void CQoPartLayer::ReleaseContainerDatas()
{
    // Pointers handed out by GetContainerPtr are dead after this, and changes not yet saved are
    // lost.
    m_containers.clear();
    m_bLoaded = false;
}
