/*
 * Reshapes Qt's own file dialog into a folder chooser. The constructor finds the inner widgets by
 * their Qt object names, gives them control numbers and hides the file type row.
 * ShowFolderInNameBox later finds the name box and the confirm button by those numbers; it runs on
 * show and after a change of folder or selection.
 */
#include "CFolderDialog.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Gives null when the dialog has no child of that type and name, so a caller that uses the result
// must test it.
template <typename Widget> Widget *numberChild(QWidget *dialog, const char *name, int id)
{
    auto *widget = dialog->findChild<Widget *>(QLatin1String(name));
    if (widget)
        SetControlId(widget, id);
    return widget;
}

} // namespace

CFolderDialog::CFolderDialog(QString *folder, QWidget *parent) : QFileDialog(parent), m_pFolder(folder)
{
    // Comes first because it makes Qt build its own child widgets, which the lookups below need; a
    // native dialog has none.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setNameFilter(QStringLiteral("*.qod"));
    setWindowTitle(QStringLiteral("Choose folder"));
    setLabelText(QFileDialog::FileName, QStringLiteral("选择了："));
    for (QWidget *hidden :
         {static_cast<QWidget *>(numberChild<QComboBox>(this, "fileTypeCombo", FileTypeCombo)),
          static_cast<QWidget *>(numberChild<QLabel>(this, "fileTypeLabel", FileTypeLabel))})
        if (hidden)
            hidden->hide();
    numberChild<QAbstractItemView>(this, "listView", FileList);
    numberChild<QLabel>(this, "fileNameLabel", FileNameLabel);
    numberChild<QLineEdit>(this, "fileNameEdit", FileNameBox);
    if (auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))) {
        if (QPushButton *confirm = buttons->button(QDialogButtonBox::Open))
            SetControlId(confirm, ConfirmButton);
        if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel))
            SetControlId(cancel, CancelButton);
    }
    // After the dialog's own handling of the change, which rewrites the box and the button.
    connect(this, &QFileDialog::directoryEntered, this, &CFolderDialog::ShowFolderInNameBox,
            Qt::QueuedConnection);
    connect(this, &QFileDialog::currentChanged, this, &CFolderDialog::ShowFolderInNameBox,
            Qt::QueuedConnection);
}

void CFolderDialog::showEvent(QShowEvent *event)
{
    QFileDialog::showEvent(event);
    // The connections react only to changes, so the first display is filled here.
    ShowFolderInNameBox();
}

void CFolderDialog::ShowFolderInNameBox()
{
    // Quietly: the dialog would take the text as a typed name and select what matches it.
    if (auto *box = qobject_cast<QLineEdit *>(FindControl(this, FileNameBox))) {
        const QSignalBlocker quiet(box);
        box->setText(directory().absolutePath());
    }
    if (auto *confirm = qobject_cast<QPushButton *>(FindControl(this, ConfirmButton))) {
        confirm->setText(QStringLiteral("无悔"));
        // Confirming needs no selected file, so the button is enabled even if the dialog had just
        // disabled it.
        confirm->setEnabled(true);
    }
}

// Replaces QFileDialog::accept, which would look for an existing file under the typed name. The
// caller's string must live until this point, as it is written only here.
void CFolderDialog::accept()
{
    *m_pFolder = directory().absolutePath();
    done(QDialog::Accepted);
}

int CFolderDialog::DoModal()
{
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
