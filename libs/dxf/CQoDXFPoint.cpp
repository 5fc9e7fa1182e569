/*
 * Writes and reads a record that is just a layer and one position. The record name is a parameter
 * of the shared writer, so a derived type gets the same layout under another name, while Read
 * never looks at the name.
 */
#include "CQoDXFPoint.h"

#include "DxfCodes.h"
#include "DxfNumbers.h"

void CQoDXFPoint::Write(DxfWriter &writer) const
{
    WriteAs(writer, QStringLiteral("POINT"));
}

void CQoDXFPoint::WriteAs(DxfWriter &writer, const QString &name) const
{
    writer.WriteCode(0);
    writer.WriteValue(name);
    WriteLayer(writer);
    writer.WriteCode(DxfCode::kX);
    writer.WriteReal(x);
    writer.WriteCode(DxfCode::kY);
    writer.WriteReal(y);
}

void CQoDXFPoint::Read(DxfLineReader &reader)
{
    ReadGroups(reader, [&](int code, std::string_view value) {
        if (code == DxfCode::kLayer)
            SetLayer(reader.Texts().Layer(value));
        else if (code == DxfCode::kX)
            x = DxfNumbers::ToReal(value);
        else if (code == DxfCode::kY)
            y = DxfNumbers::ToReal(value);
    });
}
