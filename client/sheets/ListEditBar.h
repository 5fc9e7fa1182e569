#pragma once

#include <QStringList>
#include <QToolBar>

#include <array>
#include <functional>

class QAction;

// The tool bar of a kept list: "新增", "编辑", "删除", "保存", "取消", each command run as
// one user operation; in browse state the first three are enabled, in edit state the last
// two.
class ListEditBar final : public QToolBar
{
    Q_OBJECT
public:
    enum Command
    {
        Add,
        Edit,
        Delete,
        Save,
        Cancel
    };
    using Handlers = std::array<std::function<void()>, 5>;

    // The commands' object names in the order above.
    ListEditBar(const QString &objectName, const QStringList &commandNames, const Handlers &handlers,
                QWidget *parent);

    QAction *action(Command command) const { return m_actions.at(command); }
    void setBrowse(bool browse);
    bool browsing() const;

private:
    std::array<QAction *, 5> m_actions{};
};
