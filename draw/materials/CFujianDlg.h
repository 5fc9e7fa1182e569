// The accessory panel as far as the part previews and the figure pen reach it: activating the
// pen or part-load tool, taking a clicked thumbnail's part, and the base curve a picked part
// joins. The panel comes with the material library; until then each call is only recorded.
#pragma once

#include "draw/dialogs/PanelCalls.h"

#include <QWidget>

class CFujianDlg : public QWidget, public PanelCalls
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The panel's base-curve index; negative for none.
    int m_nBaseCurve = -1;

    void ActivatePartTool() { Record(QStringLiteral("ActivatePartTool")); }
    void PickPart(int index) { Record(QStringLiteral("PickPart %1").arg(index)); }
};
