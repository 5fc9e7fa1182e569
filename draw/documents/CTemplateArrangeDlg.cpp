#include "CTemplateArrangeDlg.h"

#include "CTaskSheet.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QVBoxLayout>

CTemplateArrangeDlg::CTemplateArrangeDlg(QWidget *parent)
    : CTemplateTaskPage({TemplateId, "CAPP任务", 1114, 1200, 1120}, parent),
      m_chkProcess(new QCheckBox(QStringLiteral("工艺流程图"), this))
{
    SetControlId(m_chkProcess, 1121);
    connect(m_chkProcess, &QCheckBox::clicked, this, &CTemplateArrangeDlg::OnProcessCheck);
    m_chkProcess->hide();
    auto *group = new QGroupBox(QStringLiteral("同时新建:"), this);
    auto *boxes = new QHBoxLayout(group);
    boxes->addWidget(m_chkSpec);
    boxes->addWidget(m_chkSewing);
    boxes->addWidget(m_chkProcess);
    boxes->addStretch(1);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_listTemplates, 1);
    column->addWidget(group);
    setMinimumSize(DialogUnitsX(350), DialogUnitsY(300));
}

void CTemplateArrangeDlg::OnSetActive()
{
    if (CTaskSheet *sheet = Sheet()) {
        sheet->m_nPageKind = PageKind;
        sheet->setWindowTitle(AfxStrToUniCodeStr(IDS_CAPP_TASK));
    }
}
