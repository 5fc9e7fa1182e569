#include "TModelName.h"

#include "ImportTemplates.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "TempleteInputRules.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TModelName::TModelName(TDataModule2 &data, TSysMgr &sys, const QString &formName, const QString &tableName,
                       QWidget *parent)
    : QDialog(parent), m_data(data), m_sys(sys), RuleFormName(formName), RuleTableName(tableName)
{
    setObjectName(u"ModelName"_s);
    setWindowTitle(u"模板管理"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Ary_Txt = {u"模板名称不能为空！"_s, u"删除成功！"_s, u"删除失败！"_s};
    m_data.formLanguage().SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TModelName"_s);
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(u"请输入模板名称"_s, this));
    m_name = new QLineEdit(this);
    m_name->setObjectName(u"Edit1"_s);
    row->addWidget(m_name, 1);
    layout->addLayout(row);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(u"确定"_s, this);
    ok->setObjectName(u"btn_OK"_s);
    ok->setDefault(true);
    auto *cancel = new QPushButton(u"取消"_s, this);
    cancel->setObjectName(u"btn_Cancel"_s);
    m_toggle = new QPushButton(u"↓"_s, this);
    m_toggle->setObjectName(u"btn_List"_s);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_toggle);
    layout->addLayout(buttons);
    auto *caption = new QLabel(u"已存在模板"_s, this);
    m_list = new QListWidget(this);
    m_list->setObjectName(u"ListBox1"_s);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *remove = new QAction(u"删除模板"_s, m_list);
    remove->setObjectName(u"N1"_s);
    m_list->addAction(remove);
    layout->addWidget(caption);
    layout->addWidget(m_list);
    caption->hide();
    m_list->hide();
    connect(ok, &QPushButton::clicked, this, &TModelName::accept);
    connect(cancel, &QPushButton::clicked, this, &TModelName::reject);
    connect(m_toggle, &QPushButton::clicked, this, [this, caption] {
        toggleList();
        caption->setVisible(m_list->isVisible());
    });
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { m_name->setText(item->text()); });
    connect(remove, &QAction::triggered, this, &TModelName::deleteTemplate);
    setFixedSize(320, 112);
    fillList();
}

QString TModelName::name() const
{
    return m_name->text();
}

void TModelName::setTemplateKind(const QString &kind)
{
    TemplateKind = kind;
    fillList();
}

bool TModelName::servesSheetRules() const
{
    return TemplateKind == u"FastTempleteFrm"_s || TemplateKind == u"TempleteForm"_s;
}

void TModelName::fillList()
{
    m_list->clear();
    if (servesSheetRules()) {
        m_list->addItems(TempleteInputRules::RuleNames(m_data.ADOConnection1()));
        return;
    }
    for (const auto &stored :
         ImportTemplates::ListTemplates(m_data.ADOConnection1(), RuleFormName, RuleTableName))
        m_list->addItem(stored.name);
}

void TModelName::toggleList()
{
    const bool show = !m_list->isVisible();
    m_list->setVisible(show);
    m_toggle->setText(show ? u"↑"_s : u"↓"_s);
    setFixedSize(320, show ? 247 : 112);
}

void TModelName::deleteTemplate()
{
    const int position = m_list->currentRow();
    if (position < 0 || !m_list->currentItem() || !m_list->currentItem()->isSelected())
        return;
    const bool deleted =
        servesSheetRules()
            ? TempleteInputRules::DeleteRule(m_data.ADOConnection1(), m_list->currentItem()->text())
            : ImportTemplates::DeleteTemplate(m_data.ADOConnection1(), RuleFormName, RuleTableName, position);
    if (!deleted) {
        m_sys.WarningMSNPop(Ary_Txt.value(2));
        return;
    }
    if (servesSheetRules())
        m_name->clear();
    m_sys.SuccessMSNPop(Ary_Txt.value(1));
    delete m_list->takeItem(position);
}

void TModelName::accept()
{
    if (m_name->text().isEmpty()) {
        m_sys.WarningMSNPop(Ary_Txt.value(0));
        return;
    }
    QDialog::accept();
}
