// The drawing program's message boxes on the error output, answered with their first button
// at once: for runs without a screen (QELVO_BOXES_TO_STDERR=1), as the client does.
#pragma once

#include "libs/sqldb/AfxMessageBox.h"

class StderrMessageBox : public AfxMessageBoxPresenter
{
public:
    static constexpr const char *Switch = "QELVO_BOXES_TO_STDERR";
    static bool requested();

    int show(const MessageBoxRequest &request) override;
};
