/*
 * Offers two radio choices and turns the checked one into a number for the opener. The constructor
 * builds and wires the controls, OnInitDialog then checks the first choice, and the confirm
 * handler stores the mode before it ends the dialog.
 */
#include "CDxfSetDlg.h"
#include "draw/dialogs/NumberedControls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CDxfSetDlg::CDxfSetDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_radioEditable(NumberedControl<QRadioButton>(this, 1505)),
      m_radioShapeKeeping(NumberedControl<QRadioButton>(this, 1506))
{
    setWindowTitle(QStringLiteral("设置DXF文件"));
    m_radioEditable->setText(QStringLiteral("最大可编辑"));
    m_radioShapeKeeping->setText(QStringLiteral("最大可保形"));
    auto *ok = NumberedControl<QPushButton>(this, ResultOk);
    ok->setText(QStringLiteral("确定"));
    auto *cancel = NumberedControl<QPushButton>(this, ResultCancel);
    cancel->setText(QStringLiteral("取消"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_radioEditable);
    column->addWidget(m_radioShapeKeeping);
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The shape-keeping button is asked first, and -1 results only when neither button is
        // checked.
        m_nDxfMode = m_radioShapeKeeping->isChecked() ? 1 : (m_radioEditable->isChecked() ? 0 : -1);
        EndDialog(ResultOk);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { EndDialog(ResultCancel); });
}

bool CDxfSetDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // Cancel leaves this 0 in place, because only the confirm handler writes the mode again.
    m_nDxfMode = 0;
    m_radioEditable->setChecked(true);
    return true;
}
