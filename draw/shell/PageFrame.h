// The page frame of a drawing: the program-wide settings that the new-file page, the page
// area dialog and the frame's page-limit commands share, the width derived from them, and
// handing the frame to the active drawing and its tool view.
#pragma once

#include <QRect>

class CQoBaseView;
class CSketchloomDoc;

// Height and border in whole centimetres and the frame switch, kept while the program runs.
struct PageFrameSettings
{
    int height = 200;
    int border = 50;
    int flag = 0;
};

// The frame width that keeps the reference rectangle's proportions, W = width × height /
// rect height in integer arithmetic; width itself when the rectangle has no height (an
// all-zero rectangle among them).
int DerivedPageWidth(const QRect &reference, int height, int width);

// The switch to the document and to the view with its view-rect tool; with the switch on and
// a reference rectangle to place it in, the document's frame rectangle too.
void ApplyPageFrame(CSketchloomDoc *document, CQoBaseView *view, int limitArea,
                    const PageFrameSettings &settings, const QRect &reference);
