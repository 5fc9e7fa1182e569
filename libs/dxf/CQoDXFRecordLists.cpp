/*
 * Collects points, lines, polylines and texts from a DXF stream or from callers, and writes them
 * back by kind. ReadRecords matches each line against the record names, lets a fresh record read
 * itself and passes it to the matching Add method, which updates the shared maximum y before
 * appending. Lines it does not recognise go through ReadOther to the virtual ReadOtherRecord,
 * where a derived class can handle them.
 */
#include "CQoDXFRecordLists.h"

#include "DxfItemAt.h"
#include "DxfMaxY.h"

namespace {

// Reads the record fully before returning it, so the Add methods see the final coordinates when
// they update the maximum.
template <typename Record> Record ReadRecord(DxfLineReader &reader, Record record)
{
    record.Read(reader);
    return record;
}

// Names after a group 0 that are no drawing content of their own: markers, the vertices and end
// of a polyline or an insert's attributes, inserts (their blocks are read once each) and
// paper-space viewports.
bool IsStructuralName(std::string_view name)
{
    for (std::string_view structural :
         {"SEQEND", "VERTEX", "INSERT", "VIEWPORT", "BLOCK", "ENDBLK", "SECTION", "ENDSEC", "EOF"}) {
        if (name == structural)
            return true;
    }
    return false;
}

template <typename Record> void WriteAll(DxfWriter &writer, const QList<Record> &records)
{
    for (const Record &record : records)
        record.Write(writer);
}

} // namespace

CQoDXFPoint CQoDXFRecordLists::GetPoint(int index, bool *ok) const
{
    return DxfItemAt(m_points, index, ok);
}

CQoDXFLine CQoDXFRecordLists::GetLine(int index, bool *ok) const
{
    return DxfItemAt(m_lines, index, ok);
}

CQoDXFPolyline CQoDXFRecordLists::GetPolyline(int index, bool *ok) const
{
    return DxfItemAt(m_polylines, index, ok);
}

CQoDXFText CQoDXFRecordLists::GetText(int index, bool *ok) const
{
    return DxfItemAt(m_texts, index, ok);
}

void CQoDXFRecordLists::AddPoint(const CQoDXFPoint &point)
{
    DxfUpdateMaxY(m_nYmax, point.y);
    m_points.append(point);
}

void CQoDXFRecordLists::AddLine(const CQoDXFLine &line)
{
    DxfUpdateMaxY(m_nYmax, line.startY);
    DxfUpdateMaxY(m_nYmax, line.endY);
    m_lines.append(line);
}

void CQoDXFRecordLists::AddPolyline(const CQoDXFPolyline &polyline)
{
    // The polyline has tracked its own maximum in AddVertex, so its vertices need no second walk.
    DxfTakeMaxY(m_nYmax, polyline.GetYmax());
    m_polylines.append(polyline);
}

void CQoDXFRecordLists::AddText(const CQoDXFText &text)
{
    DxfUpdateMaxY(m_nYmax, text.y);
    m_texts.append(text);
}

void CQoDXFRecordLists::Clear()
{
    m_points.clear();
    m_lines.clear();
    m_polylines.clear();
    m_texts.clear();
}

void CQoDXFRecordLists::ReadRecords(DxfLineReader &reader, std::string_view endName, bool acceptsMLine)
{
    std::string_view line;
    while (reader.ReadLine(line) && line != endName) {
        // The two constructor arguments are the lightweight and LWPOLYLINE flags: a SPLINE takes
        // its vertices inside the record as an LWPOLYLINE does, but keeps the second flag 0.
        if (line == "POLYLINE")
            AddPolyline(ReadRecord(reader, CQoDXFPolyline(0, 0)));
        else if (line == "LWPOLYLINE")
            AddPolyline(ReadRecord(reader, CQoDXFPolyline(1, 1)));
        else if (line == "SPLINE")
            AddPolyline(ReadRecord(reader, CQoDXFPolyline(1, 0)));
        else if (line == "LINE" || (acceptsMLine && line == "MLINE"))
            AddLine(ReadRecord(reader, CQoDXFLine()));
        else if (line == "POINT")
            AddPoint(ReadRecord(reader, CQoDXFPoint()));
        else if (line == "TEXT" || line == "ATTDEF")
            AddText(ReadRecord(reader, CQoDXFText(0)));
        else if (line == "MTEXT")
            AddText(ReadRecord(reader, CQoDXFText(1)));
        else
            ReadOther(line, reader);
    }
}

void CQoDXFRecordLists::ReadOther(std::string_view line, DxfLineReader &reader)
{
    // The name is checked and counted first, because ReadOtherRecord receives the reader and may
    // move it on. A line outside a group 0 that merely looks like a name is not counted.
    if (reader.IsRecordName() && !IsStructuralName(line))
        reader.PassedOver().Add(line);
    ReadOtherRecord(line, reader);
}

void CQoDXFRecordLists::WriteTextsAndPolylines(DxfWriter &writer) const
{
    WriteAll(writer, m_texts);
    WriteAll(writer, m_polylines);
}

void CQoDXFRecordLists::WritePointsAndLines(DxfWriter &writer) const
{
    WriteAll(writer, m_points);
    WriteAll(writer, m_lines);
}
