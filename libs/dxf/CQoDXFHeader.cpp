#include "CQoDXFHeader.h"

#include "DxfCodes.h"

void CQoDXFHeader::Write(DxfWriter &writer) const
{
    for (const char *line :
         {"0", "SECTION", "2", "HEADER", "9", "$PDSIZE", "40", "5.000000000000000", "0", "ENDSEC"})
        writer.WriteValue(QString::fromLatin1(line));
}

void CQoDXFHeader::Read(DxfLineReader &reader)
{
    ReadGroups(reader, [&](int code, std::string_view text) {
        if (code == DxfCode::kText)
            value = reader.Texts().Decode(text);
    });
}
