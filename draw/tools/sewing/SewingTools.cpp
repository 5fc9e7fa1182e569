#include "SewingTools.h"

namespace SewingTools {

// No engine of this library is made by class name yet; each one that a view's row names adds
// its maker here (and leaves the seam list).
void RegisterTools(ToolMakers &) {}

} // namespace SewingTools
