// A cached colour scheme: its thumbnail fitted below a caption bar, the caption (its colour
// number) on the bar in the scheme's colour, a tick mark in the corner and a wide outline
// under the pointer. A left click switches the tick and sends WM_CTRL_CLICKED with the
// control number to the parent.
#pragma once

#include "COwnerDrawButton.h"

#include <QImage>
#include <QRgb>

class CSchemePicButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    static constexpr int CaptionHeight = 22;
    static constexpr int Margin = 5;
    static constexpr QRgb HoverOutline = 0xFFDCDC61;

    CSchemePicButton(QWidget *parent, int controlId);

    // The picture file shown (read once here); a file that does not load shows none.
    void SetPicturePath(const QString &path);
    const QString &PicturePath() const { return m_strPath; }

    QString m_strCaption = QStringLiteral("色号: rorada");
    // The caption bar's colour, 0xAARRGGBB.
    QRgb m_crCaption = 0xFFFFFFFF;
    bool m_bTicked = false;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_strPath;
    QImage m_image;
};
