#include "AfxPictures.h"
#include "MessageBoxRecorder.h"

#include <QBuffer>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs a drawing call inside the window's paint handler and returns what was painted.
struct PaintHook : QObject
{
    std::function<int(QWidget *)> draw;
    int result = -1;
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            QPainter(static_cast<QWidget *>(target))
                .fillRect(static_cast<QWidget *>(target)->rect(), Qt::white);
            result = draw(static_cast<QWidget *>(target));
        }
        return false;
    }
};

QImage PaintWindow(const QSize &size, std::function<int(QWidget *)> draw, int *result)
{
    QWidget window;
    window.resize(size);
    PaintHook hook;
    hook.draw = std::move(draw);
    window.installEventFilter(&hook);
    const QImage shot = window.grab().toImage();
    *result = hook.result;
    return shot;
}

QImage Blank(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

class PicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        previousHome = qgetenv("QELVO_HOME");
        qputenv("QELVO_HOME", home.path().toUtf8());
    }
    void TearDown() override { qputenv("QELVO_HOME", previousHome); }
    QString ElementPath(const QString &name) const
    {
        return home.path() + QStringLiteral("/stylewiseElementFile/") + name;
    }

    QTemporaryDir home;
    QByteArray previousHome;
    MessageBoxRecorder boxes;
};

TEST_F(PicturesTest, NumberedBitmapDrawnInItsSizeOrStretched)
{
    QImage target = Blank(20, 20);
    QPainter painter(&target);
    EXPECT_EQ(AfxGDIDrawPic(101, &painter, 2, 3, 0, 10), 1) << "one zero side keeps the size";
    EXPECT_EQ(AfxGDIDrawPic(101, &painter, 0, 10, 16, 8), 1);
    EXPECT_EQ(AfxGDIDrawPic(999, &painter, 0, 0, 0, 0), 0);
    painter.end();
    EXPECT_EQ(target.pixelColor(2, 3), QColor(255, 0, 0));
    EXPECT_EQ(target.pixelColor(9, 6), QColor(0, 0, 255));
    EXPECT_EQ(target.pixelColor(10, 3), QColor(255, 255, 255)) << "8 wide only";
    EXPECT_EQ(target.pixelColor(15, 17), QColor(0, 0, 255)) << "stretched to 16 x 8";
    EXPECT_EQ(AfxGDIDrawPic(101, static_cast<QPainter *>(nullptr), 0, 0, 0, 0), 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(PicturesTest, ImageFilesByContentAndTheMetafileNameRule)
{
    const QString png = home.path() + QStringLiteral("/p.EMF");
    QImage source(4, 4, QImage::Format_RGB32);
    source.fill(QColor(0, 128, 0));
    ASSERT_TRUE(source.save(png, "PNG"));
    QImage target = Blank(8, 8);
    QPainter painter(&target);
    EXPECT_EQ(AfxGDIDrawPic(png, &painter, 1, 1, 0, 0), 1);
    EXPECT_EQ(AfxGDIDrawPic(home.path() + QStringLiteral("/none.png"), &painter, 0, 0, 0, 0), 0);
    EXPECT_EQ(AfxDrawEMFPic(home.path() + QStringLiteral("/none.emf"), &painter, 0, 0, 0, 0), 0);
    painter.end();
    EXPECT_EQ(target.pixelColor(4, 4), QColor(0, 128, 0));
    EXPECT_EQ(target.pixelColor(0, 0), QColor(255, 255, 255));
}

TEST_F(PicturesTest, WindowFormsDrawAtTheOriginOrStretched)
{
    int result = -1;
    QImage shot = PaintWindow(
        QSize(30, 20), [](QWidget *w) { return AfxGDIDrawPic(101, w, 0); }, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(8, 0), QColor(255, 255, 255)) << "stretch 0 keeps the size";
    shot = PaintWindow(
        QSize(30, 20), [](QWidget *w) { return AfxGDIDrawPic(101, w, 1); }, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shot.pixelColor(29, 19), QColor(0, 0, 255)) << "stretched over the window";
    shot = PaintWindow(
        QSize(10, 10), [](QWidget *w) { return AfxGDIDrawPic(QStringLiteral("/none"), w, 0); }, &result);
    EXPECT_EQ(result, 0);
}

TEST_F(PicturesTest, StreamsOfPngDrawAndAreReleased)
{
    QImage picture(6, 6, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 30));
    QIODevice *stream = nullptr;
    AfxBmpToIStream(&picture, stream);
    EXPECT_EQ(stream, nullptr) << "nothing without a stream to replace";
    stream = new QBuffer;
    AfxBmpToIStream(nullptr, stream);
    AfxBmpToIStream(&picture, stream);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->pos(), 0);
    EXPECT_EQ(stream->peek(8), QByteArray::fromHex("89504e470d0a1a0a"));
    int result = -1;
    QPointer<QIODevice> watched(static_cast<QBuffer *>(stream));
    const QImage shot = PaintWindow(
        QSize(10, 10), [stream](QWidget *w) { return AfxGDIDrawPic(stream, w, 0, 1); }, &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(10, 20, 30));
    EXPECT_TRUE(watched.isNull()) << "released after drawing";
    EXPECT_EQ(AfxGDIDrawPic(static_cast<QIODevice *>(nullptr), nullptr, 0, 1), 0);
}

TEST_F(PicturesTest, EncoderLookupByExactMimeType)
{
    QByteArray format;
    EXPECT_GE(AfxGetEncoderClsid(QStringLiteral("image/png"), &format), 0);
    EXPECT_EQ(format, QByteArray("png"));
    EXPECT_GE(AfxGetEncoderClsid(QStringLiteral("image/jpeg"), &format), 0);
    EXPECT_EQ(AfxGetEncoderClsid(QStringLiteral("IMAGE/PNG"), &format), -1);
    EXPECT_EQ(AfxGetEncoderClsid(QStringLiteral("image/none"), &format), -1);
}

TEST_F(PicturesTest, ElementFilesInEveryFormat)
{
    QImage picture(12, 7, QImage::Format_RGB32);
    picture.fill(QColor(200, 0, 0));
    struct PicturesCase
    {
        int format;
        const char *name, *readerFormat;
    };
    const PicturesCase cases[] = {{0, "a.jpg", "jpeg"}, {1, "a.png", "png"}, {2, "a.bmp", "bmp"}};
    for (const PicturesCase &c : cases) {
        const QString path = AfxSaveToElementFile(&picture, QLatin1String(c.name), c.format);
        ASSERT_EQ(path, ElementPath(QLatin1String(c.name))) << c.name;
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray(c.readerFormat)) << c.name;
        EXPECT_EQ(reader.size(), QSize(12, 7)) << c.name;
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // An existing read-only file is replaced.
    QFile::setPermissions(ElementPath(QStringLiteral("a.png")), QFileDevice::ReadOwner);
    picture.fill(QColor(0, 0, 200));
    ASSERT_EQ(AfxSaveToElementFile(&picture, QStringLiteral("a.png"), 1),
              ElementPath(QStringLiteral("a.png")));
    EXPECT_EQ(QImage(ElementPath(QStringLiteral("a.png"))).pixelColor(0, 0), QColor(0, 0, 200));
    EXPECT_EQ(AfxGetElementFile(QStringLiteral("a.png")), ElementPath(QStringLiteral("a.png")));
    EXPECT_FALSE(QFile::exists(ElementPath(QStringLiteral("a.png")))) << "prepared for writing";
}

TEST_F(PicturesTest, RefusalsShowTheirMessage)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    ASSERT_FALSE(AfxSaveToElementFile(&picture, QStringLiteral("keep.png"), 1).isEmpty());
    boxes.clear();
    struct PicturesCase
    {
        const QImage *bitmap;
        const char *name;
        int format;
        QString message;
    };
    const PicturesCase cases[] = {
        {nullptr, "x.png", 1, QStringLiteral("the point of bitmap is empty")},
        {&picture, "", 1, QStringLiteral("the strFileName is empty (AfxSaveToElementFile)")},
        {&picture, "x.png", 7, QStringLiteral("the image format is invalid")},
        {&picture, "x.png", -1, QStringLiteral("the image format is invalid")},
        {&picture, "keep.png", 3, PictureStatusText(UnknownImageFormat)},
    };
    for (const PicturesCase &c : cases) {
        boxes.clear();
        EXPECT_EQ(AfxSaveToElementFile(c.bitmap, QLatin1String(c.name), c.format), QString()) << c.name;
        ASSERT_EQ(boxes.boxes().size(), 1) << c.name;
        EXPECT_EQ(boxes.boxes()[0].text, c.message);
        EXPECT_EQ(boxes.boxes()[0].type, unsigned(MB_OK));
    }
    EXPECT_TRUE(QFile::exists(ElementPath(QStringLiteral("keep.png")))) << "a refused format touches no file";
    boxes.clear();
    EXPECT_EQ(AfxGetElementFile(QString()), QString());
    EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("the strFileName is empty (AfxGetElementFile)"));
}

TEST_F(PicturesTest, StatusTexts)
{
    EXPECT_EQ(PictureStatusText(0), QString());
    EXPECT_EQ(PictureStatusText(19), QString());
    EXPECT_EQ(PictureStatusText(NotImplemented),
              QStringLiteral("Indicates that the method is not implemented. "));
    boxes.clear();
    EnumereStatus(0);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, QString()) << "an empty box";
    for (int status = 1; status <= 18; ++status)
        EXPECT_FALSE(PictureStatusText(status).isEmpty()) << status;
}
