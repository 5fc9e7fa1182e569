#pragma once

#include <QDialog>

class TDataModule2;

// The report program's about window: banner, title, version, notice and the home page.
class TAboutBox final : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutBox(TDataModule2 &data, QWidget *parent = nullptr);
};
