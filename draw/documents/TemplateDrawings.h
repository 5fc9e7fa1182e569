// The drawings of a template sheet: the spec, sewing-style and process-flow drawings, the
// first two starting as copies of the stored drawing of the sheet's style, each in a working
// folder of its own and bound to no row until their first save stores them as the sheet's own
// drawings; the process-flow drawing starts empty.
#pragma once

#include <QString>

#include <functional>

struct TemplateDrawingKinds
{
    bool spec, sewing, process;
};

// Makes the kinds of drawing of the sheet with that key, titled from the sheet's number and
// style name, which are read back into templetNo and styleName. Nothing when the sheet's row
// is gone; message 62061 and nothing when its style has no stored drawing. beforeMaking runs
// once the sheet was found, before the first drawing is made. False when nothing was made
// for one of these reasons.
bool MakeTemplateDrawings(const QString &templateKey, TemplateDrawingKinds kinds, QString &templetNo,
                          QString &styleName, const std::function<void()> &beforeMaking = {});

// The preview pane rebuilds its thumbnails and the drawings' windows repaint.
void RefreshDocumentWindows();
