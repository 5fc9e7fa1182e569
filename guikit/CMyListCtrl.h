// The list of chosen rows beside a report list: the same headed columns of texts, kept in the
// order rows were added.
#pragma once

#include "CReportCtrl.h"

class CMyListCtrl : public CReportCtrl
{
    Q_OBJECT

public:
    explicit CMyListCtrl(QWidget *parent = nullptr);
    // The first row whose cell in the column holds the text; -1 for none.
    int FindRow(int column, const QString &text) const;
};
