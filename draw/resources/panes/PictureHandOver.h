// How a picture pane hands a library picture to the drawing: with a tool view active, the
// active drawing's layer keeps the picture and its name as the element the element-room tool
// places at its next click (an element-room view is armed at once, another view is left as
// it is); then the main frame switches to the element-room tool. No undo step: the drawing
// itself is not changed.
#pragma once

#include <QByteArray>
#include <QString>

class PaneHost;

void HandPictureToElementRoom(PaneHost &host, const QByteArray &picture, const QString &name);
