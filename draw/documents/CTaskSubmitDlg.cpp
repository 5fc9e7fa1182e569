#include "CTaskSubmitDlg.h"

#include "libs/sqldb/MessageBoxTypes.h"

int CTaskSubmitDlg::DoModal()
{
    return IDCANCEL;
}
