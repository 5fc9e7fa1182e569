// The system settings dialog (template 372): display colours, text size and spacing, timed
// save, auto login and drawing options of the application object. OK writes them back into
// the application, the kernel's base colour and the open drawing's layer and saves the
// settings file; cancel leaves everything as it was.
#pragma once

#include "draw/dialogs/ColourChooser.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "kernel/ZqTypes.h"

class CColorSwatchButton;
class QCheckBox;
class QLineEdit;

class CSysSettingDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 372;
    static constexpr int ResultOk = 1120;
    static constexpr int ResultCancel = 1103;

    explicit CSysSettingDlg(QWidget *parent = nullptr);

    // Replaced by tests; the kit's colour dialog otherwise.
    ColourChooserFunction m_chooseColour = ChooseColour;

    void OnRestoreDefaults();
    void OnOK();
    void OnCancel();

protected:
    bool OnInitDialog() override;

private:
    struct IntegerEdit
    {
        int controlId;
        QLineEdit *edit;
        int *value;
    };

    void OnColourSwatch(CColorSwatchButton *swatch, COLORREF &value);
    void OnTimeSaveChanged();
    void UpdateControls();
    // Takes the integer edits; false (a message shown, the edit focused) when one is not
    // an integer, and then nothing is taken.
    bool TakeIntegers();
    void StoreIntoApplication();
    void StoreIntoDrawing();

    QLineEdit *numberedEdit(int id);
    QCheckBox *numberedCheck(int id, const QString &text);

    COLORREF m_crElement = 0;
    COLORREF m_crBackground = 0;
    COLORREF m_crText = 0;
    COLORREF m_crTopstitch = 0;
    int m_bAutoLogin = 0;
    int m_nTimeSave = 0;
    int m_nTextSize = 0;
    int m_nTextSpace = 0;
    int m_nMatMove = 0;
    int m_bAutoAddPoint = 0;

    CColorSwatchButton *m_btnBackground;
    CColorSwatchButton *m_btnElement;
    CColorSwatchButton *m_btnText;
    CColorSwatchButton *m_btnTopstitch;
    QLineEdit *m_editMatMove;
    QLineEdit *m_editTextSpace;
    QLineEdit *m_editTextSize;
    QLineEdit *m_editTimeSave;
    QLineEdit *m_editSpare;
    QLineEdit *m_editProgramPath;
    QCheckBox *m_checkShowBasePoint;
    QCheckBox *m_checkAutoLogin;
    QCheckBox *m_checkShowData;
    QCheckBox *m_checkEnglish;
    QCheckBox *m_checkAutoAddPoint;
    QCheckBox *m_checkPreviewColour;
};
