#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

class ClientDataSet;
class QWidget;
class TPictrue;

// The client's shared, non-modal picture viewer: created on first use, freed once it has
// closed, or by the main window when that closes.

// The shared viewer; null while there is none.
TPictrue *SharedPictureViewer();

// Shows the field of the data set's current row in the shared viewer under the title: a
// metafile on its metafile page; otherwise editable bound to the data set (targetView, the
// opener's view of the field, is repainted after a save), read-only as a copy of the bytes.
void ShowPictureFromField(ClientDataSet *dataSet, const QString &title, QWidget *targetView,
                          const QString &fieldName, bool editable);
// Shows a copy of the picture read-only (as a metafile when it is one).
void ShowPictureBytes(const QByteArray &bytes, const QString &title);
// The first picture of the first style with that style number, pinned; the viewer's frame.
QRect ShowStylePicture(const QString &styleNo);

// Installs the viewer as the openers Neighbours().showPictures and showStylePicture.
void InstallPictureViewer();
// Frees the shared viewer, if any.
void FreeSharedPictureViewer();
