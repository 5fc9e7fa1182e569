// What a tool adds is seen: each tool that adds curves, circles, parts, texts, marks or fills runs
// its library's visibility case through its real view in the program's frame, on the default
// black canvas, on a white and on a mid-grey one; once the events the gesture posted have run
// (no redraw forced), pixels that stand out from the canvas must lie along the added geometry,
// not only at its ends, and inside fills.
#include "CMainFrame.h"
#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "FramePicture.h"
#include "GlobalHelpers.h"
#include "ProgramTools.h"
#include "ShellGestureFrame.h"
#include "ShownFrame.h"
#include "ToolViewChecks.h"

#include "draw/resources/tools/ResourceTools.h"
#include "draw/resources/tools/tests/ResourceVisibilityCases.h"
#include "draw/tools/edit/EditTools.h"
#include "draw/tools/edit/tests/EditVisibilityCases.h"
#include "draw/tools/lines/LineTools.h"
#include "draw/tools/lines/tests/LineVisibilityCases.h"
#include "draw/tools/pen/PenTools.h"
#include "draw/tools/pen/tests/PenVisibilityCases.h"
#include "draw/tools/sewing/SewingTools.h"
#include "draw/tools/sewing/tests/SewingVisibilityCases.h"
#include "draw/views/family/TextInputSettings.h"
#include "draw/views/family/ViewTools.h"
#include "draw/views/tests/ViewVisibilityCases.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqColor.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "kernel/CZqText.h"
#include "kernel/ZqPaint.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QDir>
#include <QPainterPath>
#include <QSet>

#include <gtest/gtest.h>

#include <span>

namespace {

constexpr COLORREF kCanvases[] = {0x000000, 0xFFFFFF, 0x808080};

// What the gesture added and how much of it shows.
struct Seen
{
    int elements = 0;
    int samples = 0;
    int shown = 0;

    void Sample(bool show)
    {
        ++samples;
        if (show)
            ++shown;
    }
};

// Samples what the gesture added in the frame's window as it reaches the screen, the palette
// painted over it, once the events the gesture posted have run and the view's render thread has
// shown what it was given: without a redraw forced here, so a result that waits for the next
// redraw is not seen, nor one the palette or a bar covers.
class SeenSampler
{
public:
    SeenSampler(ToolGesture &g, CMainFrame &frame, COLORREF canvas)
        : m_gesture(g), m_frame(frame), m_canvas(canvas), m_image(Shown(g, frame)),
          m_palette(PaletteInFrame(frame))
    {
    }

    Seen Added()
    {
        const QSet<ElementKey> &before = m_gesture.before;
        CZqLayer &layer = *m_gesture.layer;
        for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i)
            if (!before.contains({AddedCurve, layer.GetCurveApt()[i].GetID()}))
                Outline(layer.GetCurveApt()[i]);
        for (int i = 0; i < layer.GetCircleApt().GetSize(); ++i)
            if (!before.contains({AddedCircle, layer.GetCircleApt()[i].GetID()}))
                Outline(layer.GetCircleApt()[i]);
        for (int i = 0; i < layer.GetTextApt().GetSize(); ++i)
            if (!before.contains({AddedText, layer.GetTextApt()[i].GetID()}))
                Text(layer.GetTextApt()[i]);
        for (int i = 0; i < layer.GetPartApt().GetSize(); ++i) {
            const CZqPartDatas &part = layer.GetPartApt()[i];
            if (before.contains({AddedPart, part.GetID()}))
                continue;
            for (int k = 0; k < part.GetObjectNum(); ++k)
                if (const CZqBase *object = part.GetObjectPtr(k))
                    Outline(*object);
            if (part.GetPartKind() == CZqPartDatas::KindFastener)
                FastenerFrame(part);
        }
        ZqList<FillColorRegion> &regions = layer.GetFillRegionApt();
        for (int i = 0; i < regions.GetSize(); ++i)
            if (!before.contains({AddedRegion, i}))
                Region(regions[i]);
        ZqList<DaoElementRegion> &pictures = layer.GetElementRegionApt();
        for (int i = 0; i < pictures.GetSize(); ++i)
            if (!before.contains({AddedPicture, i}))
                Inside(pictures[i].bounds.GetOutline());
        return m_seen;
    }

private:
    static QImage Shown(ToolGesture &g, CMainFrame &frame)
    {
        QCoreApplication::sendPostedEvents();
        if (auto *view = qobject_cast<CQoBaseView *>(g.Active())) {
            EXPECT_TRUE(QTest::qWaitFor(
                [view] {
                    const QRect client = view->rect();
                    return !view->IsDirty() &&
                           view->PresentedImage().copy(client) == view->ComposedBuffer().copy(client);
                },
                5000))
                << "the view never showed what it composed";
        }
        return FramePicture(frame);
    }
    // Where a drawing point lands in the frame's picture.
    QPoint Device(QPointF p) const { return m_gesture.Active()->mapTo(&m_frame, m_gesture.At(p.x(), p.y())); }
    // Whether a pixel within radius of p stands out from the canvas; under the palette nothing of
    // the drawing shows.
    bool ShowsNear(QPoint p, int radius = 3) const
    {
        return !m_palette.contains(p) && StandsOut(m_image, p, m_canvas, radius);
    }
    // Along the inner four fifths of a curve's or circle's line: the end points carry marks of
    // their own.
    void Outline(const CZqBase &element)
    {
        const auto *curve = dynamic_cast<const CZqCurve *>(&element);
        if (curve && curve->GetPtSize() < 2)
            return;
        ++m_seen.elements;
        QPainterPath path = curve && curve->GetCurStyle() == CZqCurve::StyleSmooth && curve->GetPtSize() >= 3
                                ? curve->GetDrawPath()
                                : QPainterPath();
        if (path.isEmpty())
            path.addPolygon(element.GetOutline());
        for (double t = 0.1; t < 0.91; t += 0.1)
            m_seen.Sample(ShowsNear(Device(path.pointAtPercent(t))));
    }
    // Each quarter of the text's box holds a pixel that stands out.
    void Text(const CZqText &text)
    {
        if (text.GetText().isEmpty())
            return;
        ++m_seen.elements;
        const QRectF box = text.GetOutline().boundingRect();
        const QRect pixels = QRect(Device(box.topLeft()), Device(box.bottomRight())).normalized();
        for (int k = 1; k <= 4; ++k) {
            const QRect quarter(pixels.left() + pixels.width() * (k - 1) / 4, pixels.top(),
                                pixels.width() / 4 + 1, pixels.height());
            bool any = false;
            for (int y = quarter.top(); y <= quarter.bottom() && !any; ++y)
                for (int x = quarter.left(); x <= quarter.right() && !any; ++x)
                    any = ShowsNear(QPoint(x, y), 0);
            m_seen.Sample(any);
        }
    }
    // A fastener's frame along the four sides of its extent, a few pixels inside, where none of
    // its elements runs.
    void FastenerFrame(const CZqPartDatas &part)
    {
        ++m_seen.elements;
        const QRectF box = part.GetOutline().boundingRect();
        const QRect pixels = QRect(Device(box.topLeft()), Device(box.bottomRight())).normalized();
        const QRect frame = pixels.adjusted(3, 3, -3, -3);
        const QPointF corners[] = {frame.topLeft(), frame.topRight(), frame.bottomRight(),
                                   frame.bottomLeft()};
        for (int side = 0; side < 4; ++side)
            for (double t = 0.2; t < 0.81; t += 0.2) {
                const QPointF p = corners[side] + (corners[(side + 1) % 4] - corners[side]) * t;
                m_seen.Sample(ShowsNear(p.toPoint(), 1));
            }
    }
    // A material mark at its point; a fill inside its outline.
    void Region(const FillColorRegion &region)
    {
        if (region.materialFlag && !region.refPoint.IsInfPt()) {
            ++m_seen.elements;
            m_seen.Sample(ShowsNear(Device(QPointF(region.refPoint.x, region.refPoint.y)), 8));
            return;
        }
        QPolygonF outline;
        for (const CurveRecord &record : region.outlineRecords)
            outline << record.curve.GetOutline();
        if (outline.size() >= 3)
            Inside(outline);
    }
    // The inner points of a grid over the polygon's middle that lie inside it.
    void Inside(const QPolygonF &polygon)
    {
        ++m_seen.elements;
        const QRectF box = polygon.boundingRect();
        for (double fy = 0.3; fy < 0.71; fy += 0.2)
            for (double fx = 0.3; fx < 0.71; fx += 0.2) {
                const QPointF p(box.left() + box.width() * fx, box.top() + box.height() * fy);
                if (polygon.containsPoint(p, Qt::OddEvenFill))
                    m_seen.Sample(ShowsNear(Device(p), 0));
            }
    }

    ToolGesture &m_gesture;
    CMainFrame &m_frame;
    COLORREF m_canvas;
    QImage m_image;
    QRect m_palette;
    Seen m_seen;
};

// Each tool library's visibility cases, beside the registration of the tools they show.
struct LibraryCases
{
    const char *library;
    void (*registerTools)(ToolMakers &makers);
    std::span<const VisibilityCase> (*cases)();
};

const LibraryCases kLibraries[] = {
    {"pen", PenTools::RegisterTools, PenTools::VisibilityCases},
    {"sewing", SewingTools::RegisterTools, SewingTools::VisibilityCases},
    {"lines", LineTools::RegisterTools, LineTools::VisibilityCases},
    {"edit", EditTools::RegisterTools, EditTools::VisibilityCases},
    {"views", ViewTools::RegisterTools, ViewTools::VisibilityCases},
    {"resources", ResourceTools::RegisterTools, ResourceTools::VisibilityCases},
};

} // namespace

TEST(ToolVisibility, EveryRegisteredToolThatAddsHasARow)
{
    QSet<QString> rows;
    for (const LibraryCases &library : kLibraries) {
        ToolMakers own;
        library.registerTools(own);
        for (const VisibilityCase &c : library.cases()) {
            rows.insert(QLatin1String(c.tool));
            EXPECT_TRUE(own.Has(QLatin1String(c.tool)))
                << c.tool << " (" << c.name << ") is no tool of the " << library.library << " library";
        }
    }
    const ToolMakers &makers = ProgramToolViews().Makers();
    for (const QString &row : rows)
        EXPECT_TRUE(makers.Has(row)) << row.toStdString() << " is no registered tool";
    for (const QString &name : makers.Names()) {
        const char *addsNothing = makers.Facts(name)->addsNothing;
        if (addsNothing) {
            EXPECT_FALSE(rows.contains(name))
                << name.toStdString() << " has a row but is declared as adding nothing (" << addsNothing
                << ")";
        } else {
            EXPECT_TRUE(rows.contains(name)) << name.toStdString() << " has no visibility row";
        }
    }
}

TEST(ToolVisibility, WhatEachToolAddsShowsOnEveryCanvas)
{
    ShownFrame shown;
    ASSERT_TRUE(shown.loaded);
    // The text dialog's keyword lists find no database here; their messages are recorded.
    MessageBoxRecorder boxes;
    const COLORREF canvasBefore = theApp.m_settings.BKGClr;
    const COLORREF textBefore = theApp.m_toolSettings.Get<TextInputSettings>().colour;
    const COLORREF fillBefore = theApp.m_crCurrentFill;
    const int fillKindBefore = theApp.m_nCurrentFillMode;
    // The default settings: element and text colour 0.
    CZqColor::s_colorBase = 0;
    theApp.m_toolSettings.Get<TextInputSettings>().colour = 0;
    for (const COLORREF canvas : kCanvases) {
        theApp.m_settings.BKGClr = canvas;
        for (const LibraryCases &library : kLibraries)
            for (const VisibilityCase &c : library.cases()) {
                SCOPED_TRACE(std::string(c.tool) + ", " + c.name + ", canvas " +
                             QString::number(canvas, 16).toStdString());
                ShellGestureFrame frame(*shown.frame);
                ToolGesture g(frame);
                ASSERT_TRUE(g.layer);
                c.run(g);
                const Seen seen = SeenSampler(g, *shown.frame, canvas).Added();
                EXPECT_GT(seen.elements, 0) << "the gesture added nothing";
                EXPECT_GE(seen.shown * 4, seen.samples * 3)
                    << seen.shown << " of " << seen.samples << " places show";
                if (canvas == 0) {
                    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
                    FramePicture(*shown.frame)
                        .save(QStringLiteral(QELVO_SCREENSHOT_DIR "/visible-") +
                              QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')) +
                              QStringLiteral(".png"));
                }
                frame.Document()->SetModifiedFlag(false);
                shown.frame->CloseAllDocuments();
            }
    }
    theApp.m_settings.BKGClr = canvasBefore;
    theApp.m_toolSettings.Get<TextInputSettings>().colour = textBefore;
    theApp.m_crCurrentFill = fillBefore;
    theApp.m_nCurrentFillMode = fillKindBefore;
}
