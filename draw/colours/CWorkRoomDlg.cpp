#include "CWorkRoomDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/imaging/CDaoCreateStructDlg.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CWorkRoomDlg::CWorkRoomDlg(QWidget *parent) : CResizableDialog(TemplateId, parent)
{
    auto *column = new QVBoxLayout(this);
    auto *currentTheme = new QRadioButton(QStringLiteral("当前主题"), this);
    SetControlId(currentTheme, CurrentThemeButton);
    column->addWidget(currentTheme);
    auto *weave = Numbered(new QPushButton(QStringLiteral("生成组织图"), this), WeaveEditorButton);
    weave->setToolTip(QStringLiteral("生成组织图"));
    weave->setAutoDefault(false);
    connect(weave, &QPushButton::clicked, this, &CWorkRoomDlg::OnBtnCreateStruct);
    column->addWidget(weave);
    column->addStretch(1);
}

void CWorkRoomDlg::InitOnFirstShow()
{
    if (m_bFirstShowDone)
        return;
    m_bFirstShowDone = 1;
}

void CWorkRoomDlg::OnBtnCreateStruct()
{
    CDaoCreateStructDlg editor(m_strProgramFolder);
    editor.DoModal();
}
