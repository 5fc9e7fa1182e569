// The fabric editor's picture pane: painting both panes, the keys that switch the mode and the
// warp radius, and the mouse on the picture (frame drags, turning, whitening, warping).
#include "CFabricEditDlg.h"

#include "draw/imaging/CRangeSliderCtrl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>

using namespace FabricEditGeometry;

// Keys act whichever watched object receives them, mouse events only when the dialog itself does.
// Shift, Ctrl and the mouse events still go on to the base filter, while F1 and F2 end here, so
// the control with the focus does not see them.
bool CFabricEditDlg::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Shift)
            SetMode(WhitenMode);
        else if (key == Qt::Key_Control)
            SetMode(RotateMode);
        else if (key == Qt::Key_F1 || key == Qt::Key_F2) {
            // The new radius reaches the warper at the next press, where BeginWarp takes it.
            m_warpRadius = key == Qt::Key_F1 ? NarrowerRadius(m_warpRadius) : WiderRadius(m_warpRadius);
            update();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Releasing either key restores the normal mode, even while the other one is still held.
        if (key == Qt::Key_Shift || key == Qt::Key_Control)
            SetMode(NormalMode);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        // Positions are relative to the receiving widget, and only the dialog's own share the
        // coordinates of the panes and the painter.
        if (watched != this)
            break;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint point = mouse->position().toPoint();
        // A move carries no button of its own, so its type is tested before the button. Moves pass
        // on without a pressed button too, because the hover cursor needs them.
        if (event->type() == QEvent::MouseMove)
            OnPaneMouseMove(point);
        else if (mouse->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress)
            OnPaneButtonDown(point);
        else if (mouse->button() == Qt::LeftButton)
            OnPaneButtonUp(point);
        break;
    }
    default:
        break;
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}

// The repaint is needed because the mode decides whether the frame, the turning centre or neither
// is drawn.
void CFabricEditDlg::SetMode(int mode)
{
    m_mode = mode;
    update();
}

// Tests against the rectangle that the last paint stored, as it lies before turning. The right and
// bottom edges are exclusive: a picture shown from x 20 with width 100 takes 20 to 119.
bool CFabricEditDlg::PaneTakes(const QPoint &point) const
{
    if (m_strPicturePath.isEmpty() || !HasExtent(m_displayed))
        return false;
    const int left = int(m_displayed.x);
    const int top = int(m_displayed.y);
    return left <= point.x() && point.x() < int(m_displayed.x + m_displayed.width) && top <= point.y() &&
           point.y() < int(m_displayed.y + m_displayed.height);
}

// Uses the origin and scales of the last paint. An 800 pixel wide picture shown 400 wide has an x
// scale of 2, so a point 50 to the right of the origin is column 100. The turn is not undone here.
std::optional<ImageWarper::Point> CFabricEditDlg::PicturePointOf(const QPoint &point) const
{
    const QPoint p = MapToPicture(point, m_pictureOrigin, m_xScale, m_yScale);
    if (!QRect(QPoint(0, 0), m_displayPicture.size()).contains(p))
        return std::nullopt;
    return ImageWarper::Point(p.x(), p.y());
}

void CFabricEditDlg::SetHoverCursor(const QPoint &point)
{
    // The area tested is wider than the frame, since the handles overhang its edges by 3 pixels.
    if (!HitRect(FrameArea(m_handles), point)) {
        unsetCursor();
        return;
    }
    // Indexed by drag flag, clockwise from the upper left corner, so handles opposite each other
    // have the same shape.
    static constexpr Qt::CursorShape shapes[8] = {
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
        Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    const int flag = SelectDragHandle(point, m_frame, m_handles);
    if (flag >= 0 && flag < WholeFrame)
        setCursor(shapes[flag]);
    else
        setCursor(Qt::SizeAllCursor);
}

// The mode decides what a press starts. In the normal mode the frame area goes before warping, so
// one press starts either a frame drag or a warp, not both.
void CFabricEditDlg::OnPaneButtonDown(const QPoint &point)
{
    if (!PaneTakes(point))
        return;
    if (m_mode == RotateMode) {
        m_rotating = true;
        m_lastRotationPoint = point;
        return;
    }
    const bool inFrameArea = HitRect(FrameArea(m_handles), point);
    if (m_mode == WhitenMode) {
        // One press whitens everything under the frame, not just the spot under the pointer.
        if (inFrameArea) {
            m_lastPointer = point;
            setCursor(Qt::SizeAllCursor);
            WhitenFrameArea();
        }
        return;
    }
    m_buttonDown = true;
    if (inFrameArea) {
        // Only a drag of the whole frame measures from this point, and such a drag can begin only
        // inside the frame.
        if (HitRect(m_frame, point))
            m_lastPointer = point;
        SetHoverCursor(point);
        // The flag is -1 for a press just outside the frame's edge between two handles. The button
        // then counts as down, but neither a drag nor a warp begins.
        m_dragFlag = SelectDragHandle(point, m_frame, m_handles);
        return;
    }
    // A press outside the picture begins no warp, so later moves do not continue an old one.
    if (const std::optional<ImageWarper::Point> p = PicturePointOf(point); p && m_warper) {
        m_warper->BeginWarp(*p, m_warpRadius, m_warpType);
        m_warping = true;
    }
}

void CFabricEditDlg::OnPaneMouseMove(const QPoint &point)
{
    if (!PaneTakes(point))
        return;
    if (m_mode == RotateMode) {
        if (m_rotating) {
            // Each move adds the signed angle from the previous point, so turns add up beyond a
            // full circle. Only the angle changes here; paintEvent draws the picture turned by it.
            m_rotationAngle += float(RotationStep(m_rotationCentre, m_lastRotationPoint, point));
            m_lastRotationPoint = point;
            update();
        }
        return;
    }
    if (m_mode == WhitenMode)
        return;
    SetHoverCursor(point);
    if (!m_buttonDown)
        return;
    if (m_dragFlag >= 0) {
        // Limiting comes after dragging, and the handles are rebuilt last, because hit tests and
        // painting read them and not the frame alone. For a whole-frame drag, DragFrame also moves
        // m_lastPointer on.
        m_frame = ClampFrame(DragFrame(m_dragFlag, m_frame, point, m_lastPointer), m_displayed);
        m_handles = HandlesOf(m_frame);
    }
    if (m_warping && m_warper) {
        const QPoint p = MapToPicture(point, m_pictureOrigin, m_xScale, m_yScale);
        // Points off the picture are left out without ending the warp, which goes on when the
        // pointer returns.
        if (QRect(QPoint(0, 0), m_displayPicture.size()).contains(p))
            if (const ImageWarper::WarpedImage *region =
                    m_warper->UpdateWarp(ImageWarper::Point(p.x(), p.y())))
                PaintWarpedRegion(*region);
    }
    update();
}

void CFabricEditDlg::OnPaneButtonUp(const QPoint &point)
{
    update();
    if (!PaneTakes(point))
        return;
    if (m_mode == NormalMode) {
        m_buttonDown = false;
        // The new cut is made while the flag still names the drag. Once the flag is -1, the
        // preview changes from the live area to the adjusted cut.
        if (m_dragFlag >= 0) {
            MakeCut();
            m_hueSlider->setValue(0);
        }
        m_dragFlag = -1;
        // The release point counts as one last move. EndWarp needs the region that this move
        // yields, and what it returns is painted as the end state; a null at any step leaves the
        // picture as last painted.
        if (m_warping && m_warper)
            if (const std::optional<ImageWarper::Point> p = PicturePointOf(point))
                if (ImageWarper::WarpedImage *region = m_warper->UpdateWarp(*p))
                    if (ImageWarper::WarpedImage *ended = m_warper->EndWarp(region))
                        PaintWarpedRegion(*ended);
        m_warping = false;
    } else {
        m_rotating = false;
    }
    update();
}

void CFabricEditDlg::WhitenFrameArea()
{
    if (m_displayPicture.isNull() || !HasExtent(m_frame))
        return;
    const QRect area = PictureArea(m_displayPicture.width(), m_displayPicture.height(), m_frame, m_displayed);
    {
        // The inner block ends this painter before RebuildWarper runs, so nothing is still drawing
        // on the picture by then.
        QPainter painter(&m_displayPicture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(area, Qt::white);
    }
    // The warper starts from the whitened picture, so that a later warp keeps the spot white.
    RebuildWarper();
    update();
}

void CFabricEditDlg::PaintWarpedRegion(const ImageWarper::WarpedImage &region)
{
    // This image only wraps the region's memory without a copy, so the region must stay alive
    // until drawImage is done. The stride is passed because rows may be padded beyond three bytes
    // per pixel.
    const QImage rows(region.Pixels(), region.Width(), region.Height(), region.Stride(),
                      QImage::Format_BGR888);
    // Writes into the displayed picture itself, at the region's place in picture pixels, so the
    // warp stays after the next repaint.
    QPainter painter(&m_displayPicture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(region.left, region.top, rows);
}

// Besides drawing, this stores the shown rectangle, the origin and the scales that the mouse
// methods rely on. After a change of picture or size they hold the old values until the next
// paint.
void CFabricEditDlg::paintEvent(QPaintEvent *event)
{
    CBCGPBaseLanguageDlg::paintEvent(event);
    QPainter painter(this);
    const Pane pane = PicturePane();
    if (!m_strPicturePath.isEmpty() && !m_displayPicture.isNull()) {
        const int w = m_displayPicture.width();
        const int h = m_displayPicture.height();
        m_displayed = FitPicture(w, h, pane);
        m_pictureOrigin = QPoint(int(m_displayed.x), int(m_displayed.y));
        const QRectF shown(m_displayed.x, m_displayed.y, m_displayed.width, m_displayed.height);
        painter.save();
        // The clip is set before the turn and so stays upright: corners that turn out of the shown
        // rectangle are cut off. The two translations make the turn go about the centre instead of
        // the dialog's origin.
        painter.setClipRect(shown);
        painter.translate(m_rotationCentre);
        painter.rotate(m_rotationAngle);
        painter.translate(-m_rotationCentre);
        painter.drawImage(shown, m_displayPicture);
        painter.restore();
        // Keeps the last scales when the picture is shown too small to divide by its size.
        if (HasExtent(m_displayed)) {
            m_xScale = w / double(m_displayed.width);
            m_yScale = h / double(m_displayed.height);
        }
    }
    PaintPreview(painter);
    if (HasExtent(m_frame)) {
        if (m_mode == NormalMode) {
            painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(m_frame.x, m_frame.y, m_frame.width, m_frame.height));
            for (const FloatRect &handle : m_handles)
                painter.drawRect(QRectF(handle.x, handle.y, handle.width, handle.height));
        } else if (m_mode == RotateMode) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 255, 0));
            painter.drawEllipse(QRect(m_rotationCentre.x() - 2, m_rotationCentre.y() - 2, 4, 4));
        }
    }
    if (m_stripLines) {
        int low, high, minimum, maximum, step;
        m_rangeSlider->GetSelection(low, high);
        m_rangeSlider->GetRange(minimum, maximum, step);
        const auto [x1, x2] = StripLines(pane, low, high, minimum, maximum);
        // Both lines must fall on the shown picture, otherwise neither is drawn.
        if (x1 >= m_displayed.x && x2 <= m_displayed.x + m_displayed.width) {
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawLine(x1, pane.top, x1, pane.bottom);
            painter.drawLine(x2, pane.top, x2, pane.bottom);
        }
    }
}

// Nine tiles: the frame's live area while a handle or the frame is dragged, the result
// otherwise.
void CFabricEditDlg::PaintPreview(QPainter &painter)
{
    const Pane pane = PaneOf(PreviewPaneId);
    // Whole pixels per tile: a pane 200 wide gives tiles of 66 and leaves 2 pixels at the right
    // uncovered.
    const int tileWidth = pane.Width() / 3;
    const int tileHeight = pane.Height() / 3;
    QImage live;
    if (m_dragFlag >= 0) {
        if (!HasExtent(m_frame) || m_rotatedPicture.isNull())
            return;
        // Taken from the turned picture, so the preview follows the drag without a new cut being
        // made on each move.
        live = m_rotatedPicture.copy(
            PictureArea(m_displayPicture.width(), m_displayPicture.height(), m_frame, m_displayed));
    }
    const QImage &tile = m_dragFlag >= 0 ? live : m_adjustedCut;
    if (tile.isNull())
        return;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawImage(
                QRect(pane.left + column * tileWidth, pane.top + row * tileHeight, tileWidth, tileHeight),
                tile);
}
