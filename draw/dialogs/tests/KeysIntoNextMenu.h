// Drives the next menu the program puts on screen with keys, as a user would: once a popup
// menu is shown, the keys are pressed into it. The menus are the program's own, tracked by
// the on-screen presenter; nothing stands in for them.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

class KeysIntoNextMenu
{
public:
    explicit KeysIntoNextMenu(std::vector<Qt::Key> keys) : m_keys(std::move(keys))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            m_poll.stop();
            for (const QAction *item : menu->actions())
                m_shown << item->text();
            for (const Qt::Key key : m_keys)
                QTest::keyClick(menu, key);
        });
        m_poll.start(10);
    }

    // The item texts of the menu the keys went into; empty while none showed.
    const QStringList &shownItems() const { return m_shown; }

private:
    std::vector<Qt::Key> m_keys;
    QStringList m_shown;
    QTimer m_poll;
};
