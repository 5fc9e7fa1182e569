#pragma once
// The message box on screen (QMessageBox); without a GUI application the text goes to the
// error output and the box answers with its first button.
#include "MessageBoxPresenter.h"

class ScreenMessageBox : public MessageBoxPresenter
{
public:
    int show(const MessageBoxRequest &request) override;
};
