#pragma once

#include <QStringList>
#include <QVariant>

// The calculated columns of the sheet list: the links to a sheet's exception records and
// associated CAD files (without a count) and its attachment button.
namespace SheetCalcFields {
const QStringList &names();
QVariant value(int index);
} // namespace SheetCalcFields
