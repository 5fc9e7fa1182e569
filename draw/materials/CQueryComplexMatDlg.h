// The composite material list (1698, "合成物料"): the components of one composite material in
// layer order, read only. The composite is handed over in g_sComplexMatMID.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class CMyListCtrl;
class MaterialContext;

// The key of the composite to list, set by the opener around the modal run; empty for none.
extern QString g_sComplexMatMID;

class CQueryComplexMatDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1698;
    static constexpr int ListId = 1191;

    explicit CQueryComplexMatDlg(MaterialContext &context);

    CMyListCtrl *m_ctrlList;

protected:
    bool OnInitDialog() override;

private:
    MaterialContext &m_context;
};
