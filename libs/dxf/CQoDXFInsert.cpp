#include "CQoDXFInsert.h"

#include "DxfCodes.h"
#include "DxfNumbers.h"

void CQoDXFInsert::Write(DxfWriter &writer) const
{
    writer.WriteCode(0);
    writer.WriteValue(QStringLiteral("INSERT"));
    writer.WriteCode(DxfCode::kLayer);
    writer.WriteValue(QStringLiteral("1"));
    writer.WriteCode(DxfCode::kName);
    writer.WriteValue(blockName);
    // The placement is constant: position (0, 0), both scales 1 and angle 0, so the block appears
    // at its own coordinates.
    const struct
    {
        int code;
        const char *value;
    } placement[] = {
        {10, "0.000000"}, {20, "0.000000"}, {41, "1.000000"}, {42, "1.000000"}, {50, "0.000000"}};
    for (const auto &group : placement) {
        writer.WriteCode(group.code);
        writer.WriteValue(QString::fromLatin1(group.value));
    }
}

void CQoDXFInsert::Read(DxfLineReader &reader)
{
    // Scale and angle groups match no branch and are passed over.
    ReadGroups(reader, [&](int code, std::string_view value) {
        if (code == DxfCode::kName)
            blockName = reader.Texts().Decode(value);
        else if (code == DxfCode::kLayer)
            SetLayer(reader.Texts().Layer(value));
        else if (code == DxfCode::kX)
            x = DxfNumbers::ToReal(value);
        else if (code == DxfCode::kY)
            y = DxfNumbers::ToReal(value);
    });
}
