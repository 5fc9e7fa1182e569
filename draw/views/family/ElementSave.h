// Storing a drawing's selection as a new basic element of the element room: the selected
// curves, rectangles, circles and texts become one part, written as the element picture
// "element.emf" in the folder "stylewiseElementFile" under the program folder, and after the
// add-decoration-process dialog's OK a ProductElement row of the chosen category.
#pragma once

#include <QPoint>
#include <QString>

class CQoViewHost;
class CZqLayer;
class CZqPartDatas;
class CZqPoint;
class QWidget;

// The part of copies of the layer's selected curves, rectangles, circles and texts (drag
// list, then picks not in it), each prepared as a new element; its base point is basePoint.
// Other kinds are left out. The caller owns the part.
CZqPartDatas *MakeSelectionPart(CZqLayer &layer, const CZqPoint &basePoint);

// 61540 for an empty selection; otherwise writes the picture (through a temporary file, so a
// failed write leaves the previous picture), asks for the description and stores the row on
// OK. A folder or write failure is shown and stores nothing. In every case the selection is
// cleared. True when the element went to the database (which reports its own errors).
bool SaveSelectionAsElement(CQoViewHost &host, CZqLayer &layer, QPoint device, const QString &category,
                            QWidget *owner);

// The element picture's folder and file under the program folder.
QString ElementFolder(const CQoViewHost &host);
QString ElementPicturePath(const CQoViewHost &host);
