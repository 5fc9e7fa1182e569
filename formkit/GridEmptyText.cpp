/*
 * Lays a label over the grid's viewport and shows it while there is no model or the model has no
 * top-level rows. watch() moves the label to another model, and follow() updates it after each row
 * change.
 */
#include "GridEmptyText.h"

#include "textkit/ComponentTexts.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>

GridEmptyText::GridEmptyText(QAbstractItemView &grid)
    : QLabel(ComponentTexts::text(QStringLiteral("scxGridNoDataInfoText")), grid.viewport()), m_grid(grid)
{
    setObjectName(QStringLiteral("GridEmptyText"));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Clicks in the empty area still reach the viewport below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setForegroundRole(QPalette::PlaceholderText);
    grid.viewport()->installEventFilter(this);
    setGeometry(grid.viewport()->rect().adjusted(0, 4, 0, 0));
    watch(grid.model());
}

void GridEmptyText::watch(QAbstractItemModel *model)
{
    // Drops the old model's signals first, or it would go on triggering updates after the switch.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_model = model;
    if (model) {
        m_connections << connect(model, &QAbstractItemModel::rowsInserted, this, &GridEmptyText::follow)
                      << connect(model, &QAbstractItemModel::rowsRemoved, this, &GridEmptyText::follow)
                      << connect(model, &QAbstractItemModel::modelReset, this, &GridEmptyText::follow)
                      << connect(model, &QAbstractItemModel::layoutChanged, this, &GridEmptyText::follow);
    }
    follow();
}

void GridEmptyText::follow()
{
    setVisible(!m_model || m_model->rowCount() == 0);
}

bool GridEmptyText::eventFilter(QObject *watched, QEvent *event)
{
    // No layout manages the label, so it follows the viewport's size here, keeping 4 pixels free
    // at the top.
    if (watched == m_grid.viewport() && event->type() == QEvent::Resize)
        setGeometry(m_grid.viewport()->rect().adjusted(0, 4, 0, 0));
    return QLabel::eventFilter(watched, event);
}
