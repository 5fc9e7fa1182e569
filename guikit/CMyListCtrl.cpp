#include "CMyListCtrl.h"

CMyListCtrl::CMyListCtrl(QWidget *parent) : CReportCtrl(parent)
{
    SetIsSort(false);
}

int CMyListCtrl::FindRow(int column, const QString &text) const
{
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetItemText(row, column) == text)
            return row;
    return -1;
}
