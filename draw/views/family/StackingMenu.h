// The "换图层" sub-menu that the fill and element-room views share: to the back, to the front,
// one place back and one forward, with the view's command numbers.
#pragma once

class QMenu;

QMenu *AddStackingMenu(QMenu &menu, int toBack, int toFront, int backward, int forward);
