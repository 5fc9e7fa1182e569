// One part folder as the drawing program browses it: every container of the folder, loaded
// once and owned by the layer.
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

class CQoPartFile;

class CQoPartLayer
{
public:
    CQoPartLayer() = default;
    explicit CQoPartLayer(unsigned tail);
    CQoPartLayer(const CQoPartLayer &) = delete;
    CQoPartLayer &operator=(const CQoPartLayer &) = delete;
    virtual ~CQoPartLayer();

    // Loads the folder's containers once: 0 when already loaded, else 1.
    int LoadContainers();
    int GetContainerNum() const;
    // Null for an index out of range.
    CQoPartFile *GetContainerPtr(int index) const;
    // A container of exactly that name.
    int IsExistContainer(const QString &name) const;
    // Takes ownership; 0 when that very object is already in the list.
    int AddContainerPtr(CQoPartFile *container);
    // Deletes the container's file and the object; 0 when it is not in the list.
    int DeleteContainer(CQoPartFile *container);
    int DeleteContainer(int index);
    // Deletes the containers (not their files) and clears the loaded flag.
    void ReleaseContainerDatas();
    QString GetMyFolderTail() const { return m_strFolderTail; }
    void SetMyFolderTail(unsigned tail);

protected:
    int IsExistContainer(const CQoPartFile *container) const;
    // Appends the names (extension removed) of folder's files with that extension; returns
    // how many it added.
    int GetContainerFilePath(QString folder, QString extension, int recurse, QList<QString> &names);

private:
    QString FolderPath() const;
    int IndexOf(const CQoPartFile *container) const;

    std::vector<std::unique_ptr<CQoPartFile>> m_containers;
    QString m_strFolderTail;
    unsigned m_nFolderTail = 0;
    bool m_bLoaded = false;
};
