// The new-file sheet "新建文件" (title text 62071) of File > New: the new-file page (kind 2,
// the first tab and the kind at opening), the style-task page (kind 0) and the CAPP task page
// (kind 1). After OK the caller runs the creation step of the kind that was active last; a
// double click on a task page ends the sheet with 4 after making its drawings itself.
#pragma once

#include "CTaskSheet.h"

class CDaoNewFile;
class CDesArrangeDlg;
class CSketchloomApp;
class CTemplateArrangeDlg;

class CArrangeSheet : public CTaskSheet
{
    Q_OBJECT

public:
    static constexpr int StyleTaskPage = 0;
    static constexpr int TemplateTaskPage = 1;
    static constexpr int NewFilePage = 2;

    explicit CArrangeSheet(CSketchloomApp &app, QWidget *parent = nullptr);

    int GetActivePage() const { return m_nPageKind; }
    // The creation step of the page kind that was active at OK; the style task's step follows
    // the new drawing that the caller made.
    void RunPageStep(int page);
    CDaoNewFile &NewFile() const { return *m_newFilePage; }
    CDesArrangeDlg &StyleTasks() const { return *m_styleTaskPage; }
    CTemplateArrangeDlg &TemplatePage() const { return *m_templatePage; }

private:
    CDaoNewFile *m_newFilePage;
    CDesArrangeDlg *m_styleTaskPage;
    CTemplateArrangeDlg *m_templatePage;
};
