// A flat picture button: in draw mode 1 (or 10) a light ground with its picture fitted and
// centred; hovering and pressing darken the frame. A left press clicks as any button; a right
// press on the shown button sends WM_TILE_RCLICKED with its control id to the parent.
#pragma once

#include "COwnerDrawButton.h"

#include <QByteArray>
#include <QImage>

class CFlatPicButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    explicit CFlatPicButton(QWidget *parent = nullptr, int controlId = 0);

    // The picture's encoded bytes (shared with the owner's list, never changed here); empty
    // for the button's empty look.
    void SetPicture(const QByteArray &stream);
    const QByteArray &GetPicture() const { return m_picture; }

    int m_nDrawMode = 0;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QByteArray m_picture;
    QImage m_image;
};
