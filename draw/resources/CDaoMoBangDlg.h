// The style-template panel as far as the part previews reach it: switching to the part-load
// tool and taking a clicked style-template part. The panel comes with the design resource
// library; until then each call is only recorded.
#pragma once

#include "draw/dialogs/PanelCalls.h"

#include <QWidget>

class CDaoMoBangDlg : public QWidget, public PanelCalls
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void ActivatePartLoadTool() { Record(QStringLiteral("ActivatePartLoadTool")); }
    void OnLButtonDown(int index) { Record(QStringLiteral("OnLButtonDown %1").arg(index)); }
};
