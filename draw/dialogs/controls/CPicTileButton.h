// A tile showing a picture read by its owner (picture modes 1 and 10), or a narrow vertical
// tab drawn from three bitmaps with its caption one character under the other (any other
// mode). A left press sends WM_CTRL_CLICKED, a right press of a visible tile
// WM_TILE_RCLICKED; the clicked signal follows on release.
#pragma once

#include "COwnerDrawButton.h"

#include "kernel/StruMatInfo.h"
#include "kernel/ZqTypes.h"

#include <QImage>
#include <array>

class CPicTileButton : public COwnerDrawButton
{
    Q_OBJECT

public:
    enum TabState
    {
        TabNormal = 1,
        TabHover = 2,
        TabSelected = 3,
    };

    explicit CPicTileButton(QWidget *parent = nullptr, int controlId = 0);

    // The owner's encoded picture, decoded once here.
    void SetPicture(const QByteArray &stream);
    const QByteArray &GetPicture() const { return m_picture; }
    bool isPictureMode() const { return m_nMode == 1 || m_nMode == 10; }
    QRect pictureRect() const { return m_rcPicture; }
    QRect cornerRect() const { return m_rcCorner; }

    COLORREF m_crFrame = 0;
    bool m_bSelected = false;
    int m_nMode = 1;
    int m_nTabState = TabNormal;
    // Bitmap numbers of the tab's normal, hover and selected state.
    int m_nBitmapNormal = 1;
    int m_nBitmapHover = 1;
    int m_nBitmapSelected = 1;
    QString m_strTabCaption;
    int m_nCaptionLayout = 0;
    COLORREF m_crTab = 0xE8E6E3;
    // The data behind the picture, for the owners.
    StruMatInfo m_matInfo;
    int m_nData = 0;
    std::array<QString, 13> m_strInfo;

protected:
    void DrawItem(QPainter &painter, const QRect &itemRect) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void DrawPicture(QPainter &painter, const QRect &itemRect);
    void DrawTab(QPainter &painter, const QRect &itemRect);
    int TabBitmap() const;

    QByteArray m_picture;
    QImage m_image;
    QRect m_rcPicture;
    QRect m_rcCorner;
};
