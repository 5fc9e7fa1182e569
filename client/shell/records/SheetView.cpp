#include "SheetView.h"

#include "DatabaseErrorStop.h"
#include "NeighbourWindows.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "platform/ado/Recordset.h"

using namespace Qt::Literals::StringLiterals;

void SheetView::Show(QString &currentSheetMID, const QStringList &texts)
{
    if (currentSheetMID.isEmpty())
        SysMgr().RefuseWith(texts.value(24));
    qelvo::ado::Recordset sheet = SelectOrStop(DataModule2().ADOConnection1(),
                                               u"SELECT MID, cCompStyleNo FROM JqTemplete WHERE MID = ?"_s,
                                               QVariantList{currentSheetMID});
    if (sheet.recordCount() == 0) {
        SysMgr().WarningMSNPop(texts.value(22));
        currentSheetMID.clear();
        return;
    }
    const QRect viewer = Neighbours().showStylePicture(sheet.field(u"cCompStyleNo"_s).toText());
    const bool refresh = m_sizeChartKey != currentSheetMID;
    m_sizeChartKey = currentSheetMID;
    if (viewer.isEmpty())
        Neighbours().showSizeChart(m_sizeChartKey, refresh, 10, std::nullopt, 250);
    else
        Neighbours().showSizeChart(m_sizeChartKey, refresh, viewer.left(), viewer.top() + viewer.height() + 5,
                                   250);
}
