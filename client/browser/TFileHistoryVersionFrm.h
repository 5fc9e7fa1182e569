#pragma once

#include "FileHistoryPage.h"

class QAction;

// "版本管理": a file's versions. A version is exchanged with the file (open to every user who
// lists the file), gets a remark or is opened for viewing.
class TFileHistoryVersionFrm final : public FileHistoryPage
{
    Q_OBJECT
public:
    explicit TFileHistoryVersionFrm(TDataModule2 &data, QWidget *parent = nullptr);

    void R1Click();
    void N54Click();
    void N_ViewVersionClick();

    QAction *R1 = nullptr;
    QAction *N_ViewVersion = nullptr;
    QAction *N54 = nullptr;

private:
    void rowDoubleClicked() override { N_ViewVersionClick(); }
};
