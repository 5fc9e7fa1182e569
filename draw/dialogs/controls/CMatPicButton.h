// A material of the texture-fill work panel: its picture fitted into the button, framed with a
// dashed line in its frame colour while it is the selected one. A left press sends
// WM_CTRL_CLICKED with its control number to the parent.
#pragma once

#include "COwnerDrawButton.h"

#include "kernel/ZqTypes.h"

#include <QImage>

class CMatPicButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    CMatPicButton(QWidget *parent, int controlId);

    // Keeps its own copy of the encoded picture (none for an empty one).
    void SetPicture(const QByteArray &stream);
    const QByteArray &GetPicture() const { return m_picture; }
    bool HasPicture() const { return !m_image.isNull(); }

    bool m_bSelected = false;
    COLORREF m_crFrame = 0;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QByteArray m_picture;
    QImage m_image;
};
