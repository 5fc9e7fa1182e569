// A material picture button: a material's picture fitted into the face, with the material's
// key, number, three types, name and record for its owner. A selected button shows a dashed
// frame in its frame colour just inside its edge. A left press sends WM_CTRL_CLICKED, a right
// press on a visible button WM_TILE_RCLICKED, each with the control number.
#pragma once

#include "COwnerDrawButton.h"

#include "kernel/StruMatInfo.h"
#include "kernel/ZqTypes.h"

#include <QImage>

class CMatPicButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    explicit CMatPicButton(QWidget *parent = nullptr, int controlId = 0);

    // Keeps its own copy of the encoded picture; an empty one shows no picture.
    void SetPicture(const QByteArray &stream);
    const QByteArray &GetPicture() const { return m_picture; }
    bool HasPicture() const { return !m_image.isNull(); }

    QString m_strMatMID;
    QString m_strMatNo;
    QString m_strBigType;
    QString m_strMiddleType;
    QString m_strSmallType;
    QString m_strMatName;
    StruMatInfo m_matInfo;
    COLORREF m_crFrame = 0x0000FF;
    bool m_bSelected = false;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QByteArray m_picture;
    QImage m_image;
};
