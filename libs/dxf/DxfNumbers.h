// Numbers straight from the bytes of a DXF line (code page 936), read as AfxAtoI and AfxAtoF
// read the decoded text: leading white space, then the longest number that fits.
#pragma once

#include <string_view>

namespace DxfNumbers {

// Optional sign and decimal digits; 0 without digits; clamped to the int range.
int ToInt(std::string_view line);
// Sign, digits, '.', exponent (decimal forms only); 0.0 when there is none; beyond the double
// range it is infinite, as the C conversion gives.
double ToReal(std::string_view line);

} // namespace DxfNumbers
