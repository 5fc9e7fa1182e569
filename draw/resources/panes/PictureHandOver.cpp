/*
 * Leaves a picture with the active drawing's layer as its pending element and then opens the tool
 * that places it.
 */
#include "PictureHandOver.h"

#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CZqElementRoomView.h"
#include "kernel/CZqLayer.h"

void HandPictureToElementRoom(PaneHost &host, const QByteArray &picture, const QString &name)
{
    CQoBaseView *view = host.ActiveToolView();
    const std::optional<ActiveDrawingFacts> drawing = host.ActiveDrawing();
    // Without a picture, view, drawing or layer the pending element stays as it was, but the tool
    // switch below still happens.
    if (!picture.isEmpty() && view && drawing && drawing->layer) {
        DaoElementRegion pending;
        pending.picture = picture;
        pending.texts[0] = name;
        drawing->layer->GetPendingElement() = pending;
        if (auto *room = qobject_cast<CZqElementRoomView *>(view))
            room->BeginPlaceElement();
    }
    host.SwitchToElementRoomTool();
}
