// Feeds random and mutated archives to the element reader for a number of seconds (first
// argument, default 3). Any crash, hang or sanitizer report is a failure; bad input must only
// turn the archive bad.
#include "CArchive.h"
#include "CZqCircle.h"
#include "CZqCurve.h"
#include "CZqPieceDatas.h"
#include "CZqRect.h"
#include "CZqText.h"
#include "ZqConstants.h"
#include "ZqElementFactory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>
#include <memory>

namespace {

const QString kVersion = QString::fromLatin1(ZqConst::kKernelVersion);

QByteArray Seed()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    CZqCurve curve(2, 0, 1.0, 0);
    for (int i = 0; i < 6; ++i)
        curve.Add(CZqPoint(i * 3.0, i * i, 0), 1);
    curve.m_notch.notchIds = {1, 2, 3};
    CZqRect rect;
    rect.Add(CZqPoint(0, 0, 0), 1);
    rect.Add(CZqPoint(5, 5, 0), 1);
    CZqText text;
    text.SetText(QStringLiteral("裁片"));
    CZqPieceDatas piece;
    piece.AddData(curve.Clone());
    piece.AddData(new CZqCircle(CZqPoint(1, 1, 0), 2.0));
    FillColorRegion region;
    region.outlineRecords.append(CurveRecord{curve, 1, CZqPoint(), {}});
    piece.DaoAddRegion(region);
    curve.Serialize(&ar, kVersion);
    rect.Serialize(&ar, kVersion);
    text.Serialize(&ar, kVersion);
    piece.Serialize(&ar, kVersion);
    ar.Close();
    return bytes;
}

void ReadAll(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    while (ar.IsOk() && ar.Remaining() > 0) {
        std::unique_ptr<CZqBase> element(ZqElementFactory::Read(&ar, kVersion));
        if (element) {
            element->GetExternalRect();
            element->GetPerimeter();
        }
    }
}

QByteArray Mutate(const QByteArray &seed, QRandomGenerator &rng)
{
    QByteArray b = seed;
    const int edits = 1 + int(rng.bounded(8));
    for (int i = 0; i < edits && !b.isEmpty(); ++i) {
        const int pos = int(rng.bounded(b.size()));
        switch (rng.bounded(4)) {
        case 0:
            b[pos] = char(rng.bounded(256));
            break;
        case 1:
            b[pos] = char(0xFF);
            break;
        case 2:
            b.truncate(pos);
            break;
        default:
            b.insert(pos, char(rng.bounded(256)));
            break;
        }
    }
    return b;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 3.0;
    QRandomGenerator rng(20201207);
    const QByteArray seed = Seed();
    QElapsedTimer timer;
    timer.start();
    long runs = 0;
    while (timer.elapsed() < qint64(seconds * 1000.0)) {
        if (runs % 5 == 0) {
            QByteArray noise(int(rng.bounded(512)), Qt::Uninitialized);
            for (char &c : noise)
                c = char(rng.bounded(256));
            ReadAll(noise);
        } else {
            ReadAll(Mutate(seed, rng));
        }
        ++runs;
    }
    std::printf("kernel_fuzz: %ld inputs read\n", runs);
    return 0;
}
