#pragma once

#include <QFrame>

class TypeTreeView;

// The drop-down of a series box: the style tree (categories on top, series below) with the
// note "注：双击第二层选择"; the owner fills the tree and takes the double-clicked series.
class StyleSeriesPopup final : public QFrame
{
    Q_OBJECT
public:
    explicit StyleSeriesPopup(QWidget *owner);

    TypeTreeView *tree() const { return m_tree; }
    // Opens below the box.
    void openBelow(const QWidget *box);

private:
    TypeTreeView *m_tree;
};
