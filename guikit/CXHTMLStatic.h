// A static text with its own background and text colours and margins.
#pragma once

#include "kernel/ZqTypes.h"

#include <QLabel>

class CXHTMLStatic : public QLabel
{
    Q_OBJECT

public:
    explicit CXHTMLStatic(QWidget *parent = nullptr);

    // Each returns the colour before.
    COLORREF SetBkColor(COLORREF colour);
    COLORREF SetBkColor(const QString &name);
    COLORREF SetTextColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_background; }
    COLORREF GetTextColor() const { return m_text; }
    void SetMargins(int horizontal, int vertical);

private:
    void ApplyColours();

    COLORREF m_background = 0xFFFFFF;
    COLORREF m_text = 0;
};
