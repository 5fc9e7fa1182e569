/*
 * Forwards groups to the layer, which SetLayer must have set first.
 */
#include "CQoFileIO.h"

#include "CQoFileIOLayer.h"

int CQoFileIO::AddGroup(CQoFileIOGroup *group)
{
    m_pFileIOLayer->AddGroup(group);
    return 1;
}
