// The save-as-style-template dialog (1737 "另存为款式模板"): keeps its own copy of the part,
// shows it with its size and stores it under the typed name and category (StyleTemplateStore),
// hands the container to the style-template panel and ends with 1102. An empty, unstorable or
// stored name keeps the dialog open. It has no cancel button: the close box cancels.
#pragma once

#include "StyleTemplateDialog.h"

#include "kernel/CZqPartDatas.h"

class CSaveStyleTemplateDlg : public StyleTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1737;

    CSaveStyleTemplateDlg(CQoViewHost &host, QWidget *parent, const CZqPartDatas &part);
    const CZqPartDatas &Part() const { return m_part; }

    // Button 1102, Enter and Escape.
    bool OnSave() override;

protected:
    bool OnInitDialog() override;

private:
    CZqPartDatas m_part;
};
