#pragma once
// The fabrics-and-trims strip shown by its frame command (61912), and its first drawing-row
// button; null when the strip or a shown button is missing.
#include "CMainFrame.h"
#include "CommandFrame.h"

#include "draw/dialogs/controls/CThemePicButton.h"
#include "draw/resources/panes/ResourceCaptionBars.h"

#include <QApplication>

inline CThemePicButton *FirstFabricsStripButton(CommandFrame &shown)
{
    shown.run(61912);
    QApplication::processEvents();
    auto *strip = dynamic_cast<CDaoMianLKouJBar *>(shown.frame->pictureStrip(2));
    if (!strip)
        return nullptr;
    const QList<CThemePicButton *> &buttons = strip->panel().DrawingRow().Buttons();
    return buttons.isEmpty() || buttons[0]->isHidden() ? nullptr : buttons[0];
}
