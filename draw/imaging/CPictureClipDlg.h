// The picture clip window (dialog 1093, "图片剪辑"): covers the work area and shows a picture of
// the drawing in which the user cuts a rectangle out, moves it, stamps it back, whites areas
// out (Delete) and zooms (wheel). The picture is edited in memory only and dropped on close.
#pragma once

#include "PictureClipGeometry.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QImage>

class CPictureClipDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1093;
    // The picture to clip, a JPEG file; set before the dialog runs.
    QString m_strPicturePath;

    explicit CPictureClipDlg(QWidget *parent = nullptr);

    const QImage &Picture() const { return m_picture; }
    const QImage &Piece() const { return m_piece; }
    const QRectF &Selection() const { return m_selection; }
    const PictureClip::Handles &Handles() const { return m_handles; }
    PictureClip::Part ActivePart() const { return m_activePart; }
    PictureClip::Handle ActiveHandle() const { return m_activeHandle; }
    double Zoom() const { return m_zoom; }
    QRectF PictureRect() const;

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QPointF Unzoomed(const QPointF &point) const;
    void SetCursorAt(const QPointF &point);
    void PressLeft(const QPointF &point);
    void ClearHandles();
    void Cut();
    void Stamp();
    void FillWhite(const QRectF &area);

    QImage m_picture;
    QImage m_piece;
    QRectF m_selection;
    PictureClip::Handles m_handles{};
    PictureClip::Part m_activePart = PictureClip::Part::None;
    PictureClip::Handle m_activeHandle = PictureClip::TopLeft;
    QPointF m_lastPoint;
    QPointF m_pressPoint;
    bool m_bDragging = false;
    double m_zoom = 1.0;
};
