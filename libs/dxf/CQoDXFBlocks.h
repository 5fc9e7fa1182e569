// The BLOCKS section: its blocks in file order and the largest y among them.
#pragma once

#include "CQoDXFBlock.h"

class CQoDXFBlocks : public CQoDXFEntity
{
public:
    int GetYmax() const { return m_nYmax; }
    int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }
    CQoDXFBlock GetBlock(int index, bool *ok = nullptr) const;
    // Index of the first block of exactly that name, or -1.
    int FindBlock(const QString &name) const;
    void AddBlock(const CQoDXFBlock &block);
    void Clear() { m_blocks.clear(); }

    void Write(DxfWriter &writer) const override;
    void Read(DxfLineReader &reader) override;

private:
    int m_nYmax = 0;
    QList<CQoDXFBlock> m_blocks;
};
