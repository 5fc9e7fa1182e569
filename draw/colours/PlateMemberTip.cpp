/*
 * Builds the labelled tip texts of a plate member from its fields.
 */
#include "PlateMemberTip.h"

#include "ColourTexts.h"

QStringList PlateMemberTipLines(const PlateMember &member)
{
    return {ColourText(62052) + member.name,         ColourText(62051) + member.colorNo,
            ColourText(62050) + member.seriesName,   ColourText(62049) + member.colorEN,
            ColourText(62048) + member.newPantoneNo, ColourText(62047) + member.customPantoneNo};
}

QString RgbValueText(COLORREF colour)
{
    // The label's printf marks become Qt ones so that arg can fill them; 0x336699 gives
    // (153,102,51).
    return ColourText(62046)
        .replace(QStringLiteral("(%d,%d,%d)"), QStringLiteral("(%1,%2,%3)"))
        .arg(colour & 0xFF)
        .arg(colour >> 8 & 0xFF)
        .arg(colour >> 16 & 0xFF);
}
