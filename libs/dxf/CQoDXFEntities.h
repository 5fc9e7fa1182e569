// The ENTITIES section: inserts besides the record lists of a block.
#pragma once

#include "CQoDXFInsert.h"
#include "CQoDXFRecordLists.h"

class CQoDXFEntities : public CQoDXFRecordLists
{
public:
    int GetInsertCount() const { return static_cast<int>(m_inserts.size()); }
    CQoDXFInsert GetInsert(int index, bool *ok = nullptr) const;
    void AddInsert(const CQoDXFInsert &insert) { m_inserts.append(insert); }

    // Empties the five lists.
    void Clear();

    void Write(DxfWriter &writer) const override;
    void Read(DxfLineReader &reader) override;

protected:
    void ReadOtherRecord(std::string_view name, DxfLineReader &reader) override;

private:
    QList<CQoDXFInsert> m_inserts;
};
