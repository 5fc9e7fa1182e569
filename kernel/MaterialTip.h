// One material tip of a layer: its text, its anchor in layer units and the balloon window that
// shows it (owned by the tool views that build the tips; null when none). Not stored in the
// drawing file: the tips are built again.
#pragma once

#include "CZqPoint.h"

#include <QObject>
#include <QPointer>
#include <QString>

struct MaterialTip
{
    QString text;
    CZqPoint point;
    QPointer<QObject> window;
};
