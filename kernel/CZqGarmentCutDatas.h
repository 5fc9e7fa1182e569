// A cut piece as a part: copies of its group's elements and the piece's property record.
#pragma once

#include "CZqPartDatas.h"
#include "StruCaiPian.h"

class CQoGroup;

class CZqPieceDatas : public CZqPartDatas
{
public:
    CZqPieceDatas() = default;
    CZqPieceDatas(const CZqPieceDatas &other) = default;
    CZqPieceDatas &operator=(const CZqPieceDatas &other) = default;

    QString ClassName() const override { return QStringLiteral("CZqPieceDatas"); }
    CZqBase *Clone() const override { return new CZqPieceDatas(*this); }
    void Serialize(CArchive *ar, const QString &version) override;

    // Copies the group's property record and copies of its elements, in the piece order:
    // notches, outline, inner lines, texts, closed lines, hole signs, punched holes; then the
    // symmetric partner's lists; then the group's own curves, rectangles and texts.
    // References the layer no longer resolves are skipped. Always 1.
    int LoadFromGroup(CQoGroup *group);
    StruCaiPian GetPieceProperty() const { return m_caiPian; }
    void SetPieceProperty(const StruCaiPian &property) { m_caiPian = property; }

private:
    StruCaiPian m_caiPian;
};
