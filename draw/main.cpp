// Sketchloom_S, the drawing program of the suite.
#include "draw/program/ProgramWiring.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/StderrMessageBox.h"
#include "platform/AppPaths.h"
#include "platform/QtTranslations.h"
#include "textkit/ComponentTexts.h"

#include <QApplication>

#include <memory>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QtTranslations::install(application);
    ApplyComponentTexts(ComponentTextFolder(AppPaths::programFolder()));
    QApplication::setApplicationName(QStringLiteral("Sketchloom_S"));
    // Declared before the wiring and the guard below, so it is destroyed after them and the
    // presenter still exists while windows are released.
    std::unique_ptr<StderrMessageBox> boxes;
    if (StderrMessageBox::requested()) {
        boxes = std::make_unique<StderrMessageBox>();
        AfxSetMessageBoxPresenter(boxes.get());
    }
    RegisterDrawStrings();
    ProgramWiring wiring(theApp);
    // Locals are destroyed in reverse order, so this guard releases the application's resources
    // before the wiring goes, on the early returns as well as after the event loop.
    struct WindowsFirst
    {
        ~WindowsFirst() { theApp.ReleaseResources(); }
    } windowsFirst;
    // The first argument is the program's own path and is dropped.
    if (!theApp.InitApplication(QApplication::arguments().mid(1)))
        return theApp.exitCode();
    if (!theApp.InitInstance())
        return 1;
    const int result = QApplication::exec();
    theApp.ExitInstance();
    return result;
}
