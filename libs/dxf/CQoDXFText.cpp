/*
 * Converts a text record to and from DXF groups, with extra cleaning for text read from an MTEXT.
 * Write names the record TEXT whatever it was read from.
 */
#include "CQoDXFText.h"

#include "DxfCodes.h"
#include "DxfNumbers.h"

void CQoDXFText::Write(DxfWriter &writer) const
{
    writer.WriteCode(0);
    writer.WriteValue(QStringLiteral("TEXT"));
    WriteLayer(writer);
    writer.WriteCode(DxfCode::kX);
    writer.WriteReal(x);
    writer.WriteCode(DxfCode::kY);
    writer.WriteReal(y);
    writer.WriteCode(DxfCode::kHeight);
    writer.WriteReal(height);
    writer.WriteCode(DxfCode::kAngle);
    writer.WriteReal(angle);
    writer.WriteCode(DxfCode::kText);
    writer.WriteValue(text);
}

void CQoDXFText::Read(DxfLineReader &reader)
{
    ReadGroups(reader, [&](int code, std::string_view value) {
        switch (code) {
        case DxfCode::kText:
            text = reader.Texts().Decode(value);
            // CleanMText searches for the literal \U+201C and \U+201D escapes, so it must run
            // before DecodeUnicodeEscapes.
            if (mtext)
                text = CleanMText(text);
            text = DxfTexts::DecodeUnicodeEscapes(text);
            break;
        case DxfCode::kLayer:
            SetLayer(reader.Texts().Layer(value));
            break;
        case DxfCode::kX:
            x = DxfNumbers::ToReal(value);
            break;
        case DxfCode::kY:
            y = DxfNumbers::ToReal(value);
            break;
        case DxfCode::kHeight:
            height = DxfNumbers::ToReal(value);
            break;
        case DxfCode::kAngle:
            angle = DxfNumbers::ToReal(value);
            break;
        default:
            break;
        }
    });
}

QString CQoDXFText::CleanMText(QString value)
{
    // This run holds semicolons itself; replacing it first keeps them from making the cut below
    // drop the text in front.
    value.replace(QStringLiteral("\\fMyriadPro Regular|b0|i0|c0|p34;\\W1;"), QStringLiteral(" "));
    qsizetype p;
    // Cuts through the first semicolon until none is left or one stands at index 0: "\A1;Ab"
    // becomes "Ab", and "a;;b" stops at ";b".
    while ((p = value.indexOf(QLatin1Char(';'))) > 0)
        value.remove(0, p + 1);
    value.replace(QStringLiteral("\\U+201C"), QStringLiteral(" \""), Qt::CaseInsensitive);
    value.replace(QStringLiteral("\\U+201D"), QStringLiteral(" \""), Qt::CaseInsensitive);
    return value;
}
