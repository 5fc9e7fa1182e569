#pragma once
// Painting of tool-bar and side-strip backgrounds and tool buttons from numbered bitmaps,
// and the common look of picture buttons. A bitmap is copied from its top-left corner as
// it is (not stretched); without a target nothing is painted.
class CButtonST;
class QPainter;

// width x 50 to (x, 0).
void AFxDrawDlgToolBarCtrl(QPainter *target, int bitmapId, int x, int width);
// 2000 x height to (0, y).
void AfxDrawOutLookPicCtrl(QPainter *target, int bitmapId, int y, int height);
// width x height to (x, y), for horizontal and for vertical strips.
void AfxDXToolButton(QPainter *target, int bitmapId, int x, int width, int y, int height);
void AfxDYToolButton(QPainter *target, int bitmapId, int y, int height, int x, int width);
// Pictures for pointer over and otherwise (pure red transparent), text over the picture,
// pressed content moving down, white text when over and black otherwise, sized to the
// picture, no border.
void AfxInitPicButCtrl(CButtonST &button, int bitmapIn, int bitmapOut);
