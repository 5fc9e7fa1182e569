// A flat picture button: one picture while the pointer is over it and one otherwise, each
// with a transparent colour, text laid over the picture and foreground colours per state.
#pragma once

#include "kernel/ZqTypes.h"

#include <QImage>
#include <QPushButton>

class CButtonST : public QPushButton
{
    Q_OBJECT

public:
    // Where the text goes (SetAlign).
    enum Align
    {
        AlignHorizontal = 0,
        AlignVertical = 1,
        AlignHorizontalRight = 2,
        AlignOverlap = 3
    };
    // How a pressed button's content moves (SetPressedStyle).
    enum PressedStyle
    {
        PressedLeftRight = 0,
        PressedTopBottom = 1
    };
    // Colour slots (SetColor).
    enum ColorIndex
    {
        ColorBackgroundIn = 0,
        ColorForegroundIn = 1,
        ColorBackgroundOut = 2,
        ColorForegroundOut = 3,
        ColorBackgroundFocus = 4,
        ColorForegroundFocus = 5,
        ColorCount = 6
    };

    explicit CButtonST(QWidget *parent = nullptr);

    static int GetVersionI() { return 39; }
    static const char *GetVersionC() { return "3.9"; }

    // Numbered bitmaps (LoadBitmapResource) for pointer over (in) and otherwise (out).
    void SetBitmaps(int bitmapIn, COLORREF transparentIn, int bitmapOut, COLORREF transparentOut);
    void SetAlign(int align, bool repaint = true);
    void SetPressedStyle(int style, bool repaint = true);
    void SetColor(int index, COLORREF colour, bool repaint = true);
    // Takes the size of the picture shown otherwise.
    void SizeToContent();
    void DrawBorder(bool enable = true, bool repaint = true);
    // The tip shown while the pointer rests on the button; activate switches it on.
    void SetTooltipText(const QString &text, bool activate = true);
    // Switches the tip on or off; its text stays.
    void ActivateTooltip(bool activate = true);
    const QString &TooltipText() const { return m_tooltipText; }
    bool IsTooltipActive() const { return m_tooltipActive; }

    int GetAlign() const { return m_align; }
    int GetPressedStyle() const { return m_pressedStyle; }
    COLORREF GetColor(int index) const;
    bool IsDrawBorder() const { return m_drawBorder; }
    // The picture and the text colour of a state, as painted.
    const QImage &Picture(bool pointerOver) const { return pointerOver ? m_in : m_out; }
    COLORREF Foreground(bool pointerOver) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QImage WithTransparency(const QImage &image, COLORREF transparent);

    QImage m_in;
    QImage m_out;
    int m_align = AlignHorizontal;
    int m_pressedStyle = PressedLeftRight;
    COLORREF m_colors[ColorCount] = {};
    bool m_drawBorder = true;
    QString m_tooltipText;
    bool m_tooltipActive = false;
};
