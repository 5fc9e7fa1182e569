// The accessory parts placed in a drawing layer, one record per container and part name
// with their total count, and the picture of one of them exported into piece_tmp.
#pragma once

#include "kernel/ZqRecords.h"

#include <QList>
#include <QString>

class CZqLayer;

class CQoPartDataBase
{
public:
    CQoPartDataBase() = default;
    CQoPartDataBase(const CQoPartDataBase &) = delete;
    CQoPartDataBase &operator=(const CQoPartDataBase &) = delete;
    virtual ~CQoPartDataBase() = default;

    // Remembers layer (not owned) and lists its parts afresh.
    void LoadFromLayer(CZqLayer *layer);
    int GetPartKind() const { return static_cast<int>(m_kinds.size()); }
    // A copy of the record; an empty one for an index out of range.
    StruPartDatas GetPartKindInfo(int index) const;
    // The picture "part_NN.ext" of the record of that container and part name; 0 when none.
    int MakePartFiles(const QString &container, const QString &name, QString &path, StruPartDatas &info,
                      QString extension, int save);
    // The picture of record index; with save 0 only path and info are filled.
    int MakePartFiles(int index, QString &path, StruPartDatas &info, QString extension, int save);

protected:
    // Adds count to the record of that pair, or appends a new record.
    void AddToArray(const QString &container, const QString &name, int count);

private:
    QList<StruPartDatas> m_kinds;
    CZqLayer *m_pLayer = nullptr;
};
