/*
 * Reads and writes one block: first its own groups, then the records it holds. Read expects the
 * BLOCK line to be consumed already, and takes over at the code line after it.
 */
#include "CQoDXFBlock.h"

#include "DxfCodes.h"
#include "DxfNumbers.h"

void CQoDXFBlock::Write(DxfWriter &writer) const
{
    writer.WriteCode(0);
    writer.WriteValue(QStringLiteral("BLOCK"));
    WriteLayer(writer);
    writer.WriteCode(DxfCode::kName);
    writer.WriteValue(name);
    writer.WriteCode(DxfCode::kFlags);
    writer.WriteInteger(flags);
    writer.WriteCode(DxfCode::kX);
    writer.WriteReal(baseX);
    writer.WriteCode(DxfCode::kY);
    writer.WriteReal(baseY);
    WriteTextsAndPolylines(writer);
    WritePointsAndLines(writer);
    writer.WriteCode(0);
    writer.WriteValue(QStringLiteral("ENDBLK"));
}

void CQoDXFBlock::Read(DxfLineReader &reader)
{
    ReadGroups(reader, [&](int code, std::string_view value) {
        switch (code) {
        case DxfCode::kName:
            name = reader.Texts().Decode(value);
            break;
        case DxfCode::kLayer:
            SetLayer(reader.Texts().Layer(value));
            break;
        case DxfCode::kX:
            baseX = DxfNumbers::ToReal(value);
            break;
        case DxfCode::kY:
            baseY = DxfNumbers::ToReal(value);
            break;
        case DxfCode::kFlags:
            flags = DxfNumbers::ToInt(value);
            break;
        default:
            break;
        }
    });
    ReadRecords(reader, "ENDBLK", true);
}
