// reporter, the report program of the suite.
#include "MessageBoxPresenter.h"
#include "ReportLoginFrm.h"
#include "ReportPreviewDialog.h"
#include "ReportPrompts.h"
#include "ReporterMain.h"
#include "StderrBoxPresenter.h"
#include "ToastRegistry.h"
#include "WindowPlaces.h"
#include "platform/AppPaths.h"
#include "platform/QtTranslations.h"
#include "textkit/ComponentTexts.h"

#include <QApplication>
#include <memory>

int main(int argc, char **argv)
{
    // Has to come first, as the translations, windows and event loop need the application object.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reporter"));
    QtTranslations::install(app);
    ApplyComponentTexts(ComponentTextFolder(AppPaths::programFolder()));
    WindowPlaces::report();
    std::unique_ptr<MessageBoxPresenter> boxes;
    if (StderrBoxPresenter::requested())
        boxes = std::make_unique<StderrBoxPresenter>();
    else
        boxes = std::make_unique<QtMessageBoxPresenter>();
    // The environment keeps plain pointers to these locals, so they must live until ReporterMain
    // returns. The preview takes *boxes, so the choice of presenter above comes first.
    QtReportPrompts prompts;
    ReporterEnvironment environment;
    environment.programFolder = AppPaths::programFolder();
    environment.boxes = boxes.get();
    environment.prompts = &prompts;
    DialogPreviewPresenter preview(prompts, *boxes);
    environment.preview = &preview;
    environment.runLogin = [](TLoginFrm &login) { return login.exec(); };
    environment.runMainLoop = [](TMainFrm &window) {
        window.show();
        QApplication::exec();
    };
    // mid(1) drops the program's own name from the arguments.
    const int code = ReporterMain(QApplication::arguments().mid(1), environment);
    // Toasts are closed while the application object still exists; it is destroyed when main
    // returns.
    ToastRegistry::instance().closeAll();
    return code;
}
