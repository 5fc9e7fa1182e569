// Numbers of the messages the owner-drawn controls send or post to their parent window.
// Some numbers serve other windows with another meaning; those carry a second name.
#pragma once

inline constexpr int WM_CTRL_CLICKED = 2029;
inline constexpr int WM_LIBRARY_ITEM_PICKED = 2029; // a library window's item, wParam its index
inline constexpr int WM_PICTURE_CLICKED = 2029;     // a material picture of the materials panel
inline constexpr int WM_CTRL_DELETE = 2032;
inline constexpr int WM_PREVIEW_REBUILD = 2027;  // a thumbnail asks the preview pane to rebuild
inline constexpr int WM_PREVIEW_SELECTED = 2028; // wParam: the thumbnail to select
inline constexpr int WM_STRIP_RESIZE = 2034;     // the main window's client width and height
inline constexpr int WM_PREVIEW_WIDTH = 2034;    // the same to the preview pane
inline constexpr int WM_COMBO_SELECTED = 2035;
inline constexpr int WM_THEME_PIC_CLICKED = 2036;
inline constexpr int WM_ELEMENT_HANDED = 2036; // a resource panel hands an element to a view
inline constexpr int WM_THEME_PIC_RCLICKED = 2038;
inline constexpr int WM_DOC_THUMB_CLICKED = 2041;
inline constexpr int WM_TILE_RCLICKED = 2042;
inline constexpr int WM_PREVIEW_WHEEL = 2042; // a part preview's wheel delta in wParam
inline constexpr int WM_SLIDER_MOVING = 10449;
inline constexpr int WM_SLIDER_MOVED = 10450;

// A menu command for the parent window (wParam: the command number).
inline constexpr int WM_COMMAND = 0x0111;

// A balloon's pointer moves (lParam: x in the low, y in the high word).
inline constexpr int WM_BALLOON_TRACK = 1042;
// A control's notification record (the splitter's drag end).
inline constexpr int WM_NOTIFY = 0x004E;
// Code of the splitter's drag end.
inline constexpr int SPN_DRAGGED = 1025;

// The answer of a combo box that refused an entry.
inline constexpr int CB_ERR = -1;
