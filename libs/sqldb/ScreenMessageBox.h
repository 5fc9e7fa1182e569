#pragma once
// The message box on screen (QMessageBox); without a GUI application the text goes to the
// error output and the box answers with its first button.
#include "AfxMessageBox.h"

class ScreenMessageBox : public AfxMessageBoxPresenter
{
public:
    int show(const MessageBoxRequest &request) override;
};
