// A stitch symbol of the weave editor: the symbol's picture and its caption in Arial, lit
// while the pointer is over it, framed while it is the chosen one. A left press sends
// WM_CTRL_CLICKED with its control number to the parent.
#pragma once

#include "COwnerDrawButton.h"

#include <QImage>

class CStitchSymbolButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    CStitchSymbolButton(QWidget *parent, int controlId, const QString &caption, int bitmap,
                        const QImage &picture);

    QString m_strCaption;
    // The symbol's number, the value a diagram cell takes.
    int m_nBitmap = 0;
    bool m_bSelected = false;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};
