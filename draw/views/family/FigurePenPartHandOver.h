// The accessory panel's hand-over of a picked part to the active figure pen view.
#pragma once

class CQoBaseView;
class CZqPartDatas;

// With a figure pen view active: library mode, joined to the base curve of that index when it
// is 0 or more (target 2), else to none (target 1, -1), and the part as the pen's figure.
// Other views take nothing.
void HandPartToFigurePen(int baseCurve, const CZqPartDatas &part, CQoBaseView *activeView);
