// Opening a theme plate record. The fabric editing dialog that shows its picture is not
// there yet, so nothing opens.
#include "CDocTreeManagerDlg.h"

bool CDocTreeManagerDlg::OpenThemePlateRecord(const QString &, const QString &, const QString &,
                                              const QString &, const QString &)
{
    return false;
}
