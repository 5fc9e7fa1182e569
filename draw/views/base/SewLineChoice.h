// The answer of the sewing line type dialog as the stitch-line tools read it: for each of its
// three lines the kind (0 solid, 1 dashed, 2 zigzag, -1 none) and its two sizes in pixels.
#pragma once

#include <array>

struct SewLineChoice
{
    int kind = -1;
    int firstSize = -1;
    int secondSize = -1;
};

using SewLineChoices = std::array<SewLineChoice, 3>;

// The dialog's results: its OK and its cancel button.
inline constexpr int kSewLineTypeOk = 1102;
inline constexpr int kSewLineTypeCancel = 1103;
