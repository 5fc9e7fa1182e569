// The pictures of the tool palette's cells: one icon on a ground that shows the cell's
// state, so the five pictures of a tool come from that tool's one icon.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

enum class ToolCellState
{
    Normal,
    Current,
    Hover,
    HoverCurrent,
    Pressed,
};

// The cell picture at size: the icon file (SVG) centred on the state's ground, one pixel
// lower while pressed; the ground alone when the icon file is missing.
QImage RenderToolCell(const QString &iconPath, ToolCellState state, QSize size);
