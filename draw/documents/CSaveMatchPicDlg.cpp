#include "CSaveMatchPicDlg.h"

#include "libs/sqldb/MessageBoxTypes.h"

int CSaveMatchPicDlg::DoModal()
{
    return IDCANCEL;
}
