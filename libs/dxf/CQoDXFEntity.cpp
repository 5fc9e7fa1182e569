/*
 * Gives records their shared defaults: an empty Write, layer "0" and the layer pair.
 */
#include "CQoDXFEntity.h"

void CQoDXFEntity::Write(DxfWriter &) const {}

QString CQoDXFEntity::DefaultLayer()
{
    static const QString layer = QStringLiteral("0");
    return layer;
}

void CQoDXFEntity::WriteLayer(DxfWriter &writer) const
{
    writer.WriteCode(8);
    writer.WriteValue(m_strLayer);
}
