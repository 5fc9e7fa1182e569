// Turns one DXF file into new kernel objects: lines and polylines into curves, texts into
// texts, y mapped to Ymax - y so that it points down. Owns what it made.
#pragma once

#include "CQoDXFBlock.h"
#include "CQoDXFDocument.h"

#include <memory>
#include <vector>

class CZqBase;

class CQoDXFImport
{
public:
    CQoDXFImport();
    CQoDXFImport(const CQoDXFImport &) = delete;
    CQoDXFImport &operator=(const CQoDXFImport &) = delete;
    virtual ~CQoDXFImport();

    // 1: curves made from polylines are drawn as straight segments.
    void SetMode(int mode) { m_nMode = mode; }
    int GetMode() const { return m_nMode; }
    int GetYmax() const { return m_nYmax; }

    // Reads the file and converts its blocks, then its ENTITIES section. 0 when the file could
    // not be read (nothing is converted then), with the reason in GetLastError.
    int ReadFile(const QString &path);
    const QString &GetLastError() const { return m_strError; }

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

    int m_nYmax = 0;
    int m_nMode = 0;
    std::vector<std::unique_ptr<CZqBase>> m_objects;
    QString m_strError;
};
