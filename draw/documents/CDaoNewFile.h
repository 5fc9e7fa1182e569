// The new-file page of File > New. Its choices of kind and page frame are not built yet: it
// tells the sheet that OK makes a blank drawing.
#pragma once

#include "CTaskSheetPage.h"

class CDaoNewFile : public CTaskSheetPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 532;
    // The kind this page gives its sheet when it becomes active: a new drawing.
    static constexpr int PageKind = 0;

    explicit CDaoNewFile(QWidget *parent = nullptr);

    void OnSetActive() override;

protected:
    void OnInitDialog() override {}
};
