// What makes a new drawing a style-task drawing, for the new-file page's style drawing and
// the style-task page alike: the panes offer the current theme, the drawing works in the
// style-task folder "款式任务" + its number, and it is titled "产品款式图".
#pragma once

class CSketchloomApp;
class CSketchloomDoc;

void MakeStyleTaskDrawing(CSketchloomApp &app, CSketchloomDoc &document);
