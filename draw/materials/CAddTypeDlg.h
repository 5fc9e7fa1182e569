// The one-name dialog (dialog 579 "增加类型"): its opener sets the caption of label 1153
// before the run and reads the name of edit 1155 afterwards. OK (1102) and cancel (1103)
// both take the two texts over and end with their own number; nothing is checked.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class QLabel;
class QLineEdit;

class CAddTypeDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 579;
    static constexpr int CaptionLabel = 1153;
    static constexpr int NameEdit = 1155;
    static constexpr int OkButton = 1102;
    static constexpr int CancelButton = 1103;

    explicit CAddTypeDlg(QWidget *parent = nullptr);

    int DoModal();

    // The label's text, set by the opener; the name typed.
    QString m_sCaption;
    QString m_sName;

protected:
    bool OnInitDialog() override;

private:
    void TakeTexts(int result);

    QLabel *m_label;
    QLineEdit *m_name;
};
