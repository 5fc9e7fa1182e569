// The setups of the tool input bar: which labels, fields and radio buttons each tool shows,
// their texts and preset values, and whether the bar is shown.
#pragma once

class CZhiNengInPutDlg;

namespace InputBarSetups {

// The overall stretch's ratios and values.
constexpr int OverallStretch = 9;
// Hides the bar and leaves the frame's shown flag as it is (the free pen's own setup).
constexpr int HiddenKeepFlag = 24;

// Applies setup number to the bar; shownFlag is the frame's input bar shown flag. Every
// setup first hides the slider and the picture combo; 17 and numbers above 25 do no more.
void Apply(CZhiNengInPutDlg &bar, int setup, int &shownFlag);

} // namespace InputBarSetups
