// What the record openers do with the documents already open: closing them before a new
// record, and a stored picture as the only element of a drawing that has none.
#pragma once

#include <QString>

class CSketchloomDoc;

// Walks the open documents from the last to the first; with onlyTyped plain drawings (type 0)
// stay. Each one whose close question allows it is closed with its window. False without a
// main frame.
bool CloseOpenDocuments(bool onlyTyped);
// One open document closed with its window when its close question allows it; false when it
// stays open (or there is no main frame).
bool CloseDocument(CSketchloomDoc *document);
// A row with a picture (iImage) and no drawing (iFile): the picture as one picture element of
// its own size in the active drawing, when that holds no curve. A picture that does not
// decode adds nothing.
void AddRecordPictureElement(const QString &recordKey);
