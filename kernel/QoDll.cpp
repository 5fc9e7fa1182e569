/*
 * Start-up zeroes the static id and empties m_strlen; shut-down empties m_strlen again.
 */
#include "QoDll.h"

#include "CZqBase.h"
#include "CZqMeasure.h"

void StartUpQoDll()
{
    CZqBase::m_nStaticID = 0;
    CZqMeasure::m_strlen.clear();
}

void ShutDownQoDll()
{
    CZqMeasure::m_strlen.clear();
}
