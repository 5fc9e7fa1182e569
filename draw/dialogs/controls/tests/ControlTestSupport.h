// What the control tests share: a parent window that records the notifications it gets,
// the rendered face of a control, pixel questions and the pictures written for review.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

struct Notification
{
    int message = 0;
    qint64 wParam = 0;
    qint64 lParam = 0;
    bool operator==(const Notification &) const = default;
};

class NotifyRecorder : public QWidget
{
public:
    NotifyRecorder();

    std::vector<Notification> received;
    // Runs inside the delivery, while the control waits for the parent.
    std::function<void(const Notification &)> onNotify;

protected:
    bool event(QEvent *event) override;
};

// The control as it paints itself.
QImage Render(QWidget &control);
// Whether some pixel of the region is darker than the ground colour around it.
bool HasDarkerPixels(const QImage &image, const QRect &region, QRgb ground);
// Saves the picture under the screenshot folder.
void SaveScreenshot(const QImage &image, const QString &name);
