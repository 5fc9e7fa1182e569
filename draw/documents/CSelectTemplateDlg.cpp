#include "CSelectTemplateDlg.h"

#include "CTaskSheet.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

CSelectTemplateDlg::CSelectTemplateDlg(QWidget *parent)
    : CTemplateTaskPage({TemplateId, "选择样板", 1382, 1383, 1120}, parent)
{
    auto *label = new QLabel(QStringLiteral("同时新建:"), this);
    SetControlId(label, 1030);
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(label);
    boxes->addWidget(m_chkSpec);
    boxes->addWidget(m_chkSewing);
    boxes->addStretch(1);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_listTemplates, 1);
    column->addLayout(boxes);
    setMinimumSize(DialogUnitsX(423), DialogUnitsY(131));
}

void CSelectTemplateDlg::OnSetActive()
{
    if (CTaskSheet *sheet = Sheet())
        sheet->m_nPageKind = PageKind;
}
