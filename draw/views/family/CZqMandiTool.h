// The all-over pattern engine, as far as its view and the main frame reach it: a pattern being
// placed and not yet applied, and finishing it when the user leaves the view.
#pragma once

#include "CZqSeamTool.h"

#include "kernel/CZqCurve.h"
#include "kernel/ZqList.h"

class CZqMandiTool : public CZqSeamTool
{
public:
    explicit CZqMandiTool(ToolCallTrace *trace) : CZqSeamTool(QStringLiteral("CZqMandiTool"), -1, trace) {}

    // TRUE while a pattern is placed with copies to repeat and not yet applied.
    int HasPending() const;
    // Applies the pending pattern, clears the layer's selection states, stores an undo
    // snapshot and gives the operation mode and the view cursor back.
    void FinishPending();

    // Set while a pattern is being placed and not yet applied.
    int m_bPlacing = 0;
    int m_nRepeatCount = 0;
    ZqList<CZqCurve> m_PatternCopies;
};
