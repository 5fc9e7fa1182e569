/*
 * Builds a small dialog with two radio buttons in one group, OK and Cancel, and gives the choice
 * back as an index.
 */
#include "TSizeDataChooseFrm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TSizeDataChooseFrm::TSizeDataChooseFrm(QWidget *parent) : QDialog(parent)
{
    setObjectName(u"SizeDataChooseFrm"_s);
    setWindowTitle(u" 操作选择"_s);
    auto *group = new QGroupBox(u"请选择要操作的尺寸表数据"_s, this);
    group->setObjectName(u"cxRadioGroup1"_s);
    m_before = new QRadioButton(u"洗水前"_s, group);
    m_after = new QRadioButton(u"洗水后"_s, group);
    // Buttons with the same parent exclude each other, so checking one at the start means there is
    // a choice at any time.
    m_before->setChecked(true);
    auto *items = new QHBoxLayout(group);
    items->addWidget(m_before);
    items->addWidget(m_after);
    auto *ok = new QPushButton(u"确  定(&O)"_s, this);
    ok->setObjectName(u"cxButton1"_s);
    ok->setDefault(true);
    auto *cancel = new QPushButton(u"取  消(&C)"_s, this);
    cancel->setObjectName(u"cxButton2"_s);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    resize(300, 130);
}

// Gives 0 for the first button and 1 for the second. Cancel does not reset it, so the result of
// exec() must be checked first.
int TSizeDataChooseFrm::chosenIndex() const
{
    return m_after->isChecked() ? 1 : 0;
}
