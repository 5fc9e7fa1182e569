#pragma once

#include <QImage>
#include <QWidget>

// The "Loading" splash over a long piece of work: the program's picture "LOADING" without
// border, its transparent pixels see-through, on top and centred on the screen; it takes no
// input and goes when its owner frees it.
class TWaitLoadingFrm final : public QWidget
{
    Q_OBJECT

public:
    TWaitLoadingFrm();

    // The picture as shown, 32-bit with alpha.
    const QImage &picture() const { return m_picture; }
    // Shows the window and paints it before the work blocks the event loop.
    void showNow();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
