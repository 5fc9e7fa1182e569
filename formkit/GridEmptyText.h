#pragma once

#include <QLabel>
#include <QMetaObject>
#include <QPointer>

class QAbstractItemModel;
class QAbstractItemView;

// The text an empty grid shows over its rows' area (the component text
// scxGridNoDataInfoText), hidden while the grid's model holds a row.
class GridEmptyText final : public QLabel
{
    Q_OBJECT
public:
    explicit GridEmptyText(QAbstractItemView &grid);

    // Follows the rows of the grid's model from now on.
    void watch(QAbstractItemModel *model);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QAbstractItemView &m_grid;
    QPointer<QAbstractItemModel> m_model;
    QList<QMetaObject::Connection> m_connections;
};
