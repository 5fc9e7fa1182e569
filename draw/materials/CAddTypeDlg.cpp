#include "CAddTypeDlg.h"

#include "draw/dialogs/ClassRunner.h"
#include "draw/dialogs/ControlId.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CAddTypeDlg::CAddTypeDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_label(Numbered(new QLabel(this), CaptionLabel)),
      m_name(Numbered(new QLineEdit(this), NameEdit))
{
    setWindowTitle(QStringLiteral("增加类型"));
    auto *row = new QHBoxLayout;
    row->addWidget(m_label);
    row->addWidget(m_name, 1);
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), OkButton);
    ok->setDefault(true);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), CancelButton);
    connect(ok, &QPushButton::clicked, this, [this] { TakeName(OkButton); });
    connect(cancel, &QPushButton::clicked, this, [this] { TakeName(CancelButton); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addLayout(buttons);
    setMinimumWidth(280);
}

int CAddTypeDlg::DoModal()
{
    if (ClassRunner<CAddTypeDlg>::Get()) {
        Create();
        return ClassRunner<CAddTypeDlg>::Get()(*this);
    }
    return CBCGPBaseLanguageDlg::DoModal();
}

void CAddTypeDlg::SetCaptionLabel(const QString &text)
{
    m_label->setText(text);
}

void CAddTypeDlg::TakeName(int result)
{
    m_strName = m_name->text();
    EndDialog(result);
}
