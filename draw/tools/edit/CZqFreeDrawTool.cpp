/*
 * Collects left-button moves into a stroke and right-button moves into a lasso. Releasing the left
 * button turns the stroke into a thinned curve on the layer and empties it, while the lasso stays
 * until the next right press so that a key can use it. The keys C and D go through one shared
 * routine that finds the picture under the lasso, decodes it, clears one side and stores it back.
 * Draw paints both lists as they stand, then hands over to the base class.
 */
#include "CZqFreeDrawTool.h"

#include "PicturePixels.h"

#include "KeyCodes.h"

#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqCurveFit.h"

#include <QElapsedTimer>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kKeyErase = 'C';
constexpr int kKeyKeep = 'D';
constexpr double kThinningGap = 10.0;

quint32 MonotonicMs()
{
    static QElapsedTimer timer;
    // The timer starts on the first call, so readings count from there and are not a time of day.
    if (!timer.isValid())
        timer.start();
    return static_cast<quint32>(timer.elapsed());
}

} // namespace

CZqFreeDrawTool::CZqFreeDrawTool() : m_clock(MonotonicMs) {}

int CZqFreeDrawTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqFreeDrawTool::HandleRButtonDown(unsigned, CZqPoint)
{
    ClearLasso();
}

void CZqFreeDrawTool::OnMouseMove(unsigned flags, ZQPOINT point)
{
    // The comparison is exact, so a move with Shift or Ctrl held adds to neither list.
    if (flags == MK_LBUTTON) {
        CZqPoint p(point.x, point.y, 0.0);
        p.SetDrawType(2, 255, 2.0);
        m_stroke.append(p);
        Refresh();
    } else if (flags == MK_RBUTTON) {
        const quint32 now = m_clock();
        // Unsigned subtraction keeps the gap right when the 32-bit count wraps: a last sample at
        // 4294967290 and a reading of 30 give 36, which is enough for a new point.
        if (now - m_lastSample > kLassoSampleMs) {
            m_lasso.append(
                QPoint(static_cast<int>(std::trunc(point.x)), static_cast<int>(std::trunc(point.y))));
            m_lastSample = now;
            Refresh();
        }
    }
}

void CZqFreeDrawTool::OnLButtonUp(unsigned, ZQPOINT)
{
    // A click or a stroke held with a modifier has no line to add.
    if (m_stroke.size() < 2 || !m_pLayer) {
        // A press does not empty the stroke, so a point left here would begin the next line.
        m_stroke.clear();
        return;
    }
    // Drawn in the base drawing colour, as the pen's lines are (colour 0 vanishes on the
    // default black ground).
    CZqCurve curve(2, 0, 1.0, CZqColor::s_colorBase);
    for (const CZqPoint &p : m_stroke)
        curve.m_ptArray.append(CZqPoint(p.x, p.y, 0.0));
    RemoveMorePoints(curve, kThinningGap);
    m_pLayer->AddCurve(curve);
    CommitEdit();
    m_stroke.clear();
    Refresh();
}

void CZqFreeDrawTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (static_cast<int>(key) == kKeyErase)
        EraseInsideLasso();
    else if (static_cast<int>(key) == kKeyKeep)
        KeepInsideLasso();
    else
        return;
    // Only C and D get here; other keys have returned and store no step.
    CommitEdit();
}

int CZqFreeDrawTool::FindLassoedPicture() const
{
    if (!m_pLayer || m_lasso.isEmpty())
        return -1;
    return TopmostPictureMeeting(m_pLayer->GetElementRegionApt(), PolygonPath(m_lasso));
}

bool CZqFreeDrawTool::EraseInsideLasso()
{
    return ChangeLassoedPicture(false);
}

bool CZqFreeDrawTool::KeepInsideLasso()
{
    return ChangeLassoedPicture(true);
}

bool CZqFreeDrawTool::ChangeLassoedPicture(bool keepInside)
{
    const int index = FindLassoedPicture();
    if (index < 0)
        return false;
    DaoElementRegion &picture = m_pLayer->GetElementRegionApt()[index];
    QImage image = DecodePixels(picture.picture);
    QTransform toPixels;
    // Both failures leave before anything is written, so the stored picture keeps its bytes.
    if (image.isNull() || !LayerToPicture(picture.bounds, image.size(), &toPixels))
        return false;
    // Each lasso point to its pixel as the lasso has always mapped it: whole units from the
    // picture's corner, then scaled and truncated.
    const CZqPoint &start = picture.bounds.GetStartPt();
    const double sx = toPixels.m11(), sy = toPixels.m22();
    QList<QPoint> pixels;
    // With the picture's corner at x 10.5 and a scale of 2, a lasso x of 20 gives 9.5, cut to 9,
    // then pixel 18; without the first cut it would be 19.
    for (const QPoint &p : m_lasso)
        pixels << QPoint(static_cast<int>(std::trunc(std::trunc(p.x() - start.x) * sx)),
                         static_cast<int>(std::trunc(std::trunc(p.y() - start.y) * sy)));
    const QPainterPath path = PolygonPath(pixels);
    if (keepInside)
        ClearOutside(image, path);
    else
        ClearInside(image, path);
    StorePicture(picture, image);
    // The picture was changed through a reference into the layer's own array, so the layer has to
    // be told.
    m_pLayer->MarkRegionsChanged();
    Refresh();
    return true;
}

void CZqFreeDrawTool::Draw(QPainter *painter)
{
    if (painter && (m_stroke.size() > 0 || !m_lasso.isEmpty())) {
        painter->save();
        if (!m_stroke.isEmpty()) {
            QPolygon stroke;
            for (const CZqPoint &p : m_stroke)
                stroke << QPoint(static_cast<int>(p.x), static_cast<int>(p.y));
            painter->drawPolyline(stroke);
        }
        if (!m_lasso.isEmpty()) {
            // Width 0 is a cosmetic pen, one pixel wide at any zoom. The surrounding save and
            // restore keep it from the base class drawing below.
            painter->setPen(QPen(Qt::red, 0, Qt::DashLine));
            painter->drawPolyline(QPolygon(m_lasso));
        }
        painter->restore();
    }
    CZqToolObject::Draw(painter);
}

ToolEntry CZqFreeDrawTool::PressEntry()
{
    return {.row = {37, "CZqFreeDrawView", "徒手笔", ToolRow::PenFailed},
            .currentCommand = 33133,
            .cells = {{.entry = 10,
                       .row = 0,
                       .column = 1,
                       .textId = 61872,
                       .label = "徒手笔",
                       .pictures = {683, 682, 684, 686, 685},
                       .inputBar = 13,
                       .commands = {32930, 33073, 33133}}},
            .names = {{33133, "徒手笔", true}}};
}
