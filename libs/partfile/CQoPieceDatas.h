// A part made of one cut piece's elements, with the piece's property record; it draws
// itself or saves itself as a picture.
#pragma once

#include "kernel/CZqPartDatas.h"
#include "kernel/StruCaiPian.h"

class CQoGroup;
class QPainter;

class CQoPieceDatas : public CZqPartDatas
{
public:
    CQoPieceDatas() = default;
    CQoPieceDatas(const CQoPieceDatas &other) = default;
    CQoPieceDatas &operator=(const CQoPieceDatas &other) = default;
    ~CQoPieceDatas() override = default;

    CZqBase *Clone() const override { return new CQoPieceDatas(*this); }

    // Copies the group's properties and element copies in the kernel's piece order. Always 1.
    int LoadFromGroup(CQoGroup *group);
    // The data block at scale, unclipped.
    void Draw(QPainter *painter, float scale);
    // The piece on background over its extent, as a picture file at path; 1 when written.
    int SaveEMFFile(const QString &path, COLORREF background);

    const StruCaiPian &GetPieceProperty() const { return m_property; }

private:
    StruCaiPian m_property;
};
