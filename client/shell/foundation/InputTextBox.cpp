#include "InputTextBox.h"

#include "InputTextDialog.h"

bool InputTextBox(const QString &caption, const QString &prompt, QString &text, InputFilter filter,
                  QWidget *parent)
{
    InputTextDialog dialog(caption, prompt, text, filter, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    text = dialog.text();
    return true;
}
