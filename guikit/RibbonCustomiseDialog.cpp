/*
 * Lets the user edit a working copy of the quick-access commands: choosing a group fills the
 * command list, and Add and Remove change the second list. Each row carries its command number
 * under Qt::UserRole, so the second list is itself the state that quickAccess() reads back.
 * Nothing here writes to the ribbon. It is held by reference for its command texts, so it must
 * outlive the sheet.
 */
#include "RibbonCustomiseDialog.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

RibbonCustomiseDialog::RibbonCustomiseDialog(const RibbonBar &ribbon, const RibbonCustomiseGroups &groups,
                                             const RibbonCustomiseTexts &texts, QWidget *parent)
    : QDialog(parent), m_ribbon(ribbon), m_content(groups), m_groups(new QComboBox(this)),
      m_commandList(new QListWidget(this)), m_quickAccessList(new QListWidget(this))
{
    setWindowTitle(texts.title);
    auto *pages = new QListWidget(this);
    pages->setFixedWidth(NavigationWidth);
    pages->addItem(texts.page);
    pages->setCurrentRow(0);
    // showGroup() picks a group by its position in this order: 0 popular, 1 not in the ribbon, 2
    // all. The two must change together.
    m_groups->addItems({texts.popular, texts.notInRibbon, texts.all});
    auto *page = new QVBoxLayout;
    auto *groupsLabel = new QLabel(texts.groupsLabel, this);
    groupsLabel->setBuddy(m_groups);
    page->addWidget(groupsLabel);
    page->addWidget(m_groups);
    page->addWidget(m_commandList);
    auto *moves = new QVBoxLayout;
    auto *add = new QPushButton(texts.add, this);
    auto *remove = new QPushButton(texts.remove, this);
    moves->addStretch(1);
    moves->addWidget(add);
    moves->addWidget(remove);
    moves->addStretch(1);
    connect(add, &QPushButton::clicked, this, &RibbonCustomiseDialog::addChosen);
    connect(remove, &QPushButton::clicked, this, &RibbonCustomiseDialog::removeChosen);
    connect(m_commandList, &QListWidget::itemDoubleClicked, this, &RibbonCustomiseDialog::addChosen);
    auto *quick = new QVBoxLayout;
    quick->addWidget(new QLabel(texts.quickAccessLabel, this));
    quick->addWidget(m_quickAccessList);
    // The list starts as the ribbon's own, so OK without a change gives back the same commands in
    // the same order.
    for (const int command : ribbon.quickAccessCommands())
        addQuickAccessItem(command);
    auto *body = new QHBoxLayout;
    body->addWidget(pages);
    body->addLayout(page, 1);
    body->addLayout(moves);
    body->addLayout(quick, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(texts.ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(texts.cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *column = new QVBoxLayout(this);
    column->addLayout(body, 1);
    column->addWidget(buttons);
    connect(m_groups, &QComboBox::currentIndexChanged, this, &RibbonCustomiseDialog::showGroup);
    // Adding the items above made index 0 current before the signal was connected, so the first
    // group has to be filled by a direct call.
    showGroup(0);
    resize(720, 420);
}

std::vector<int> RibbonCustomiseDialog::quickAccess() const
{
    std::vector<int> commands;
    for (int row = 0; row < m_quickAccessList->count(); ++row)
        commands.push_back(m_quickAccessList->item(row)->data(Qt::UserRole).toInt());
    return commands;
}

void RibbonCustomiseDialog::addQuickAccessItem(int command)
{
    // Passing the list as parent appends the item and gives the list its ownership. A command
    // without text still gets a row here, unlike in showGroup(), so quickAccess() does not lose
    // it.
    auto *item = new QListWidgetItem(PlainCommandText(m_ribbon.commandText(command)), m_quickAccessList);
    item->setData(Qt::UserRole, command);
}

void RibbonCustomiseDialog::addChosen()
{
    const QListWidgetItem *chosen = m_commandList->currentItem();
    if (!chosen)
        return;
    const int command = chosen->data(Qt::UserRole).toInt();
    // With 5 and 7 in the list, choosing 7 changes nothing, while choosing 9 appends it.
    const std::vector<int> present = quickAccess();
    if (std::find(present.begin(), present.end(), command) == present.end())
        addQuickAccessItem(command);
}

void RibbonCustomiseDialog::removeChosen()
{
    // Deleting an item also takes it out of its list; without a current item this deletes null,
    // which does nothing.
    delete m_quickAccessList->currentItem();
}

void RibbonCustomiseDialog::showGroup(int index)
{
    const std::vector<int> *chosen[] = {&m_content.popular, &m_content.notInRibbon, &m_content.all};
    // Cleared before the range check, so a combo box without a selection (index -1) leaves an
    // empty list, not the previous group.
    m_commandList->clear();
    if (index < 0 || index > 2)
        return;
    for (const int command : *chosen[index]) {
        // A command the bar knows no text of would be a blank line.
        const QString text = PlainCommandText(m_ribbon.commandText(command));
        if (text.isEmpty())
            continue;
        auto *item = new QListWidgetItem(text, m_commandList);
        item->setData(Qt::UserRole, command);
    }
}
