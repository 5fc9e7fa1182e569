/*
 * Fills a modal prompt over the active window, runs it and turns the way it was closed into a
 * result.
 */
#include "InformationPrompt.h"

#include "SilentStop.h"
#include "TDataModule2.h"
#include "TInformationFrm.h"

#include <QApplication>

bool ShowInformationPrompt(const QString &text, quint8 iconKind, const QString &headline, int page)
{
    TInformationFrm prompt(DataModule2().formLanguage(), QApplication::activeWindow());
    prompt.setHeadline(headline);
    prompt.setPromptKind(page);
    prompt.setText(text);
    prompt.setIconKind(iconKind);
    const bool ok = prompt.exec() == QDialog::Accepted;
    // For other icon kinds the prompt is a plain message, and its result is false however it was
    // closed.
    return iconKind == 2 && ok;
}

int ShowInformation(const QString &headline, const QString &text)
{
    TInformationFrm prompt(DataModule2().formLanguage(), QApplication::activeWindow());
    prompt.setPromptKind(TInformationFrm::FourGridPage);
    prompt.setIconKind(2);
    prompt.setHeadline(headline);
    prompt.setText(text);
    if (prompt.exec() == QDialog::Accepted)
        return 1;
    // Cancel is an answer of its own here, so the dialog's flag is needed to tell it from closing
    // the window, which also does not give Accepted.
    if (prompt.CancelPressed)
        return 0;
    StopSilently();
}
