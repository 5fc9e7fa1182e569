// A button that shows one line style (mode 0) or one decorative pattern (mode 1) on grey,
// with a red frame when selected, else the cell border that lights up under the pointer;
// a left press sends WM_CTRL_CLICKED (no clicked signal).
#pragma once

#include "CCellBorderButton.h"
#include "LinePatterns.h"

struct LineStyle
{
    int dashStyle = -1;          // the GDI+ dash style, 5 custom
    quint32 colour = 0xFF000000; // GDI+ colour
    int width = -1;
    int reserved = -1;
    int count = -1;
    QVector<float> dashes; // count lengths, used with dash style 5
};

class CLineSampleButton : public CCellBorderButton
{
    Q_OBJECT

public:
    explicit CLineSampleButton(QWidget *parent = nullptr, int controlId = 0);

    void SetLineStyle(const LineStyle &style);
    const LineStyle &GetLineStyle() const { return m_lineStyle; }
    void SetLineParams(const PatternBlock &block);
    const PatternBlock &GetLineParams() const { return m_block; }

    bool m_bSelected = false;
    int m_nMode = -1;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    COLORREF RestingBorder() const override { return 0; }

private:
    void DrawLineStyle(QPainter &painter, QPoint from, QPoint to) const;

    LineStyle m_lineStyle;
    PatternBlock m_block;
};
