#include "RibbonCustomiseDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

RibbonCustomiseDialog::RibbonCustomiseDialog(const RibbonBar &ribbon, const RibbonCustomiseGroups &groups,
                                             QWidget *parent)
    : QDialog(parent), m_ribbon(ribbon), m_content(groups), m_groups(new QComboBox(this)),
      m_commandList(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Options"));
    auto *pages = new QListWidget(this);
    pages->setFixedWidth(NavigationWidth);
    pages->addItem(QStringLiteral("Customize"));
    pages->setCurrentRow(0);
    m_groups->addItems({QStringLiteral("Popular Commands"), QStringLiteral("Commands not in the Ribbon"),
                        QStringLiteral("All Commands")});
    auto *page = new QVBoxLayout;
    page->addWidget(new QLabel(QStringLiteral("Choose commands from:"), this));
    page->addWidget(m_groups);
    page->addWidget(m_commandList);
    auto *body = new QHBoxLayout;
    body->addWidget(pages);
    body->addLayout(page, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *column = new QVBoxLayout(this);
    column->addLayout(body, 1);
    column->addWidget(buttons);
    connect(m_groups, &QComboBox::currentIndexChanged, this, &RibbonCustomiseDialog::showGroup);
    showGroup(0);
    resize(520, 380);
}

void RibbonCustomiseDialog::showGroup(int index)
{
    const std::vector<int> *chosen[] = {&m_content.popular, &m_content.notInRibbon, &m_content.all};
    m_commandList->clear();
    if (index < 0 || index > 2)
        return;
    for (const int command : *chosen[index]) {
        const QString text = m_ribbon.commandText(command);
        auto *item = new QListWidgetItem(text, m_commandList);
        item->setData(Qt::UserRole, command);
    }
}
