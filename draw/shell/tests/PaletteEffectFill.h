#pragma once
// The effect fill started from its palette cell, as a user starts it: the view it makes active
// and the dialog the palette opens beside it.
#include "CMainFrame.h"
#include "CToolTreeDlg.h"
#include "CTreeToolBar.h"
#include "PaletteEntries.h"
#include "ToolViewChecks.h"

#include "draw/imaging/CEffectFillDlg.h"

#include <QTest>

struct PaletteEffectFill
{
    CQoTableToolView *view = nullptr;
    CEffectFillDlg *dialog = nullptr;
};

inline PaletteEffectFill StartEffectFillFromPalette(CMainFrame &frame)
{
    CToolTreeDlg &palette = *frame.treeToolBar()->palette();
    const PaletteEntry *effectEntry = PaletteEntries::Find(12);
    if (!effectEntry)
        return {};
    QTest::mouseClick(&palette, Qt::LeftButton, Qt::NoModifier, palette.CellRect(*effectEntry).center());
    return {ShownTableView(QStringLiteral("CZqLinearFillView")), palette.actions().effectFill()};
}
