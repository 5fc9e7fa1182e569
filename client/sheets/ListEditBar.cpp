#include "ListEditBar.h"

#include "SilentStop.h"

#include <QAction>

using namespace Qt::Literals::StringLiterals;

ListEditBar::ListEditBar(const QString &objectName, const QStringList &commandNames, const Handlers &handlers,
                         QWidget *parent)
    : QToolBar(parent)
{
    setObjectName(objectName);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QStringList captions{u"新增"_s, u"编辑"_s, u"删除"_s, u"保存"_s, u"取消"_s};
    for (int command = Add; command <= Cancel; ++command) {
        QAction *action = addAction(captions.at(command));
        action->setObjectName(commandNames.value(command));
        const std::function<void()> handler = handlers.at(command);
        connect(action, &QAction::triggered, this, [handler] { RunUserOperation(handler); });
        m_actions.at(command) = action;
    }
    setBrowse(true);
}

void ListEditBar::setBrowse(bool browse)
{
    for (int command : {Add, Edit, Delete})
        m_actions.at(command)->setEnabled(browse);
    for (int command : {Save, Cancel})
        m_actions.at(command)->setEnabled(!browse);
}

bool ListEditBar::browsing() const
{
    return !m_actions.at(Save)->isEnabled();
}
