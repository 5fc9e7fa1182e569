// One DXF file in memory: its HEADER, BLOCKS and ENTITIES sections and the largest y of the
// file (0 at least), which turns y up into the kernel's y down.
#pragma once

#include "CQoDXFBlocks.h"
#include "CQoDXFEntities.h"
#include "CQoDXFHeader.h"

#include <QString>

class CQoDXFDocument
{
public:
    CQoDXFEntities m_Entities;
    CQoDXFBlocks m_Blocks;
    CQoDXFHeader m_Header;

    virtual ~CQoDXFDocument() = default;

    // Reads the file into the document, adding to what it holds. 1 when the whole file was
    // read; 0 when it does not open, on a read error or a line longer than 16 MiB, with the
    // reason in GetLastError (the records read until then stay).
    int ReadFile(const QString &path);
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
    int m_nYmax = 0;
    QString m_strError;
};
