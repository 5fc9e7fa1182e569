// A local edit that changes only fills draws their pixels afresh under a picture of the elements
// over them: made at the first such render, kept while the edits before each render change only
// fills, dropped by any other change. The clean buffer is the one a full redraw gives, pixel for
// pixel, on black and white canvases, with lines across the fill and a material mark over it.
#include "ViewTestSupport.h"

#include "LocalCurveEdit.h"

#include <QMutexLocker>
#include <gtest/gtest.h>

#include <functional>

TEST(ViewRender, AFillOnlyEditShowsThePictureOfAFullRedraw)
{
    using Scope = CQoBaseView::LocalEditScope;
    for (const COLORREF canvas : {COLORREF(0x000000), COLORREF(0xFFFFFF)}) {
        ViewFixture fx;
        fx.host.background = canvas;
        const int crossing = fx.AddCrossedLinesOverAFill();
        FillColorRegion mark;
        mark.materialFlag = 1;
        mark.refPoint = CZqPoint(85, 75, 0.0);
        fx.layer.AddRegion(mark);
        SelectTestView &view = fx.Show();
        SelectTestView fresh(&fx.document);
        fresh.resize(view.size());
        fresh.OnInitialUpdate();
        view.RefreshView();
        const auto recolour = [&](COLORREF colour, Scope scope) {
            FillColorRegion &fill = fx.layer.GetFillRegionApt()[0];
            view.BeginLocalEdit();
            fill.fillColor = colour;
            fill.rendered = ZqRenderCache();
            fx.layer.MarkRegionsChanged();
            view.EndLocalEdit(FillOutlineBox(fill), scope);
        };
        const auto moveCrossing = [&] {
            CZqCurve *line = fx.layer.GetCurveByInfo(crossing, ZQ_KIND_CURVE, 0);
            LocalCurveEdit edit(&view, {line});
            line->m_ptArray[1].y += 9;
            line->MarkChanged();
        };
        const struct
        {
            const char *name;
            std::function<void()> edit;
            bool local;
            int pictureStrips;
        } edits[] = {
            {"a fill recoloured", [&] { recolour(0xCC6633, Scope::FillsOnly); }, true, 1},
            {"again, the elements kept", [&] { recolour(0x33CC66, Scope::FillsOnly); }, true, 1},
            {"two fill edits before one render",
             [&] {
                 recolour(0x6633CC, Scope::FillsOnly);
                 recolour(0xC0C0C0, Scope::FillsOnly);
             },
             true, 1},
            {"a fill edit beside a line's edit",
             [&] {
                 recolour(0x3366CC, Scope::FillsOnly);
                 moveCrossing();
             },
             true, 0},
            {"a fill edit after the line moved", [&] { recolour(0x99CC00, Scope::FillsOnly); }, true, 1},
            {"a fill edit said to change the drawing", [&] { recolour(0x0099CC, Scope::Drawing); }, true, 0},
            {"a fill edit again", [&] { recolour(0xFF0000, Scope::FillsOnly); }, true, 1},
            {"a fill edit with a line added after it",
             [&] {
                 recolour(0x00FF00, Scope::FillsOnly);
                 fx.AddLine(20, 120, 170, 20, 0xFF00FF);
             },
             false, 0},
        };
        for (const auto &e : edits) {
            e.edit();
            QMutexLocker lock(&RenderLock());
            const int fullDraws = view.FullDrawCount();
            view.RefreshView();
            fresh.OnDraw();
            EXPECT_EQ(view.FullDrawCount() == fullDraws, e.local) << e.name << " on " << canvas;
            EXPECT_EQ(view.ElementsPictureStrips(), e.pictureStrips) << e.name << " on " << canvas;
            EXPECT_TRUE(view.CleanBuffer() == fresh.CleanBuffer()) << e.name << " on " << canvas;
        }
    }
}
