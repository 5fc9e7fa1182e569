// The texts of the design resource library by number: the language file first, then these
// fallbacks (a library table of the string resource chain).
#pragma once

#include <QString>

enum ResourceTextId : int
{
    TextOtherFittings = 61730,
    TextOffPiece = 61731,
    TextUnnamedPiece = 61732,
    TextTechnicsBoard = 62241,
    TextElementBoard = 62242,
    TextStyleBoard = 62243,
    TextPictureLayout = 62033,
    TextPictureName = 62034,
    TextPictureDescription = 62043,
    TextSampleColourNo = 62051,
    TextSampleSize = 62254,
    TextSamplePatternMaker = 62255,
    TextSampleFinishDate = 62256,
    TextSampleRemark = 62257,
    TextLockedTheme = 62102,
    TextUnlockedTheme = 62103,
    TextChooseGroupFirst = 61505,
    TextFastenerTotal = 32883,
    TextGroupId = 32885,
    TextFastenerName = 32889,
    TextLengthMm = 32890,
    TextWidthMm = 32891,
    TextGraphCount = 32892,
    TextMaterialCount = 32893,
    TextFastenerNote = 32894,
    TextDeleteOtherFittingQuestion = 32858,
    TextRunningNumber = 61756,
    TextUsedPosition = 61759,
    TextPieces = 61768,
    TextPiecesOffPiece = 61769,
    TextPiecesEnd = 61770,
    TextSmallestTable = 61771,
    TextStandardTable = 61772,
    TextTotal = 61773,
    TextMaterialQuantity = 61843,
    TextMaterialPosition = 61845,
    TextSamePieceMark = 61846,
    TextStyleTemplate = 61988,
    TextDeleteTemplateQuestion = 62038,
    TextTemplateNameTip = 62040,
    TextRowNumber = 61756,
    TextSizeDescription = 61837,
    TextSizePosition = 61838,
    TextSize = 61839,
    TextSizeIncrement = 61840,
    TextDecorNameMissing = 61727,
};

QString ResourceText(int id);
// Shows text id in a message box with an OK button; the button pressed.
int ResourceMessageBox(int id);
