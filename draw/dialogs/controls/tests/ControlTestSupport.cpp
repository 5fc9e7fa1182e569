#include "ControlTestSupport.h"

#include "controls/OwnerDraw.h"

#include <QDir>

NotifyRecorder::NotifyRecorder()
{
    resize(400, 300);
}

bool NotifyRecorder::event(QEvent *event)
{
    if (event->type() == ControlNotifyEvent::eventType()) {
        const auto *notify = static_cast<ControlNotifyEvent *>(event);
        const Notification n{notify->message(), notify->wParam(), notify->lParam()};
        received.push_back(n);
        if (onNotify)
            onNotify(n);
        return true;
    }
    return QWidget::event(event);
}

QImage Render(QWidget &control)
{
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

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
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    image.save(QStringLiteral(QELVO_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
}
