#include "CMaterialInfoDlg.h"

#include "draw/dialogs/ControlId.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

CMaterialInfoDlg::CMaterialInfoDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("物料信息"));
    const char *labels[FieldCount] = {
        "物料名称:", "版    册:", "页码:", "编号:", "货商简称:", "商家全称:", "地址:", "电话:"};
    auto *form = new QFormLayout(this);
    for (int i = 0; i < FieldCount; ++i) {
        m_edits[i] = new QLineEdit(this);
        m_edits[i]->setMinimumWidth(200);
        form->addRow(QString::fromUtf8(labels[i]), m_edits[i]);
    }
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *confirm = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    SetControlId(confirm, ResultConfirm);
    confirm->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    SetControlId(cancel, ResultCancel);
    form->addRow(buttons);
    connect(confirm, &QPushButton::clicked, this, [this] { EndDialog(ResultConfirm); });
    connect(cancel, &QPushButton::clicked, this, [this] { EndDialog(ResultCancel); });
}

QString CMaterialInfoDlg::Text(Field field) const
{
    return m_edits[field]->text();
}
