// The page area dialog (dialog 867 "设定页面区域", command 33018): the page frame of the
// active drawing, shown or not, with its height and border, in the settings that the
// new-file page shares. OK (1120) hands the frame to the drawing and its tool view; 1103
// cancels, though what was typed stays the default of the next page frame.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CSketchloomApp;
class PageFrameFields;

class CDaoSetRangeDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 867;
    static constexpr int ResultOk = 1120;
    static constexpr int ResultCancel = 1103;

    CDaoSetRangeDlg(CSketchloomApp &app, QWidget *parent = nullptr);

    void OnOK();
    PageFrameFields &pageFrame() const { return *m_pageFrame; }

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    CSketchloomApp &m_app;
    PageFrameFields *m_pageFrame;
};
