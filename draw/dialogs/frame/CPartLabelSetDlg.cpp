#include "CPartLabelSetDlg.h"
#include "draw/dialogs/NumberedControls.h"

#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CPartLabelSetDlg::CPartLabelSetDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("配件标注参数设置"));
    auto *group = new QGroupBox(this);
    m_checkPartMode = NumberedControl<QCheckBox>(group, 1435);
    m_checkPartMode->setText(QStringLiteral("配件模式"));
    m_checkAutoVertical = NumberedControl<QCheckBox>(group, 1436);
    m_checkAutoVertical->setText(QStringLiteral("自动垂直参考线"));
    auto *options = new QVBoxLayout(group);
    options->addWidget(m_checkPartMode);
    options->addWidget(m_checkAutoVertical);
    auto *ok = NumberedControl<QPushButton>(this, IDOK);
    ok->setText(QStringLiteral("确定"));
    ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto *column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &CPartLabelSetDlg::OnOK);
}

bool CPartLabelSetDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_checkPartMode->setChecked(m_bPartMode != 0);
    m_checkAutoVertical->setChecked(m_bAutoVertical != 0);
    if (m_bArrayMode) {
        setWindowTitle(AfxStrToUniCodeStr(IDS_ARRAY_CAPTION));
        m_checkPartMode->setText(AfxStrToUniCodeStr(IDS_ARRAY_MODE));
    }
    return true;
}

void CPartLabelSetDlg::OnOK()
{
    if (m_bBackstageMode)
        return;
    m_bPartMode = m_checkPartMode->isChecked() ? 1 : 0;
    m_bAutoVertical = m_checkAutoVertical->isChecked() ? 1 : 0;
    EndDialog(IDOK);
}
