#include "TWaitLoadingFrm.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

TWaitLoadingFrm::TWaitLoadingFrm() : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TWaitLoadingFrm"));
    setWindowTitle(QStringLiteral("Loading"));
    auto *busy = new QProgressBar(this);
    busy->setObjectName(QStringLiteral("ProgressBar1"));
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(busy);
    setFixedSize(320, 60);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TWaitLoadingFrm::showNow()
{
    show();
    repaint();
}
