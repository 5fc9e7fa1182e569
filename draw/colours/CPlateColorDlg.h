// The plate colour dialog (dialog 445 "颜色库操作"): a new colour member of a plate or an
// edited one, by number, names, colour and main / secondary kind. It ends with 1102 only after
// the member was stored; "取消" ends it with 1189.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ColourChooser.h"

class CColorButton;
class ColourContext;
class QCheckBox;
class QLineEdit;

class CPlateColorDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 445;
    static constexpr int ResultSaved = 1102;
    static constexpr int ResultCancelled = 1189;
    static constexpr int ColorNoEdit = 1116;
    static constexpr int NameEdit = 1155;
    static constexpr int NameENEdit = 1118;
    static constexpr int MainCheck = 1119;
    static constexpr int OkButton = 1102;
    static constexpr int CancelButton = 1103;
    static constexpr int SampleId = 61675;

    enum Mode
    {
        NewMember = 0,
        EditMember = 1
    };

    explicit CPlateColorDlg(ColourContext &context, QWidget *parent = nullptr);

    int DoModal();

    int m_nMode = NewMember;
    // The owning plate (new) or the member itself (edit).
    QString m_strRecordID;
    COLORREF m_crColor = 0;
    QString m_strName;
    QString m_strNameEN;
    QString m_strColorNo;
    bool m_bMain = true;
    ColourChooserFunction m_chooseColour = &ChooseColour;

    void OnOK();
    void OnPickColor();
    CColorButton *Sample() const { return m_sample; }

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;

private:
    ColourContext &m_context;
    QLineEdit *m_colorNo;
    QLineEdit *m_name;
    QLineEdit *m_nameEN;
    QCheckBox *m_main;
    CColorButton *m_sample;
};
