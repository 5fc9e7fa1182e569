// What the effect-fill dialogs reach of the drawing program: the region that the engine of the
// active effect-fill view (that view class exactly) edits, the view's undo step, the colours
// last chosen in this run and the places of the main frame and its tool palette on the screen. The main frame
// keeps one for all its palettes' dialogs.
#pragma once

#include "draw/imaging/EffectFillContext.h"

class CMainFrame;

class ShellEffectFillContext : public EffectFillContext
{
public:
    explicit ShellEffectFillContext(CMainFrame &mainWindow) : m_mainWindow(mainWindow) {}

    FillColorRegion *SelectedEffectRegion() override;
    void CommitBrushEdit() override;
    EffectBrush &LastColours() override { return m_lastColours; }
    QRect MainWindowFrame() const override;
    QRect PaletteFrame() const override;

private:
    CMainFrame &m_mainWindow;
    EffectBrush m_lastColours = StartColours;
};
