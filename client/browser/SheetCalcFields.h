#pragma once

#include <QStringList>
#include <QVariant>

// The calculated columns of the sheet list: the links to a sheet's exception records and
// associated CAD files (without a count) and its attachment button.
namespace SheetCalcFields {
const QStringList &names();
QVariant value(int index);
// The word a drawing-state column (SpecState, WorkUpState) shows for its stored code:
// "未开始", "进行中", "已发布", "已审核"; another code shows as it is.
bool isDrawingState(const QString &field);
QString drawingStateWord(const QString &code);
} // namespace SheetCalcFields
