/*
 * Lets a rectangle be cut out of the picture, moved or resized, and put back. A left drag outside
 * the current selection draws a new one; on release Cut lifts those pixels into m_piece and leaves
 * white behind, and the piece floats over the picture until Stamp draws it back in. A null m_piece
 * means nothing is floating. Selection, handles and mouse points share unzoomed window
 * coordinates, which ToPicturePixels turns into image pixels before m_picture is changed.
 */
#include "CPictureClipDlg.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

using namespace PictureClip;

CPictureClipDlg::CPictureClipDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("图片剪辑"));
    setMouseTracking(true);
    resize(360, 240);
}

bool CPictureClipDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    // A file that cannot be read leaves m_picture null, and painting and the mouse handlers then
    // return at once.
    if (!m_strPicturePath.isEmpty())
        m_picture = QImage(m_strPicturePath);
    m_selection = {};
    m_handles = HandlesOf(m_selection);
    return true;
}

QRectF CPictureClipDlg::PictureRect() const
{
    return PictureClip::PictureRect(size(), m_picture.size());
}

QPointF CPictureClipDlg::Unzoomed(const QPointF &point) const
{
    // At zoom 2 a mouse point of 200, 100 becomes 100, 50, which undoes the scale set in
    // paintEvent.
    return point / m_zoom;
}

void CPictureClipDlg::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.scale(m_zoom, m_zoom);
    painter.drawImage(PictureRect(), m_picture);
    if (!HasArea(m_selection))
        return;
    if (!m_piece.isNull())
        painter.drawImage(m_selection, m_piece);
    painter.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(m_selection);
    for (const QRectF &handle : m_handles)
        painter.fillRect(handle, Qt::black);
}

void CPictureClipDlg::SetCursorAt(const QPointF &point)
{
    if (Hits(m_selection, point)) {
        setCursor(Qt::SizeAllCursor);
        return;
    }
    const std::optional<Handle> handle = HandleAt(m_handles, point);
    if (!handle)
        return;
    switch (*handle) {
    case TopMiddle:
    case BottomMiddle:
        setCursor(Qt::SizeVerCursor);
        break;
    case LeftMiddle:
    case RightMiddle:
        setCursor(Qt::SizeHorCursor);
        break;
    case TopLeft:
    case BottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    default:
        setCursor(Qt::SizeBDiagCursor);
        break;
    }
}

void CPictureClipDlg::mousePressEvent(QMouseEvent *event)
{
    if (m_picture.isNull())
        return;
    const QPointF point = Unzoomed(event->position());
    if (event->button() == Qt::RightButton) {
        // Only the handles go; the selection and a floating piece stay.
        ClearHandles();
        update();
        return;
    }
    if (event->button() == Qt::LeftButton)
        PressLeft(point);
}

void CPictureClipDlg::PressLeft(const QPointF &point)
{
    // Measured from the corner handles, not the selection, so a press on a handle counts even
    // where it reaches past the selection's edge.
    const QRectF area(m_handles[TopLeft].topLeft(), m_handles[BottomRight].bottomRight());
    if (Hits(area, point)) {
        const bool inside = Hits(m_selection, point);
        if (inside)
            m_lastPoint = point;
        SetCursorAt(point);
        m_activePart = inside ? Part::Move : Part::None;
        // Tested last so that a handle wins over a move where the two overlap.
        if (const std::optional<Handle> handle = HandleAt(m_handles, point)) {
            m_activePart = Part::Handle;
            m_activeHandle = *handle;
        }
    } else {
        // Stamp draws at m_selection, so a floating piece must be put down before the selection
        // restarts at the press point.
        Stamp();
        m_pressPoint = point;
        m_selection = QRectF(point, QSizeF(0, 0));
        ClearHandles();
        m_activePart = Part::None;
        update();
    }
    m_bDragging = true;
}

void CPictureClipDlg::mouseMoveEvent(QMouseEvent *event)
{
    if (m_picture.isNull())
        return;
    const QPointF point = Unzoomed(event->position());
    SetCursorAt(point);
    if (!m_bDragging)
        return;
    if (m_activePart == Part::None) {
        m_selection.setWidth(point.x() - m_selection.x());
        m_selection.setHeight(point.y() - m_selection.y());
    } else {
        if (m_activePart == Part::Handle) {
            // The selection changes first so that Stamp draws the piece at its new size. That
            // empties m_piece: further moves of this drag only reshape the rectangle, and the
            // release cuts the area afresh.
            m_selection = DragHandle(m_activeHandle, m_selection, point);
            Stamp();
        } else {
            m_selection.translate(point - m_lastPoint);
            m_lastPoint = point;
        }
        m_selection = KeepInside(m_selection, PictureRect());
        m_handles = HandlesOf(m_selection);
    }
    update();
}

void CPictureClipDlg::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_picture.isNull() || event->button() != Qt::LeftButton)
        return;
    m_bDragging = false;
    if (HasArea(m_selection)) {
        m_handles = HandlesOf(m_selection);
        // After a move the piece is still floating; cutting again would replace it with the pixels
        // beneath.
        if (m_piece.isNull())
            Cut();
    }
    update();
}

void CPictureClipDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && !m_picture.isNull()) {
        FillWhite(m_selection);
        m_selection = {};
        m_activePart = Part::None;
        ClearHandles();
        update();
    }
    CBCGPBaseLanguageDlg::keyPressEvent(event);
}

void CPictureClipDlg::wheelEvent(QWheelEvent *event)
{
    // Only the factor changes: selection and handles are kept unzoomed and need no conversion.
    m_zoom = WheelZoom(m_zoom, event->angleDelta().y());
    update();
}

void CPictureClipDlg::ClearHandles()
{
    m_handles = PictureClip::Handles{};
}

void CPictureClipDlg::Cut()
{
    const std::optional<QRectF> area = ToPicturePixels(m_selection, PictureRect(), m_picture.size());
    if (!area)
        return;
    const QRect pixels(int(area->x()), int(area->y()), int(area->width()), int(area->height()));
    if (pixels.width() <= 0 || pixels.height() <= 0)
        return;
    // Copied before the area is whitened, or the piece would come out blank.
    m_piece = m_picture.copy(pixels);
    FillWhite(m_selection);
}

void CPictureClipDlg::Stamp()
{
    if (m_piece.isNull())
        return;
    if (const std::optional<QRectF> area = ToPicturePixels(m_selection, PictureRect(), m_picture.size())) {
        QPainter painter(&m_picture);
        painter.drawImage(*area, m_piece);
    }
    // Cleared even when the selection maps to no pixels; a null piece is what lets the next
    // release cut again.
    m_piece = QImage();
}

void CPictureClipDlg::FillWhite(const QRectF &selection)
{
    const std::optional<QRectF> area = ToPicturePixels(selection, PictureRect(), m_picture.size());
    if (!area || !HasArea(*area))
        return;
    QPainter painter(&m_picture);
    painter.fillRect(*area, Qt::white);
}
