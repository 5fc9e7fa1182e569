/*
 * Lets the user pick a program and returns it as text. All ways of choosing meet in path_: a list
 * entry or the file dialog fills it, typing edits it, and program() reads nothing else. Choose()
 * runs the dialog and returns its result.
 */
#include "ProgramChoiceDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

ProgramChoiceDialog::ProgramChoiceDialog(const QString &title, const QList<DesktopApplication> &applications,
                                         QWidget *parent)
    : QDialog(parent), applications_(applications), list_(new QListWidget), path_(new QLineEdit)
{
    setWindowTitle(title);
    // The rows keep the order of applications_, as applicationChosen uses the row as its index.
    for (const DesktopApplication &application : applications_) {
        auto *item = new QListWidgetItem(application.name, list_);
        item->setToolTip(application.program);
    }
    connect(list_, &QListWidget::currentRowChanged, this, &ProgramChoiceDialog::applicationChosen);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto *browse = new QPushButton(u"浏览..."_s);
    connect(browse, &QPushButton::clicked, this, &ProgramChoiceDialog::browse);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(path_);
    pathRow->addWidget(browse);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(pathRow);
    layout->addWidget(buttons);
}

void ProgramChoiceDialog::applicationChosen()
{
    const int row = list_->currentRow();
    if (row < 0 || row >= applications_.size())
        return;
    const QString program = applications_[row].program;
    // A bare name such as gimp may become /usr/bin/gimp; when the search finds nothing, the name
    // itself goes into the field.
    const QString found = QFileInfo(program).isAbsolute() ? program : QStandardPaths::findExecutable(program);
    path_->setText(found.isEmpty() ? program : found);
}

void ProgramChoiceDialog::browse()
{
    const QString chosen = QFileDialog::getOpenFileName(this, windowTitle(), QFileInfo(path_->text()).path());
    // Cancelling the file dialog gives an empty name, and the path already entered stays.
    if (!chosen.isEmpty())
        path_->setText(chosen);
}

// Empty when OK is pressed on a blank field, which a caller of Choose cannot tell from cancelling.
QString ProgramChoiceDialog::program() const
{
    return path_->text().trimmed();
}

QString ProgramChoiceDialog::Choose(const QString &title, QWidget *parent)
{
    ProgramChoiceDialog dialog(title, DesktopApplications::List(), parent);
    return dialog.exec() == QDialog::Accepted ? dialog.program() : QString();
}
