// The kernel's readers. The first byte picks the reader of the rest: 0 a stream of elements
// (each measured), 1 a drawing file, 2 a drawing body given the header that matches it (so the
// body reaches the reader). A drawing that reads is then searched, selected from and drawn.
#include "CArchive.h"
#include "CZqCircle.h"
#include "CZqCurve.h"
#include "CZqGarmentCutDatas.h"
#include "CZqLayer.h"
#include "CZqRect.h"
#include "CZqText.h"
#include "FuzzTarget.h"
#include "ZqChecksum.h"
#include "ZqConstants.h"
#include "ZqElementFactory.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtEndian>
#include <memory>

namespace {

const QString kVersion = QString::fromLatin1(ZqConst::kKernelVersion);
// The last twelve bytes of the header are the body size (eight bytes at 12) and the body's CRC-32
// (four bytes at 20), so the body starts at 24.
constexpr int kHeaderSize = 24;

// Writes a curve, a rectangle, a text and a piece back to back with no count before them, which is
// the layout ReadAll walks through. Both sides use kVersion, so a seed is read by the same rules
// it was written with.
QByteArray ElementSeed()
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

// Takes the bytes by value because QBuffer needs an array it may change. A null element does not
// stop the loop: only a failed archive or the end of the data does, so each read has to consume
// bytes or fail the archive.
void ReadAll(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    while (ar.IsOk() && ar.Remaining() > 0) {
        std::unique_ptr<CZqBase> element(ZqElementFactory::Read(&ar, kVersion));
        if (element) {
            // The results are dropped; the calls are there to run the measuring code on whatever
            // geometry was read.
            element->GetExternalRect();
            element->GetPerimeter();
        }
    }
}

// Puts a curve, a circle, a group, a region and an info into one layer, so that mutations start
// from a file in which these lists are filled.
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
    // A file shorter than a header stays as it is, since the writes below would run past its end.
    // One of exactly 24 bytes gets size 0 and the checksum of no bytes.
    if (bytes.size() < kHeaderSize)
        return;
    const qint64 body = bytes.size() - kHeaderSize;
    qToLittleEndian<quint64>(quint64(body), bytes.data() + 12);
    qToLittleEndian<quint32>(ZqChecksum::Crc32(bytes.constData() + kHeaderSize, body), bytes.data() + 20);
}

// The order fixes the values 0, 1 and 2 that the remainder in LLVMFuzzerTestOneInput is compared
// with. The char base fits the one-byte prefix of the seeds.
enum Reader : char
{
    Elements,
    DrawingFile,
    DrawingBody
};

QByteArray WithHeader(const QByteArray &body)
{
    // Made once and reused: the first twelve bytes are the same for each input, and MatchHeader
    // rewrites the rest in the joined copy.
    static const QByteArray header = DrawingSeed().left(kHeaderSize);
    QByteArray file = header + body;
    MatchHeader(file);
    return file;
}

void UseDrawing(CZqLayer &layer)
{
    const CZqPoint low = layer.GetMinPt();
    const CZqPoint high = layer.GetMaxPt();
    // When the drawing has no extent the pick falls back to the origin, while the drag selection
    // below gets both corners as they are.
    CZqPoint pt(low.IsInfPt() ? 0.0 : low.x, low.IsInfPt() ? 0.0 : low.y, 0);
    layer.OnLSelect(pt, 5.0);
    layer.OnDragSelect(ZQRECT{{low.x, low.y, 0}, {high.x, high.y, 0}}, 2);
    CZqPoint near;
    layer.OnIsNearPt(pt, 5.0, near, 3.0, QString());
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    // Declared after the image so that it is destroyed first; a painter must not outlive the
    // device it paints on.
    QPainter painter(&image);
    layer.DaoDraw(&painter, 0.5, ZQRECT{});
    layer.DaoDraw(&painter, 2.0, ZQRECT{{0, 0, 0}, {20, 20, 0}});
    layer.OnClsState(0);
}

} // namespace

// Each seed begins with the byte of its reader. The third leaves out the header, because
// WithHeader puts one in front again.
QList<QByteArray> FuzzSeeds()
{
    const QByteArray drawing = DrawingSeed();
    return {QByteArray(1, Elements) + ElementSeed(), QByteArray(1, DrawingFile) + drawing,
            QByteArray(1, DrawingBody) + drawing.mid(kHeaderSize)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Without a first byte there is no reader to pick, and size - 1 would wrap round.
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    // The remainder gives every byte value a reader: 7 picks 1, the drawing file.
    const int reader = data[0] % 3;
    if (reader == Elements) {
        ReadAll(rest);
        return 0;
    }
    CZqLayer layer;
    if (layer.FromQodBytes(reader == DrawingFile ? rest : WithHeader(rest)))
        UseDrawing(layer);
    return 0;
}
