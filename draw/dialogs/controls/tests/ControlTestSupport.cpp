/*
 * Gives the control tests a parent window that records notifications, helpers that turn a control
 * into an image and examine its pixels, and a place to save screenshots. After the last test the
 * saved pictures are combined into one sheet.
 */
#include "ControlTestSupport.h"

#include "controls/OwnerDraw.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

NotifyRecorder::NotifyRecorder()
{
    resize(400, 300);
}

bool NotifyRecorder::event(QEvent *event)
{
    if (event->type() == ControlNotifyEvent::eventType()) {
        const auto *notify = static_cast<ControlNotifyEvent *>(event);
        const Notification n{notify->message(), notify->wParam(), notify->lParam()};
        // Stored before the callback runs, so the callback already finds this notification in
        // received.
        received.push_back(n);
        if (onNotify)
            onNotify(n);
        return true;
    }
    return QWidget::event(event);
}

QImage Render(QWidget &control)
{
    // The fixed format makes alpha 255, so pixels compare directly with 0xFFRRGGBB values.
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Darker means more than 40 grey levels below the ground: on white (255) a pixel counts from 214
// down. The region is clipped to the image, and an empty one yields false.
bool HasDarkerPixels(const QImage &image, const QRect &region, QRgb ground)
{
    const QRect inside = region.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qGray(image.pixel(x, y)) + 40 < qGray(ground))
                return true;
    return false;
}

void SaveScreenshot(const QImage &image, const QString &name)
{
    // Saving an image does not create folders, so the path is made first; an existing one is fine.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    image.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
}

namespace {

// After the last test: every control picture on one sheet, in rows, named in the order of
// their file names.
class ContactSheetWriter : public ::testing::Environment
{
public:
    void TearDown() override
    {
        const QDir folder(QStringLiteral(QELVO_SCREENSHOT_DIR));
        const QStringList names =
            folder.entryList({QStringLiteral("control-*.png")}, QDir::Files, QDir::Name);
        constexpr int SheetWidth = 1000;
        constexpr int Gap = 8;
        QList<QImage> pictures;
        for (const QString &name : names)
            if (name != QLatin1String("control-sheet.png"))
                pictures.append(QImage(folder.filePath(name)));
        int x = Gap, y = Gap, rowHeight = 0;
        QList<QPoint> places;
        for (const QImage &picture : pictures) {
            // Starts a new row when the picture would cross the right edge. The test x > Gap keeps
            // a picture wider than the sheet from leaving an empty row above it.
            if (x + picture.width() > SheetWidth && x > Gap) {
                x = Gap;
                y += rowHeight + Gap;
                rowHeight = 0;
            }
            places.append(QPoint(x, y));
            x += picture.width() + Gap;
            rowHeight = qMax(rowHeight, picture.height());
        }
        if (pictures.isEmpty())
            return;
        QImage sheet(SheetWidth, y + rowHeight + Gap, QImage::Format_RGB32);
        sheet.fill(qRgb(96, 96, 96));
        QPainter painter(&sheet);
        for (int i = 0; i < pictures.size(); ++i)
            painter.drawImage(places[i], pictures[i]);
        painter.end();
        sheet.save(folder.filePath(QStringLiteral("control-sheet.png")));
    }
};

// Initialised before main, so the environment is registered when the tests start; the test
// framework takes ownership of the object.
const auto *const contactSheet = ::testing::AddGlobalTestEnvironment(new ContactSheetWriter);

} // namespace
