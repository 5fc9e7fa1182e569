#include "MenuTranslation.h"

#include "ControlId.h"

#include "libs/sqldb/CIniFile.h"

#include <QAction>
#include <QMenu>

namespace {

// The first item with that command number in the level or its submenus.
QAction *firstWithCommand(const QList<QAction *> &items, int command)
{
    for (QAction *item : items) {
        if (item->menu()) {
            if (QAction *found = firstWithCommand(item->menu()->actions(), command))
                return found;
        } else if (!item->isSeparator() && CommandId(item) == command) {
            return item;
        }
    }
    return nullptr;
}

} // namespace

MenuTranslation::MenuTranslation(CIniFile &file, QString section, Keys keys)
    : m_file(file), m_section(std::move(section)), m_keys(keys)
{
}

void MenuTranslation::translate(const QList<QAction *> &items)
{
    m_walkCount = 0;
    m_popupCount = 0;
    translateLevel(items, 1);
}

QString MenuTranslation::value(const QString &key)
{
    QString text;
    m_file.GetItemString(m_section, key, text);
    return text;
}

void MenuTranslation::translateLevel(const QList<QAction *> &items, int depth)
{
    ++m_walkCount;
    QString walkKey(m_walkCount, QLatin1Char('|'));
    for (QAction *item : items) {
        if (QMenu *submenu = item->menu()) {
            const int number = m_popupCount++;
            walkKey += QString::number(number);
            const QString key =
                m_keys == Keys::Walk ? walkKey : QString(depth, QLatin1Char('|')) + QString::number(number);
            if (const QString text = value(key); !text.isEmpty())
                item->setText(text);
            translateLevel(submenu->actions(), depth + 1);
            continue;
        }
        const int command = CommandId(item);
        if (item->isSeparator() || command == 0)
            continue;
        if (const QString text = value(QString::number(command)); !text.isEmpty()) {
            // The text goes to the first item of that number in this level and below.
            if (QAction *target = firstWithCommand(items, command))
                target->setText(text);
        }
    }
}
