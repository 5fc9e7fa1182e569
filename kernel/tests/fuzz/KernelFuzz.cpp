// Feeds random and mutated archives to the element reader, and mutated drawing files (with a
// header made to match, so the body reaches the reader) to the layer, for a number of seconds
// (first argument, default 3). Any crash, hang or sanitizer report is a failure; bad input must only
// turn the archive bad.
#include "CArchive.h"
#include "CZqCircle.h"
#include "CZqCurve.h"
#include "CZqLayer.h"
#include "CZqGarmentCutDatas.h"
#include "CZqRect.h"
#include "CZqText.h"
#include "ZqChecksum.h"
#include "ZqConstants.h"
#include "ZqElementFactory.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtEndian>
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

QByteArray DrawingSeed()
{
    CZqLayer layer;
    CZqCurve curve(1, 0, 1.0, 0);
    for (int i = 0; i < 5; ++i)
        curve.Add(CZqPoint(i * 4.0, i, 0), 1);
    layer.AddCurve(curve);
    layer.AddCircle(CZqCircle(CZqPoint(3, 3, 0), 2.0));
    CQoGroup group;
    group.AddObject(GetInfoBy3Val(1, 1, 0));
    layer.AddGroup(group);
    FillColorRegion region;
    region.outlineRecords.append(CurveRecord{curve, 1, CZqPoint(), {}});
    region.picture = QByteArray(16, 'p');
    layer.AddRegion(region);
    layer.GetLInfoApt().Add(GetInfoBy3Val(1, 1, 0));
    return layer.ToQodBytes();
}

// Gives a mutated drawing file the header of its body.
void MatchHeader(QByteArray &bytes)
{
    if (bytes.size() < 24)
        return;
    const qint64 body = bytes.size() - 24;
    qToLittleEndian<quint64>(quint64(body), bytes.data() + 12);
    qToLittleEndian<quint32>(ZqChecksum::Crc32(bytes.constData() + 24, body), bytes.data() + 20);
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
    const QByteArray drawing = DrawingSeed();
    CZqLayer layer;
    QElapsedTimer timer;
    timer.start();
    long runs = 0;
    while (timer.elapsed() < qint64(seconds * 1000.0)) {
        if (runs % 3 == 1) {
            QByteArray file = Mutate(drawing, rng);
            if (file.size() >= 24)
                file.replace(0, 8, drawing.left(8));
            MatchHeader(file);
            layer.FromQodBytes(file);
            layer.GetMinPt();
        } else if (runs % 5 == 0) {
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
