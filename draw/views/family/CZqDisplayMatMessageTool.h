// The material tips of a layer: balloon windows beside its fill regions and parts naming the
// material each one is made of. Regions are grouped by material key (the first region of a
// key gets the tip); parts of kind 1 or 6 each get their own.
#pragma once

#include "CZqToolObject.h"
#include "ToolEntry.h"

#include "kernel/StruMatInfo.h"

#include <QList>

class CZqDisplayMatMessageTool : public CZqToolObject
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    int Attach(CQoBaseView *view) override;

    void ClearTips();
    void BuildTips();
    void ShowTips();
    void HideTips();

    // The tip text of a material record.
    static QString TipText(const StruMatInfo &material);
    // The anchor of a region's curves: the first point, replaced by each later point that
    // lies further right and higher up (greater x, smaller y).
    static CZqPoint RegionAnchor(const QList<CZqCurve> &curves);

private:
    // Appends a tip with its balloon at the anchor.
    void AddTip(int toolId, const StruMatInfo &material, const CZqPoint &anchor);
};
