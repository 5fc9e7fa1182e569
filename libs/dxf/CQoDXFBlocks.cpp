/*
 * Keeps the blocks of the BLOCKS section and their largest y. Read starts after the section's name
 * and hands the reader to a new block at each BLOCK line; AddBlock then stores it and updates the
 * y that the document takes over.
 */
#include "CQoDXFBlocks.h"

#include "DxfCodes.h"
#include "DxfItemAt.h"
#include "DxfMaxY.h"

CQoDXFBlock CQoDXFBlocks::GetBlock(int index, bool *ok) const
{
    return DxfItemAt(m_blocks, index, ok);
}

int CQoDXFBlocks::FindBlock(const QString &name) const
{
    for (qsizetype i = 0; i < m_blocks.size(); ++i) {
        if (m_blocks[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

void CQoDXFBlocks::AddBlock(const CQoDXFBlock &block)
{
    DxfTakeMaxY(m_nYmax, block.GetYmax());
    m_blocks.append(block);
}

void CQoDXFBlocks::Write(DxfWriter &writer) const
{
    writer.WriteCode(0);
    writer.WriteValue(QStringLiteral("SECTION"));
    writer.WriteCode(DxfCode::kName);
    writer.WriteValue(QStringLiteral("BLOCKS"));
    for (const CQoDXFBlock &block : m_blocks)
        block.Write(writer);
    writer.WriteCode(0);
    writer.WriteValue(QStringLiteral("ENDSEC"));
}

void CQoDXFBlocks::Read(DxfLineReader &reader)
{
    std::string_view line;
    // Also ends when the reader has no more lines, so a cut-off section keeps the blocks read
    // until then.
    while (reader.ReadLine(line) && line != "ENDSEC") {
        if (line == "BLOCK") {
            CQoDXFBlock block;
            block.Read(reader);
            AddBlock(block);
        }
    }
}
