/*
 * Holds the process-wide DXF mode and derives an object's layer numbers from it at construction.
 * SetDXFMode changes no numbers in objects that already exist.
 */
#include "CQoFileIODXF.h"

int CQoFileIODXF::s_nDXFMode = 0xE9;

CQoFileIODXF::CQoFileIODXF()
{
    MakeMarkerID();
}

int CQoFileIODXF::SetDXFMode(int mode)
{
    const int previous = s_nDXFMode;
    s_nDXFMode = mode;
    return previous;
}

void CQoFileIODXF::MakeMarkerID()
{
    const bool second = GetDXFMode() & kModeSecondTable;
    m_nOutlineID = 1;
    m_nTurnPtID = 2;
    m_nCurvePtID = 3;
    m_nDaoKouID = 4;
    m_nBuWenID = 7;
    m_nSewLineID = second ? 8 : 14;
    m_nDaKongID = 13;
    m_nInnerLineID = second ? 11 : 8;
    m_nTextID = second ? 0 : 19;
}
