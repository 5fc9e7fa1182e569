// The quick-input bar (dialog 152), a one-line child of the main frame in which the user types
// what the current tool asks for: field 0 (edit 1018) and fields 1 to 3 (edits 1014, 1015,
// 1016) with their labels, the modes A, B and C (radio buttons 1013, 1017, 1019), the stroke
// slider 1343 and the style box 150. The frame labels and shows the controls per tool; the
// tools read the fields through the frame after UpdateData(true).
//
// Every event that reaches the bar or one of its controls first copies the controls into the
// fields, so a tool always sees the last typed text. Enter and Escape do nothing, Page Up and
// Page Down move between the fields, and in an inch unit the decimal point opens the
// inch-fraction popup and appends the chosen fraction to the whole inches typed. A key that
// would make a field hold what is no number (or a length below 0) is refused, with the reason
// beside the fields.
#pragma once

#include "draw/dialogs/CResizableDialog.h"
#include "draw/views/base/ToolInputFields.h"
#include "draw/views/family/CInchFractionDlg.h"

#include <QString>

class COwnerDrawCombo;
class CQoViewHost;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

class CZhiNengInPutDlg : public CResizableDialog, public ToolInputFields
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 152;
    static constexpr int StyleComboId = 150;
    static constexpr int StyleCount = 23;
    // The slider's scroll codes.
    enum ScrollCode
    {
        LineLeft = 0,
        LineRight = 1,
        PageLeft = 2,
        PageRight = 3,
        ThumbPosition = 4,
        ThumbTrack = 5,
        EndScroll = 8,
    };

    // host: the program the bar serves (its operation mode, length unit and views).
    explicit CZhiNengInPutDlg(CQoViewHost &host, QWidget *parent = nullptr);

    // TRUE: the edits' texts and the checked mode into the fields; FALSE: the fields into
    // the controls.
    void UpdateData(bool saveAndValidate);
    Values ReadInputFields() override;
    void ShowInputFields(const QString &field1, const QString &field2, const QString &field3) override;

    // The text after an inch fraction was picked for a field that held text: the whole inches
    // typed (the part before "'", none for a bare fraction) followed by the fraction, "0" for
    // no whole inches.
    static QString WithInchFraction(const QString &text, const QString &fraction);
    // The first view of the active document of that class or derived from it; none (after a
    // message) when no view qualifies, none without an active document or views.
    QWidget *FindDocumentView(const QString &className) const;

    void OnRatioMode() { OnRatioOrValueMode(false); }
    void OnValueMode() { OnRatioOrValueMode(true); }
    void OnArtPenMode();
    // A step of the slider; the thumb position counts for the thumb codes only.
    void OnHScroll(int code, int thumbPosition);
    // Why the last key typed into a field was refused, as shown beside the fields; empty after a
    // key the field took.
    QString FieldRefusal() const;

    QSlider *m_wndSlider;
    QRadioButton *m_btnA;
    QString m_strField1;
    QString m_strField2;
    QString m_strField3;
    QString m_strField0;
    // The checked mode: 0 A, 1 B, 2 C; -1 when none is checked.
    int m_nInputMode = 0;
    QLineEdit *m_editField0;
    QLineEdit *m_editField3;
    QLineEdit *m_editField2;
    QLineEdit *m_editField1;
    QLabel *m_lblField3;
    QLabel *m_lblField2;
    QLabel *m_lblField1;
    COwnerDrawCombo *m_wndStyleCombo;
    // 1 for the field (0 to 3) that took the last inch fraction, 0 for the others.
    int m_nFractionTarget[4] = {};
    // The popup the decimal point opens in an inch unit.
    CInchFractionDlg m_fractionPopup;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLineEdit *addEdit(int id);
    QLabel *addLabel(int id, const char *text);
    QRadioButton *addRadio(int id, const char *text);
    // true: the key is consumed.
    bool OnKeyDown(const QKeyEvent &key);
    bool OnDecimalPoint();
    void OnRatioOrValueMode(bool values);
    QLineEdit *Field(int index) const;
    // A text typed into a field: taken, or refused by its label's rule with the reason shown.
    void OnFieldEdited(QLineEdit &edit, const QLabel &label, const QString &text);

    QRadioButton *m_btnB;
    QRadioButton *m_btnC;
    QLabel *m_lblRefusal;
    CQoViewHost &m_host;
};
