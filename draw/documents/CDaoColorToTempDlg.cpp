#include "CDaoColorToTempDlg.h"

#include "libs/sqldb/MessageBoxTypes.h"

int CDaoColorToTempDlg::DoModal()
{
    return IDCANCEL;
}
