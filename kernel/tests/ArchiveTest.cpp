/*
 * Pins down the archive's byte format and how it fails on bad input. StoreBytes collects what a
 * lambda writes and LoadBytes runs a lambda over given bytes, its result telling whether the
 * archive stayed good. Text forms are compared with a separate Python encoder, numbers with fixed
 * hexadecimal. The other tests cover short streams, framed objects, counts, unusable devices and
 * data of a few megabytes.
 */
#include "ArchiveTestUtil.h"
#include "CArchive.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The archive text forms of the texts, one after another, made by python3 independently of
// the archive class.
QByteArray PythonTextForms(const QStringList &texts)
{
    // Every text starts with FF FE FF, then its length in UTF-16 units: one byte below 255, else
    // FF and two bytes, and from 65534 on FF FF FF and four bytes.
    const QString script = QStringLiteral(
        "import sys,struct\n"
        "out=b''\n"
        "for s in sys.stdin.buffer.read().decode('utf-8').split('\\0'):\n"
        "  u=s.encode('utf-16-le')\n"
        "  n=len(u)//2\n"
        "  h=b'\\xff'+struct.pack('<H',0xfffe)\n"
        "  h+=struct.pack('<B',n) if n<0xff else (b'\\xff'+struct.pack('<H',n) if n<0xfffe else "
        "b'\\xff'+struct.pack('<HI',0xffff,n))\n"
        "  out+=h+u\n"
        "sys.stdout.buffer.write(out)\n");
    QProcess py;
    py.start(QStringLiteral("python3"), {QStringLiteral("-c"), script});
    // A zero character separates the texts, so none of them may contain one; an empty text still
    // survives as an empty field.
    py.write(texts.join(QChar(0)).toUtf8());
    py.closeWriteChannel();
    if (!py.waitForFinished(10000))
        return QByteArray();
    return py.readAllStandardOutput();
}

} // namespace

TEST(CArchive, TextFormMatchesIndependentEncoder)
{
    // The lengths reach each form of the length field: 0 and 11 take one byte, 300 takes FF and
    // two bytes, 70000 takes FF FF FF and four.
    const QStringList texts = {QString(), QStringLiteral("20.12.07.09"), QStringLiteral("前片 A"),
                               QString(300, QLatin1Char('x')), QString(70000, QChar(0x4E2D))};
    QByteArray ours;
    for (const QString &text : texts) {
        const QByteArray one = StoreBytes([&](CArchive &ar) { ar << text; });
        ours += one;
        QString back;
        EXPECT_TRUE(LoadBytes(one, [&](CArchive &ar) { ar >> back; }));
        EXPECT_EQ(back, text);
    }
    const QByteArray expected = PythonTextForms(texts);
    // Python missing or timing out gives empty bytes; stopping here tells that apart from a wrong
    // encoding.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ours, expected);
    // The kernel version text is 26 bytes.
    EXPECT_EQ(StoreBytes([](CArchive &ar) { ar << kVersion; }).size(), 26);
}

TEST(CArchive, NumbersAreLittleEndian)
{
    const QByteArray bytes =
        StoreBytes([](CArchive &ar) { ar << qint32(0x01020304) << 1.0 << quint16(0xABCD); });
    // Four bytes of the integer, eight of the double 1.0 (ending in f03f), then two of the 16-bit
    // number.
    EXPECT_EQ(bytes.toHex(), QByteArray("04030201000000000000f03fcdab"));
}

TEST(CArchive, ReadsAnsiTextWithoutWideMark)
{
    // 0x04 length, then "中文" in CP936.
    const QByteArray bytes = QByteArray::fromHex("04d6d0cec4");
    QString text;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive &ar) { ar >> text; }));
    EXPECT_EQ(text, QStringLiteral("中文"));
}

TEST(CArchive, ShortStreamTurnsBadAndReadsZero)
{
    // Two bytes cannot fill the 32-bit read, so v loses its 7 and becomes 0; the archive is then
    // bad, and the double reads as 0 too.
    const QByteArray bytes = QByteArray::fromHex("0102");
    qint32 v = 7;
    double d = 3.0;
    EXPECT_FALSE(LoadBytes(bytes, [&](CArchive &ar) { ar >> v >> d; }));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(d, 0.0);
    // A text length beyond the stream fails without allocating it.
    QString text = QStringLiteral("x");
    EXPECT_FALSE(LoadBytes(QByteArray::fromHex("fffeffffffffffff7f"), [&](CArchive &ar) { ar >> text; }));
    EXPECT_TRUE(text.isEmpty());
}

TEST(CArchive, FramesSkipWhatAReaderDoesNotKnow)
{
    constexpr quint32 tag = ZqTag('T', 'E', 'S', 'T');
    const QByteArray bytes = StoreBytes([&](CArchive &ar) {
        // The second number and the text stand for fields added by a newer writer; the 99 after
        // the frame shows where a reader lands.
        ar.BeginObject(tag, 2);
        ar << qint32(1) << qint32(2) << QStringLiteral("newer field");
        ar.EndObject();
        ar << qint32(99);
    });
    qint32 first = 0, after = 0;
    quint16 version = 0;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive &ar) {
        ASSERT_TRUE(ar.BeginObject(tag, &version));
        ar >> first;
        // Only one number has been read; EndObject skips the remaining 30 bytes of the frame, 4
        // for the number and 26 for the text.
        ar.EndObject();
        ar >> after;
    }));
    EXPECT_EQ(version, 2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(after, 99);
    // Reading past a frame's end fails even when bytes follow.
    EXPECT_FALSE(LoadBytes(bytes, [&](CArchive &ar) {
        ar.BeginObject(tag, &version);
        qint32 v;
        // The frame's body is 34 bytes, so eight reads fit and the ninth crosses its end.
        for (int i = 0; i < 10; ++i)
            ar >> v;
    }));
    // A wrong tag is refused.
    EXPECT_FALSE(
        LoadBytes(bytes, [&](CArchive &ar) { ar.BeginObject(ZqTag('N', 'O', 'P', 'E'), &version); }));
}

TEST(CArchive, CountsThatCannotFitAreRefused)
{
    const QByteArray bytes = StoreBytes([](CArchive &ar) { ar << qint32(1000000) << qint32(1); });
    int n = -1;
    // The argument is the least size of one item: a million items of 4 bytes need 4,000,000 bytes,
    // but only 4 are left. The refused count comes back as 0, so a loop over it does nothing.
    EXPECT_FALSE(LoadBytes(bytes, [&](CArchive &ar) { n = ar.ReadCount(4); }));
    EXPECT_EQ(n, 0);
    const QByteArray negative = StoreBytes([](CArchive &ar) { ar << qint32(-1); });
    // A negative count is refused whatever the item size.
    EXPECT_FALSE(LoadBytes(negative, [&](CArchive &ar) { n = ar.ReadCount(1); }));
}

TEST(CArchive, DeviceThatRefusesWritesIsReported)
{
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    CArchive ar(&readOnly, CArchive::store);
    ar << qint32(1);
    // The refused write must show in the result of Close, and IsOk must still tell it afterwards.
    EXPECT_FALSE(ar.Close());
    EXPECT_FALSE(ar.IsOk());
    // Never opened, so the archive has to be bad before anything is read.
    QBuffer closed;
    CArchive none(&closed, CArchive::load);
    EXPECT_FALSE(none.IsOk());
}

TEST(CArchive, LargeFramesCrossBufferAndReadAheadLimits)
{
    constexpr quint32 tag = ZqTag('B', 'I', 'G', '!');
    constexpr int n = 300000;
    const QByteArray bytes = StoreBytes([&](CArchive &ar) {
        ar.BeginObject(tag, 1);
        for (int i = 0; i < n; ++i)
            ar << double(i);
        ar.EndObject();
        ar << QStringLiteral("end");
    });
    // 10 bytes of frame header, 2,400,000 of doubles, and 10 for the closing text: 4 of mark and
    // length, 6 of characters.
    EXPECT_EQ(bytes.size(), 10 + 8 * n + 10);
    double sum = 0.0;
    QString end;
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive &ar) {
        // A reader that does not need the version passes null. On failure ASSERT_TRUE leaves only
        // the lambda, not the test.
        ASSERT_TRUE(ar.BeginObject(tag, nullptr));
        for (int i = 0; i < n; ++i) {
            double v = 0;
            ar >> v;
            sum += v;
        }
        ar.EndObject();
        ar >> end;
    }));
    // The sum can be compared exactly, since each partial sum is a whole number far below 2 to the
    // 53rd.
    EXPECT_EQ(sum, double(n) * (n - 1) / 2);
    EXPECT_EQ(end, QStringLiteral("end"));
    // A reader that skips the whole frame lands on what follows it.
    EXPECT_TRUE(LoadBytes(bytes, [&](CArchive &ar) {
        ASSERT_TRUE(ar.BeginObject(tag, nullptr));
        ar.EndObject();
        ar >> end;
    }));
    EXPECT_EQ(end, QStringLiteral("end"));
}
