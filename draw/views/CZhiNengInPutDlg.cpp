/*
 * Lays out the bar's controls in one row and moves values between its edits and radio buttons and
 * the public members. Nothing here copies by itself when a control changes: callers run
 * UpdateData(true) before reading the members and UpdateData(false) after setting them.
 */
#include "CZhiNengInPutDlg.h"

#include "draw/dialogs/ControlId.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

CZhiNengInPutDlg::CZhiNengInPutDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    // Replaces the dialog's window flag, so the bar sits inside its parent instead of opening as a
    // window.
    setWindowFlags(Qt::Widget);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    for (const int id : {1030, 1031, 1155}) {
        auto *label = new QLabel(this);
        SetControlId(label, id);
        row->addWidget(label);
    }
    m_field1Edit = addEdit(1014);
    m_field2Edit = addEdit(1015);
    m_field3Edit = addEdit(1016);
    m_valueEdit = addEdit(1018);
    // Stays out of the row and hidden, yet UpdateData still reads and writes it.
    m_valueEdit->hide();
    const int radioIds[3] = {1013, 1017, 1019};
    for (int i = 0; i < 3; ++i) {
        m_radios[i] = new QRadioButton(this);
        SetControlId(m_radios[i], radioIds[i]);
        row->addWidget(m_radios[i]);
    }
    auto *track = new QSlider(Qt::Horizontal, this);
    SetControlId(track, 1343);
    row->addWidget(track);
    auto *combo = new QComboBox(this);
    row->addWidget(combo);
    // The edits join the row only here, which places them after the combo box although they were
    // created earlier.
    for (QLineEdit *edit : {m_field1Edit, m_field2Edit, m_field3Edit})
        row->addWidget(edit);
    UpdateData(false);
}

QLineEdit *CZhiNengInPutDlg::addEdit(int id)
{
    auto *edit = new QLineEdit(this);
    SetControlId(edit, id);
    return edit;
}

void CZhiNengInPutDlg::UpdateData(bool saveAndValidate)
{
    if (saveAndValidate) {
        m_strValue = m_valueEdit->text();
        m_strField1 = m_field1Edit->text();
        m_strField2 = m_field2Edit->text();
        m_strField3 = m_field3Edit->text();
        // Stays -1 when no button is checked.
        m_nRadio = -1;
        for (int i = 0; i < 3; ++i) {
            if (m_radios[i]->isChecked())
                m_nRadio = i;
        }
        return;
    }
    m_valueEdit->setText(m_strValue);
    m_field1Edit->setText(m_strField1);
    m_field2Edit->setText(m_strField2);
    m_field3Edit->setText(m_strField3);
    // Auto-exclusive buttons cannot be unchecked one by one.
    for (QRadioButton *radio : m_radios)
        radio->setAutoExclusive(false);
    // A value outside 0 to 2 unchecks all three, and the next save turns it into -1.
    for (int i = 0; i < 3; ++i)
        m_radios[i]->setChecked(i == m_nRadio);
    for (QRadioButton *radio : m_radios)
        radio->setAutoExclusive(true);
}
