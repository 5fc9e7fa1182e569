#include "CSaveStoryDlg.h"

#include "libs/sqldb/MessageBoxTypes.h"

int CSaveStoryDlg::DoModal()
{
    return IDCANCEL;
}
