#include "CNumberedDialog.h"

CNumberedDialog::CNumberedDialog(int templateId, QWidget *parent)
    : QDialog(parent), m_strDlgId(QString::number(templateId))
{
}

void CNumberedDialog::Create()
{
    if (m_initialised)
        return;
    m_initialised = true;
    OnInitDialog();
}

int CNumberedDialog::DoModal()
{
    Create();
    return exec();
}

void CNumberedDialog::showEvent(QShowEvent *event)
{
    Create();
    QDialog::showEvent(event);
}

void CNumberedDialog::reject()
{
    done(ResultCancel);
}
