#include "CZqDisplayMatMessageTool.h"

#include "CQoBaseView.h"
#include "MaterialTipWindows.h"

#include "draw/dialogs/controls/CBalloonMsgWnd.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxTexts.h"

#include <QSet>

int CZqDisplayMatMessageTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    return 1;
}

void CZqDisplayMatMessageTool::ClearTips()
{
    if (!m_pLayer)
        return;
    for (MaterialTip &tip : m_pLayer->GetMaterialTips()) {
        if (auto *window = qobject_cast<CBalloonMsgWnd *>(tip.window.data())) {
            window->Hide();
            delete window;
        }
        tip.window = nullptr;
    }
    m_pLayer->GetMaterialTips().clear();
}

void CZqDisplayMatMessageTool::HideTips()
{
    UpdateMaterialTipWindows(m_pLayer, nullptr);
}

void CZqDisplayMatMessageTool::ShowTips()
{
    if (!m_pLayer)
        return;
    for (MaterialTip &tip : m_pLayer->GetMaterialTips())
        if (auto *window = qobject_cast<CBalloonMsgWnd *>(tip.window.data()))
            window->Show();
}

QString CZqDisplayMatMessageTool::TipText(const StruMatInfo &m)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = AfxStrToUniCodeStr(61923) + m.GetText(4);
    text += lineBreak + AfxStrToUniCodeStr(61922) + m.GetText(3) + m.GetText(2);
    text += lineBreak + AfxStrToUniCodeStr(61921) + m.GetText(StruMatInfo::kColorSystem);
    const QString block = m.GetText(StruMatInfo::kColorBlock),
                  pantone = m.GetText(StruMatInfo::kNewPantoneNo);
    text += lineBreak;
    if (!block.isEmpty() && !pantone.isEmpty())
        text += AfxStrToUniCodeStr(61550) + block + QLatin1Char('|') + pantone;
    else if (!block.isEmpty())
        text += AfxStrToUniCodeStr(61551) + block;
    else if (!pantone.isEmpty())
        text += AfxStrToUniCodeStr(61549) + pantone;
    else
        text += AfxStrToUniCodeStr(61548);
    text += lineBreak + AfxStrToUniCodeStr(61546) + m.GetText(38);
    text += lineBreak + AfxStrToUniCodeStr(61547) + m.GetText(39);
    return text;
}

CZqPoint CZqDisplayMatMessageTool::RegionAnchor(const QList<CZqCurve> &curves)
{
    CZqPoint anchor;
    bool taken = false;
    for (const CZqCurve &curve : curves) {
        for (const CZqPoint &pt : curve.m_ptArray) {
            if (!taken || (pt.x > anchor.x && pt.y < anchor.y)) {
                anchor = pt;
                taken = true;
            }
        }
    }
    if (!taken)
        anchor.Clear();
    return anchor;
}

void CZqDisplayMatMessageTool::AddTip(int toolId, const StruMatInfo &material, const CZqPoint &anchor)
{
    MaterialTip tip;
    tip.text = TipText(material);
    tip.point = anchor;
    auto *window = new CBalloonMsgWnd();
    CZqPoint device = anchor;
    if (!anchor.IsInfPt())
        LayerToDevice(&device);
    const QPoint screen =
        m_pView && !anchor.IsInfPt()
            ? m_pView->mapToGlobal(QPoint(static_cast<int>(device.x), static_cast<int>(device.y)))
            : QPoint();
    window->Popup(toolId, tip.text, screen.x(), screen.y());
    tip.window = window;
    m_pLayer->GetMaterialTips().append(tip);
}

void CZqDisplayMatMessageTool::BuildTips()
{
    ClearTips();
    if (!m_pLayer)
        return;
    const ZqList<FillColorRegion> &regions = m_pLayer->GetFillRegionApt();
    QSet<QString> keys;
    for (int n = 0; n < regions.size(); ++n) {
        const FillColorRegion &region = regions[n];
        if (!region.materialFlag)
            continue;
        QList<CZqCurve> curves;
        if (region.outlineRecords.isEmpty()) {
            for (const QOELEMENTINFO &info : region.outlineInfo)
                if (info.kind == 1)
                    if (const CZqCurve *curve = m_pLayer->GetCurveByInfo(info.id, info.kind, info.sub))
                        curves.append(*curve);
        } else {
            for (const CurveRecord &record : region.outlineRecords)
                curves.append(record.curve);
        }
        CZqPoint anchor;
        if (!curves.isEmpty()) {
            anchor = RegionAnchor(curves);
        } else if (!region.refPoint.IsInfPt()) {
            anchor = region.refPoint;
            anchor.z = 0.0;
        } else {
            anchor.Clear();
        }
        const QString key = region.matInfo.GetText(1);
        if (keys.contains(key))
            continue;
        keys.insert(key);
        AddTip(120888 + n, region.matInfo, anchor);
    }
    ZqArray<CZqPartDatas> &parts = m_pLayer->GetPartApt();
    for (int i = 0; i < parts.GetSize(); ++i) {
        const CZqPartDatas &part = parts[i];
        if (part.GetPartKind() != 1 && part.GetPartKind() != 6)
            continue;
        const ZqList<StruMatInfo> materials = m_pLayer->GetMatInfoByMark(QString::number(part.GetMatMark()));
        if (materials.isEmpty())
            continue;
        const ZQRECT extent = part.GetDataExternalRect();
        const CZqPoint corner(std::max(extent.pt1.x, extent.pt2.x), std::max(extent.pt1.y, extent.pt2.y),
                              0.0);
        AddTip(120890 + regions.size() + i, materials.first(), corner);
    }
}

ToolEntry CZqDisplayMatMessageTool::PressEntry()
{
    return {
        .row = {50, "CZqDisplayMatMessageView", "物料显示", "DisplayMatMsg failed", 0, ToolRow::MaterialTips},
        .pictures = {{32902, "view-visible"}},
        .names = {{32902, "物料显示"}}};
}
