// The DXF-resource dialog as far as its part previews reach it: a clicked preview sends it
// message 2029 with its item index. The dialog comes with the design resource library; until
// then the messages are only recorded.
#pragma once

#include "draw/dialogs/PanelCalls.h"

#include <QWidget>

class CLoadResDxfDlg : public QWidget, public PanelCalls
{
    Q_OBJECT

public:
    using QWidget::QWidget;

protected:
    bool event(QEvent *event) override { return RecordNotify(event) || QWidget::event(event); }
};
