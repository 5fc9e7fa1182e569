/*
 * Holds an owned list of parts and moves it between memory and a file: the version header, a
 * 32-bit count, then the parts. Opening by name and opening by path share LoadFile and ReadParts,
 * while saving goes through Serialize, so the two sides must keep the same layout. The container's
 * name decides the file that is saved or deleted, so both refuse to work until a valid name is
 * set.
 */
#include "CQoPartFile.h"

#include "CQoFileManage.h"
#include "PartMessage.h"
#include "kernel/CArchive.h"
#include "kernel/CZqPartDatas.h"
#include "platform/PlainFileName.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace {

// Tag, version and length of a kernel object frame: the least a stored part takes.
constexpr qint64 kMinPartBytes = 4 + 2 + 4;

} // namespace

CQoPartFile::CQoPartFile() : CQoPartFile(0) {}

CQoPartFile::CQoPartFile(unsigned tail) : m_nFolderTail(tail), m_strFolderTail(TailText(tail))
{
    // Constructing a container touches the disk: the folder should exist before SaveContainer
    // opens a file in it.
    CQoFileManage().QoCreateFolder(FolderPath(m_strFolderTail));
}

CQoPartFile::~CQoPartFile() = default;

QString CQoPartFile::FolderPath(const QString &tail)
{
    // The module folder already ends in a separator. Tail "1" gives part_dir1/ below it.
    return CQoFileManage().QoGetModuleFolder() + sc_strFolderName + tail + QLatin1Char('/');
}

QString CQoPartFile::PathOf(const QString &name) const
{
    return FolderPath(m_strFolderTail) + name + QLatin1Char('.') + sc_strExtName;
}

int CQoPartFile::OpenContainer(const QString &name, int isNew)
{
    m_strContainerName.clear();
    ReleaseParts();
    // The name is tested before PathOf builds a path from it, so a name with a separator never
    // reaches the disk. With isNew no file is read or made; it appears on SaveContainer.
    if (!IsContainerName(name) || (!isNew && !LoadFile(PathOf(name))))
        return 0;
    m_strContainerName = name;
    return 1;
}

bool CQoPartFile::IsContainerName(const QString &name)
{
    return IsPlainFileName(name);
}

int CQoPartFile::OpenDXFResource(const QString &path)
{
    ReleaseParts();
    return LoadFile(path);
}

int CQoPartFile::LoadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    CArchive ar(&file, CArchive::load);
    // A header that fails returns 0 without the message below, which is kept for a damaged list.
    if (!CQoVersionManage::Serialize(ar))
        return 0;
    if (ReadParts(ar) == LoadResult::Loaded)
        return 1;
    // A damaged list fails this load only: ending the program would lose unsaved drawings.
    ReleaseParts();
    QoPartShowMessage(QStringLiteral("文件格式错误，程序将退出"));
    return 0;
}

CQoPartFile::LoadResult CQoPartFile::ReadParts(CArchive &ar)
{
    qint32 count = 0;
    ar >> count;
    ReleaseParts();
    // Checks the count against the bytes left before any part is created. A part takes at least 10
    // bytes, so with 990 left a count of 100 is refused, as 990 / 10 is 99.
    if (!ar.IsOk() || (count > 0 && count > ar.Remaining() / kMinPartBytes))
        return LoadResult::Damaged;
    for (qint32 i = 0; i < count; ++i) {
        auto part = std::make_unique<CZqPartDatas>();
        part->Serialize(&ar, s_m_strQelvoVersionFileQoDll);
        if (!ar.IsOk())
            return LoadResult::Damaged;
        // A part without objects is read to move the archive on, then dropped, so the list can be
        // shorter than the stored count.
        if (part->GetObjectNum() > 0)
            m_parts.push_back(std::move(part));
    }
    return LoadResult::Loaded;
}

void CQoPartFile::Serialize(CArchive *ar)
{
    if (!ar)
        return;
    if (ar->IsLoading()) {
        // Parts read before the damage was met are still in the list, so it is cleared; unlike
        // LoadFile, this shows no message.
        if (CQoVersionManage::Serialize(*ar) && ReadParts(*ar) != LoadResult::Loaded)
            ReleaseParts();
        return;
    }
    // Header, count and parts must be written in the order ReadParts expects, the count as the
    // same 32-bit type.
    CQoVersionManage::Serialize(*ar);
    *ar << static_cast<qint32>(m_parts.size());
    for (const auto &part : m_parts)
        part->Serialize(ar, s_m_strQelvoVersionFileQoDll);
}

int CQoPartFile::SaveContainer()
{
    if (!IsContainerName(m_strContainerName))
        return 0;
    QSaveFile file(PathOf(m_strContainerName));
    if (!file.open(QIODevice::WriteOnly))
        return 0;
    CArchive ar(&file, CArchive::store);
    Serialize(&ar);
    // Close comes before commit, so a failed archive write returns without the rename and the
    // earlier file stays.
    if (!ar.Close() || !file.commit())
        return 0;
    return 1;
}

int CQoPartFile::IndexOf(const CZqPartDatas *part) const
{
    // Compares addresses, not contents: two parts with equal data are different entries.
    const auto it = std::find_if(m_parts.begin(), m_parts.end(),
                                 [part](const auto &entry) { return entry.get() == part; });
    return it == m_parts.end() ? -1 : static_cast<int>(it - m_parts.begin());
}

int CQoPartFile::AddPart(CZqPartDatas *part)
{
    // Adding the same object twice would give it two owners and delete it twice. On 0 the caller
    // still owns the part.
    if (!part || IndexOf(part) >= 0)
        return 0;
    part->SetContainerName(m_strContainerName);
    m_parts.emplace_back(part);
    return 1;
}

int CQoPartFile::RemovePart(CZqPartDatas *part)
{
    const int index = IndexOf(part);
    if (index < 0)
        return 0;
    // This deletes the object, so the caller's pointer is dead afterwards and later parts move
    // down one index.
    m_parts.erase(m_parts.begin() + index);
    return 1;
}

int CQoPartFile::RemovePart(int index)
{
    // A bad index becomes a null pointer, which is never in the list, and so gives 0.
    return RemovePart(GetPartPtr(index));
}

int CQoPartFile::GetPartNum() const
{
    return static_cast<int>(m_parts.size());
}

CZqPartDatas *CQoPartFile::GetPartPtr(int index) const
{
    if (index < 0 || index >= GetPartNum())
        return nullptr;
    return m_parts[index].get();
}

int CQoPartFile::IsExistPart(CZqPartDatas *part) const
{
    return IndexOf(part) >= 0 ? 1 : 0;
}

int CQoPartFile::IsExistContainer(const QString &name)
{
    return IsContainerName(name) && CQoFileManage().QoFileExist(PathOf(name));
}

int CQoPartFile::CheckPeiJianNameExsit(QString name) const
{
    if (name.isEmpty())
        return 1;
    return std::any_of(m_parts.begin(), m_parts.end(),
                       [&name](const auto &part) { return part->GetPartName() == name; })
               ? 1
               : 0;
}

void CQoPartFile::SetFixCode(QString first, QString second)
{
    if (m_parts.empty())
        return;
    m_parts.front()->m_strClassCode = first;
    m_parts.front()->m_strFixNumber = second;
}

int CQoPartFile::DeleteContainerFile()
{
    if (!IsContainerName(m_strContainerName))
        return 0;
    // Only the file goes; the name and parts stay in memory, and SaveContainer would write it
    // again.
    return CQoFileManage().QoDeleteFile(PathOf(m_strContainerName));
}

void CQoPartFile::ReleaseParts()
{
    m_parts.clear();
}
