/*
 * Fills one shared set of tracker resources on the first call of instance() and returns that same
 * object from then on.
 */
#include "TrackerResources.h"

#include "guikit/ProgramPictures.h"
#include "platform/SystemSettings.h"

TrackerResources &TrackerResources::instance()
{
    static TrackerResources resources;
    return resources;
}

TrackerResources::TrackerResources() : hatch(8, 8, QImage::Format_RGB32)
{
    using namespace ProgramPictures;
    // The position in this list is the index that users look up, so the order must stay.
    cursors = {CursorNorthWestSouthEast,
               CursorNorthEastSouthWest,
               CursorNorthWestSouthEast,
               CursorNorthEastSouthWest,
               CursorNorthSouth,
               CursorWestEast,
               CursorNorthSouth,
               CursorWestEast,
               CursorFourWay,
               CursorMove};
    handleSize = SystemSettings().oleInPlaceBorderWidth();
    static constexpr unsigned char rows[] = {0x11, 0x22, 0x44, 0x88};
    // The four rows repeat once, and 0x80 >> x reads bits from the left: row 0 (0x11) is black at
    // x = 3 and x = 7.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            hatch.setPixel(x, y, (rows[y % 4] & (0x80 >> x)) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
}
