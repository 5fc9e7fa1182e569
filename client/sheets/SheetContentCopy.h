#pragma once

#include <QString>

namespace qelvo::ado {
class Connection;
}

// Replaces the child rows of the sheet target by copies of those of the sheet source: the
// target's own rows (sizes, colours, size chart, materials and demand, packing, pictures,
// sewing notes, measurement and work-up drawings) are deleted, the source's drawings are
// copied as new ".qod" records of the user, and the other rows through the stored
// procedures updateData and setcol; the work-up drawing's sewing notes follow the copied
// drawing. One transaction on the main connection: a failure leaves the target as it was.
void CopySheetContents(qelvo::ado::Connection &connection, const QString &source, const QString &target,
                       const QString &user);
