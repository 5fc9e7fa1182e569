#pragma once

#include <QString>

namespace qelvo::ado {
class Connection;
}

// The material lines' pieces per size position (JqNeedMaterial.iSizeNum1..25) from the sheet's
// stored sizes (JqStyleSize by iSerialNo) and quantities (JqSize): a line whose garment colour is
// a colour of the sheet takes that colour's quantities; any other line without colour split
// takes the sheet's totals, and a colour-split line of another colour keeps its pieces.
// Positions without a size get 0. Every writer of the sizes or of the lines runs it, so the
// demand is right whatever was saved first. A failing statement stops as StopOnDatabaseError.
void WriteMaterialLineSizeCounts(qelvo::ado::Connection &connection, const QString &sheetKey);
