// Setupwise: the setup launcher.
#include "SetupMainFrm.h"
#include "platform/QtTranslations.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QtTranslations::install(app);
    TMainFrm window;
    window.FormCreate();
    window.show();
    return app.exec();
}
