#pragma once

#include "FileHistoryPage.h"

class QAction;

// "更改管理": a file's change backups, print-output copies and grading copies. A copy
// replaces the file or is swapped with it (open to every user who lists the file), is
// deleted by its owner, gets a remark or is opened for viewing.
class TFileBackupFrm final : public FileHistoryPage
{
    Q_OBJECT
public:
    explicit TFileBackupFrm(TDataModule2 &data, QWidget *parent = nullptr);

    // Restore: tag 0 replaces the file and deletes the copy, tag 1 swaps the two.
    void R2Click(int tag);
    void N14Click();
    void N22Click();
    void N_ViewBackUpClick();

    QAction *R2 = nullptr;
    QAction *R3 = nullptr;
    QAction *N14 = nullptr;
    QAction *N_ViewBackUp = nullptr;
    QAction *N22 = nullptr;

private:
    void rowDoubleClicked() override { N_ViewBackUpClick(); }
};
