// The accessory panel as the previews reach it, recording the calls it gets.
#pragma once

#include "draw/dialogs/PanelCalls.h"
#include "draw/views/family/AccessoryPartPanel.h"
#include "kernel/CZqPartDatas.h"

#include <QWidget>

// Each call is stored as one text, the method name followed by its arguments, so PickPart(3) is
// recorded as "PickPart 3" and nothing else happens.
class RecordingAccessoryPanel : public QWidget, public AccessoryPartPanel, public PanelCalls
{
public:
    RecordingAccessoryPanel() { setProperty("runtimeClass", QStringLiteral("CFujianDlg")); }
    void ActivatePartTool() override { Record(QStringLiteral("ActivatePartTool")); }
    void PickPart(int position) override { Record(QStringLiteral("PickPart %1").arg(position)); }
    void AddPartToCurrentGroup(const CZqPartDatas &part, const QString &name) override
    {
        // Both texts go into one arg() call, which fills the places in a single pass; a "%2"
        // inside the part name would not be replaced.
        Record(QStringLiteral("AddPartToCurrentGroup %1 %2").arg(part.GetPartName(), name));
    }
    void SaveCurrentGroup() override { Record(QStringLiteral("SaveCurrentGroup")); }
};
