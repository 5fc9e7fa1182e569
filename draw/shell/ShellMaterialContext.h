// What the material dialogs reach of the drawing program: the application's data set, user,
// branch, popup, active drawing, remembered picture extension, picture chooser and the
// standard colour dialog as a picker.
#pragma once

#include "draw/materials/MaterialContext.h"

class ShellMaterialContext : public MaterialContext
{
public:
    CSQLDataSetBase &DataSet() override;
    QString UserCode() const override;
    QString BranchCode() const override;
    QString ProgramFolder() const override;
    void ShowPopupMessage(int skin, const QString &title, const QString &message,
                          const QString &caption) override;
    bool HasActiveDocument() const override;
    void MarkActiveDocumentChanged() override;
    void SaveActiveStyleTask() override;
    void AddTemporaryRegion(const FillColorRegion &region) override;
    QString ActiveDesignTaskKey() const override;
    void SetCurrentThemePosition(int group, int theme) override;
    QString PictureExtension() const override;
    void SetPictureExtension(const QString &extension) override;
    QString ChoosePictureFile(const QString &filter, QWidget *parent) override;
    std::optional<StandardColourChoice> ChooseStandardColour(QWidget *parent) override;
    std::optional<FabricEditResult> EditFabric(const QString &sourcePath, const QString &materialNo,
                                               QWidget *parent) override;
    QList<FabricVariant> FabricVariants() const override;
    void SetFabricVariants(const QList<FabricVariant> &variants) override;
    void ClearFabricVariants() override;
    void RepaintMainWindow() override;
    void ShowStatementText(const QString &text, QWidget *parent) override;
    QString ActiveThemePlateKey() const override;
};
