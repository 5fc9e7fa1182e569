// The new-file sheet "新建文件" (title text 62071): the new-file page, which makes a blank
// drawing (kind 0), and the CAPP task page (kind 1). After OK the caller runs the creation
// step of the kind that was active last; a double click on the CAPP task page ends the sheet
// with 4 after making its drawings itself.
#pragma once

#include "CTaskSheet.h"

class CDaoNewFile;
class CTemplateArrangeDlg;

class CArrangeSheet : public CTaskSheet
{
    Q_OBJECT

public:
    static constexpr int DrawingPage = 0;
    static constexpr int TemplateTaskPage = 1;

    explicit CArrangeSheet(QWidget *parent = nullptr);

    int GetActivePage() const { return m_nPageKind; }
    // The creation step of the page kind that was active at OK.
    void RunPageStep(int page);
    CDaoNewFile &NewFilePage() const { return *m_newFilePage; }
    CTemplateArrangeDlg &TemplatePage() const { return *m_templatePage; }

private:
    CDaoNewFile *m_newFilePage;
    CTemplateArrangeDlg *m_templatePage;
};
