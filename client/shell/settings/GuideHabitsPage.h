#pragma once

#include "GuideContext.h"
#include "GuidePage.h"
#include "UserHabits.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// Page 11 of the settings centre, "用户习惯": the print-output folder and program, the
// switches of the main window (softconfig.ini), the folders the disk watchers watch and those
// excluded from watching, and the language export.
class GuideHabitsPage final : public GuidePage
{
public:
    explicit GuideHabitsPage(const GuideContext &context, QWidget *parent = nullptr);

    void open() override;
    bool leave() override;

    void ChooseOutputFolder();
    void OpenOutputFolder();
    void ChooseOutputProgram();
    void AddExcludedFolder();
    void RemoveExcludedFolder();
    // The folders the disk watchers watch (the home folder when none is listed).
    void AddWatchedFolder();
    void RemoveWatchedFolder();
    void WriteLanguageFiles();

    QLineEdit *outputPath;
    QLineEdit *outputExe;
    QCheckBox *syncShowTemplateInfo;
    QCheckBox *delPrjAfterSavePla;
    QListWidget *excludedFolders;
    QAction *addExcluded;
    QAction *removeExcluded;
    QListWidget *watchedFolders;
    QAction *addWatched;
    QAction *removeWatched;
    QPushButton *writeLanguage;

private:
    void listExcludedFolders();
    void listWatchedFolders();

    GuideContext context_;
    UserHabits habits_;
    QString lastExcludedFolder_;
};
