// QElvoUp: the update client. One instance per version; see TClientMainFrm.
#include "TClientMainFrm.h"
#include "platform/NamedMutex.h"
#include "platform/QtTranslations.h"
#include "platform/SystemInfo.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QtTranslations::install(app);
    QApplication::setApplicationDisplayName(QStringLiteral("在线更新-客户端 (") + SystemInfo::buildVersion() +
                                            QLatin1Char(')'));
    NamedMutex instance(QApplication::applicationDisplayName());
    if (instance.create() != NamedMutex::Result::Created)
        return 0;
    TClientMainFrm window(TClientMainFrm::Arguments::fromCommandLine(QApplication::arguments()),
                          QStringLiteral(QELVO_UPDATE_SERVER));
    if (qEnvironmentVariable("QELVO_BOXES_TO_STDERR") == QLatin1String("1")) {
        window.setBoxPresenter([](QWidget *, bool error, const QString &text) {
            std::fprintf(stderr, "box %s: %s\n", error ? "error" : "information", text.toUtf8().constData());
        });
    }
    const int result = window.FormCreate() ? app.exec() : 0;
    window.FormDestroy();
    return result;
}
