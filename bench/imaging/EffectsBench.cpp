// The black-and-white and hue/lightness/saturation effects on a 6000 x 4000 photo-sized picture
// against ImageMagick on one thread (`convert -limit thread 1`, reading the same file and writing
// nothing), turn about in the same run: ratio = ours / ImageMagick's.
#include "../kernel/BenchTiming.h"

#include "draw/imaging/BlackWhite.h"
#include "draw/imaging/HueLightnessSaturation.h"

#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;

// The fixed seed gives the same picture on every call. The mask wraps sums above 255: at x = 5999
// the shade is 254, and noise 15 makes 269, which is stored as 13.
QImage NoisyShades()
{
    QImage picture(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < kPhotoHeight; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < kPhotoWidth; ++x) {
            const int noise = int(random.bounded(16));
            row[x] = qRgb((x * 255 / kPhotoWidth + noise) & 0xFF, (y * 255 / kPhotoHeight + noise) & 0xFF,
                          ((x + y) / 40 + noise) & 0xFF);
        }
    }
    return picture;
}

// Member order matters: path is initialised from folder, so folder must be declared first. The
// folder deletes the picture when the Photo is destroyed, so the Photo has to live as long as
// convert reads from path.
struct Photo
{
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("photo.ppm"));
    QImage loaded;
    Photo()
    {
        NoisyShades().save(path);
        // Read back from the file so that our effects start from the same pixels as ImageMagick.
        loaded = QImage(path);
    }
};

// Blocks without a time limit until convert exits, so the measured time includes starting the
// process and decoding the file.
void RunImageMagick(const QString &path, const QStringList &operation)
{
    QProcess convert;
    convert.start(QStringLiteral("/usr/bin/convert"),
                  QStringList{QStringLiteral("-limit"), QStringLiteral("thread"), QStringLiteral("1"), path} +
                      operation + QStringList{QStringLiteral("null:")});
    convert.waitForFinished(-1);
}

void BM_BlackWhiteAgainstImageMagickGray(benchmark::State &state)
{
    Photo photo;
    QImage result;
    for (auto _ : state) {
        const auto [theirs, ours] = InterleavedMedians(
            3,
            [&](int) {
                RunImageMagick(photo.path, {QStringLiteral("-colorspace"), QStringLiteral("Gray")});
            },
            [](int) {}, [&](int) { result = BlackWhite::Convert(photo.loaded, BlackWhite::Presets[0]); });
        // InterleavedMedians returns the baseline first, while ReportRatio takes the subject
        // first, hence the swapped order.
        ReportRatio(state, ours, theirs);
    }
    benchmark::DoNotOptimize(result.constBits());
}
// One iteration is enough because the body already takes the median of three rounds; the result to
// read is the ratio counter.
BENCHMARK(BM_BlackWhiteAgainstImageMagickGray)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HueLightnessSaturationAgainstImageMagickModulate(benchmark::State &state)
{
    Photo photo;
    QImage picture;
    for (auto _ : state) {
        // The untimed middle step makes a fresh ARGB32 copy before each Adjust, so adjustments do
        // not pile up from round to round. In modulate's percentages 100 means no change and 100
        // more is a half turn of hue, so 116.7 turns it by 16.7 * 1.8, about 30 degrees.
        const auto [theirs, ours] = InterleavedMedians(
            3,
            [&](int) {
                RunImageMagick(photo.path, {QStringLiteral("-modulate"), QStringLiteral("110,120,116.7")});
            },
            [&](int) { picture = photo.loaded.convertToFormat(QImage::Format_ARGB32); },
            [&](int) { HueLightnessSaturation::Adjust(picture, 30, 20, 10); });
        ReportRatio(state, ours, theirs);
    }
    benchmark::DoNotOptimize(picture.constBits());
}
BENCHMARK(BM_HueLightnessSaturationAgainstImageMagickModulate)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
