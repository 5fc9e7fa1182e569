#include "CArrangeSheet.h"

#include "libs/sqldb/MessageBoxTypes.h"

int CArrangeSheet::DoModal()
{
    m_nActivePage = DrawingPage;
    return IDOK;
}

void CArrangeSheet::RunPageStep(int) {}
