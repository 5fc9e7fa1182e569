/*
 * Holds the host's default behaviour that needs more than a fixed value: tracing at the host's own
 * level, the program folder, closing the text input window, and undo-step warnings through Qt's
 * log.
 */
#include "CQoViewHost.h"

#include "libs/sqldb/AfxTrace.h"
#include "platform/AppPaths.h"

void CQoViewHost::Trace(const QString &text)
{
    AfxQoTrace(text, TraceLevel());
}

QString CQoViewHost::ProgramFolder() const
{
    return AppPaths::programFolder() + QLatin1Char('/');
}

void CQoViewHost::CloseTextInputWindow()
{
    // The QPointer turns null once the dialog is destroyed, so a stale window is skipped.
    if (QWidget *dialog = TextInputWindow().data())
        dialog->close();
}

void CQoViewHost::ReportExtraSteps(const QString &viewClass, const QString &message, int steps)
{
    qWarning().noquote() << QStringLiteral("%1: %2 stored %3 undo steps").arg(viewClass, message).arg(steps);
}

void CQoViewHost::ReportLostEdit(const QString &viewClass, const QString &message)
{
    qWarning().noquote()
        << QStringLiteral("%1: %2 left an edit without its undo step").arg(viewClass, message);
}
