// Rendering: the layer into the clean and composed buffers on the user-interface thread,
// the presented picture and the navigator's on the render thread, all under the render lock.
#include "CQoBaseView.h"

#include "CPaintBounds.h"
#include "CQoNavigatorWindow.h"
#include "CQoViewHost.h"
#include "CViewFingerprint.h"
#include "CleanBufferContent.h"
#include "LargePageImage.h"
#include "NavigatorMapping.h"

#include "kernel/CZqLayer.h"
#include "kernel/ZqGeometry.h"
#include "kernel/ZqPaint.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int kDrawMargin = 50;
// Pixels a cosmetic pen reaches beyond the geometric line.
constexpr int kLocalEditReach = 2;

// The side of the cells a local edit along lines marks for drawing afresh.
constexpr int kLineCell = 8;

// The cells of kLineCell pixels over area that the rectangles (within area) meet, as a region
// of one rectangle for each run of them along a row; covered receives its pixel count. Cheaper
// than joining many overlapping rectangles into a region, even pairwise.
QRegion CellsMet(const std::vector<QRect> &rects, const QRect &area, qint64 *covered)
{
    const int columns = (area.width() + kLineCell - 1) / kLineCell;
    const int rows = (area.height() + kLineCell - 1) / kLineCell;
    std::vector<quint8> met(size_t(columns) * size_t(rows), 0);
    for (const QRect &rect : rects) {
        const int left = (rect.left() - area.left()) / kLineCell,
                  right = (rect.right() - area.left()) / kLineCell;
        for (int row = (rect.top() - area.top()) / kLineCell; row <= (rect.bottom() - area.top()) / kLineCell;
             ++row)
            std::fill_n(met.begin() + std::ptrdiff_t(row) * columns + left, right - left + 1, quint8(1));
    }
    std::vector<QRect> runs;
    *covered = 0;
    for (int row = 0; row < rows; ++row) {
        const quint8 *cells = met.data() + std::ptrdiff_t(row) * columns;
        for (int column = 0; column < columns;) {
            if (!cells[column]) {
                ++column;
                continue;
            }
            const int start = column;
            while (column < columns && cells[column])
                ++column;
            const QRect run = QRect(area.left() + start * kLineCell, area.top() + row * kLineCell,
                                    (column - start) * kLineCell, kLineCell) &
                              area;
            runs.push_back(run);
            *covered += qint64(run.width()) * run.height();
        }
    }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    return region;
}

int &NavigatorShown()
{
    static int shown = 0;
    return shown;
}

// Copies the pixels of area (clipped to both pictures) from src to dst.
void CopyArea(QImage &dst, const QImage &src, QRect area)
{
    area &= dst.rect() & src.rect();
    if (area.isEmpty())
        return;
    const size_t bytes = static_cast<size_t>(area.width()) * 4;
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(dst.scanLine(y) + area.left() * 4, src.constScanLine(y) + area.left() * 4, bytes);
}

// Moves the pixels of area by shift within it; what moves out of area is lost, what it
// uncovers keeps its old pixels.
void ScrollArea(QImage &image, const QRect &area, QPoint shift)
{
    const QRect from = area & area.translated(-shift);
    if (from.isEmpty())
        return;
    const size_t bytes = static_cast<size_t>(from.width()) * 4;
    const auto move = [&](int y) {
        std::memmove(image.scanLine(y + shift.y()) + (from.left() + shift.x()) * 4,
                     image.constScanLine(y) + from.left() * 4, bytes);
    };
    if (shift.y() > 0)
        for (int y = from.bottom(); y >= from.top(); --y)
            move(y);
    else
        for (int y = from.top(); y <= from.bottom(); ++y)
            move(y);
}

void CopyRegion(QImage &dst, const QImage &src, const QRegion &region)
{
    for (const QRect &rect : region)
        CopyArea(dst, src, rect);
}

// The page frame's closed line, in layer units.
void DrawPageFrame(QPainter &painter, const CQoViewDocument::PageFrame &f)
{
    QPen pen(ZqPaint::ToQColor(0xFF0000), 0, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    const QPointF corners[5] = {{double(f.left), double(f.top)},
                                {double(f.right), double(f.top)},
                                {double(f.right), double(f.bottom)},
                                {double(f.left), double(f.bottom)},
                                {double(f.left), double(f.top)}};
    painter.drawPolyline(corners, 5);
}

// The pixels the page frame covers, side by side (the frame's inside stays out).
QRegion PageFrameRegion(const QImage &like, const QTransform &transform, const CQoViewDocument::PageFrame &f)
{
    const QPointF corners[4] = {{double(f.left), double(f.top)},
                                {double(f.right), double(f.top)},
                                {double(f.right), double(f.bottom)},
                                {double(f.left), double(f.bottom)}};
    QRegion region;
    for (int side = 0; side < 4; ++side) {
        CPaintBounds bounds(like);
        QPainter painter(&bounds);
        painter.setTransform(transform);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLine(corners[side], corners[(side + 1) % 4]);
        painter.end();
        region |= bounds.Bounds();
    }
    return region;
}

// The union of many rectangles, merged pairwise: adding them one by one to a growing region
// costs far more.
QRegion UnionOf(const std::vector<QRect> &rects)
{
    std::vector<QRegion> parts(rects.begin(), rects.end());
    while (parts.size() > 1) {
        std::vector<QRegion> merged;
        merged.reserve(parts.size() / 2 + 1);
        for (size_t i = 0; i + 1 < parts.size(); i += 2)
            merged.push_back(parts[i] | parts[i + 1]);
        if (parts.size() % 2 == 1)
            merged.push_back(parts.back());
        parts.swap(merged);
    }
    return parts.empty() ? QRegion() : parts.front();
}

ZQRECT LayerRectOf(const CViewMapping &mapping, const QRect &device)
{
    double x1 = device.left(), y1 = device.top(), x2 = device.right() + 1, y2 = device.bottom() + 1;
    mapping.DeviceToLayer(x1, y1);
    mapping.DeviceToLayer(x2, y2);
    return ZQRECT{ZQPOINT{std::min(x1, x2), std::min(y1, y2), 0.0},
                  ZQPOINT{std::max(x1, x2), std::max(y1, y2), 0.0}};
}

} // namespace

int CQoBaseView::GetNavigatorShown()
{
    return NavigatorShown() ? 1 : 0;
}

void CQoBaseView::SetNavigatorShown(int shown)
{
    NavigatorShown() = shown ? 1 : 0;
}

void CQoBaseView::RefreshView()
{
    // A render that only moved the overlay changed a few small rectangles, which this thread
    // presents at once: cheaper than waking the render thread, and shown without its delay.
    if (!RenderBackBuffer() && PresentOverlayChange())
        return;
    m_bDirty = 1;
    m_wake.set();
}

ZQRECT CQoBaseView::GetDrawRect() const
{
    return LayerRectOf(Mapping(), rect().adjusted(-kDrawMargin, -kDrawMargin, kDrawMargin, kDrawMargin));
}

bool CQoBaseView::RenderBackBuffer()
{
    QMutexLocker locker(&RenderLock());
    const QColor background = ZqPaint::ToQColor(Host().BackgroundColor());
    if (!m_bBuffersReady) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QSize size = (screen ? screen->size() : QSize()).expandedTo(this->size());
        m_imgBack = MakeLargePageImage(size, QImage::Format_RGB32);
        m_imgClean = MakeLargePageImage(size, QImage::Format_RGB32);
        m_imgPresented = MakeLargePageImage(size, QImage::Format_RGB32);
        if (m_imgBack.isNull() || m_imgClean.isNull() || m_imgPresented.isNull())
            return false;
        m_imgBack.fill(background);
        m_imgClean.fill(background);
        m_imgPresented.fill(background);
        m_bBuffersReady = 1;
        m_pNavigatorWnd = Host().NavigatorWindow();
        // Fresh buffers hold no drawing, whatever view rendered this layer last.
        m_bForceRedraw = 1;
    }
    const CViewMapping &mapping = Mapping();
    const QTransform transform = mapping.LayerToDeviceTransform();
    const QRect area =
        rect().adjusted(-kDrawMargin, -kDrawMargin, kDrawMargin, kDrawMargin) & m_imgBack.rect();
    const bool forced = m_bForceRedraw.load() != 0;
    const bool changed = HasViewChanged();
    if (changed) {
        const CViewFingerprint state = CViewFingerprint::Of(mapping, m_pLayer);
        // The layer's extent moves only with the layer.
        QRectF drawing;
        if (m_cleanContent && m_cleanContent->HoldsLayerStateOf(state)) {
            drawing = m_cleanContent->drawing;
        } else if (m_pLayer) {
            const ZQRECT extent = m_pLayer->GetExternalRect();
            const bool drawn = ZqGeom::HasExtent(extent);
            m_LayerMin = drawn ? CZqPoint(extent.pt1.x, extent.pt1.y, 0.0) : CZqPoint();
            m_LayerMax = drawn ? CZqPoint(extent.pt2.x, extent.pt2.y, 0.0) : CZqPoint();
            m_LayerMin.z = m_LayerMax.z = 0.0;
            if (drawn)
                drawing = QRectF(QPointF(extent.pt1.x, extent.pt1.y), QPointF(extent.pt2.x, extent.pt2.y))
                              .normalized()
                              .adjusted(-0.5, -0.5, 0.5, 0.5);
        }
        CleanBufferContent wanted{state, transform, area, background.rgb(), drawing, m_imgClean.rect()};
        const bool local = !forced && m_cleanContent && m_localEditsState && *m_localEditsState == state &&
                           m_cleanContent->DrawnAlikeAs(wanted);
        const std::optional<CleanBufferContent::Scroll> scroll =
            forced || local || !m_cleanContent ? std::nullopt : m_cleanContent->ScrollTo(wanted, m_bPanDrag);
        const bool fillsOnly = local && m_bLocalEditsFillsOnly;
        if (!fillsOnly)
            m_elementsPicture.Reset();
        if (local) {
            if (fillsOnly) {
                for (const QRect &strip : m_localEditPixels &area)
                    DrawCleanStripUnderElements(strip, transform, background);
            } else {
                DrawCleanRegion(m_localEditPixels & area, transform, background);
            }
            wanted.exact = m_cleanContent->exact;
        } else if (scroll) {
            ScrollCleanBuffer(area, scroll->shift, transform, background);
            wanted.exact = scroll->exact;
        } else {
            DrawCleanBuffer(area, transform, background);
        }
        m_localEditsState.reset();
        m_localEditPixels = QRegion();
        m_bLocalEditsFillsOnly = false;
        m_cleanContent = wanted;
        CopyArea(m_imgBack, m_imgClean, area);
        m_bComposedHandedOver = false;
        m_overlayDamage -= area;
        m_blitDamage |= area;
        m_nDrawnRequests = m_nDrawRequests;
    }
    // The composed buffer equals the clean one but where the last overlay and page frame drew,
    // or, handed to the presented picture, holds nothing of it.
    if (std::exchange(m_bComposedHandedOver, false))
        CopyArea(m_imgBack, m_imgClean, area);
    else
        CopyRegion(m_imgBack, m_imgClean, m_overlayDamage);
    m_blitDamage |= m_overlayDamage;
    m_drawnSnapPoint = m_SnapPoint;
    m_drawnNearPoint = m_NearPoint;
    m_overlayDamage = DrawOverlay(transform, background);
    m_blitDamage |= m_overlayDamage;
    m_blitArea = area;
    m_blitTransform = transform;
    m_blitPageFrame.reset();
    if (m_pDocument && m_pDocument->m_bPageFrame && m_pDocument->GetPageFrame().IsSet())
        m_blitPageFrame = m_pDocument->GetPageFrame();
    if (m_pNavigatorWnd && GetNavigatorShown())
        RenderNavigator(changed);
    m_bNavRedraw = 0;
    return changed;
}

void CQoBaseView::DrawCleanBuffer(const QRect &area, const QTransform &transform, const QColor &background)
{
    ++m_nFullDraws;
    QPainter painter(&m_imgClean);
    painter.setBackground(background);
    painter.fillRect(area, background);
    painter.setClipRect(area);
    painter.setTransform(transform);
    if (m_pLayer)
        m_pLayer->DaoDraw(&painter, 1.0, GetDrawRect());
}

void CQoBaseView::ScrollCleanBuffer(const QRect &area, QPoint shift, const QTransform &transform,
                                    const QColor &background)
{
    ScrollArea(m_imgClean, area, shift);
    const QRegion uncovered = QRegion(area) - QRegion(area.translated(shift) & area);
    for (const QRect &strip : uncovered)
        DrawCleanStrip(strip, transform, background);
}

void CQoBaseView::DrawCleanStrip(const QRect &strip, const QTransform &transform, const QColor &background)
{
    QPainter painter(&m_imgClean);
    painter.setBackground(background);
    painter.fillRect(strip, background);
    painter.setClipRect(strip);
    painter.setTransform(transform);
    // A strip is a narrow band across the view: the curves' lines are taken where they reach
    // into it alone.
    if (m_pLayer)
        m_pLayer->DaoDrawNear(&painter, StripReach(strip), {transform.inverted().mapRect(QRectF(strip))});
}

void CQoBaseView::DrawCleanRegion(const QRegion &region, const QTransform &transform,
                                  const QColor &background)
{
    if (region.isEmpty())
        return;
    // Drawn into the composed buffer, which takes the clean one's pixels right after, and copied
    // from there: many short lines under a clip of many rectangles cost far more than under one.
    const QRect bounds = region.boundingRect();
    {
        QPainter painter(&m_imgBack);
        painter.setBackground(background);
        painter.fillRect(bounds, background);
        painter.setClipRect(bounds);
        painter.setTransform(transform);
        if (m_pLayer) {
            // The curves' lines are taken where they reach into the region's rectangles alone.
            const QTransform toLayer = transform.inverted();
            std::vector<QRectF> boxes;
            for (const QRect &rect : region)
                boxes.push_back(toLayer.mapRect(QRectF(rect)));
            m_pLayer->DaoDrawNear(&painter, StripReach(bounds), boxes);
        }
    }
    CopyRegion(m_imgClean, m_imgBack, region);
}

ZQRECT CQoBaseView::StripReach(const QRect &strip) const
{
    // What reaches into the strip from up to the draw margin away, as far as a full draw takes it.
    const QRect reach = strip.adjusted(-kDrawMargin, -kDrawMargin, kDrawMargin, kDrawMargin) &
                        rect().adjusted(-kDrawMargin, -kDrawMargin, kDrawMargin, kDrawMargin);
    return LayerRectOf(Mapping(), reach);
}

void CQoBaseView::DrawCleanStripUnderElements(const QRect &strip, const QTransform &transform,
                                              const QColor &background)
{
    if (!m_pLayer)
        return DrawCleanStrip(strip, transform, background);
    const ZQRECT clip = StripReach(strip);
    const QImage &elements =
        m_elementsPicture.Over(strip, m_imgClean.size(), transform, background,
                               [&](QPainter &p) { m_pLayer->DaoDrawElements(&p, clip); });
    QPainter painter(&m_imgClean);
    painter.setBackground(background);
    painter.fillRect(strip, background);
    painter.setClipRect(strip);
    painter.setTransform(transform);
    m_pLayer->DaoDrawAroundElements(&painter, [&] {
        painter.save();
        painter.resetTransform();
        painter.drawImage(strip.topLeft(), elements, strip);
        painter.restore();
    });
}

void CQoBaseView::EndPanDrag()
{
    if (!std::exchange(m_bPanDrag, false))
        return;
    bool rough = false;
    {
        QMutexLocker locker(&RenderLock());
        rough = m_cleanContent && !m_cleanContent->exact;
    }
    if (rough) {
        m_bForceRedraw = 1;
        RefreshView();
    }
}

void CQoBaseView::BeginLocalEdit()
{
    m_localEditStart = CViewFingerprint::Of(Mapping(), m_pLayer);
}

void CQoBaseView::EndLocalEdit(const QRectF &changed, LocalEditScope scope)
{
    QRegion pixels;
    if (!changed.isEmpty())
        pixels = Mapping().LayerToDeviceTransform().mapRect(changed).toAlignedRect().adjusted(
            -kLocalEditReach, -kLocalEditReach, kLocalEditReach, kLocalEditReach);
    EndLocalEditPixels(pixels, scope);
}

void CQoBaseView::EndLocalEditPixels(const QRegion &pixels, LocalEditScope scope)
{
    const std::optional<CViewFingerprint> start = std::exchange(m_localEditStart, std::nullopt);
    // The edit follows what the clean buffer holds: its last draw, or the local edits since.
    const bool follows = start && (m_localEditsState ? *m_localEditsState == *start
                                                     : m_cleanContent && m_cleanContent->state == *start);
    if (!follows) {
        m_localEditsState.reset();
        m_localEditPixels = QRegion();
        m_bLocalEditsFillsOnly = false;
        return;
    }
    m_bLocalEditsFillsOnly =
        (m_localEditsState ? m_bLocalEditsFillsOnly : true) && scope == LocalEditScope::FillsOnly;
    m_localEditsState = CViewFingerprint::Of(Mapping(), m_pLayer);
    m_localEditPixels |= pixels;
}

void CQoBaseView::EndLocalEditAlong(const std::optional<ZqLineBoxes> &curveLines)
{
    // Boxes along the lines of that many curves, or reaching over most of the view, hold about
    // all of its lines: one full draw is cheaper than drawing near each.
    if (!curveLines || curveLines->boxes.size() > kMostLineBoxes) {
        m_localEditStart.reset();
        return;
    }
    const QTransform transform = Mapping().LayerToDeviceTransform();
    const QRect area = rect().adjusted(-kDrawMargin, -kDrawMargin, kDrawMargin, kDrawMargin);
    const int reach = int(std::ceil(curveLines->pixels));
    std::vector<QRect> rects;
    rects.reserve(curveLines->boxes.size());
    for (const QRectF &box : curveLines->boxes) {
        const QRect rect =
            transform.mapRect(box).toAlignedRect().adjusted(-reach, -reach, reach, reach) & area;
        if (!rect.isEmpty())
            rects.push_back(rect);
    }
    // A few rectangles are joined pairwise; many overlap so much that joining them costs more
    // than drawing near them, and take the cells they meet instead.
    constexpr size_t kJoinedRects = 256;
    qint64 covered = 0;
    QRegion pixels;
    if (rects.size() <= kJoinedRects) {
        pixels = UnionOf(rects);
        for (const QRect &rect : pixels)
            covered += qint64(rect.width()) * rect.height();
    } else {
        pixels = CellsMet(rects, area, &covered);
    }
    if (2 * covered > qint64(area.width()) * area.height()) {
        m_localEditStart.reset();
        return;
    }
    EndLocalEditPixels(pixels, LocalEditScope::Drawing);
}

QRegion CQoBaseView::DrawOverlay(const QTransform &transform, const QColor &background)
{
    // One pass draws the overlay into the composed buffer and measures where it drew.
    CPaintBounds bounds(m_imgBack, &m_imgBack);
    {
        QPainter painter(&bounds);
        painter.setBackground(background);
        painter.setTransform(transform);
        DrawToolOverlay(&painter);
    }
    return QRegion(bounds.Bounds());
}

void CQoBaseView::RenderNavigator(bool viewChanged)
{
    const QSize client = m_pNavigatorWnd->size();
    bool fresh = false;
    if (!m_bNavBuffersReady || m_bNavRedraw) {
        m_imgNavBack = QImage(client, QImage::Format_RGB32);
        m_imgNavClean = QImage(client, QImage::Format_RGB32);
        m_bNavBuffersReady = m_imgNavBack.isNull() || m_imgNavClean.isNull() ? 0 : 1;
        if (!m_bNavBuffersReady)
            return;
        fresh = true;
    }
    if (!viewChanged && !fresh) {
        CopyArea(m_imgNavBack, m_imgNavClean, m_imgNavBack.rect());
        return;
    }
    const quint64 change = m_pLayer ? m_pLayer->GetChangeCount() : 0;
    if (change == m_nNavChange && !fresh)
        return;
    m_nNavChange = change;
    const CViewMapping nav = NavigatorMapping(client, m_LayerMin, m_LayerMax);
    QPainter painter(&m_imgNavBack);
    painter.setBackground(Qt::white);
    painter.fillRect(m_imgNavBack.rect(), Qt::white);
    painter.setTransform(nav.LayerToDeviceTransform());
    if (m_pLayer)
        m_pLayer->DaoDraw(&painter, 1.0, LayerRectOf(nav, m_imgNavBack.rect()));
    painter.end();
    CopyArea(m_imgNavClean, m_imgNavBack, m_imgNavBack.rect());
}

bool CQoBaseView::HasViewChanged()
{
    CViewFingerprint now = CViewFingerprint::Of(Mapping(), m_pLayer);
    CViewFingerprint &last = LastViewFingerprint();
    if (m_bForceRedraw.exchange(0)) {
        last = now;
        return true;
    }
    if (now == last)
        return false;
    last = now;
    return true;
}

void CQoBaseView::BlitBackBuffer()
{
    QRect changed;
    {
        QMutexLocker locker(&RenderLock());
        if (m_imgBack.isNull())
            return;
        // A composed buffer handed over whole is all presented, its page frame with it.
        if (!m_bComposedHandedOver) {
            if (m_blitPageFrame) {
                QPainter painter(&m_imgBack);
                painter.setTransform(m_blitTransform);
                DrawPageFrame(painter, *m_blitPageFrame);
                const QRegion frame = PageFrameRegion(m_imgBack, m_blitTransform, *m_blitPageFrame);
                m_overlayDamage |= frame;
                m_blitDamage |= frame;
            }
            changed = PresentDamage();
        }
        if (m_pNavigatorWnd && m_bNavBuffersReady)
            m_pNavigatorWnd->Present(m_imgNavBack);
    }
    if (!changed.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, changed] { update(changed); }, Qt::QueuedConnection);
}

QRect CQoBaseView::PresentDamage()
{
    const QRegion damage = m_blitDamage & m_blitArea;
    // A change of the whole area hands the composed buffer over rather than copy it: the next
    // render takes it back from the clean one.
    if (damage == QRegion(m_blitArea)) {
        std::swap(m_imgPresented, m_imgBack);
        m_bComposedHandedOver = true;
    } else {
        CopyRegion(m_imgPresented, m_imgBack, damage);
    }
    m_blitDamage = QRegion();
    return damage.boundingRect();
}

bool CQoBaseView::PresentOverlayChange()
{
    QRect changed;
    {
        QMutexLocker locker(&RenderLock());
        // The page frame is drawn by the render thread's blit alone.
        if (m_imgBack.isNull() || m_blitPageFrame)
            return false;
        changed = PresentDamage();
    }
    if (!changed.isEmpty())
        update(changed);
    return true;
}

void CQoBaseView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QMutexLocker locker(&RenderLock());
    if (m_imgPresented.isNull())
        painter.fillRect(event->rect(), ZqPaint::ToQColor(Host().BackgroundColor()));
    else
        painter.drawImage(event->rect(), m_imgPresented, event->rect());
}

void CQoBaseView::InvalidateRect(bool)
{
    ScheduleDraw();
}

void CQoBaseView::ScheduleDraw()
{
    ++m_nDrawRequests;
    if (m_bDrawScheduled)
        return;
    m_bDrawScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_bDrawScheduled = false;
            // A render that drew the layer afresh after the last request, of the drawing as it
            // still is, already shows what this draw would.
            if (m_nDrawnRequests == m_nDrawRequests && !HasViewChanged())
                return;
            OnDraw();
        },
        Qt::QueuedConnection);
}

void CQoBaseView::showEvent(QShowEvent *)
{
    ScheduleDraw();
}

void CQoBaseView::resizeEvent(QResizeEvent *)
{
    KeepFit();
    ScheduleDraw();
}

QImage CQoBaseView::CleanBuffer() const
{
    QMutexLocker locker(&RenderLock());
    return m_imgClean.copy();
}

QImage CQoBaseView::ComposedBuffer() const
{
    QMutexLocker locker(&RenderLock());
    return (m_bComposedHandedOver ? m_imgPresented : m_imgBack).copy();
}

QImage CQoBaseView::PresentedImage() const
{
    QMutexLocker locker(&RenderLock());
    return m_imgPresented.copy();
}

QRect CQoBaseView::GetLayerBoundsRect()
{
    if (!m_pLayer)
        return QRect(QPoint(0, 0), QPoint(0, 0));
    m_LayerMin = m_pLayer->GetMinPt();
    m_LayerMax = m_pLayer->GetMaxPt();
    m_LayerMin.z = m_LayerMax.z = 0.0;
    if (m_LayerMin.IsInfPt() || m_LayerMax.IsInfPt())
        return QRect(QPoint(0, 0), QPoint(0, 0));
    return QRect(QPoint(RoundHalfUp(m_LayerMin.x), RoundHalfUp(m_LayerMin.y)),
                 QPoint(RoundHalfUp(m_LayerMax.x), RoundHalfUp(m_LayerMax.y)));
}

void CQoBaseView::CenterOnPoint(int x, int y)
{
    m_ViewRectTool.CenterOnPoint(CZqPoint(x, y, 0.0));
}
