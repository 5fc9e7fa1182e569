#include "PenShared.h"

#include "CQoViewHost.h"

#include "draw/views/CZhiNengInPutDlg.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr COLORREF kPenLabelColour = 0xFF00FF;

} // namespace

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
    if (!painter || at.IsInfPt() || !layer || !layer->GetShowData())
        return;
    const QPointF device = painter->transform().map(QPointF(static_cast<int>(at.x), static_cast<int>(at.y)));
    painter->save();
    painter->resetTransform();
    painter->setPen(
        QColor(kPenLabelColour & 0xFF, (kPenLabelColour >> 8) & 0xFF, (kPenLabelColour >> 16) & 0xFF));
    painter->setBackgroundMode(Qt::TransparentMode);
    painter->drawText(device, text);
    painter->restore();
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
