/*
 * Feeds mouse input, pictures and dialog answers to the viewer's tests. The canvas helpers turn
 * scene points into viewport pixels and pass each step to SendMouse, which delivers it
 * synchronously, so the canvas has handled the whole gesture when the helper returns.
 * AnswerInputBox belongs before the step that opens the box.
 */
#include "ViewerTestSupport.h"

#include "AnnotationCanvas.h"
#include "InputTextDialog.h"
#include "RecordsTest.h"

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

void SendMouse(QWidget &widget, int type, const QPoint &at)
{
    const auto kind = QEvent::Type(type);
    // A move has no button that caused it, yet the left one is still held; a release is the
    // reverse, caused by the left button with nothing held any more.
    const Qt::MouseButton button = kind == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = kind == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(kind, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void DragOnCanvas(AnnotationCanvas &canvas, const QPointF &from, const QPointF &to)
{
    QWidget &viewport = *canvas.viewport();
    const QPoint start = canvas.mapFromScene(from);
    const QPoint end = canvas.mapFromScene(to);
    SendMouse(viewport, QEvent::MouseButtonPress, start);
    // A drag from (0, 0) to (40, 20) passes (20, 10) on the way.
    SendMouse(viewport, QEvent::MouseMove, (start + end) / 2);
    SendMouse(viewport, QEvent::MouseMove, end);
    SendMouse(viewport, QEvent::MouseButtonRelease, end);
}

void DoubleClickOnCanvas(AnnotationCanvas &canvas, const QPointF &at)
{
    QWidget &viewport = *canvas.viewport();
    const QPoint point = canvas.mapFromScene(at);
    SendMouse(viewport, QEvent::MouseButtonPress, point);
    SendMouse(viewport, QEvent::MouseButtonRelease, point);
    // The second press of a double click arrives as MouseButtonDblClick, so no second
    // MouseButtonPress is sent.
    SendMouse(viewport, QEvent::MouseButtonDblClick, point);
    SendMouse(viewport, QEvent::MouseButtonRelease, point);
}

QImage TestPicture()
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::green);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    }
    // Set after the loops, which would otherwise paint it blue.
    picture.setPixelColor(20, 10, Qt::black);
    return picture;
}

QByteArray PngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

void AnswerInputBox(const QString &text, const std::function<void(const QString &caption)> &check)
{
    // Text and check are captured by value, since the handler may run after this function has
    // returned.
    AnswerNextDialog(
        [text, check](QWidget *window) {
            auto *dialog = static_cast<InputTextDialog *>(window);
            if (check)
                check(dialog->windowTitle());
            dialog->edit()->setText(text);
            dialog->okButton()->click();
        },
        "InputTextDialog");
}
