/*
 * A left click only places the marker that Draw shows. A right click with a marker set runs the
 * modal material dialog, and MakeMark turns a confirmed answer into a fill region for the layer.
 * The region takes the position of the right click, so the marker merely arms the dialog. The
 * marker is cleared after each right click, whatever the dialog returned.
 */
#include "CZqMarkMatTool.h"

#include "FillEdits.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "MaterialTipWindows.h"

#include "draw/materials/CMaterialInfoDlg.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxConvert.h"

namespace {

constexpr double kMarkerSize = 2.0;
// Slots (members counted from 1, less one) the dialog's texts go to.
constexpr int kIdentitySlot = 1;
constexpr int kNameSlot = 4;
constexpr int kFirstShopSlot = 38;

} // namespace

int CZqMarkMatTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqMarkMatTool::Draw(QPainter *painter)
{
    if (painter && !m_Marker.IsInfPt())
        m_Marker.Draw(painter, kMarkerSize);
    CZqToolObject::Draw(painter);
}

void CZqMarkMatTool::HandleLButtonDown(unsigned, CZqPoint point)
{
    m_Marker = point;
    m_Marker.z = 0.0;
    Refresh();
}

FillColorRegion CZqMarkMatTool::MakeMark(const CZqPoint &at, const CMaterialInfoDlg &dialog)
{
    FillColorRegion mark;
    mark.refPoint = at;
    mark.refPoint.z = 0.0;
    mark.fillKind = FillColorRegion::KindTexture;
    mark.materialFlag = 1;
    mark.matInfo = dialog.Material();
    // The texts go in after the dialog's record is copied, since that copy would overwrite them.
    // The new GUID keeps two marks of the same material apart.
    mark.matInfo.SetText(kIdentitySlot, AfxGuidToString());
    mark.matInfo.SetText(kNameSlot, dialog.Text(CMaterialInfoDlg::Name));
    // Consecutive fields fill consecutive slots: ClothBook goes to slot 38, the field after it to
    // 39, and so on up to FieldCount - 1.
    for (int field = CMaterialInfoDlg::ClothBook; field < CMaterialInfoDlg::FieldCount; ++field)
        mark.matInfo.SetText(kFirstShopSlot + field - CMaterialInfoDlg::ClothBook,
                             dialog.Text(CMaterialInfoDlg::Field(field)));
    return mark;
}

void CZqMarkMatTool::HandleRButtonDown(unsigned, CZqPoint point)
{
    if (!m_Marker.IsInfPt() && m_pLayer) {
        m_pLayer->SetShowMatTips(0);
        UpdateMaterialTipWindows(m_pLayer, nullptr);
        CMaterialInfoDlg dialog(m_pView, Host().Materials());
        if (dialog.DoModal() == CMaterialInfoDlg::ResultConfirm) {
            // The region has to be in the layer before StoreFillChange runs; a cancelled dialog
            // adds no region and stores no change.
            m_pLayer->AddRegion(MakeMark(point, dialog));
            m_pLayer->SetRegionState(0);
            StoreFillChange(*this);
        }
    }
    m_Marker.Clear();
    Refresh();
}

ToolEntry CZqMarkMatTool::PressEntry()
{
    return {.row = {48, "CZqMarkMatView", "物料标记", "Create ZqMarkMatView"},
            .cells = {{.entry = 20,
                       .row = 10,
                       .column = 0,
                       .textId = 61480,
                       .label = "物料标记",
                       .pictures = {778, 777, 779, 781, 780},
                       .inputBar = 13,
                       .steps = PaletteEntry::ClosePopupsFirst,
                       .commands = {33041, 33112, 33152}}},
            .names = {{33152, "物料标记", true}}};
}
