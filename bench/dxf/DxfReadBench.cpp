// Reads 50 MB of LWPOLYLINE and SPLINE entities with CQoDXFDocument::ReadFile and with
// dxflib's DL_Dxf::in (its creation adapter collecting the vertices into vectors), and
// reports ours / dxflib. The run fails when ours is slower. The file is written into a
// temporary folder that the run removes.
#include "CQoDXFDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// A lower bound in decimal bytes: the file ends a little above it, because its size is tested only
// between entities.
constexpr qint64 kFileSize = 50LL * 1000 * 1000;
constexpr int kVerticesPerEntity = 200;
// Set by main before any benchmark runs and read by both benchmarks, so they parse the same bytes.
QString inputPath;

// Appends one entity as DXF pairs of a group code line and a value line. The serial shifts the
// shape so that entities differ: serial 1000 and i = 2 give x = 250 + 2.25 = 252.25 and y = 3 *
// 3.5 - 0.125 = 10.375.
void WriteEntity(QByteArray &out, bool spline, int serial)
{
    char line[96];
    if (spline) {
        // The count under group 73 must equal the number of points the loop below writes; the knot
        // and fit point counts are 0, so no such values follow.
        out += "0\nSPLINE\n8\ncurves\n70\n8\n71\n3\n72\n0\n73\n";
        out += QByteArray::number(kVerticesPerEntity) + "\n74\n0\n";
    } else {
        out += "0\nLWPOLYLINE\n8\npieces\n90\n";
        out += QByteArray::number(kVerticesPerEntity) + "\n70\n1\n";
    }
    for (int i = 0; i < kVerticesPerEntity; ++i) {
        const double x = serial * 0.25 + i * 1.125, y = (serial % 997) * 3.5 - i * 0.0625;
        // snprintf returns the length without the terminator, and append trusts it, so the text
        // must fit in line. At these coordinates it takes about 30 of the 96 bytes; a longer
        // format needs a larger buffer.
        const int n = std::snprintf(line, sizeof line, "10\n%.6f\n20\n%.6f\n", x, y);
        out.append(line, n);
        if (spline)
            out += "30\n0.0\n";
    }
}

bool WriteInputFile()
{
    QFile file(inputPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("0\nSECTION\n2\nENTITIES\n");
    QByteArray chunk;
    // file.size() grows only when a chunk is written, so the file passes the limit by at most
    // about one chunk. Odd serials become splines and even ones polylines.
    for (int serial = 0; file.size() < kFileSize; ++serial) {
        WriteEntity(chunk, serial % 2 == 1, serial);
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    file.write("0\nENDSEC\n0\nEOF\n");
    return true;
}

// Collects every vertex and control point, as the document model does.
class VertexCollector : public DL_CreationAdapter
{
public:
    void addPolyline(const DL_PolylineData &) override { polylines.emplace_back(); }
    // back() needs an existing list, so this relies on addPolyline having been called for the
    // entity first; addControlPoint relies on addSpline in the same way.
    void addVertex(const DL_VertexData &v) override { polylines.back().push_back({v.x, v.y}); }
    void addSpline(const DL_SplineData &) override { polylines.emplace_back(); }
    void addControlPoint(const DL_ControlPointData &p) override { polylines.back().push_back({p.x, p.y}); }

    std::vector<std::vector<std::pair<double, double>>> polylines;
};

void BM_ReadFile(benchmark::State &state)
{
    for (auto _ : state) {
        // Built inside the loop so that each pass starts from an empty document; its construction
        // and destruction are therefore timed too, as the collector's are in BM_DxflibIn.
        CQoDXFDocument document;
        if (!document.ReadFile(inputPath))
            state.SkipWithError("ReadFile failed");
        benchmark::DoNotOptimize(document.m_Entities.GetPolylineCount());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(inputPath).size());
}
// The fixed count becomes part of the reported name, "BM_ReadFile/iterations:3", which main looks
// up. Change both together, here and for BM_DxflibIn.
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DxflibIn(benchmark::State &state)
{
    for (auto _ : state) {
        VertexCollector collector;
        DL_Dxf dxf;
        if (!dxf.in(inputPath.toStdString(), &collector))
            state.SkipWithError("DL_Dxf::in failed");
        benchmark::DoNotOptimize(collector.polylines.size());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(inputPath).size());
}
BENCHMARK(BM_DxflibIn)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps the time per iteration of each benchmark besides printing it.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // Times by full benchmark name, in the unit each benchmark was registered with, here
    // milliseconds for both. The ratio holds only while the two units agree; a name reported again
    // replaces its earlier time.
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char **argv)
{
    // Must outlive the benchmark runs, since its destructor deletes the input file.
    const QTemporaryDir folder;
    inputPath = folder.filePath(QStringLiteral("dxf_bench_50mb.dxf"));
    if (!folder.isValid() || !WriteInputFile()) {
        std::fprintf(stderr, "dxf_bench: cannot write %s\n", qPrintable(inputPath));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto ours = reporter.seconds.find("BM_ReadFile/iterations:3");
    const auto theirs = reporter.seconds.find("BM_DxflibIn/iterations:3");
    // A command line filter can leave one benchmark out; there is then nothing to compare, and the
    // run succeeds without a ratio.
    if (ours == reporter.seconds.end() || theirs == reporter.seconds.end())
        return 0;
    const double ratio = ours->second / theirs->second;
    std::printf("ReadFile / DL_Dxf::in: %.2f\n", ratio);
    // 900 ms against 1200 ms gives 0.75 and exit code 0; a tie at exactly 1.0 passes as well.
    return ratio > 1.0 ? 1 : 0;
}
