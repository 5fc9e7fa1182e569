// Key S over a drawing of 250 guided squares (1,000 lines and 250 guides) against 250 runs
// over one guided square each, in the same run (ratio <= 3): the region search stays close to
// linear in the number of outlines.
#include "BenchApplication.h"
#include "BenchTiming.h"

#include "CQoBaseView.h"
#include "CQoViewDocument.h"
#include "CZqRegionFinder.h"

#include "kernel/CZqLayer.h"

#include <memory>

namespace {

constexpr int kSquares = 250;
constexpr int kGuidedFillBenchReps = 5;

CZqCurve Line(double x1, double y1, double x2, double y2)
{
    CZqCurve line(CZqCurve::StylePolyline, 0, 1.0, 255);
    line.m_ptArray.append(CZqPoint(x1, y1, 0.0));
    line.m_ptArray.append(CZqPoint(x2, y2, 0.0));
    return line;
}

// A 100 x 100 square at the grid cell of index i, with a horizontal guide across its middle.
void AddGuidedSquare(CZqLayer &layer, int i)
{
    const double x = 150.0 * (i % 25), y = 150.0 * (i / 25);
    layer.AddCurve(Line(x, y, x + 100, y));
    layer.AddCurve(Line(x + 100, y, x + 100, y + 100));
    layer.AddCurve(Line(x + 100, y + 100, x, y + 100));
    layer.AddCurve(Line(x, y + 100, x, y));
    CZqCurve guide = Line(x + 30, y + 50, x + 70, y + 50);
    guide.SetCutState(1);
    layer.AddCurve(guide);
}

struct FillView
{
    CZqLayer layer;
    CQoViewDocument document{&layer};
    std::unique_ptr<CQoBaseView> view;
    CZqRegionFinder finder;

    FillView()
    {
        benchApplication();
        view = std::make_unique<CQoBaseView>(&document);
        view->resize(400, 300);
        view->OnInitialUpdate();
        finder.Attach(view.get());
    }
    void Reset(int squares, int first)
    {
        layer.ArrayEmpty();
        for (int i = 0; i < squares; ++i)
            AddGuidedSquare(layer, first + i);
    }
};

void BM_GuidedFillOfManySquaresAgainstOneSquareRuns(benchmark::State &state)
{
    FillView many, one;
    int pieces = 0, singlePieces = 0;
    for (auto _ : state) {
        std::vector<double> base, subject;
        for (int r = 0; r < kGuidedFillBenchReps; ++r) {
            double runs = 0.0;
            for (int i = 0; i < kSquares; ++i) {
                one.Reset(1, i);
                runs += MedianMicros(1, [&](int) { one.finder.FillGuidedRegions(1, 10.0); });
                singlePieces += one.layer.GetCurveApt().GetSize() - 4;
            }
            base.push_back(runs);
            many.Reset(kSquares, 0);
            subject.push_back(MedianMicros(1, [&](int) { many.finder.FillGuidedRegions(1, 10.0); }));
            pieces = many.layer.GetCurveApt().GetSize() - 4 * kSquares;
        }
        ReportRatio(state, Median(subject), Median(base));
    }
    state.counters["pieces"] = pieces;
    state.counters["pieces_one_square_runs"] = singlePieces / kGuidedFillBenchReps;
}
BENCHMARK(BM_GuidedFillOfManySquaresAgainstOneSquareRuns)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
