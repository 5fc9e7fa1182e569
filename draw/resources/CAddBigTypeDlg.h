// The category-name dialog (398, "增加大类"): a name under a label, both texts and the caption
// set by the caller. OK (1102) and Enter anywhere end it with 1102 and the name as typed, an
// empty one too; 1103 cancels.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

class QLabel;
class QLineEdit;

class CAddBigTypeDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 398;
    static constexpr int NameId = 1116;
    static constexpr int LabelId = 1146;
    static constexpr int ResultOk = 1102;

    using Runner = ClassRunner<CAddBigTypeDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CAddBigTypeDlg>::Set(std::move(runner)); }

    explicit CAddBigTypeDlg(QWidget *parent = nullptr);

    int DoModal();
    void OnOK();

    QLineEdit *NameEdit() const { return m_pName; }
    QLabel *Label() const { return m_pLabel; }

    QString m_strName;
    QString m_strLabel;
    QString m_strCaption;

protected:
    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *m_pName;
    QLabel *m_pLabel;
};
