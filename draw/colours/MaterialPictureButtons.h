// The eight material pictures of a listed page, two a row in their frame (control 1209): made
// once, filled from a page of listed materials with their tips, and one of them the selected.
// The texture-fill work panel and the add-fabric dialog both show their pages on them.
#pragma once

#include "WorkRoomStore.h"

#include <QSize>

#include <array>
#include <functional>

class CMatPicButton;
class QWidget;

using MaterialPictureButtons = std::array<CMatPicButton *, WorkRoomStore::PageSize>;

// The frame with the buttons 120051 + i, hidden; notify receives their notifications. The
// first button is the selected one.
QWidget *CreateMaterialPictureButtons(QWidget *owner, QSize minimum, MaterialPictureButtons &buttons,
                                      const std::function<void(int, qint64, qint64)> &notify);
// Shows the page's pictures with their tips on the first buttons and hides the others.
void ShowMaterialPage(const MaterialPictureButtons &buttons, const QList<WorkRoomItem> &items);
// Moves the selection frame from selected to clicked; false when clicked was the selected one.
bool SelectMaterialButton(CMatPicButton *&selected, CMatPicButton *clicked);
// The tip of a material's picture: name, number, category, colour kind, colour system and
// Pantone number, fabric book and page.
QString MaterialTipText(const WorkRoomItem &item);
