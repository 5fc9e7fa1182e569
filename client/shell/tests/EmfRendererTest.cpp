#include "EmfRenderer.h"
#include "ImageFormat.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// The fixtures are written by data/make_emf.py.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(QELVO_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

bool near(QRgb pixel, QColor expected)
{
    return std::abs(qRed(pixel) - expected.red()) < 40 && std::abs(qGreen(pixel) - expected.green()) < 40 &&
           std::abs(qBlue(pixel) - expected.blue()) < 40;
}

TEST(EmfRenderer, DrawsTheRecordsWithTheirPensAndBrushesInTheBounds)
{
    const QImage box = RenderEmf(fixture("box.emf"), 200);
    ASSERT_FALSE(box.isNull());
    EXPECT_EQ(box.size(), QSize(100, 50));
    const struct
    {
        QPoint at;
        QColor colour;
    } pixels[] = {
        {{25, 25}, Qt::blue},  {{5, 5}, Qt::white}, {{80, 25}, Qt::red},
        {{80, 35}, Qt::white}, {{10, 25}, Qt::red},
    };
    for (const auto &p : pixels)
        EXPECT_TRUE(near(box.pixel(p.at), p.colour))
            << p.at.x() << "," << p.at.y() << " " << QColor(box.pixel(p.at)).name().toStdString();
}

TEST(EmfRenderer, TheWindowAndViewportMappingAndTheLimitScaleThePicture)
{
    const QImage wide = RenderEmf(fixture("wide.emf"), 200);
    ASSERT_FALSE(wide.isNull());
    EXPECT_EQ(wide.size(), QSize(200, 100));
    EXPECT_TRUE(near(wide.pixel(50, 50), Qt::blue)) << "logical 0..50 is device 0..500";
    EXPECT_TRUE(near(wide.pixel(150, 50), Qt::white));
}

TEST(EmfRenderer, StreamsThatDoNotHoldTogetherGiveNoPicture)
{
    const QByteArray good = fixture("box.emf");
    const auto withWord = [&good](qsizetype at, quint32 word) {
        QByteArray bytes = good;
        qToLittleEndian(word, bytes.data() + at);
        return bytes;
    };
    // The first record after the header (88 bytes) is the pen.
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"a PNG signature", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, '\0')},
        {"no metafile signature", withWord(40, 0x12345678)},
        {"bounds inverted", withWord(16, quint32(-5))},
        {"a record of size 0", withWord(92, 0)},
        {"a record past the end", withWord(92, 4096)},
        {"a record size not in words", withWord(92, 30)},
        {"truncated in a record", good.left(good.size() - 30)},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(RenderEmf(c.bytes, 200).isNull()) << c.what;

    // A polyline claiming more points than its record holds.
    QByteArray lying = good;
    const qsizetype polyline = lying.indexOf(QByteArray::fromHex("57000000"));
    ASSERT_GT(polyline, 0);
    qToLittleEndian(quint32(100000), lying.data() + polyline + 24);
    EXPECT_TRUE(RenderEmf(lying, 200).isNull());
}

TEST(EmfRenderer, AMetafileBecomesAJpegWithinTwoHundredPixels)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tmp.emf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fixture("wide.emf"));
    file.close();
    const QString jpeg = CompressEmfToJpeg(path, folder.path());
    ASSERT_FALSE(jpeg.isEmpty());
    QImage picture;
    ASSERT_TRUE(picture.load(jpeg, "JPEG"));
    EXPECT_EQ(picture.size(), QSize(200, 100));
}

} // namespace
