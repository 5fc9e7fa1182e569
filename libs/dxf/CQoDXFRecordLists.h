// The record lists that a block and the ENTITIES section share: points, lines, polylines and
// texts in the order read or added, with the largest y among them.
#pragma once

#include "CQoDXFEntity.h"
#include "CQoDXFLine.h"
#include "CQoDXFPoint.h"
#include "CQoDXFPolyline.h"
#include "CQoDXFText.h"

#include <QList>

class CQoDXFRecordLists : public CQoDXFEntity
{
public:
    int GetYmax() const { return m_nYmax; }

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    int GetPolylineCount() const { return static_cast<int>(m_polylines.size()); }
    int GetTextCount() const { return static_cast<int>(m_texts.size()); }
    CQoDXFPoint GetPoint(int index, bool *ok = nullptr) const;
    CQoDXFLine GetLine(int index, bool *ok = nullptr) const;
    CQoDXFPolyline GetPolyline(int index, bool *ok = nullptr) const;
    CQoDXFText GetText(int index, bool *ok = nullptr) const;

    // Each takes the record's y values into the maximum.
    void AddPoint(const CQoDXFPoint &point);
    void AddLine(const CQoDXFLine &line);
    void AddPolyline(const CQoDXFPolyline &polyline);
    void AddText(const CQoDXFText &text);

    // Empties the four lists.
    void Clear();

protected:
    // Reads records up to the line endName (or the end of the file). acceptsMLine: an MLINE
    // reads as a line. Lines that name no record go to ReadOtherRecord; an entity name of a
    // group 0 among them is counted as passed over in the reader.
    void ReadRecords(DxfLineReader &reader, std::string_view endName, bool acceptsMLine);
    virtual void ReadOtherRecord(std::string_view, DxfLineReader &) {}

    void WriteTextsAndPolylines(DxfWriter &writer) const;
    void WritePointsAndLines(DxfWriter &writer) const;

private:
    void ReadOther(std::string_view line, DxfLineReader &reader);

    int m_nYmax = 0;
    QList<CQoDXFPoint> m_points;
    QList<CQoDXFLine> m_lines;
    QList<CQoDXFPolyline> m_polylines;
    QList<CQoDXFText> m_texts;
};
