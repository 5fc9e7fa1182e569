// The texts of the design resource library by number: the language file first, then these
// fallbacks (a library table of the string resource chain).
#pragma once

#include <QString>

enum ResourceTextId : int
{
    TextOtherFittings = 61730,
    TextOffPiece = 61731,
    TextUnnamedPiece = 61732,
    TextChooseGroupFirst = 61505,
    TextStyleTemplate = 61988,
    TextDeleteTemplateQuestion = 62038,
    TextTemplateNameTip = 62040,
};

QString ResourceText(int id);
