// The style number query (dialog 904 "款号查询"): from a starting style the user picks further
// styles; it ends with 1102 and the chosen style keys. Its search comes with the documents'
// dialogs; until then it is an empty dialog that ends with 1103, as by its cancel button.
// Tests put their own run in place of the window.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

#include <QStringList>

class CStyleNumberQueryDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 904;
    static constexpr int ResultChosen = 1102;
    static constexpr int ResultCancel = 1103;

    using Runner = ClassRunner<CStyleNumberQueryDlg>;

    // The style the query starts from; set before the dialog runs.
    QString m_strStartStyle;
    // The keys of the chosen styles (JqBasicStyle MID) after 1102.
    QStringList m_selection;

    explicit CStyleNumberQueryDlg(QWidget *parent = nullptr);

    // The window, or the installed run in its place.
    int DoModal();

protected:
    void reject() override;
};
