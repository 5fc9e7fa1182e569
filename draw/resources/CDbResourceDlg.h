// The DXF resource panel as far as the part previews and the name input dialog reach it:
// taking a clicked resource part and the tip of a part preview. The panel comes with the
// design resource library; until then a pick is only recorded.
#pragma once

#include "draw/dialogs/PanelCalls.h"

#include <QWidget>

class CDbResourceDlg : public QWidget, public PanelCalls
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void PickPart(int index) { Record(QStringLiteral("PickPart %1").arg(index)); }
    // The tip the panel shows over one of its part previews.
    void SetPreviewTip(QWidget *preview, const QString &tip) { preview->setToolTip(tip); }
};
