/*
 * Adds inserts to the record lists shared with blocks. ReadRecords walks the section up to ENDSEC,
 * and ReadOtherRecord takes the INSERT records; Write puts the inserts between the polylines and
 * the points.
 */
#include "CQoDXFEntities.h"

#include "DxfCodes.h"
#include "DxfItemAt.h"

CQoDXFInsert CQoDXFEntities::GetInsert(int index, bool *ok) const
{
    return DxfItemAt(m_inserts, index, ok);
}

void CQoDXFEntities::Clear()
{
    CQoDXFRecordLists::Clear();
    m_inserts.clear();
}

void CQoDXFEntities::Write(DxfWriter &writer) const
{
    writer.WriteCode(0);
    writer.WriteValue(QStringLiteral("SECTION"));
    writer.WriteCode(DxfCode::kName);
    writer.WriteValue(QStringLiteral("ENTITIES"));
    WriteTextsAndPolylines(writer);
    for (const CQoDXFInsert &insert : m_inserts)
        insert.Write(writer);
    WritePointsAndLines(writer);
    writer.WriteCode(0);
    writer.WriteValue(QStringLiteral("ENDSEC"));
}

void CQoDXFEntities::Read(DxfLineReader &reader)
{
    ReadRecords(reader, "ENDSEC", false);
}

void CQoDXFEntities::ReadOtherRecord(std::string_view name, DxfLineReader &reader)
{
    // Returns without touching the reader for any other name, so the lines of that record are left
    // to the caller.
    if (name != "INSERT")
        return;
    CQoDXFInsert insert;
    insert.Read(reader);
    AddInsert(insert);
}
