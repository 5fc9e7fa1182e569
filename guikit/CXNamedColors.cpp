/*
 * Turns a colour name into a COLORREF; text Qt cannot read gives 0.
 */
#include "CXNamedColors.h"

#include "kernel/ZqPaint.h"

#include <QColor>

CXNamedColors::CXNamedColors(const QString &name)
{
    const QColor colour = QColor::fromString(name.trimmed());
    m_colour = colour.isValid() ? ZqPaint::FromQColor(colour) : 0;
}
