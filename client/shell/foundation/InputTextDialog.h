#pragma once

#include "InputFilter.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The box of InputTextBox, laid out in dialog units of its font.
class InputTextDialog final : public QDialog
{
    Q_OBJECT
public:
    InputTextDialog(const QString &caption, const QString &prompt, const QString &text, InputFilter filter,
                    QWidget *parent = nullptr);

    QString text() const;
    QLineEdit *edit() const { return edit_; }
    // What the box said of the last character it did not take; empty after one it took.
    QString refusalText() const;
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    InputFilter filter_;
    QLabel *prompt_;
    QLineEdit *edit_;
    QLabel *refusal_;
    QPushButton *okButton_;
    QPushButton *cancelButton_;
};
