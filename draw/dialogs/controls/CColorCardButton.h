// A colour card: a band in the card's colour with its caption and a two-state mark icon,
// the card's picture below and a frame while the pointer is over it. Each left press
// toggles the mark and then sends WM_CTRL_CLICKED; the clicked signal follows on release.
#pragma once

#include "COwnerDrawButton.h"

#include "kernel/ZqTypes.h"

class CColorCardButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    static constexpr int BandHeight = 22;

    explicit CColorCardButton(QWidget *parent = nullptr, int controlId = 0);

    // The band at the top and the picture area below, inside a 2-pixel margin.
    QRect bandRect() const;
    QRect pictureRect() const;

    // The hover frame: the card's client rectangle.
    QRect m_rcFrame;
    quint32 m_crFrame = 0xFFDCDC61;
    bool m_bMarked = false;
    COLORREF m_crBack = 0xC8C8C8;
    quint32 m_crBand = 0xFFFFFFFF;
    QString m_strCaption;
    QString m_strPicturePath;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
