// The new-template sheet "新增样板文件" (title text 62145) of the new-file page. Its
// create-template page is not built yet; it holds the template selection page, which sets
// the kind 1 when it becomes active.
#pragma once

#include "CTaskSheet.h"

class CSelectTemplateDlg;

class CCreateTempSheet : public CTaskSheet
{
    Q_OBJECT

public:
    static constexpr int SelectTemplatePage = 1;

    explicit CCreateTempSheet(QWidget *parent = nullptr);

    // Shows the sheet modally and, after OK with the selection page active last, makes that
    // page's drawings; the sheet's result.
    int Run();
    CSelectTemplateDlg &SelectPage() const { return *m_selectPage; }

private:
    CSelectTemplateDlg *m_selectPage;
};
