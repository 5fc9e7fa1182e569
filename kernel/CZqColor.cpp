/*
 * Defines the single shared base colour, which starts as white.
 */
#include "CZqColor.h"

COLORREF CZqColor::s_colorBase = 0x00FFFFFF;
