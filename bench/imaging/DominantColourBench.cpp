// The dominant colour of a 3000 x 2000 picture (smooth shades with noise, so it holds about a
// million distinct colours, and one plain patch that wins) against ImageMagick's histogram of
// the same file, turn about in the same run: ratio = ours / ImageMagick's.
#include "../kernel/BenchTiming.h"

#include "draw/imaging/FabricRecolour.h"

#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

constexpr int kWidth = 3000;
constexpr int kHeight = 2000;

QImage ShadedPicture()
{
    QImage picture(kWidth, kHeight, QImage::Format_ARGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < kHeight; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const int noise = int(random.bounded(8));
            row[x] = x > 2600 && y > 1600
                         ? qRgb(30, 120, 200)
                         : qRgb((x * 255 / kWidth + noise) & 0xFF, (y * 255 / kHeight + noise) & 0xFF,
                                ((x + y) / 20 + noise) & 0xFF);
        }
    }
    return picture;
}

void BM_DominantColourAgainstImageMagickHistogram(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("shades.ppm"));
    const QImage picture = ShadedPicture();
    picture.save(path);
    const QImage loaded(path);
    auto imageMagick = [&](int) {
        QProcess convert;
        convert.start(
            QStringLiteral("/usr/bin/convert"),
            {path, QStringLiteral("-format"), QStringLiteral("%c"), QStringLiteral("histogram:info:-")});
        convert.waitForFinished(-1);
        benchmark::DoNotOptimize(convert.readAllStandardOutput().size());
    };
    QRgb dominant = 0;
    for (auto _ : state) {
        const auto [theirs, ours] = InterleavedMedians(
            3, imageMagick, [](int) {}, [&](int) { dominant = FabricRecolour::DominantColour(loaded); });
        ReportRatio(state, ours, theirs);
    }
    state.counters["right"] = dominant == qRgb(30, 120, 200) ? 1 : 0;
}
BENCHMARK(BM_DominantColourAgainstImageMagickHistogram)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
