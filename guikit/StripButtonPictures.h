// The rights dialog's button strip: the whole strip of four faces (新建, 修改, 删除, 退出) and
// each face alone in its normal, hover and pressed looks, drawn here as SVG.
#pragma once

#include <QList>
#include <QSize>

namespace StripButtonPictures {

// The bitmap numbers of the strip and of the twelve faces.
QList<int> numbers();
// The SVG text of that number (kept for the program's run); nullptr for other numbers.
const char *svg(int number);
QSize size(int number);

} // namespace StripButtonPictures
