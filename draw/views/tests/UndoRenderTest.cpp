// An undo or redo that changes only curves (the layer's values and all else kept) draws only
// around them; any other change draws the whole view. Either way the clean buffer is the one a full redraw
// gives, pixel for pixel, on black and white canvases, with lines crossing the edited ones and a fill under
// them.
#include "ViewTestSupport.h"

#include <QMutexLocker>
#include <gtest/gtest.h>

#include <functional>

TEST(ViewRender, AnUndoOfCurvesAloneDrawsAroundThemAndShowsThePictureOfAFullRedraw)
{
    for (const COLORREF canvas : {COLORREF(0x000000), COLORREF(0xFFFFFF)}) {
        ViewFixture fx;
        fx.host.background = canvas;
        const int crossing = fx.AddCrossedLinesOverAFill();
        fx.layer.DaoSaveTempFile();
        SelectTestView &view = fx.Show();
        SelectTestView fresh(&fx.document);
        fresh.resize(view.size());
        fresh.OnInitialUpdate();
        const auto line = [&] { return fx.layer.GetCurveByInfo(crossing, ZQ_KIND_CURVE, 0); };
        const struct
        {
            const char *name;
            std::function<void()> edit;
            bool local;
        } edits[] = {
            {"a line moved by a pixel",
             [&] {
                 line()->m_ptArray[1].y += 1;
                 line()->MarkChanged();
             },
             true},
            {"a line moved across the view",
             [&] {
                 line()->m_ptArray[0].x += 150;
                 line()->m_ptArray[1].y += 60;
                 line()->MarkChanged();
             },
             true},
            {"a line of a single point",
             [&] {
                 line()->m_ptArray.RemoveAt(1);
                 line()->MarkChanged();
             },
             true},
            {"a wide line",
             [&] {
                 line()->SetPenWidth(6.0);
                 line()->MarkChanged();
             },
             true},
            {"a line bent into a smooth curve",
             [&] {
                 // The line of a single point above gets two more, bent through the others.
                 line()->m_ptArray.append(CZqPoint(90.0, 20.0, 0.0));
                 line()->m_ptArray.append(CZqPoint(170.0, 130.0, 0.0));
                 line()->SetCurveStyle(CZqCurve::StyleSmooth);
                 line()->MarkChanged();
             },
             true},
            {"a line given large end marks",
             [&] {
                 line()->SetIsDrawStaEndpt(1);
                 line()->m_ptArray.first().drawSize = line()->m_ptArray.last().drawSize = 5.0;
                 line()->MarkChanged();
             },
             true},
            // A new element moves the layer's counters, which the undo takes back with the rest.
            {"a line added", [&] { fx.AddLine(20, 120, 140, 20, 0xFF00FF); }, false},
            {"a line added that grows the drawing to the view's edge",
             [&] { fx.AddLine(0, 0, 399, 299, 0xFF00FF); }, false},
            {"a line deleted", [&] { fx.layer.GetCurveApt().RemoveAt(2); }, true},
            {"a fill added", [&] { fx.layer.AddRegion(FillSquare(100, 100, 60, 0x99CC00)); }, false},
            {"a fill added beside a line moved",
             [&] {
                 fx.layer.AddRegion(FillSquare(10, 10, 30, 0xCC6633));
                 line()->m_ptArray[0].y += 5;
                 line()->MarkChanged();
             },
             false},
        };
        for (const auto &e : edits) {
            e.edit();
            fx.layer.DaoSaveTempFile();
            view.RefreshView();
            for (const auto &[step, undo] : {std::pair{"undo", true}, std::pair{"redo", false}}) {
                QMutexLocker lock(&RenderLock());
                const int fullDraws = view.FullDrawCount();
                if (undo)
                    view.OnEditUndo();
                else
                    view.OnEditRedo();
                QCoreApplication::processEvents();
                fresh.OnDraw();
                EXPECT_EQ(view.FullDrawCount() == fullDraws, e.local)
                    << step << " of " << e.name << " on " << canvas;
                EXPECT_TRUE(view.CleanBuffer() == fresh.CleanBuffer())
                    << step << " of " << e.name << " on " << canvas;
            }
        }
    }
}
