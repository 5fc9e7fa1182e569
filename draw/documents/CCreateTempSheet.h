// The new-template sheet "新增样板文件" (title text 62145) of the new-file page: the
// create-template page (kind 0, the first tab and the kind at opening) and the template
// selection page (kind 1). After OK the page active last makes its template and drawings.
#pragma once

#include "CTaskSheet.h"

class CCreateTemplateDlg;
class CSelectTemplateDlg;
class CSketchloomApp;

class CCreateTempSheet : public CTaskSheet
{
    Q_OBJECT

public:
    static constexpr int CreateTemplatePage = 0;
    static constexpr int SelectTemplatePage = 1;

    explicit CCreateTempSheet(CSketchloomApp &app, QWidget *parent = nullptr);

    // Shows the sheet modally and, after OK, runs the step of the page active last; the
    // sheet's result.
    int Run();
    CCreateTemplateDlg &CreatePage() const { return *m_createPage; }
    CSelectTemplateDlg &SelectPage() const { return *m_selectPage; }

private:
    CCreateTemplateDlg *m_createPage;
    CSelectTemplateDlg *m_selectPage;
};
