// The seam-allowance records of a cut piece, moved with the piece by a turn or a mirror.
#pragma once

#include "kernel/CZqPoint.h"

#include <functional>

class CQoGroup;
class CZqCmdOpCp;
class CZqLayer;

// Maps the corner point of every seam-allowance corner record and the point of every parallel
// record that names the group's curves; the other fields stay. The layer is marked changed.
void MapPieceSeamRecords(CZqLayer &layer, const CZqCmdOpCp &pieces, CQoGroup *group,
                         const std::function<void(CZqPoint &)> &map);
