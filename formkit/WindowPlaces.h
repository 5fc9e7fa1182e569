#pragma once

#include "platform/ScreenPlaces.h"

class QWidget;

// The places of every shown window of the program, for the road test and the demo tour
// (ScreenPlaces): a window is named by its object name (else its class), and within it
//   <window>/<widget>                   each shown widget with an object name,
//   <window>/<action>                   the button of each named action (tool bars, box buttons),
//   <window>/<tabs>/<caption>           each tab of a tab widget or tab bar,
//   <window>/<view>/<row>/<column>      each shown cell of a table or list (row from 0, the
//                                       column's head; the top rows of a tree view),
//   <window>/<tree>/<text>              each shown item of a tree widget, by its first column,
//   <menu>/<action or caption>          each shown item of an open menu.
// Disabled widgets, tabs and items are no places. Nothing is kept or asked unless screen places
// are written.
namespace WindowPlaces {

// Registers the source for the whole program.
void report();
// The places of one window now.
ScreenPlaces::Places of(const QWidget &window);

} // namespace WindowPlaces
