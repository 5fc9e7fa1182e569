// The element-room panel as far as the tool views and the frame reach it: switching to the
// part-load tool, taking a clicked element picture, reloading its basic elements after a save
// and its first-show set-up when the frame shows the graphics library. The panel
// itself comes with the design resource library; until then each call is only recorded.
#pragma once

#include "draw/dialogs/PanelCalls.h"

#include <QWidget>

class CElementRoomDlg : public QWidget, public PanelCalls
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void ActivatePartLoadTool() { Record(QStringLiteral("ActivatePartLoadTool")); }
    void PickPart(int index) { Record(QStringLiteral("PickPart %1").arg(index)); }
    void ReloadBasicElements() { Record(QStringLiteral("ReloadBasicElements")); }
    void InitFirstShow() { Record(QStringLiteral("InitFirstShow")); }

protected:
    // The previews' wheel turns (2042).
    bool event(QEvent *event) override { return RecordNotify(event) || QWidget::event(event); }
};
