// The one-name dialog (dialog 579 "增加类型"): its opener sets the caption label (static 1153)
// before the run and reads the name from edit 1155 afterwards. OK (1102) and cancel (1103)
// both take the name over and end with their own number.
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
    void SetCaptionLabel(const QString &text);

    QString m_strName;

private:
    void TakeName(int result);

    QLabel *m_label;
    QLineEdit *m_name;
};
