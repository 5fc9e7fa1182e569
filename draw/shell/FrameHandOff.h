// What the main frame exchanges with the main client through files: the frame's window handle
// in the drive-root SoftConfig.ini, the template-sheet hand-off that starts the client on a
// sheet, and the picture export of the active drawing.
#pragma once

#include "kernel/ZqTypes.h"

#include <QImage>
#include <QString>

class CSketchloomDoc;
class CZqLayer;

namespace FrameHandOff {

// Section "AutoInfo", key "h_Penrod" of an existing SoftConfig.ini in the drive root; false
// (nothing written, no file made) without one.
bool WriteWindowHandle(qint64 handle);
// Starts the main client from the program folder on the document's template sheet (types 2
// and 3 with a sheet key) when SoftConfig.ini's "ExePath" names that very program; true when
// it was started.
bool StartSheetClient(const CSketchloomDoc *document);
// The layer's picture as a file of the chosen path, its format by the path's extension in any
// letter case: jpg/jpeg, bmp, else PNG (there is no EMF writer). The picture laid out on the
// paper chosen in the export dialog is written when there is one, else the layer's own.
// False when not written.
bool ExportPicture(CZqLayer &layer, COLORREF background, const QString &path, const QImage &onPaper = {});

} // namespace FrameHandOff
