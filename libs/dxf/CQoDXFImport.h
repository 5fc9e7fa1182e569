// Turns one DXF file into new kernel objects: lines and polylines into curves, texts into
// texts, y mapped to Ymax - y so that it points down. Owns what it made.
#pragma once

#include "CQoDXFBlock.h"
#include "CQoDXFDocument.h"
#include "DxfRecordTally.h"

#include <memory>
#include <vector>

class CZqBase;

class CQoDXFImport
{
public:
    // Vertices (polyline vertices and line ends) one file may bring: under half a second of
    // import into a layer and about 110 MB.
    static constexpr qint64 kMaxVertices = 1'000'000;

    CQoDXFImport();
    CQoDXFImport(const CQoDXFImport &) = delete;
    CQoDXFImport &operator=(const CQoDXFImport &) = delete;
    virtual ~CQoDXFImport();

    // 1: curves made from polylines are drawn as straight segments.
    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }
    int GetYmax() const { return m_nYmax; }

    // Reads the file and converts its blocks, then its ENTITIES section. 0 when the file could
    // not be read, is no text DXF file, is damaged (a group code line that is none) or cut
    // short (no EOF), or holds more than kMaxVertices: nothing is converted then, and
    // GetLastError tells why in the user's words.
    int ReadFile(const QString &path);
    const QString &GetLastError() const { return m_strError; }
    // The records of the file that made nothing, by entity name: those the reader passed over
    // (CIRCLE, ARC, …), points, polylines of fewer than two usable vertices (a SPLINE of fit
    // points only), lines and texts without usable points.
    const DxfRecordTally &GetLeftOut() const { return m_leftOut; }

    // A line whose end is not a usable point (not finite, or the kernel's no-point value) is
    // skipped.
    void AddLine(const CQoDXFLine &line);
    // Drops unusable vertices; 1 when a curve was made, 0 when fewer than two vertices are left.
    int AddPolyline(const CQoDXFPolyline &polyline);
    // A text without a usable insertion point, height or angle is skipped.
    void AddText(const CQoDXFText &text);
    // Lines, then polylines, then texts of the block; its points are not imported.
    void AddBlock(const CQoDXFBlock &block);
    void AddObject(CZqBase *object);
    void RemoveAll();

    const std::vector<std::unique_ptr<CZqBase>> &GetObjects() const { return m_objects; }

private:
    void AddRecords(const CQoDXFRecordLists &records);
    // Why the document read is not a whole DXF file; empty when it is.
    static QString LayoutFault(const CQoDXFDocument &document);

    int m_nYmax = 0;
    DxfRecordTally m_leftOut;
    int m_nMode = 0;
    std::vector<std::unique_ptr<CZqBase>> m_objects;
    QString m_strError;
};
