#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

#include <functional>

class AnnotationCanvas;
class QWidget;

// Mouse input and pictures for the viewer's tests.

// A press, two moves and a release with the left button, from one picture point to another.
void DragOnCanvas(AnnotationCanvas &canvas, const QPointF &from, const QPointF &to);
void DoubleClickOnCanvas(AnnotationCanvas &canvas, const QPointF &at);
// A mouse event of the type at a point of the widget, the left button held when pressed.
void SendMouse(QWidget &widget, int type, const QPoint &at);
// 200 x 100: the left half blue, the right half green, a black pixel at (20, 10).
QImage TestPicture();
QByteArray PngBytes(const QImage &picture);
// Answers the next text input box with the text (OK), giving its caption to the check.
void AnswerInputBox(const QString &text, const std::function<void(const QString &caption)> &check = {});
