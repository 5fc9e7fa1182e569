// The element-room panel as far as the tool views and part previews reach it: the calls it
// received, in order, and the wheel messages of its previews.
#pragma once

#include "ElementRoomPanel.h"

#include "draw/dialogs/PanelCalls.h"

#include <QWidget>

class RecordingElementRoomPanel : public QWidget, public ElementRoomPanel, public PanelCalls
{
public:
    RecordingElementRoomPanel() { setProperty("runtimeClass", QStringLiteral("CElementRoomDlg")); }
    void LoadCategoryPictures() override { Record(QStringLiteral("LoadCategoryPictures")); }
    void ActivatePartLoadTool() override { Record(QStringLiteral("ActivatePartLoadTool")); }
    void PickPart(int slot) override { Record(QStringLiteral("PickPart %1").arg(slot)); }
    void AddPartToCurrentGroup(const CZqPartDatas &, const QString &name) override
    {
        Record(QStringLiteral("AddPartToCurrentGroup %1").arg(name));
    }
    void SaveCurrentGroup() override { Record(QStringLiteral("SaveCurrentGroup")); }

protected:
    bool event(QEvent *event) override { return RecordNotify(event) || QWidget::event(event); }
};
