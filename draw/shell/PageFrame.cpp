/*
 * Scales a page width to a reference rectangle and passes the frame switch, and with it the
 * computed rectangle, to a document and a view that may each be null.
 */
#include "PageFrame.h"

#include "CSketchloomDoc.h"
#include "PageLimit.h"

#include "draw/views/base/CQoBaseView.h"

int DerivedPageWidth(const QRect &reference, int height, int width)
{
    if (reference.height() == 0)
        return width;
    // The product is taken in 64 bits; a 400 by 300 rectangle at height 200 gives 80000 / 300 =
    // 266.
    return int(qint64(reference.width()) * height / reference.height());
}

void ApplyPageFrame(CSketchloomDoc *document, CQoBaseView *view, int limitArea,
                    const PageFrameSettings &settings, const QRect &reference)
{
    if (document)
        document->m_bPageFrame = limitArea;
    if (view) {
        view->m_bPageFrame = limitArea;
        view->GetViewRectTool().SetPageFrameShown(limitArea);
    }
    if (!limitArea || !document)
        return;
    // Without a computable limit the document keeps the rectangle it had.
    if (const auto frame = ComputePageLimit(reference, settings.height, settings.border))
        document->SetPageFrame(frame->left, frame->top, frame->right, frame->bottom);
}
