// Stylewise, the main client of the suite.
#include "ClientStart.h"
#include "FileVersionMarker.h"
#include "SilentStop.h"
#include "StderrBoxPresenter.h"
#include "WindowPlaces.h"
#include "platform/QtTranslations.h"

#include <memory>

QELVO_FILE_VERSION(1, 0, 0, 0);

int main(int argc, char **argv)
{
    SilentStopApplication app(argc, argv);
    QtTranslations::install(app);
    QApplication::setApplicationName(QStringLiteral("Stylewise"));
    QApplication::setApplicationVersion(QStringLiteral(QELVO_VERSION));
    WindowPlaces::report();
    std::unique_ptr<MessageBoxPresenter> boxes;
    if (StderrBoxPresenter::requested())
        boxes = std::make_unique<StderrBoxPresenter>();
    else
        boxes = std::make_unique<QtMessageBoxPresenter>();
    const InstallLayout::Kind layout =
        QELVO_INSTALLED_LAYOUT ? InstallLayout::Kind::Installed : InstallLayout::Kind::BuildFolder;
    return ClientStart::run(QApplication::arguments().mid(1), layout, *boxes);
}
