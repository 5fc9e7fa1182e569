/*
 * Copies unscaled pieces of numbered bitmaps onto a painter, with one shared routine behind the
 * four drawing functions, and gives picture buttons a common look.
 */
#include "AfxToolBarPaint.h"

#include "guikit/BitmapResource.h"
#include "guikit/CButtonST.h"

#include <QPainter>

namespace {

void CopyBitmap(QPainter *target, int bitmapId, const QPoint &destination, const QSize &size)
{
    if (!target || !target->isActive())
        return;
    const QImage bitmap = LoadBitmapResource(bitmapId);
    // Clipping keeps the copy inside the bitmap: a request for 2000 x 60 from an 800 x 40 bitmap
    // copies 800 x 40. A null image or a zero size gives an empty rectangle.
    const QRect source = QRect(QPoint(0, 0), size) & bitmap.rect();
    if (source.isEmpty())
        return;
    const QPainter::CompositionMode mode = target->compositionMode();
    // Source mode replaces the target's pixels, alpha included, instead of blending; the caller's
    // mode is restored afterwards.
    target->setCompositionMode(QPainter::CompositionMode_Source);
    target->drawImage(destination, bitmap, source);
    target->setCompositionMode(mode);
}

} // namespace

void AFxDrawDlgToolBarCtrl(QPainter *target, int bitmapId, int x, int width)
{
    CopyBitmap(target, bitmapId, QPoint(x, 0), QSize(width, 50));
}

void AfxDrawOutLookPicCtrl(QPainter *target, int bitmapId, int y, int height)
{
    CopyBitmap(target, bitmapId, QPoint(0, y), QSize(2000, height));
}

void AfxDXToolButton(QPainter *target, int bitmapId, int x, int width, int y, int height)
{
    CopyBitmap(target, bitmapId, QPoint(x, y), QSize(width, height));
}

// Takes y and height before x and width, unlike AfxDXToolButton; all are int, so swapped arguments
// still compile.
void AfxDYToolButton(QPainter *target, int bitmapId, int y, int height, int x, int width)
{
    CopyBitmap(target, bitmapId, QPoint(x, y), QSize(width, height));
}

void AfxInitPicButCtrl(CButtonST &button, int bitmapIn, int bitmapOut)
{
    button.SetBitmaps(bitmapIn, 255, bitmapOut, 255);
    button.SetAlign(CButtonST::AlignOverlap, false);
    button.SetPressedStyle(CButtonST::PressedTopBottom, false);
    button.SetColor(CButtonST::ColorForegroundIn, 0xFFFFFF, true);
    button.SetColor(CButtonST::ColorForegroundOut, 0, true);
    button.SizeToContent();
    button.DrawBorder(false, false);
}
