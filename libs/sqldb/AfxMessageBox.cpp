#include "AfxMessageBox.h"

#include "ScreenMessageBox.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

AfxMessageBoxPresenter *&installedPresenter()
{
    static AfxMessageBoxPresenter *presenter = nullptr;
    return presenter;
}

} // namespace

AfxMessageBoxPresenter *AfxSetMessageBoxPresenter(AfxMessageBoxPresenter *presenter)
{
    AfxMessageBoxPresenter *previous = installedPresenter();
    installedPresenter() = presenter;
    return previous;
}

QString AfxGetAppTitle()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::applicationDisplayName();
    return QCoreApplication::applicationName();
}

int AfxShowMessageBox(const QString &caption, const QString &text, unsigned type, unsigned helpId)
{
    const MessageBoxRequest request{caption, text, type, helpId};
    if (AfxMessageBoxPresenter *presenter = installedPresenter())
        return presenter->show(request);
    ScreenMessageBox screen;
    return screen.show(request);
}

void AfxReportFormA(const QString &caption, const QString &text)
{
    AfxShowMessageBox(caption, text, MB_OK | MB_ICONEXCLAMATION);
}

void AfxReportFormB(const QString &text)
{
    AfxShowMessageBox(AfxGetAppTitle(), text, MB_OK);
}
