// The drawing document: so far only what the active-object lookups reach, its kernel layer.
// A child frame of the main frame names its document by the property DocumentProperty.
#pragma once

#include "kernel/CZqLayer.h"

#include <QObject>

class CSketchloomDoc : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *DocumentProperty = "sketchloomDocument";

    CSketchloomDoc() = default;

    CZqLayer m_layer;
};
