// What the fabric editor reaches of the drawing program: the application's data set, its
// remembered picture extension, picture chooser and popup, the active drawing's theme plate
// for the save-to-board dialog and the screen capture window.
#pragma once

#include "draw/imaging/fabric/FabricEditContext.h"

class ShellFabricEditContext : public FabricEditContext
{
public:
    CSQLDataSetBase &DataSet() override;
    QString PictureExtension() const override;
    void SetPictureExtension(const QString &extension) override;
    QString ChoosePictureFile(const QString &filter, QWidget *parent) override;
    void ShowPopupMessage(int skin, const QString &title, const QString &message,
                          const QString &caption) override;
    BoardSaveContext BoardSave() override;
    bool CanCaptureScreen() const override { return true; }
    std::optional<QImage> CaptureScreen() override;
};
