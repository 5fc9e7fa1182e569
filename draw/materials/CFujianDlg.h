// The accessory panel as far as the part previews, the figure pen and the add-attachment dialog
// reach it: activating the pen or part-load tool, taking a clicked thumbnail's part, the base
// curve a picked part joins, and a saved part for the current group. The panel comes with the
// material library; until then each call is only recorded.
#pragma once

#include "draw/dialogs/PanelCalls.h"
#include "draw/dialogs/PartGroupReceiver.h"
#include "kernel/CZqPartDatas.h"

#include <QWidget>

class CFujianDlg : public QWidget, public PanelCalls, public PartGroupReceiver
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The panel's base-curve index; negative for none.
    int m_nBaseCurve = -1;

    void ActivatePartTool() { Record(QStringLiteral("ActivatePartTool")); }
    void PickPart(int index) { Record(QStringLiteral("PickPart %1").arg(index)); }
    // A saved part for the selected accessory group.
    void AddPartToCurrentGroup(const CZqPartDatas &part, const QString &name) override
    {
        Record(QStringLiteral("AddPartToGroup %1 %2").arg(part.GetPartName(), name));
    }
    void SaveCurrentGroup() override { Record(QStringLiteral("SaveCurrentGroup")); }
};
