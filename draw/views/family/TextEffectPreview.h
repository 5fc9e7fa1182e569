// The preview of the text input dialog: the text in family "Arial" (drawn in the suite's sans family) at 40
// pixels with one of the six art effects, at a point of the dialog's client area. The dialog's paint and the
// tests call the same function.
#pragma once

#include "kernel/ZqTypes.h"

#include <QPointF>
#include <QString>

class QPainter;

enum TextEffect : int
{
    EffectNone = 0,
    EffectHollow = 1,
    EffectShadow = 2,
    EffectTexture = 3,
    EffectGradient = 4,
    EffectSolid = 5,
};

struct TextEffectLook
{
    int effect = EffectNone;
    QString text;
    // The hollow outline's colour.
    COLORREF textColour = 0xFFFFFF;
    COLORREF frontColour = 0xFFFFFF;
    COLORREF backColour = 0x000000;
    QString texturePath;
};

void PaintTextEffect(QPainter &painter, const TextEffectLook &look, QPointF at = QPointF(20, 145));
// Channel by channel, the colour of copy step (0..9) of the 3-D effect: from back towards front
// by a tenth of the signed difference per step, each tenth truncated toward zero.
COLORREF SolidCopyColour(COLORREF back, COLORREF front, int step);
