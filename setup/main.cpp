// Setupwise: the setup launcher.
#include "TMainFrm.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TMainFrm window;
    window.FormCreate();
    window.show();
    return app.exec();
}
