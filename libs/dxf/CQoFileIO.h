// The base of a piece exchange with a file: it reads a file into a group layer and saves the
// layer's groups into a file. The layer is not owned and must be set before either.
#pragma once

#include <QString>

class CQoFileIOGroup;
class CQoFileIOLayer;

class CQoFileIO
{
public:
    virtual ~CQoFileIO() = default;

    void SetLayer(CQoFileIOLayer *layer) { m_pFileIOLayer = layer; }
    // 1 when the file was read; 0 when it cannot be.
    int ReadFile(const QString &path) { return DoReadFileDatas(path); }
    // 1 when the file was written; 0 when it cannot be created.
    int SaveFile(const QString &path, int mode) { return DoSaveFileDatas(path, mode); }
    // Hands the group to the layer. Returns 1.
    int AddGroup(CQoFileIOGroup *group);

protected:
    virtual int DoReadFileDatas(const QString &path) = 0;
    virtual int DoSaveFileDatas(const QString &path, int mode) = 0;

    CQoFileIOLayer *m_pFileIOLayer = nullptr;
};
