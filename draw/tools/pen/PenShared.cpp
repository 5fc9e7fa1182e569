#include "PenShared.h"

#include "CQoViewHost.h"
#include "CZqToolObject.h"

#include "draw/views/CZhiNengInPutDlg.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"

#include <QPainter>

#include <cmath>

void AppendElementInfos(ZqList<QOELEMENTINFO> &dest, const ZqList<QOELEMENTINFO> &src)
{
    for (const QOELEMENTINFO &info : src)
        dest.append(info);
}

void AppendCurveRecords(ZqList<BoundaryCurveRecord> &dest, const ZqList<BoundaryCurveRecord> &src)
{
    for (const BoundaryCurveRecord &record : src)
        dest.append(record);
}

bool IsNoPoint(const CZqPoint &point)
{
    return std::fabs(point.x) >= 1e20 || std::fabs(point.y) >= 1e20;
}

QString PenLengthText(double length)
{
    return CZqMeasure::lenunit(CQoViewHost::Current().LengthUnit(), 0, length, 1);
}

void DrawPenLabel(QPainter *painter, const CZqLayer *layer, const CZqPoint &at, const QString &text)
{
    if (layer && layer->GetShowData())
        CZqToolObject::DrawLabelAt(painter, at, text);
}

void ResetInputBarFields(std::initializer_list<int> fields)
{
    CZhiNengInPutDlg *bar = CQoViewHost::Current().InputBar();
    if (!bar)
        return;
    bar->UpdateData(true);
    QString *texts[] = {&bar->m_strField0, &bar->m_strField1, &bar->m_strField2, &bar->m_strField3};
    for (int field : fields)
        if (field >= 0 && field < 4)
            *texts[field] = QStringLiteral("0");
    bar->UpdateData(false);
}
