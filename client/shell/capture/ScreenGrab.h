#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// A copy of an area of the live screen through Qt's screen grab. Where the platform gives
// no picture (some Wayland sessions, headless platforms) the result says so in words.
class ScreenGrab
{
public:
    struct Result
    {
        QImage image;
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    static constexpr const char *RefusedText = "此桌面环境不允许截取屏幕画面，无法截图";

    // The area chosen from its two corners: empty when the second corner is not to the
    // lower right of the first (left >= right or top >= bottom).
    static QRect selection(int left, int top, int right, int bottom);
    // The area's pixels in screen coordinates of the primary screen.
    static Result grab(const QRect &area);
};
