// The style number query (dialog 904 "款号查询"): from a starting style the user picks further
// styles; it ends with 1102 and the chosen style keys. Its search comes with the documents'
// dialogs; until then it is an empty dialog that ends as cancelled.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QStringList>

class CStyleNumberQueryDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 904;
    static constexpr int ResultChosen = 1102;

    // The style the query starts from; set before the dialog runs.
    QString m_strStartStyle;
    // The keys of the chosen styles (JqBasicStyle MID) after 1102.
    QStringList m_selection;

    explicit CStyleNumberQueryDlg(QWidget *parent = nullptr);
};
