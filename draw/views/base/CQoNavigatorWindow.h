// The picture window of the navigator pane: shows the miniature of the drawing that the
// active view's render thread presents. Present may be called from any thread.
#pragma once

#include <QImage>
#include <QMutex>
#include <QWidget>

class CQoNavigatorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CQoNavigatorWindow(QWidget *parent = nullptr);

    // Takes a copy of the picture and repaints on the window's own thread.
    void Present(const QImage &picture);
    QImage Presented() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable QMutex m_mutex;
    QImage m_picture;
};
