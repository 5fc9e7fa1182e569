// The save-as-style-template dialog (dialog 1737): keeps its own copy of the part for its
// preview and saves it as a style template when confirmed. Until its issue builds it, it
// shows nothing and ends as cancelled.
#pragma once

#include "kernel/CZqPartDatas.h"

class QWidget;

class CSaveStyleTemplateDlg
{
public:
    static constexpr int TemplateId = 1737;

    CSaveStyleTemplateDlg(QWidget *parent, const CZqPartDatas &part);
    const CZqPartDatas &Part() const { return m_part; }
    int DoModal();

private:
    CZqPartDatas m_part;
};
