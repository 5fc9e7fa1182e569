#include "StatusMenu.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>

void AddStatusMenuItems(QObject *owner, QMenu *parent, const std::function<void(QAction *)> &handler,
                        const QList<UserFileType> &types)
{
    if (types.size() < 2)
        return;
    for (qsizetype i = 1; i < types.size(); ++i) {
        const UserFileType &type = types.at(i);
        if (!type.isPattern)
            continue;
        auto *item = new QAction(type.caption, owner);
        item->setToolTip(type.extension);
        item->setStatusTip(type.extension);
        item->setProperty(ImageIndexProperty, int(i - 1));
        QObject::connect(item, &QAction::triggered, item, [handler, item] { handler(item); });
        parent->addAction(item);
    }
}

QSize GetAverageCharSize(const QFontMetrics &metrics)
{
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const QSize size = metrics.size(Qt::TextSingleLine, letters);
    return {size.width() / 52, size.height()};
}
