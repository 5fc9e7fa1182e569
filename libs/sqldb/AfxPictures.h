#pragma once
// Pictures: numbered bitmaps, image files and in-memory pictures drawn into windows and
// painters, pictures saved as files of the element folder, and picture streams.
#include <QString>

class QByteArray;
class QIODevice;
class QImage;
class QPainter;
class QWidget;

// Status numbers of the picture functions, as EnumereStatus describes them.
enum PictureStatus : int
{
    PictureOk = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18
};

// Picture formats of AfxSaveToElementFile.
enum ElementFileFormat : int
{
    ElementJpeg = 0,
    ElementPng = 1,
    ElementBmp = 2,
    ElementNoEncoder = 3
};

// Drawing: 1 when the picture was drawn, 0 when it cannot be read or there is nothing to
// draw on. With width and height both non-zero the picture is stretched into the rectangle
// at (x, y); else it is drawn there in its own size. The window forms paint the window's
// area at (0, 0) (call them from its paint handler); with stretch not 0 the size is the
// window's outer size, frame included.
int AfxDrawEMFPic(const QString &file, QPainter *dc, double x, double y, double width, double height);
int AfxDrawEMFPic(const QString &file, QWidget *wnd, int stretch);
int AfxGDIDrawPic(unsigned short id, QPainter *dc, double x, double y, double width, double height);
int AfxGDIDrawPic(unsigned short id, QWidget *wnd, int stretch);
// A file whose name ends in "emf" (case-sensitive) goes to AfxDrawEMFPic.
int AfxGDIDrawPic(const QString &file, QPainter *dc, double x, double y, double width, double height);
int AfxGDIDrawPic(const QString &file, QWidget *wnd, int stretch);
// Decodes the picture from stream's position; with release not 0 the stream is deleted
// afterwards, drawn or not.
int AfxGDIDrawPic(QIODevice *stream, QWidget *wnd, int stretch, int release);

// The picture functions need no start-up here; kept for the callers that make these calls.
void AfxStartUpGDI();
void AfxShutDownGDI();

// Index of the first encoder of exactly that MIME type, its format name copied to clsid;
// -1 when there is none.
int AfxGetEncoderClsid(const QString &mimeType, QByteArray *clsid);
// Nothing when bitmap or stream is null. Else deletes the stream held and hands back a new
// one holding bitmap as PNG, positioned at its start (owned by the caller).
void AfxBmpToIStream(const QImage *bitmap, QIODevice *&stream);

// The path of element file name, an existing file of that name removed; "" on failure.
QString AfxGetElementFile(QString name);
// Saves bitmap as element file name (extension included) in format; its path, or "".
QString AfxSaveToElementFile(const QImage *bitmap, QString name, int format);
// Shows the description of a status; an unknown one shows an empty box.
void EnumereStatus(int status);
// The description EnumereStatus shows.
QString PictureStatusText(int status);
