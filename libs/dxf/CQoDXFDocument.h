// One DXF file in memory: its HEADER, BLOCKS and ENTITIES sections and the largest y of the
// file (0 at least), which turns y up into the kernel's y down.
#pragma once

#include "CQoDXFBlocks.h"
#include "CQoDXFEntities.h"
#include "CQoDXFHeader.h"

#include <QString>
#include <limits>

class CQoDXFDocument
{
public:
    CQoDXFEntities m_Entities;
    CQoDXFBlocks m_Blocks;
    CQoDXFHeader m_Header;

    virtual ~CQoDXFDocument() = default;

    // What the last reading of a file saw of its layout.
    struct ReadFacts
    {
        qint64 lines = 0;
        // The file ended with its EOF marker.
        bool endOfFile = false;
        // The first odd line that was no group code, 0 when every one was.
        qint64 firstBadCodeLine = 0;
        qint64 vertices = 0;
    };

    // Reads the file into the document, adding to what it holds. 1 when the whole file was
    // read; 0 when it does not open, on a read error, a line longer than 16 MiB or more
    // vertices than the limit, with the reason in GetLastError (the records read until then
    // stay).
    int ReadFile(const QString &path);
    // Vertices (polyline vertices and line ends) a reading may take; none by default.
    void SetVertexLimit(qint64 limit) { m_vertexLimit = limit; }
    const ReadFacts &GetReadFacts() const { return m_facts; }
    // The entities the readings passed over, by name (CIRCLE, ARC, HATCH, …).
    const DxfRecordTally &GetPassedOver() const { return m_passedOver; }
    // Writes the document as a minimal DXF file, replacing the file only when all of it was
    // written: 1 then; 0 with the reason in GetLastError, the old file untouched.
    int WriteFile(const QString &path);
    const QString &GetLastError() const { return m_strError; }

    int GetYmax() const { return m_nYmax; }
    CQoDXFBlock GetBlock(int index, bool *ok = nullptr) const { return m_Blocks.GetBlock(index, ok); }
    CQoDXFEntities GetEntities() const { return m_Entities; }
    // Empties the ENTITIES and BLOCKS lists.
    void Clear();

private:
    ReadFacts ReadSections(DxfLineReader &reader);

    int m_nYmax = 0;
    QString m_strError;
    qint64 m_vertexLimit = std::numeric_limits<qint64>::max();
    ReadFacts m_facts;
    DxfRecordTally m_passedOver;
};
