#pragma once

#include <QString>

// A message in the prompt dialog TInformationFrm on the given page (callers pass 0). True
// only for icon kind 2 (a question) answered with OK.
bool ShowInformationPrompt(const QString &text, quint8 iconKind, const QString &headline, int page);

// The choice between adding based on the template sheet (1, OK) and adding directly (0,
// Cancel). Closing the window otherwise stops the user's operation silently.
int ShowInformation(const QString &headline, const QString &text);
