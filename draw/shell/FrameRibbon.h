// What the main frame puts into its ribbon: the application button, the backstage "File"
// page, the "Main Menu" panel, the two categories, the quick-access commands and the buttons
// of the tab row.
#pragma once

#include <QString>

#include <vector>

class RibbonBar;
class QWidget;
struct RibbonCustomiseTexts;

namespace FrameRibbon {

// Strip numbers of the ribbon's images.
enum Strip : int
{
    FrameSmallImages = 1091,
    StartSmall = 1075,
    StartLarge = 1045,
    FormerSmall = 991,
    FormerLarge = 995,
    MainMenuImages = 169,
    ApplicationImage = 987,
    BackstageImages = 1086,
};

// The commands of the customisation sheet's popular group.
const std::vector<int> &PopularCommands();
// The customisation sheet's texts: the component texts of the kit's customise dialog.
RibbonCustomiseTexts CustomiseTexts();

// Where the user's quick-access bar is kept between runs (not in the layout, which every run
// starts afresh): value "Commands" of this key.
constexpr const char *QuickAccessKey =
    "Software\\BCGP AppWizard-Generated Applications\\Sketchloom_S\\Quick Access";

// The quick-access commands as the registry keeps them ("57600,57601,..."); a text that names
// no command gives none, and a word that is not a command number is left out.
QString QuickAccessText(const std::vector<int> &commands);
std::vector<int> QuickAccessFromText(const QString &text);

// Fills the ribbon; recentFiles is the page under "最近打开".
void Build(RibbonBar &ribbon, QWidget *recentFiles);

} // namespace FrameRibbon
