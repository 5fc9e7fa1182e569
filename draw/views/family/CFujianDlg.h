// The part library panel, as far as the figure pen reaches it: handing a picked part to the
// active figure pen view. The panel itself comes with the material library.
#pragma once

class CQoBaseView;
class CZqPartDatas;

class CFujianDlg
{
public:
    // The panel's base-curve index; negative for none.
    int m_nBaseCurve = -1;

    // With a figure pen view active: library mode, joined to the base curve when one is set,
    // and the part as the pen's figure. Other views take nothing yet.
    void PickPart(const CZqPartDatas &part, CQoBaseView *activeView) const;
};
