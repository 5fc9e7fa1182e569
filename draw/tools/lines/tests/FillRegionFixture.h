// A small layer with square fill regions for the tools that work on existing fills.
#pragma once

#include "LineToolsFixture.h"

#include "kernel/FillColorRegion.h"

struct FillRegionFixture : FamilyFixture
{
    FillRegionFixture() : FamilyFixture(false, LineAndFrameworkTools()) {}

    // A colour fill whose outline records are the square's four edges; returns its index.
    int AddSquare(double x0, double y0, double x1, double y1, COLORREF colour = 0x0000FF)
    {
        FillColorRegion region;
        const QList<CZqPoint> corners{CZqPoint(x0, y0, 0), CZqPoint(x1, y0, 0), CZqPoint(x1, y1, 0),
                                      CZqPoint(x0, y1, 0)};
        for (int i = 0; i < 4; ++i) {
            CurveRecord record;
            record.curve = CZqCurve(1, 0, 1.0, 0);
            record.curve.m_ptArray.append(corners[i]);
            record.curve.m_ptArray.append(corners[(i + 1) % 4]);
            region.outlineRecords.append(record);
        }
        region.fillColor = colour;
        region.stateWord = 1;
        return layer.AddRegion(region);
    }
    QPoint Click(ToolMessage down, double x, double y)
    {
        const QPoint device = Device(x, y);
        Send(down, device);
        Send(down == ToolMessage::LButtonDown ? ToolMessage::LButtonUp : ToolMessage::RButtonUp, device);
        return device;
    }
};
