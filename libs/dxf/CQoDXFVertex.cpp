/*
 * Writes a polyline vertex through the point writer under the name VERTEX.
 */
#include "CQoDXFVertex.h"

void CQoDXFVertex::Write(DxfWriter &writer) const
{
    WriteAs(writer, QStringLiteral("VERTEX"));
}
