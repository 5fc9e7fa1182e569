/*
 * Helpers shared by the picture effect dialogs: window placement, slider steps and the storing of
 * pictures as PNG. The functions keep no state of their own.
 */
#include "EffectDialogFrame.h"

#include "libs/sqldb/AfxPictures.h"

#include <QBuffer>
#include <QImage>
#include <QSlider>
#include <QWidget>

namespace EffectDialogFrame {

QPoint Position(const QRect &mainWindow, int dialogHeight)
{
    // Aligns the bottom edges: a main window at (100, 50), 700 high, puts a dialog 400 high at
    // (280, 350).
    return {mainWindow.left() + 180, mainWindow.top() + mainWindow.height() - dialogHeight};
}

void Place(QWidget &dialog, const QRect &mainWindow)
{
    if (mainWindow.isEmpty())
        return;
    dialog.move(Position(mainWindow, dialog.frameGeometry().height()));
}

QPoint ClearOf(const QPoint &given, const QSize &dialog, const QRect &cover, const QRect &mainWindow)
{
    if (cover.isEmpty() || !QRect(given, dialog).intersects(cover))
        return given;
    // The left side of the cover is tried first. With the cover at 500 and a dialog 460 wide, left
    // is 40: taken if the main window starts at 0, but if it starts at 100 the dialog goes right
    // of the cover.
    const int left = cover.left() - dialog.width();
    return {left >= mainWindow.left() ? left : cover.right() + 1, given.y()};
}

int StepPosition(int action, int position, int minimum, int maximum)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
    case QAbstractSlider::SliderPageStepAdd:
        // Page steps count as single ones, and a position at the limit stays there.
        return position < maximum ? position + 1 : maximum;
    case QAbstractSlider::SliderSingleStepSub:
    case QAbstractSlider::SliderPageStepSub:
        return position > minimum ? position - 1 : minimum;
    default:
        return position;
    }
}

void FollowStepRule(QSlider &slider)
{
    QObject::connect(&slider, &QAbstractSlider::actionTriggered, &slider, [&slider](int action) {
        slider.setSliderPosition(
            StepPosition(action, slider.sliderPosition(), slider.minimum(), slider.maximum()));
    });
}

QByteArray PngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A null picture is not written, so the returned bytes are empty.
    picture.save(&buffer, "PNG");
    return bytes;
}

QString SaveWorkingCopy(const QImage &picture)
{
    return AfxSaveToElementFile(&picture, QStringLiteral("proImage.png"), ElementPng);
}

} // namespace EffectDialogFrame
