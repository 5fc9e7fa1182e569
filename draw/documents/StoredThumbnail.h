// After a drawing was stored: the drawing, when still open, gets its stored mark, and the
// preview pane repaints its thumbnails where they stand.
#pragma once

class CSketchloomDoc;

void MarkStoredAndRepaintThumbnail(CSketchloomDoc *document);
