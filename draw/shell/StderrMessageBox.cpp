/*
 * Writes caption and text to the error output and returns a button id without waiting for a user;
 * the switch counts only when its value reads as the integer 1.
 */
#include "StderrMessageBox.h"

#include <cstdio>

bool StderrMessageBox::requested()
{
    return qEnvironmentVariableIntValue(Switch) == 1;
}

int StderrMessageBox::show(const MessageBoxRequest &request)
{
    std::fprintf(stderr, "box %s: %s\n", request.caption.toUtf8().constData(),
                 request.text.toUtf8().constData());
    std::fflush(stderr);
    // The mask drops the icon and default-button bits, so MB_YESNO with an icon still answers
    // IDYES.
    switch (request.type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return IDYES;
    case MB_RETRYCANCEL:
        return IDRETRY;
    default:
        return IDOK;
    }
}
