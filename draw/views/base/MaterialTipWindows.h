// The material tip windows of a layer (balloons naming the material of its fills and parts),
// which the material-tip tool builds.
#pragma once

class CQoBaseView;
class CZqLayer;
class CZqToolObject;

// Hides every tip window of the first layer; with a second layer, shows its tip windows
// while its tip display is on and hides them otherwise.
void UpdateMaterialTipWindows(CZqLayer *first, CZqLayer *second);
// Moves each tip window to its anchor on the screen: hidden above the view's top less 100 or
// below its bottom, shown (with the tips on) between its left less 150 and its right; then
// gives the view the keyboard focus.
void PlaceMaterialTipWindows(CZqLayer *layer, CQoBaseView *view, CZqToolObject *tool);
