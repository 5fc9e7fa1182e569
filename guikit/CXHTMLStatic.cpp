/*
 * Keeps two COLORREF values as the source of a label's colours and rebuilds the palette from both
 * whenever one changes; the colour setters hand back the replaced value, so a caller can restore
 * it later.
 */
#include "CXHTMLStatic.h"

#include "CXNamedColors.h"
#include "kernel/ZqPaint.h"

CXHTMLStatic::CXHTMLStatic(QWidget *parent) : QLabel(parent)
{
    // QLabel fills no ground of its own; without this the Window colour would not show.
    setAutoFillBackground(true);
    ApplyColours();
}

COLORREF CXHTMLStatic::SetBkColor(COLORREF colour)
{
    const COLORREF previous = m_background;
    m_background = colour;
    ApplyColours();
    return previous;
}

COLORREF CXHTMLStatic::SetBkColor(const QString &name)
{
    return SetBkColor(CXNamedColors(name).GetRGB());
}

COLORREF CXHTMLStatic::SetTextColor(COLORREF colour)
{
    const COLORREF previous = m_text;
    m_text = colour;
    ApplyColours();
    return previous;
}

void CXHTMLStatic::SetMargins(int horizontal, int vertical)
{
    setContentsMargins(horizontal, vertical, horizontal, vertical);
}

void CXHTMLStatic::ApplyColours()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ZqPaint::ToQColor(m_background));
    pal.setColor(QPalette::WindowText, ZqPaint::ToQColor(m_text));
    setPalette(pal);
}
