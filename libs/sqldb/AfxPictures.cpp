#include "AfxPictures.h"

#include "AfxFiles.h"
#include "AfxProgram.h"
#include "AfxMessageBox.h"
#include "guikit/BitmapResource.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QWidget>

namespace {

int DrawImage(const QImage &image, QPainter *dc, double x, double y, double width, double height)
{
    if (image.isNull() || !dc || !dc->isActive())
        return 0;
    if (width != 0 && height != 0)
        dc->drawImage(QRectF(x, y, width, height), image);
    else
        dc->drawImage(QPointF(x, y), image);
    return 1;
}

int DrawImageInWindow(const QImage &image, QWidget *wnd, int stretch)
{
    if (!wnd || image.isNull())
        return 0;
    const QSize outer = stretch ? wnd->frameGeometry().size() : QSize();
    QPainter painter(wnd);
    return DrawImage(image, &painter, 0, 0, outer.width(), outer.height());
}

// Pictures are read by their content, whatever the name says.
QImage ReadPicture(const QString &file)
{
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage ReadPicture(QIODevice *stream)
{
    QImageReader reader(stream);
    QImage image = reader.read();
    if (!image.isNull() && image.colorSpace().isValid() && image.colorSpace() != QColorSpace::SRgb)
        image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}

int StatusOf(QImageWriter::ImageWriterError error)
{
    switch (error) {
    case QImageWriter::UnsupportedFormatError:
        return UnknownImageFormat;
    case QImageWriter::InvalidImageError:
        return InvalidParameter;
    case QImageWriter::DeviceError:
        return Win32Error;
    default:
        return GenericError;
    }
}

void Report(const QString &text)
{
    AfxShowMessageBox(AfxGetAppTitle(), text, MB_OK);
}

const char *const kEncoderMimeTypes[] = {"image/jpeg", "image/png", "image/bmp"};

} // namespace

int AfxDrawEMFPic(const QString &file, QPainter *dc, double x, double y, double width, double height)
{
    return DrawImage(ReadPicture(file), dc, x, y, width, height);
}

int AfxDrawEMFPic(const QString &file, QWidget *wnd, int stretch)
{
    return DrawImageInWindow(ReadPicture(file), wnd, stretch);
}

int AfxGDIDrawPic(unsigned short id, QPainter *dc, double x, double y, double width, double height)
{
    return DrawImage(LoadBitmapResource(id), dc, x, y, width, height);
}

int AfxGDIDrawPic(unsigned short id, QWidget *wnd, int stretch)
{
    return DrawImageInWindow(LoadBitmapResource(id), wnd, stretch);
}

int AfxGDIDrawPic(const QString &file, QPainter *dc, double x, double y, double width, double height)
{
    if (file.endsWith(QStringLiteral("emf")))
        return AfxDrawEMFPic(file, dc, x, y, width, height);
    return DrawImage(ReadPicture(file), dc, x, y, width, height);
}

int AfxGDIDrawPic(const QString &file, QWidget *wnd, int stretch)
{
    if (file.endsWith(QStringLiteral("emf")))
        return AfxDrawEMFPic(file, wnd, stretch);
    return DrawImageInWindow(ReadPicture(file), wnd, stretch);
}

int AfxGDIDrawPic(QIODevice *stream, QWidget *wnd, int stretch, int release)
{
    if (!stream)
        return 0;
    const int drawn = DrawImageInWindow(ReadPicture(stream), wnd, stretch);
    if (release)
        delete stream;
    return drawn;
}

void AfxStartUpGDI() {}

void AfxShutDownGDI() {}

int AfxGetEncoderClsid(const QString &mimeType, QByteArray *clsid)
{
    const QList<QByteArray> types = QImageWriter::supportedMimeTypes();
    const int index = types.indexOf(mimeType.toLatin1());
    if (index < 0)
        return -1;
    const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(types[index]);
    if (formats.isEmpty())
        return -1;
    if (clsid)
        *clsid = formats.first();
    return index;
}

void AfxBmpToIStream(const QImage *bitmap, QIODevice *&stream)
{
    if (!bitmap || !stream)
        return;
    delete stream;
    auto *buffer = new QBuffer;
    buffer->open(QIODevice::ReadWrite);
    QImageWriter(buffer, "png").write(*bitmap);
    buffer->seek(0);
    stream = buffer;
}

QString AfxGetElementFile(QString name)
{
    if (name.isEmpty()) {
        Report(QStringLiteral("the strFileName is empty (AfxGetElementFile)"));
        return {};
    }
    const QString folder = AfxGetFileAllPath() + QStringLiteral("stylewiseElementFile");
    if (!AfxCheckFileIsHave(folder))
        AfxCreateFileDirectory(folder);
    const QString path = folder + QLatin1Char('/') + name;
    if (AfxCheckFileIsHave(path)) {
        AfxSetFileIsReadOnly(path, 0);
        if (!QFile::remove(path)) {
            Report(QStringLiteral("the delete file is no successed"));
            return {};
        }
    }
    return path;
}

QString AfxSaveToElementFile(const QImage *bitmap, QString name, int format)
{
    if (!bitmap) {
        Report(QStringLiteral("the point of bitmap is empty"));
        return {};
    }
    if (name.isEmpty()) {
        Report(QStringLiteral("the strFileName is empty (AfxSaveToElementFile)"));
        return {};
    }
    if (format < ElementJpeg || format > ElementNoEncoder) {
        Report(QStringLiteral("the image format is invalid"));
        return {};
    }
    QByteArray encoder;
    // A format without an encoder is refused before any file is touched.
    if (format == ElementNoEncoder ||
        AfxGetEncoderClsid(QLatin1String(kEncoderMimeTypes[format]), &encoder) < 0) {
        EnumereStatus(UnknownImageFormat);
        return {};
    }
    const QString path = AfxGetElementFile(name);
    if (path.isEmpty())
        return {};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        EnumereStatus(Win32Error);
        return {};
    }
    QImageWriter writer(&file, encoder);
    if (!writer.write(*bitmap)) {
        file.cancelWriting();
        EnumereStatus(StatusOf(writer.error()));
        return {};
    }
    if (!file.commit()) {
        EnumereStatus(Win32Error);
        return {};
    }
    return path;
}

QString PictureStatusText(int status)
{
    switch (status) {
    case GenericError:
        return QStringLiteral(
            "Indicates that there was an error on the method call, which is identified as "
            "something other than those defined by the other elements of this enumeration.");
    case InvalidParameter:
        return QStringLiteral("Indicates that one of the arguments passed to the method was not valid. ");
    case OutOfMemory:
        return QStringLiteral("Indicates that the operating system is out of memory and could not allocate "
                              "memory to process the method call.");
    case ObjectBusy:
        return QStringLiteral(
            "Indicates that one of the arguments specified in the API call is already in use "
            "in another thread. ");
    case InsufficientBuffer:
        return QStringLiteral("Indicates that a buffer specified as an argument in the API call is not large "
                              "enough to hold the data to be received.");
    case NotImplemented:
        return QStringLiteral("Indicates that the method is not implemented. ");
    case Win32Error:
        return QStringLiteral("Indicates that the method generated a Microsoft Win32 error.");
    case WrongState:
        return QStringLiteral("Indicates that the object is in an invalid state to satisfy the API call.");
    case Aborted:
        return QStringLiteral("Indicates that the method was aborted. ");
    case FileNotFound:
        return QStringLiteral("Indicates that the specified image file or metafile cannot be found.");
    case ValueOverflow:
        return QStringLiteral("Indicates that the method performed an arithmetic operation that produced a "
                              "numeric overflow.");
    case AccessDenied:
        return QStringLiteral("Indicates that a write operation is not allowed on the specified file.");
    case UnknownImageFormat:
        return QStringLiteral("Indicates that the specified image file format is not known.");
    case FontFamilyNotFound:
        return QStringLiteral(
            "Indicates that the specified font family cannot be found. Either the font family "
            "name is incorrect or the font family is not installed. ");
    case FontStyleNotFound:
        return QStringLiteral("Indicates that the specified style is not available for the specified font "
                              "family. ");
    case NotTrueTypeFont:
        return QStringLiteral(
            "Indicates that the font retrieved from an HDC or LOGFONT is not a TrueType font "
            "and cannot be used with GDI+.");
    case UnsupportedGdiplusVersion:
        return QStringLiteral("Indicates that the version of GDI+ that is installed on the system is "
                              "incompatible with the version with which the application was compiled. ");
    case GdiplusNotInitialized:
        return QStringLiteral(
            "Indicates that the GDI+API is not in an initialized state. To function, all GDI+ "
            "objects require that GDI+ be in an initialized state. Initialize GDI+ by calling "
            "GdiplusStartup. ");
    default:
        return {};
    }
}

void EnumereStatus(int status)
{
    Report(PictureStatusText(status));
}
