#include "BenchApplication.h"

#include <QApplication>

QGuiApplication &benchApplication()
{
    static int argc = 1;
    static char name[] = "qelvo_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: its clean-up would run after the database driver's statics are gone.
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}
