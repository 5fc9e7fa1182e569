/*
 * Writes a straight segment as a LINE record and reads one back from its group pairs. Read fills
 * the fields as ReadGroups delivers each code and value, so the groups may come in any order and a
 * missing one leaves its field as it was.
 */
#include "CQoDXFLine.h"

#include "DxfCodes.h"
#include "DxfNumbers.h"

void CQoDXFLine::Write(DxfWriter &writer) const
{
    writer.WriteCode(0);
    writer.WriteValue(QStringLiteral("LINE"));
    WriteLayer(writer);
    writer.WriteCode(DxfCode::kX);
    writer.WriteReal(startX);
    writer.WriteCode(DxfCode::kY);
    writer.WriteReal(startY);
    writer.WriteCode(DxfCode::kEndX);
    writer.WriteReal(endX);
    writer.WriteCode(DxfCode::kEndY);
    writer.WriteReal(endY);
}

void CQoDXFLine::Read(DxfLineReader &reader)
{
    ReadGroups(reader, [&](int code, std::string_view value) {
        switch (code) {
        case DxfCode::kLayer:
            SetLayer(reader.Texts().Layer(value));
            break;
        case DxfCode::kX:
            startX = DxfNumbers::ToReal(value);
            break;
        case DxfCode::kY:
            startY = DxfNumbers::ToReal(value);
            break;
        case DxfCode::kEndX:
            endX = DxfNumbers::ToReal(value);
            break;
        case DxfCode::kEndY:
            endY = DxfNumbers::ToReal(value);
            break;
        case DxfCode::kColor:
            color = DxfNumbers::ToInt(value);
            break;
        default:
            break;
        }
    });
    // Both end points count toward the reader's vertex total, even when the record left out a
    // coordinate.
    reader.CountVertices(2);
}
