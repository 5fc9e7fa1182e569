// A part container: a named list of kernel parts kept as one file in a part folder beside
// the program (part_dir, part_dir1, ...).
#pragma once

#include "CQoVersionManage.h"

#include <QString>
#include <memory>
#include <vector>

class CZqPartDatas;
class QIODevice;

class CQoPartFile : public CQoVersionManage
{
public:
    static const QString sc_strFolderName;
    static const QString sc_strExtName;

    // Empty container of folder tail 0; creates the folder when missing.
    CQoPartFile();
    // Tail text "%d" of tail (tail 0 stays ""); creates the folder when missing.
    explicit CQoPartFile(unsigned tail);
    CQoPartFile(const CQoPartFile &) = delete;
    CQoPartFile &operator=(const CQoPartFile &) = delete;
    ~CQoPartFile() override;

    // A name that stays a file of the container's folder: no separator, not "." or "..".
    static bool IsContainerName(const QString &name);
    // Clears the name and the parts; unless isNew, loads the file of name (0 when that fails
    // or the name is no container name, the container then empty and nameless). Sets the
    // name and returns 1.
    int OpenContainer(const QString &name, int isNew);
    // Loads the file at path as given; the name is kept. 1 on success.
    int OpenDXFResource(const QString &path);
    // Writes the file of the container's name (temporary file renamed into place); 0 for a
    // name that is no container name.
    int SaveContainer();
    // Takes ownership; 0 when that very object is already in the list.
    int AddPart(CZqPartDatas *part);
    // Deletes the part; 0 when it is not in the list.
    int RemovePart(CZqPartDatas *part);
    int RemovePart(int index);
    int GetPartNum() const;
    CZqPartDatas *GetPartPtr(int index) const;
    int IsExistPart(CZqPartDatas *part) const;
    int IsExistContainer(const QString &name);
    // 1 for an empty name or when a part carries exactly that name.
    int CheckPeiJianNameExsit(QString name) const;
    QString GetContainerName() const { return m_strContainerName; }
    // The file of the container's name in its folder.
    QString ContainerPath() const { return PathOf(m_strContainerName); }
    // Stores the two codes in the first part, when there is one.
    void SetFixCode(QString first, QString second);
    int DeleteContainerFile();
    QString GetMyFolderTail() const { return m_strFolderTail; }

    // The header, the count and the parts.
    void Serialize(CArchive *ar) override;

    // The folder of tail text tail, with a trailing separator.
    static QString FolderPath(const QString &tail);
    // "" for tail 0 (the plain folder part_dir), else the number.
    static QString TailText(unsigned tail) { return tail == 0 ? QString() : QString::number(tail); }

    // The category the container is listed under; kept in memory only, not in the file.
    QString m_strCategory;

private:
    enum class LoadResult
    {
        Loaded,
        Unreadable,
        Damaged
    };

    QString PathOf(const QString &name) const;
    int LoadFile(const QString &path);
    LoadResult ReadParts(CArchive &ar);
    void ReleaseParts();
    int IndexOf(const CZqPartDatas *part) const;

    std::vector<std::unique_ptr<CZqPartDatas>> m_parts;
    QString m_strContainerName;
    unsigned m_nFolderTail = 0;
    QString m_strFolderTail;
};
