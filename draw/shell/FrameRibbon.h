// What the main frame puts into its ribbon: the application button, the backstage "File"
// page, the "Main Menu" panel, the two categories, the quick-access commands and the buttons
// of the tab row.
#pragma once

#include <vector>

class RibbonBar;
class QWidget;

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

// The commands of the customisation sheet's "Popular Commands".
const std::vector<int> &PopularCommands();

// Fills the ribbon; recentFiles is the page under "最近打开".
void Build(RibbonBar &ribbon, QWidget *recentFiles);

} // namespace FrameRibbon
