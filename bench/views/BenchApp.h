// The offscreen widget application the view benchmarks run in.
#pragma once

#include <QApplication>

inline QApplication &WidgetApp()
{
    static int argc = 1;
    static char name[] = "views_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}
