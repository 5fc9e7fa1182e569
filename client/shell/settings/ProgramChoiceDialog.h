#pragma once

#include "DesktopApplications.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

// The choice of a program: one of the desktop's applications or a program path typed or
// browsed for. The chosen application fills the path with its program, found on the
// search path when it is a bare name.
class ProgramChoiceDialog final : public QDialog
{
    Q_OBJECT

public:
    ProgramChoiceDialog(const QString &title, const QList<DesktopApplication> &applications,
                        QWidget *parent = nullptr);

    QListWidget *applicationList() const { return list_; }
    QLineEdit *pathEdit() const { return path_; }
    QString program() const;

    // Shows the dialog over the desktop's applications; the program, or empty on cancel.
    static QString Choose(const QString &title, QWidget *parent = nullptr);

private:
    void applicationChosen();
    void browse();

    QList<DesktopApplication> applications_;
    QListWidget *list_;
    QLineEdit *path_;
};
