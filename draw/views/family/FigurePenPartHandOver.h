// The accessory panel's hand-over of a picked part to the active figure pen view.
#pragma once

class CFujianDlg;
class CQoBaseView;
class CZqPartDatas;

// With a figure pen view active: library mode, joined to the panel's base curve when one is
// set, and the part as the pen's figure. Other views take nothing yet.
void HandPartToFigurePen(const CFujianDlg &panel, const CZqPartDatas &part, CQoBaseView *activeView);
