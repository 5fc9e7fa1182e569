// The page setup dialog (template 409): a paper width and height in centimetres, chosen
// from A3, A4 and A5 or stepped by 0.1 with two spin buttons. The edits are written, never
// read back.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

class QComboBox;
class QLineEdit;
class QScrollBar;

class CPageSetDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 409;
    static constexpr int ResultConfirm = 1102;
    static constexpr int ResultCancel = 1103;
    enum Paper
    {
        A3 = 0,
        A4 = 1,
        A5 = 2,
        Custom = 3
    };

    explicit CPageSetDlg(QWidget *parent = nullptr);

    float m_fWidth = 21.0f;
    float m_fHeight = 29.7f;
    int m_nSpinPos1 = 0;
    int m_nSpinPos2 = 0;

    void OnPaperChanged(int paper);
    // A spin button's delta: exactly 1 adds 0.1, anything else takes 0.1 away.
    void OnWidthSpin(int delta);
    void OnHeightSpin(int delta);

protected:
    bool OnInitDialog() override;

private:
    QScrollBar *spinButton(int id, void (CPageSetDlg::*onDelta)(int));
    void ShowSizes();

    QComboBox *m_comboPaper;
    QLineEdit *m_editWidth;
    QLineEdit *m_editHeight;
    QScrollBar *m_spinWidth;
    QScrollBar *m_spinHeight;
};
