// POLYLINE, LWPOLYLINE and SPLINE: an ordered vertex list with colour 62 and flags 70 (bit 1:
// closed). LWPOLYLINE and SPLINE carry their vertices as 10/20 pairs inside the record
// (lightweight); POLYLINE is followed by VERTEX records.
#pragma once

#include "CQoDXFEntity.h"
#include "CQoDXFVertex.h"

#include <QList>

class CQoDXFPolyline : public CQoDXFEntity
{
public:
    int color = 0;
    int flags = 0;

    CQoDXFPolyline() = default;
    CQoDXFPolyline(int lightweight, int lwPolyline) : m_nLightweight(lightweight), m_nLwPolyline(lwPolyline)
    {
    }

    int GetLightweight() const { return m_nLightweight; }
    int GetLwPolyline() const { return m_nLwPolyline; }
    int GetYmax() const { return m_nYmax; }

    int GetVertexCount() const { return static_cast<int>(m_vertices.size()); }
    CQoDXFVertex GetVertex(int index, bool *ok = nullptr) const;
    // Appends a vertex and takes its y into the maximum.
    void AddVertex(const CQoDXFVertex &vertex);

    // Perimeter of the closed vertex chain; 0 below two vertices.
    double GetLength() const;
    // Area the closed vertex chain encloses; 0 below three vertices.
    double GetArea() const;

    void Write(DxfWriter &writer) const override;
    void Read(DxfLineReader &reader) override;

private:
    void ReadVertexRecords(DxfLineReader &reader);

    int m_nYmax = 0;
    int m_nLightweight = 0;
    int m_nLwPolyline = 0;
    QList<CQoDXFVertex> m_vertices;
};
