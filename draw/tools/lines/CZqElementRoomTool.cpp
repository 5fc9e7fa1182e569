/*
 * Places, edits and traces the pictures of a layer through one selected index and a frame held
 * beside it. A press chooses between moving, dragging a handle, picking and placing; moves change
 * only the trial values, and the release writes them into the element. Until then m_current keeps
 * the stored bounds, while m_moved, m_resize and m_dDelta hold what the overlay previews. Bounds
 * are kept unturned with the angle apart, so drawing turns the painter and resizing turns the
 * pointer back. Edits that change nothing store no undo step.
 */
#include "CZqElementRoomTool.h"

#include "CQoBaseView.h"
#include "KeyCodes.h"

#include "draw/tools/edit/PicturePixels.h"
#include "draw/views/family/ViewCursors.h"
#include "kernel/CZqLayer.h"
#include "kernel/ElementPlacement.h"
#include "kernel/ZqConstants.h"
#include "libs/sqldb/AfxPictures.h"

#include <QPainter>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>

using namespace ElementRoom;

namespace {

// The icon of the turn handle's hover cursor.
constexpr int kTurnCursor = 652;

QRectF BoundsOf(const DaoElementRegion &element)
{
    const CZqPoint start = element.bounds.GetStartPt(), end = element.bounds.GetEndPt();
    return QRectF(QPointF(start.x, start.y), QPointF(end.x, end.y));
}

void SetBounds(DaoElementRegion &element, const QRectF &rect)
{
    element.bounds.SetStartPt(CZqPoint(rect.left(), rect.top(), 0.0));
    element.bounds.SetEndPt(CZqPoint(rect.right(), rect.bottom(), 0.0));
}

// The bounds without their turn contain the point.
bool InBounds(const DaoElementRegion &element, const CZqPoint &point)
{
    return element.bounds.IsPtInRect(CZqPoint(point.x, point.y, 0.0)) != 0;
}

// Paints a shape turned by angle (radians) about centre.
template <class Paint> void Turned(QPainter *painter, const QPointF &centre, double angle, Paint paint)
{
    // The painter rotates about its origin, so the centre is moved there and back again. Its
    // rotate takes degrees: an angle of kPi / 2 becomes 90.
    painter->save();
    painter->translate(centre);
    painter->rotate(angle * 180.0 / ZqConst::kPi);
    painter->translate(-centre);
    paint();
    painter->restore();
}

QPen Cosmetic(QRgb colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(QColor::fromRgba(colour), width, style);
    // A cosmetic pen keeps its width in device pixels whatever the zoom.
    pen.setCosmetic(true);
    return pen;
}

} // namespace

int CZqElementRoomTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

// The index is tested against the list on each use, because the list can shrink while the tool
// holds it. m_bSelected is not part of the test; callers that need it ask for it themselves.
bool CZqElementRoomTool::HasValidSelection() const
{
    return m_pLayer && m_nSelected >= 0 && m_nSelected < m_pLayer->GetElementRegionApt().size();
}

// The pointer leads into the layer's own list, so take it anew after elements are added or
// removed.
DaoElementRegion *CZqElementRoomTool::SelectedElement() const
{
    return HasValidSelection() ? &m_pLayer->GetElementRegionApt()[m_nSelected] : nullptr;
}

// The rectangles and angles keep their old values; Select reads the frame and the angle afresh at
// the next pick.
void CZqElementRoomTool::ForgetSelection()
{
    m_bSelected = false;
    m_nSelected = -1;
    m_bMoving = false;
    m_handle = NoHandle;
}

// Needs a layer and an index inside its list. The index is set before ReadBack, which finds the
// element through it.
void CZqElementRoomTool::Select(int index)
{
    m_bSelected = true;
    m_nSelected = index;
    ReadBack();
    m_dAngle = m_dStartAngle = m_pLayer->GetElementRegionApt()[index].angle;
    m_dDelta = 0.0;
}

// Without a valid selection m_current stays as it was.
void CZqElementRoomTool::ReadBack()
{
    if (const DaoElementRegion *element = SelectedElement())
        m_current = BoundsOf(*element);
}

void CZqElementRoomTool::Redraw()
{
    if (m_pView)
        m_pView->InvalidateRect();
    Refresh();
}

void CZqElementRoomTool::PressAt(unsigned, const CZqPoint &point)
{
    if (!m_pLayer)
        return;
    const QPointF p(point.x, point.y);
    bool gesture = false;
    if (m_bSelected && HasValidSelection()) {
        if (InBounds(*SelectedElement(), point)) {
            if (m_pView)
                m_pView->setCursor(Qt::SizeAllCursor);
            m_bMoving = true;
            m_dragStart = p;
            m_moved = m_current;
            gesture = true;
        }
        // Tested after the body, so a handle that overlaps the picture wins and the move begun
        // above is called off.
        m_handle = HitTestHandles(p, m_current, m_dAngle);
        if (m_handle != NoHandle) {
            m_bMoving = false;
            m_resize = m_current;
            if (m_pView)
                m_pView->setCursor(Qt::CrossCursor);
            if (m_handle == Turn)
                m_turnStart = p;
            gesture = true;
        }
    }
    // Picks the first element in the list that holds the point. A press that began a gesture keeps
    // the selection, and so does one that hits no picture.
    if (!m_bPlacing && !gesture) {
        const ZqList<DaoElementRegion> &elements = m_pLayer->GetElementRegionApt();
        for (int i = 0; i < elements.size(); ++i) {
            if (InBounds(elements[i], point)) {
                Select(i);
                break;
            }
        }
    }
    if (m_bPlacing)
        PlacePending(point);
    m_bShowAllFrames = false;
    Redraw();
}

void CZqElementRoomTool::PlacePending(const CZqPoint &point)
{
    DaoElementRegion &pending = m_pLayer->GetPendingElement();
    const QImage *picture = ElementPlacement::Decoded(pending);
    // A pending picture that does not decode, or has no pixels, places nothing.
    if (!picture || picture->width() <= 0 || picture->height() <= 0)
        return;
    m_pLayer->ClearElementPreviewPoint();
    // One placement ends the placing mode; a pending picture that does not decode returns above
    // and leaves the mode on.
    m_bPlacing = false;
    const QRectF bounds =
        ElementPlacement::CentredBounds(picture->size(), m_pLayer->GetDefaultElementBox(), point);
    DaoElementRegion element;
    SetBounds(element, bounds);
    element.picture = pending.picture;
    element.angle = 0.0f;
    element.texts = pending.texts;
    // Slots 1 and 2 of the copied texts are replaced by the reference rectangle's size, written
    // with six decimals: a width of 120 becomes "120.000000".
    const QRectF &reference = m_pLayer->GetElementReferenceRect();
    element.texts[1] = QString::asprintf("%f", reference.width());
    element.texts[2] = QString::asprintf("%f", reference.height());
    m_pLayer->AddDaoElement(element);
    CommitEdit();
}

void CZqElementRoomTool::HandleMouseMove(unsigned, CZqPoint point)
{
    if (!m_pLayer)
        return;
    const QPointF p(point.x, point.y);
    if (m_handle != NoHandle) {
        if (m_pView)
            m_pView->setCursor(Qt::CrossCursor);
        // The turn is measured from the press point each time and assigned, not added up. For a
        // resize the pointer is first turned back by the frame's angle, since the rectangles are
        // kept unturned.
        if (m_handle == Turn)
            m_dDelta = TurnStep(m_current, m_turnStart, p);
        else
            m_resize = ResizeStep(m_handle, m_current, m_resize, Unturned(p, m_current, m_dAngle));
    }
    if (m_bPlacing)
        m_pLayer->SetElementPreviewPoint(CZqPoint(point.x, point.y, 0.0));
    else if (m_bSelected && HasValidSelection() && m_handle == NoHandle && !m_bMoving)
        UpdateHoverCursor(p);
    if (m_bMoving) {
        // m_dragStart follows the pointer, so each move adds just the latest step: a pointer going
        // from 10 to 13 to 17 shifts the trial rectangle by 3 and then by 4.
        const int dx = int(p.x() - m_dragStart.x()), dy = int(p.y() - m_dragStart.y());
        m_moved.translate(dx, dy);
        m_dragStart = p;
    }
    if (m_pView)
        m_pView->update();
    SetOpMode(-1);
    m_pLayer->OnClsState(0);
    Refresh();
}

// Needs a valid selection. The move cursor is set first and a handle under the point then replaces
// it; the first of the eight resize handles that is hit ends the search, and the turn handle comes
// last.
void CZqElementRoomTool::UpdateHoverCursor(const QPointF &point)
{
    if (!m_pView)
        return;
    if (InBounds(*SelectedElement(), CZqPoint(point.x(), point.y(), 0.0)))
        m_pView->setCursor(Qt::SizeAllCursor);
    const std::array<QRectF, HandleCount> handles = HandleRects(m_current);
    const struct
    {
        Handle handle;
        Qt::CursorShape shape;
    } hovers[] = {{TopMiddle, Qt::SizeVerCursor},    {BottomMiddle, Qt::SizeVerCursor},
                  {MiddleLeft, Qt::SizeHorCursor},   {MiddleRight, Qt::SizeHorCursor},
                  {TopLeft, Qt::SizeFDiagCursor},    {BottomRight, Qt::SizeFDiagCursor},
                  {BottomLeft, Qt::SizeBDiagCursor}, {TopRight, Qt::SizeBDiagCursor}};
    for (const auto &hover : hovers) {
        if (HitTestRotated(point, handles[hover.handle], m_current, m_dAngle)) {
            m_pView->setCursor(hover.shape);
            return;
        }
    }
    if (HitTestRotated(point, handles[Turn], m_current, m_dAngle))
        m_pView->setCursor(LoadViewCursor(kTurnCursor));
}

void CZqElementRoomTool::HandleLButtonUp(unsigned, CZqPoint)
{
    if (!m_pLayer)
        return;
    if (m_bMoving && HasValidSelection()) {
        m_bMoving = false;
        DaoElementRegion &element = *SelectedElement();
        // Compared before the bounds are overwritten, so a press and release without a drag stores
        // no undo step.
        const bool moved = m_moved != BoundsOf(element);
        SetBounds(element, m_moved);
        ReadBack();
        if (moved)
            CommitEdit();
    }
    m_bMoving = false;
    if (m_handle != NoHandle && HasValidSelection()) {
        DaoElementRegion &element = *SelectedElement();
        // A turn keeps the current frame and a resize keeps the angle, as m_dDelta is then 0. With
        // a start angle of 0.5 and a delta of 0.25 the element gets 0.75, which is also the start
        // of the next turn.
        const QRectF target = m_handle == Turn ? m_current : m_resize;
        const double angle = m_dStartAngle + m_dDelta;
        // The element stores its angle as a float, so the double is narrowed before comparing;
        // otherwise a value such as 0.1 would count as changed on a click that turned nothing.
        const bool changed = target != BoundsOf(element) || float(angle) != element.angle;
        SetBounds(element, target);
        m_dAngle = angle;
        element.angle = float(angle);
        // What was rendered for the old size or angle no longer fits; the plain move above leaves
        // this cache alone.
        element.aux.Reset();
        m_dDelta = 0.0;
        m_dStartAngle = m_dAngle;
        ReadBack();
        if (changed) {
            m_pLayer->MarkRegionsChanged();
            CommitEdit();
        }
    }
    m_handle = NoHandle;
    SetOpMode(-1);
    m_pLayer->OnClsState(0);
    Redraw();
}

void CZqElementRoomTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if ((key != VK_BACK && key != VK_DELETE) || !m_bSelected || !HasValidSelection())
        return;
    // The index has to be used before ForgetSelection sets it to -1.
    m_pLayer->DeleteElement(m_nSelected);
    // Nothing stays selected: the menus and commands act on no picture until the next pick.
    ForgetSelection();
    Redraw();
    CommitEdit();
}

// Runs one of the layer's four ordering methods on the selected element. A zero result means no
// redraw and no undo step.
void CZqElementRoomTool::Restack(int (CZqLayer::*move)(int, int))
{
    if (!HasValidSelection())
        return;
    if ((m_pLayer->*move)(m_nSelected, 0)) {
        Redraw();
        CommitEdit();
    }
}

void CZqElementRoomTool::MoveToBack()
{
    Restack(&CZqLayer::MoveToBack);
}

void CZqElementRoomTool::MoveToFront()
{
    Restack(&CZqLayer::MoveToFront);
}

void CZqElementRoomTool::MoveBackward()
{
    Restack(&CZqLayer::MoveBackward);
}

void CZqElementRoomTool::MoveForward()
{
    Restack(&CZqLayer::MoveForward);
}

void CZqElementRoomTool::ExtractOutline()
{
    Trace(kOutlineWidth, false);
}

void CZqElementRoomTool::ExtractSkeleton()
{
    Trace(kSkeletonWidth, true);
}

// Scales the picture to the working width, passes it through a JPEG file to read it as grey
// values, and turns each traced chain of pixels into a curve. A failure at any stage returns
// before a curve is added.
void CZqElementRoomTool::Trace(int workingWidth, bool skeleton)
{
    const DaoElementRegion *element = SelectedElement();
    if (!element)
        return;
    const QImage picture = QImage::fromData(element->picture);
    if (picture.isNull() || picture.width() <= 0)
        return;
    // Keeps the proportions in whole pixels: 1000 by 600 at a width of 500 gives 300. A very flat
    // picture, such as 2000 by 3, gives 0 and is not traced.
    const int height = picture.height() * workingWidth / picture.width();
    if (height <= 0)
        return;
    const QImage working =
        picture.scaled(workingWidth, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString path = AfxSaveToElementFile(&working, QStringLiteral("canny.jpg"), ElementJpeg);
    if (path.isEmpty())
        return;
    const cv::Mat source = cv::imread(path.toStdString(), cv::IMREAD_GRAYSCALE);
    if (source.empty())
        return;
    cv::Mat traced;
    if (skeleton) {
        if (source.depth() != CV_8U)
            return;
        // Inverted, so dark pixels become the figure: grey values up to 128 turn into 1 and
        // lighter ones into 0. The thinning gets this mask of ones, and the product with 255
        // afterwards makes them full white.
        cv::threshold(source, traced, 128.0, 1.0, cv::THRESH_BINARY_INV);
        ThinImage(traced, kThinningIterations);
        traced *= 255;
    } else {
        // Gradients above 150 start an edge; those between 50 and 150 count only where they
        // connect to one.
        cv::Canny(source, traced, 50.0, 150.0, 3);
    }
    const int limit = ThinningLimit(traced.cols, traced.rows);
    int added = 0;
    // The chain is a copy, so it can be replaced by its thinned form. A single pixel makes no line
    // and is skipped; only chains longer than the limit for this picture size are thinned out.
    for (QList<QPoint> chain : TraceCurves(traced)) {
        if (chain.size() < 2)
            continue;
        if (chain.size() > limit)
            chain = ThinOutPoints(chain);
        CZqCurve curve(2, 0, 1, 0);
        for (const QPoint &pixel : chain) {
            CZqPoint point(pixel.x(), pixel.y(), 0.0);
            point.SetDrawType(2, 255, 2.0);
            curve.m_ptArray.append(point);
        }
        m_pLayer->AddCurve(curve);
        ++added;
    }
    // All curves of one trace share a single undo step, and a trace that finds none stores
    // nothing.
    if (added) {
        Redraw();
        CommitEdit();
    }
}

void CZqElementRoomTool::RestorePicture()
{
    DaoElementRegion *element = SelectedElement();
    if (!element)
        return;
    QImage picture = QImage::fromData(element->picture);
    // Other formats are left alone, and so is a picture that failed to decode, whose format is
    // invalid.
    if (picture.format() != QImage::Format_ARGB32 && picture.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    // Gives plain 32-bit pixels, as the QRgb access below needs, with colours not premultiplied by
    // alpha.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    bool changed = false;
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Only fully transparent pixels change, and they keep their colour: 0x00FF0000 becomes
            // 0xFFFF0000, while 0x80FF0000 stays as it is.
            if (qAlpha(line[x]) == 0) {
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255);
                changed = true;
            }
        }
    }
    if (!changed)
        return;
    StorePicture(*element, picture);
    m_pLayer->MarkRegionsChanged();
    Redraw();
    CommitEdit();
}

// The solid frame shows the stored state and the dotted ones show the running gesture, so both are
// visible until the release.
void CZqElementRoomTool::Draw(QPainter *painter)
{
    if (painter && m_pLayer) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        const QPointF centre = m_current.center();
        if (m_bPlacing)
            m_pLayer->DrawPendingElement(painter);
        if (m_bMoving) {
            Turned(painter, m_moved.center(), m_dAngle, [&] {
                painter->setPen(Cosmetic(0xFF008080, 1.0, Qt::DotLine));
                painter->drawRect(m_moved);
            });
        }
        if (m_bSelected && HasValidSelection()) {
            Turned(painter, centre, m_dAngle, [&] {
                painter->setPen(Cosmetic(0xFF2F4F4F, 1.0));
                painter->drawRect(m_current);
                // The side is converted from pixels to layer units, so the handles do not grow or
                // shrink with the zoom.
                const double side = PixelToLayerLength(kHandleSide);
                const std::array<QRectF, HandleCount> handles = HandleRects(m_current);
                // Relies on the square handles having values below Turn, which is drawn apart as a
                // circle.
                for (int i = 0; i < Turn; ++i) {
                    QRectF handle(0, 0, side, side);
                    handle.moveCenter(handles[i].center());
                    painter->fillRect(handle, QColor::fromRgba(0xFF00BFFF));
                }
                QRectF turn(0, 0, side, side);
                turn.moveCenter(handles[Turn].center());
                painter->setPen(Cosmetic(0xFFFF0000, 2.0));
                painter->drawEllipse(turn);
            });
        }
        if (m_handle != NoHandle) {
            // Uses the start angle plus the delta, the same sum that the release stores.
            Turned(painter, centre, m_dStartAngle + m_dDelta, [&] {
                painter->setPen(Cosmetic(0xFF2F4F4F, 1.0, Qt::DotLine));
                painter->drawRect(m_handle == Turn ? m_current : m_resize);
            });
        }
        if (m_bShowAllFrames) {
            painter->setPen(Cosmetic(0xFF00BFFF, 2.0));
            for (const DaoElementRegion &element : m_pLayer->GetElementRegionApt()) {
                const QRectF bounds = BoundsOf(element);
                // The frame and its centre are cut to whole units: a left edge of 10.7 and a width
                // of 25.9 give 10 and 25, with the middle at 22.
                const QRect whole(int(bounds.x()), int(bounds.y()), int(bounds.width()),
                                  int(bounds.height()));
                const QPointF middle(whole.x() + whole.width() / 2, whole.y() + whole.height() / 2);
                Turned(painter, middle, element.angle, [&] { painter->drawRect(whole); });
            }
        }
        painter->restore();
    }
    CZqToolObject::Draw(painter);
}

ToolEntry CZqElementRoomTool::PressEntry()
{
    return {.row = {28, "CZqElementRoomView", "贴图编辑", ToolRow::PenFailed},
            .pictures = {{32994, "edit-image"}},
            .names = {{32994, "贴图编辑"}}};
}
