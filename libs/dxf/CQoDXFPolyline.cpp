/*
 * Keeps an ordered vertex list, measures it as a closed chain and converts it to and from DXF.
 * Reading takes one of two paths: a lightweight record yields its vertices from its own 10/20
 * pairs, otherwise the VERTEX records after the header are read. Both paths ask the reader's
 * CountVertices first and then go through AddVertex, which keeps the maximum y in step with the
 * list.
 */
#include "CQoDXFPolyline.h"

#include "DxfCodes.h"
#include "DxfItemAt.h"
#include "DxfMaxY.h"
#include "DxfNumbers.h"

#include <cmath>

namespace {

// Lines after a POLYLINE that end its vertex list; the line is consumed.
bool EndsVertexList(std::string_view line)
{
    for (std::string_view name :
         {"SEQEND", "SPLINE", "LINE", "TEXT", "ENDSEC", "INSERT", "POLYLINE", "LWPOLYLINE", "POINT"}) {
        if (line == name)
            return true;
    }
    return false;
}

} // namespace

CQoDXFVertex CQoDXFPolyline::GetVertex(int index, bool *ok) const
{
    return DxfItemAt(m_vertices, index, ok);
}

void CQoDXFPolyline::AddVertex(const CQoDXFVertex &vertex)
{
    DxfUpdateMaxY(m_nYmax, vertex.y);
    m_vertices.append(vertex);
}

double CQoDXFPolyline::GetLength() const
{
    const qsizetype n = m_vertices.size();
    if (n < 2)
        return 0.0;
    // Starts with the closing edge between last and first, so (0, 0) and (3, 4) give 5 + 5 = 10.
    double length =
        std::hypot(m_vertices.first().x - m_vertices.last().x, m_vertices.first().y - m_vertices.last().y);
    for (qsizetype i = 0; i + 1 < n; ++i)
        length += std::hypot(m_vertices[i + 1].x - m_vertices[i].x, m_vertices[i + 1].y - m_vertices[i].y);
    return length;
}

double CQoDXFPolyline::GetArea() const
{
    const qsizetype n = m_vertices.size();
    if (n < 3)
        return 0.0;
    double twice = 0.0;
    for (qsizetype i = 0; i < n; ++i) {
        const CQoDXFVertex &from = m_vertices[i];
        const CQoDXFVertex &to = m_vertices[(i + 1) % n];
        // Shoelace sum: the corners (0, 0), (2, 0), (2, 2), (0, 2) add 0 + 4 + 4 + 0 = 8, hence
        // area 4. Clockwise order makes the sum negative, which fabs removes below.
        twice += from.x * to.y - from.y * to.x;
    }
    return std::fabs(twice) / 2.0;
}

void CQoDXFPolyline::Write(DxfWriter &writer) const
{
    writer.WriteCode(0);
    writer.WriteValue(QStringLiteral("POLYLINE"));
    WriteLayer(writer);
    for (const char *line : {"10", "0", "20", "0", "66", "1", "70"})
        writer.WriteValue(QString::fromLatin1(line));
    writer.WriteInteger(flags);
    for (const CQoDXFVertex &vertex : m_vertices)
        vertex.Write(writer);
    writer.WriteCode(0);
    writer.WriteValue(QStringLiteral("SEQEND"));
}

void CQoDXFPolyline::Read(DxfLineReader &reader)
{
    // An x arrives before its y, so it waits here until group 20 completes the vertex.
    double currentX = 0.0;
    ReadGroups(reader, [&](int code, std::string_view value) {
        switch (code) {
        case DxfCode::kLayer:
            SetLayer(reader.Texts().Layer(value));
            break;
        case DxfCode::kColor:
            color = DxfNumbers::ToInt(value);
            break;
        case DxfCode::kFlags:
            flags = DxfNumbers::ToInt(value);
            break;
        case DxfCode::kX:
            currentX = DxfNumbers::ToReal(value);
            break;
        case DxfCode::kY:
            // The test of m_nLightweight comes first, so the header point of a POLYLINE is neither
            // counted nor added.
            if (m_nLightweight && reader.CountVertices())
                AddVertex(CQoDXFVertex(currentX, DxfNumbers::ToReal(value)));
            break;
        default:
            break;
        }
    });
    if (!m_nLightweight)
        ReadVertexRecords(reader);
}

void CQoDXFPolyline::ReadVertexRecords(DxfLineReader &reader)
{
    std::string_view line;
    while (reader.ReadLine(line) && !EndsVertexList(line)) {
        if (line == "VERTEX") {
            CQoDXFVertex vertex;
            vertex.Read(reader);
            if (reader.CountVertices())
                AddVertex(vertex);
        }
    }
}
