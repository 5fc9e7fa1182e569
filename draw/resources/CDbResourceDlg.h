// The DXF resource panel as far as the part previews reach it: taking a clicked resource
// part. The panel comes with the design resource library; until then each call is only
// recorded.
#pragma once

#include "draw/dialogs/PanelCalls.h"

#include <QWidget>

class CDbResourceDlg : public QWidget, public PanelCalls
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void PickPart(int index) { Record(QStringLiteral("PickPart %1").arg(index)); }
};
