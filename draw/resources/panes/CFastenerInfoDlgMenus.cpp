// The fastener table's popups: a composite material's rows from the material grid, and the
// delete of an other fitting from the fastener grid.
#include "CFastenerInfoDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/MenuPresenter.h"
#include "draw/dialogs/MenuResources.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/materials/CQueryComplexMatDlg.h"
#include "draw/materials/MaterialTexts.h"
#include "draw/resources/ResourceTexts.h"
#include "draw/views/base/CQoViewDocument.h"
#include "draw/views/base/CQoViewHost.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxMessageBox.h"

#include <QMenu>
#include <QStandardItemModel>

namespace {

constexpr int CompositeYesText = 61802;

void RegisterOtherFittingMenu()
{
    static const bool registered = [] {
        MenuResources::registerMenu(CFastenerInfoDlg::OtherFittingMenu, [](QMenu &menu) {
            QMenu *popup = menu.addMenu(QStringLiteral("其他配件"));
            SetCommandId(popup->addAction(QStringLiteral("添加其他配件")),
                         CFastenerInfoDlg::AddOtherFittingCommand);
            SetCommandId(popup->addAction(QStringLiteral("删除其他配件")),
                         CFastenerInfoDlg::DeleteOtherFittingCommand);
        });
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

void CFastenerInfoDlg::ShowMaterialMenu(const QPoint &globalPos)
{
    const int row = materialGrid()->currentIndex().row();
    if (row < 0)
        return;
    g_sComplexMatMID.clear();
    if (materialRows()->item(row, CompositeColumn)->text() != MaterialText(CompositeYesText)) {
        TrackLanguageMenu(NoCompositeMenu, 0, globalPos, this);
        return;
    }
    g_sComplexMatMID = materialRows()->item(row, MaterialIdColumn)->text();
    if (TrackLanguageMenu(CompositeMenu, 0, globalPos, this) == ViewCompositeCommand)
        OnViewComplexMaterial();
}

void CFastenerInfoDlg::OnViewComplexMaterial()
{
    if (MaterialContext *materials = m_host.Materials()) {
        CQueryComplexMatDlg list(*materials);
        list.DoModal();
    }
    g_sComplexMatMID.clear();
}

void CFastenerInfoDlg::ShowFastenerMenu(const QPoint &globalPos)
{
    const int row = fastenerGrid()->currentIndex().row();
    if (row < 0)
        return;
    const QString mark = fastenerRows()->item(row, GroupIdColumn)->text();
    if (!mark.isEmpty())
        m_nSelectedMark = mark.toInt();
    m_strSelectedContainer = fastenerRows()->item(row, ContainerColumn)->text();
    RegisterOtherFittingMenu();
    // The delete is offered only on an other fitting with a mark.
    QList<int> items{AddOtherFittingCommand};
    if (m_strSelectedContainer == ResourceText(TextOtherFittings) && m_nSelectedMark != -1)
        items << DeleteOtherFittingCommand;
    if (TrackLanguageMenuItems(OtherFittingMenu, 0, items, globalPos, this) == DeleteOtherFittingCommand)
        OnDeleteOtherFitting();
}

void CFastenerInfoDlg::OnDeleteOtherFitting()
{
    const QString otherFittings = ResourceText(TextOtherFittings);
    CQoViewDocument *document = m_host.ActiveDocument();
    if (m_strSelectedContainer != otherFittings || !document || !document->GetViewLayer())
        return;
    if (AfxShowMessageBox(AfxGetAppTitle(), ResourceText(TextDeleteOtherFittingQuestion),
                          MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    CZqLayer &layer = *document->GetViewLayer();
    ZqArray<CZqPartDatas> &parts = layer.GetPartApt();
    // Only a part of the other fittings goes, not a fastener of another container that
    // carries the same mark.
    for (int i = 0; i < parts.GetSize(); ++i) {
        if (parts[i].GetMatMark() == m_nSelectedMark && parts[i].GetContainerName() == otherFittings) {
            parts.RemoveAt(i);
            layer.tempfilesave(0, QString());
            document->SetModifiedFlag(true);
            break;
        }
    }
    RefreshFromLayer();
}
