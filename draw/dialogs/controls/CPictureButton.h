// A material picture of the materials panel: the picture scaled into the flat button and a
// frame while it is the selected one of its set. It carries the material key and the group and
// part of the fastener the material is bound to. A left press sends WM_PICTURE_CLICKED with
// its control number to the parent.
#pragma once

#include "COwnerDrawButton.h"

#include <QImage>

class CPictureButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    CPictureButton(QWidget *parent, int controlId);

    // Keeps its own copy of the encoded picture (none for an empty one).
    void SetPicture(const QByteArray &stream);
    bool HasPicture() const { return !m_image.isNull(); }
    // Drops the picture and the three texts.
    void Clear();

    bool m_bSelected = false;
    bool m_bHasContent = false;
    QString m_strGroupName;
    QString m_strPartName;
    QString m_strMaterialKey;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_image;
};
