// The part library's readers. The first byte picks the reader of the rest: 0 a part container
// (its parts then measured and drawn), 1 an element list, 2 a zip archive unpacked into a
// temporary folder.
#include "CQoBaseUnitDatas.h"
#include "CQoPartFile.h"
#include "FuzzTarget.h"
#include "PartMessage.h"
#include "ZipPacker.h"
#include "kernel/CArchive.h"
#include "kernel/CZqCircle.h"
#include "kernel/CZqCurve.h"
#include "kernel/CZqPartDatas.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// The values are the first byte of an input modulo 3, so a new order would change what stored
// inputs mean.
enum Reader : char
{
    Container,
    ElementList,
    Zip
};

// A program folder of its own (containers make their folder there) and no message boxes.
const QTemporaryDir &Home()
{
    // Made on the first call and kept until the process ends. The lambda runs once, after home
    // exists, because it needs its path.
    static QTemporaryDir home;
    static const bool ready = [] {
        qputenv("QELVO_HOME", QFile::encodeName(home.path()));
        QoPartSetMessageHandler([](const QString &) {});
        return true;
    }();
    Q_UNUSED(ready);
    return home;
}

// Reading a container changes these statics. Resetting them before each input keeps a result from
// depending on the inputs before it.
void ResetHeader()
{
    CQoVersionManage::s_m_strQelvoVersionFile = CQoVersionManage::sc_m_strQelvoVersionCurrent;
    CQoVersionManage::s_strFileHead = CQoPartFile::sc_strExtName;
}

// A smooth curve through (x, 0), (x + 4, 1), (x + 8, 4), (x + 12, 9) and (x + 16, 16), plus a
// circle, so that a seed covers two element kinds.
CZqPartDatas *MakePart(const QString &name, double x)
{
    auto *part = new CZqPartDatas;
    part->SetPartName(name);
    CZqCurve curve(CZqCurve::StyleSmooth, 0, 1.0, 0);
    for (int i = 0; i < 5; ++i)
        curve.Add(CZqPoint(x + i * 4.0, i * i, 0), 1);
    part->AddData(curve.Clone());
    part->AddData(new CZqCircle(CZqPoint(x, 3, 0), 2.0));
    return part;
}

template <typename Write> QByteArray Stored(Reader reader, Write write)
{
    QByteArray bytes(1, reader);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly | QIODevice::Append);
    CArchive ar(&buffer, CArchive::store);
    write(ar);
    ar.Close();
    return bytes;
}

// The bytes are copied because QBuffer takes a pointer to a non-const array.
template <typename Read> void Loaded(const QByteArray &bytes, Read read)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    read(ar);
}

void ReadContainer(CArchive &ar)
{
    CQoPartFile container;
    container.Serialize(&ar);
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // Declared after the image, so the painter ends before the image it paints on is destroyed.
    QPainter painter(&image);
    for (int i = 0; i < container.GetPartNum(); ++i) {
        CZqPartDatas *part = container.GetPartPtr(i);
        // The results are dropped; what matters is that measuring and drawing run on whatever the
        // input loaded.
        part->GetExternalRect();
        part->GetPerimeter();
        part->Draw(&painter, 0.5, ZQRECT{});
    }
}

void ReadElementList(CArchive &ar)
{
    CQoBaseUnitDatas list;
    list.Serialize(ar);
    list.GetExternalRect();
}

// Extract takes a path, so the input goes through a file in the home folder first.
void Unzip(const QByteArray &bytes)
{
    const QString zipPath = Home().filePath(QStringLiteral("input.zip"));
    QFile zip(zipPath);
    if (!zip.open(QIODevice::WriteOnly) || zip.write(bytes) != bytes.size())
        return;
    // Closed before unpacking, so that buffered bytes are on disk when Extract opens the path.
    zip.close();
    const QString folder = Home().filePath(QStringLiteral("unpacked"));
    ZipPacker::Extract(zipPath, folder);
    // Runs whether or not the unpacking worked, so the next input does not meet files of this one.
    QDir(folder).removeRecursively();
}

} // namespace

QList<QByteArray> FuzzSeeds()
{
    // Home comes first because it sets QELVO_HOME, and a CQoPartFile makes its folder there on
    // construction.
    Home();
    ResetHeader();
    QList<QByteArray> seeds;
    seeds.append(Stored(Container, [](CArchive &ar) {
        CQoPartFile container;
        container.AddPart(MakePart(QStringLiteral("前片"), 0));
        container.AddPart(MakePart(QStringLiteral("扣"), 20));
        container.Serialize(&ar);
    }));
    seeds.append(Stored(ElementList, [](CArchive &ar) {
        CQoBaseUnitDatas list;
        CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0);
        curve.Add(CZqPoint(0, 0, 0), 1);
        curve.Add(CZqPoint(10, 5, 0), 1);
        list.AddData(curve.Clone());
        list.AddData(new CZqCircle(CZqPoint(1, 1, 0), 2.0));
        list.Serialize(ar);
    }));
    const QString source = Home().filePath(QStringLiteral("source"));
    QDir().mkpath(source + QStringLiteral("/深"));
    for (const char *name : {"/a.txt", "/深/b.bin"}) {
        // The names hold a non-Latin folder, so they are decoded as UTF-8.
        QFile file(source + QString::fromUtf8(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(200, 'z'));
    }
    const QString zipPath = Home().filePath(QStringLiteral("seed.zip"));
    QFile zip(zipPath);
    // If packing or reading back fails, the list is returned without a zip seed.
    if (ZipPacker::Compress(source, zipPath) && zip.open(QIODevice::ReadOnly))
        seeds.append(QByteArray(1, Zip) + zip.readAll());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Home();
    // An empty input has no reader byte, and size - 1 would wrap around below.
    if (size == 0)
        return 0;
    ResetHeader();
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    // The remainder gives each first byte a reader: 0, 3 and 6 pick the container, 1 the element
    // list, and 2 falls to the default branch, the zip.
    switch (data[0] % 3) {
    case Container:
        Loaded(rest, ReadContainer);
        break;
    case ElementList:
        Loaded(rest, ReadElementList);
        break;
    default:
        Unzip(rest);
        break;
    }
    return 0;
}
