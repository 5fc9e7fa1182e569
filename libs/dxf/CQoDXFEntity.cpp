#include "CQoDXFEntity.h"

void CQoDXFEntity::Write(DxfWriter &) const {}

void CQoDXFEntity::WriteLayer(DxfWriter &writer) const
{
    writer.WriteCode(8);
    writer.WriteValue(m_strLayer);
}
