#include "CWorkRoomDlg.h"

#include "draw/dialogs/ControlId.h"

#include <QRadioButton>
#include <QVBoxLayout>

CWorkRoomDlg::CWorkRoomDlg(QWidget *parent) : CResizableDialog(TemplateId, parent)
{
    auto *column = new QVBoxLayout(this);
    auto *currentTheme = new QRadioButton(QStringLiteral("当前主题"), this);
    SetControlId(currentTheme, CurrentThemeButton);
    column->addWidget(currentTheme);
    column->addStretch(1);
}

void CWorkRoomDlg::InitOnFirstShow()
{
    if (m_bFirstShowDone)
        return;
    m_bFirstShowDone = 1;
}
