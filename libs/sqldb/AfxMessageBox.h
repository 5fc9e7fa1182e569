#pragma once
// The one seam through which the library shows message boxes. The process uses a box on
// screen; headless tests install a MessageBoxRecorder instead.
#include "MessageBoxTypes.h"

#include <QString>

struct MessageBoxRequest
{
    QString caption;
    QString text;
    unsigned type = MB_OK;
    unsigned helpId = 0;
};

class AfxMessageBoxPresenter
{
public:
    virtual ~AfxMessageBoxPresenter() = default;
    // Shows the box and returns the number of the button pressed.
    virtual int show(const MessageBoxRequest &request) = 0;
};

// Installs a presenter (not owned); nullptr restores the on-screen box. Returns the one before.
AfxMessageBoxPresenter *AfxSetMessageBoxPresenter(AfxMessageBoxPresenter *presenter);

// The application's title, the caption of the framework's message boxes.
QString AfxGetAppTitle();

// Shows a box through the installed presenter.
int AfxShowMessageBox(const QString &caption, const QString &text, unsigned type, unsigned helpId = 0);

// Report form A: the given caption, a warning icon and an OK button.
void AfxReportFormA(const QString &caption, const QString &text);
// Report form B: the application's title as caption and an OK button.
void AfxReportFormB(const QString &text);
