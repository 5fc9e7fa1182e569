// What the picture adjustment dialogs reach of the drawing program: the picture of the fill
// region selected in the texture-fill view, written back in place, the one undo step of a
// finished adjustment, and the main window's frame that the dialogs are placed against. The
// main frame hands its own; tests hand theirs.
#pragma once

#include <QByteArray>
#include <QRect>

class PictureAdjustContext
{
public:
    virtual ~PictureAdjustContext() = default;

    // A copy of the selected region's picture bytes; empty when the active tool view is not
    // the texture-fill view itself, no region is selected or the index is outside the regions.
    virtual QByteArray RegionPicture() const = 0;
    // Replaces the picture of the same region (looked up again), empties its rendered picture
    // and redraws the view; false, with nothing written, when the lookup fails.
    virtual bool WriteRegionPicture(const QByteArray &picture) = 0;
    // Marks the drawing modified and stores one undo step for the pictures written.
    virtual void CommitPictureEdit() = 0;
    // The main window's frame on the screen; empty without one.
    virtual QRect MainWindowFrame() const = 0;
};
