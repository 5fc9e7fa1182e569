// What the picture adjustment dialogs share: their place on the screen, the step rule of their
// sliders and the PNG bytes they write back.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QImage;
class QSlider;
class QWidget;

namespace EffectDialogFrame {

// 180 right of the main window's left edge, the dialog's bottom on the main window's bottom;
// screen coordinates.
QPoint Position(const QRect &mainWindow, int dialogHeight);
// Moves the dialog there; a dialog without a main window frame stays where it is.
void Place(QWidget &dialog, const QRect &mainWindow);
// The place given when the dialog of that size there covers nothing of cover; else the same
// height left of cover when the main window leaves room there, right of it otherwise.
QPoint ClearOf(const QPoint &given, const QSize &dialog, const QRect &cover, const QRect &mainWindow);
// The position after a slider action (QAbstractSlider::SliderAction) that has already moved
// the slider to position: a single or page step moves one further unit within the range, a
// drag keeps the position, anything else too.
int StepPosition(int action, int position, int minimum, int maximum);
// Keeps the slider to that rule.
void FollowStepRule(QSlider &slider);
QByteArray PngBytes(const QImage &picture);
// Saves the picture as the working copy "proImage.png" in the element folder; its path, empty
// (after the saver's own message) when it could not be written.
QString SaveWorkingCopy(const QImage &picture);

} // namespace EffectDialogFrame
