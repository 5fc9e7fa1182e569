// The folder chooser: the program's file dialog without its file-name and file-type rows,
// whose confirm button gives the folder the dialog is showing instead of a file.
#pragma once

#include <QFileDialog>

class CFolderDialog : public QFileDialog
{
    Q_OBJECT

public:
    enum Control
    {
        FileTypeCombo = 1136,
        FileTypeLabel = 1089,
        FileList = 1120,
        FileNameLabel = 1090,
        FileNameBox = 1148,
        ConfirmButton = 1,
        CancelButton = 2
    };

    // folder receives the chosen folder on IDOK and is left alone otherwise.
    explicit CFolderDialog(QString *folder, QWidget *parent = nullptr);

    int DoModal();
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The file-name box shows the whole folder the dialog is in.
    void ShowFolderInNameBox();

    QString *m_pFolder;
};
