// Bringing a document's window to the front of the main frame's drawing area.
#pragma once

class CSketchloomDoc;

// Activates the document's frame with the drawing area's painting held back meanwhile, then
// repaints the area with its windows. Nothing for no document or no main frame; always true.
bool ActivateDocumentFrames(CSketchloomDoc *document);
// Whether the document is still among the application's open documents.
bool IsOpenDocument(const CSketchloomDoc *document);
