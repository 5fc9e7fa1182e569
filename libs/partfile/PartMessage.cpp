#include "PartMessage.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace {

PartMessageHandler &installedHandler()
{
    static PartMessageHandler handler;
    return handler;
}

void showOnScreen(const QString &text)
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QMessageBox::warning(nullptr, QCoreApplication::applicationName(), text, QMessageBox::Ok);
        return;
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

} // namespace

PartMessageHandler QoPartSetMessageHandler(PartMessageHandler handler)
{
    PartMessageHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

void QoPartShowMessage(const QString &text)
{
    if (installedHandler())
        installedHandler()(text);
    else
        showOnScreen(text);
}
