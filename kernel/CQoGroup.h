// A cut-piece group: member references with roles, the piece's reference lists (its own
// and its symmetric partner's), its property record and placement.
#pragma once

#include "CSameCpInfo.h"
#include "StruCaiPian.h"
#include "ZqList.h"
#include "ZqRecords.h"
#include "ZqTracked.h"

#include <QString>

class CArchive;
class CZqLayer;

class CQoGroup : public ZqTracked
{
public:
    CQoGroup() = default;

    // The layer the group belongs to (not owned); null until bound.
    CZqLayer *GetParentLayerPtr() const { return m_pParentLayer; }
    void AppendBind(CZqLayer *layer) { m_pParentLayer = layer; }

    int GetID() const { return m_nID; }
    void SetID(int id)
    {
        NoteIdChange(m_nID, id);
        m_nID = id;
    }
    int GetSameCpMark() const { return m_nSameCpMark; }
    void SetSameCpMark(int mark) { m_nSameCpMark = mark; }

    // The member references; sub carries the member's role.
    ZqList<QOELEMENTINFO> &GetGroupDatas() { return m_groupDatas; }
    const ZqList<QOELEMENTINFO> &GetGroupDatas() const { return m_groupDatas; }
    void AddObject(const QOELEMENTINFO &info) { m_groupDatas.Add(info); }

    int GetSymCpFlag() const { return m_nSymCpFlag; }
    void SetSymCpFlag(int flag) { m_nSymCpFlag = flag; }
    CSameCpInfo &GetSameCpInfo() { return m_sameCpInfo; }
    // The lists of the symmetric partner piece.
    CSameCpInfo &GetSymCpInfo() { return m_symCpInfo; }
    int GetSameCpElmSelState() const { return m_nSameCpElmSelState; }
    void SetSameCpElmSelState(int s) { m_nSameCpElmSelState = s; }
    // The grain line reference.
    QOELEMENTINFO &GetBwlInfo() { return m_bwlInfo; }

    StruCaiPian &GetStruCaiPian() { return m_caiPian; }
    const StruCaiPian &GetStruCaiPian() const { return m_caiPian; }
    const CZqPoint &GetRefPoint() const { return m_refPoint; }
    void SetRefPoint(const CZqPoint &pt) { m_refPoint = pt; }
    // Rotation in degrees.
    double GetAngle() const { return m_dAngle; }
    void SetAngle(double a) { m_dAngle = a; }
    const QString &GetName() const { return m_strName; }
    void SetName(const QString &name) { m_strName = name; }
    const QString &GetIdentifier() const { return m_strIdentifier; }
    void SetIdentifier(const QString &id) { m_strIdentifier = id; }

    // One framed object; the parent layer is not stored.
    void Serialize(CArchive *ar, const QString &version);

private:
    CZqLayer *m_pParentLayer = nullptr;
    int m_nID = -1;
    int m_nSameCpMark = -1;
    ZqList<QOELEMENTINFO> m_groupDatas;
    int m_nSymCpFlag = 0;
    CSameCpInfo m_sameCpInfo;
    CSameCpInfo m_symCpInfo;
    int m_nSameCpElmSelState = 0;
    QOELEMENTINFO m_bwlInfo;
    StruCaiPian m_caiPian;
    CZqPoint m_refPoint;
    double m_dAngle = 0.0;
    QString m_strName;
    QString m_strIdentifier;
};
