// The material tip windows of a layer (balloons naming the material of its fills). The
// tool view family builds them; until then a layer has none and this hides none.
#pragma once

class CZqLayer;

// Hides every tip window of the first layer; with a second layer, shows its tip windows
// while its tip display is on and hides them otherwise.
void UpdateMaterialTipWindows(CZqLayer *first, CZqLayer *second);
