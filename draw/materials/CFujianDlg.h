// The accessory panel as far as the part previews reach it: activating the pen or part-load
// tool and taking a clicked thumbnail's part. The panel comes with the material library;
// until then each call is only recorded.
#pragma once

#include "draw/dialogs/PanelCalls.h"

#include <QWidget>

class CFujianDlg : public QWidget, public PanelCalls
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void ActivatePartTool() { Record(QStringLiteral("ActivatePartTool")); }
    void PickPart(int index) { Record(QStringLiteral("PickPart %1").arg(index)); }
};
