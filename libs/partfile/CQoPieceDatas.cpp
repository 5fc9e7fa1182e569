#include "CQoPieceDatas.h"

#include "kernel/CZqGarmentCutDatas.h"

int CQoPieceDatas::LoadFromGroup(CQoGroup *group)
{
    if (!group)
        return 1;
    CZqPieceDatas piece;
    piece.LoadFromGroup(group);
    m_property = piece.GetPieceProperty();
    for (int i = 0; i < piece.GetObjectNum(); ++i)
        AddData(piece.GetObjectPtr(i)->Clone());
    return 1;
}

void CQoPieceDatas::Draw(QPainter *painter, float scale)
{
    if (painter)
        GetDatasBlock().Draw(painter, scale, ZQRECT{});
}

int CQoPieceDatas::SaveEMFFile(const QString &path, COLORREF background)
{
    return GetDatasBlock().SaveEMFFile(path, background, 0) ? 1 : 0;
}
