#pragma once

#include <QTreeWidget>

#include <functional>

class ClientDataSet;

// The tree of a category page: one item per node (its key in the user role), dragged
// nodes dropped only where the page accepts them; the drop itself is the page's.
class TypeTreeView final : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int KeyRole = Qt::UserRole;

    explicit TypeTreeView(QWidget *parent = nullptr);

    static QString keyOf(const QTreeWidgetItem *item);
    static int levelOf(const QTreeWidgetItem *item);
    QTreeWidgetItem *itemByKey(const QString &key) const;
    // One item per type row (MID, the parent's key in parentField, cTypeName) under its
    // parent row; rows without a listed parent are top items. Expanded, the first top item
    // current.
    void fill(const ClientDataSet &types, const QString &parentField = QStringLiteral("PreMID"));

    // Whether the target node takes the dragged one (keys); the drop of the two keys.
    std::function<bool(const QString &dragged, const QString &target)> acceptsDrop;
    std::function<void(const QString &dragged, const QString &target)> dropped;
    // A mouse press on a node (before any drag starts).
    std::function<void(QTreeWidgetItem *item)> pressed;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool takesDropAt(const QPoint &position) const;

    QString m_dragged;
};
