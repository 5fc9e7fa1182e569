#pragma once

#include <QWidget>

// The waiting window over a long piece of work: captioned "Loading", shown without owner
// and painted at once, closed when the work is done.
class TWaitLoadingFrm final : public QWidget
{
    Q_OBJECT

public:
    TWaitLoadingFrm();

    // Shows the window and paints it before the work blocks the event loop.
    void showNow();
};
