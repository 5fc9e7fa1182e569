// The topstitch refresh engine: a right click rebuilds every topstitch line of the selected
// curves from its record (source, distance, side, colour), so the lines follow a reshaped
// seam. One undo step per right click.
#pragma once

#include "CZqJiMingXianTool.h"
#include "CZqToolObject.h"
#include "ToolEntry.h"

class CZqRefreshJMXTool : public CZqToolObject
{
public:
    // What the user presses to run the tool, and what the frame shows of it.
    static ToolEntry PressEntry();

    static constexpr int kOpMode = 11162;

    int Attach(CQoBaseView *view) override;
    int GetOpMode() const override { return kOpMode; }
    // Refreshes the selection, stores the undo step, then cancels as the base does.
    int OnRButtonDown(unsigned flags, ZQPOINT point) override;

    // Deletes and rebuilds the topstitch lines of every selected curve that has them. Entries
    // of deleted elements leave the selection; so do rebuilt lines that were selected with
    // their source, so they are not taken for sources afterwards.
    void RefreshSelected();
    QOELEMENTINFO RebuildFromRecord(int id, int kind, int sub, double distance, int side, COLORREF colour);

private:
    // Deletes the line, and drops it from the topstitch list and from its piece's inner lines;
    // false when the layer keeps it.
    bool DeleteTopstitchLine(const QOELEMENTINFO &line, int pieceMark);

    CZqJiMingXianTool m_Topstitch;
};
