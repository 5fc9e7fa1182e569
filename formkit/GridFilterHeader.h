#pragma once

#include <QHeaderView>
#include <QList>

class GridEmptyText;
class GridFilterModel;
class QLineEdit;

// A grid header with a filter row under the column captions: one edit per column,
// typed values go to the grid's GridFilterModel. A value typed into a text column
// gets a leading "%" unless it has one, so it matches anywhere in the text. The first
// column's edit shows the component text scxGridFilterRowInfoText while empty, and the
// grid shows scxGridNoDataInfoText while it has no rows.
class GridFilterHeader final : public QHeaderView
{
    Q_OBJECT
public:
    explicit GridFilterHeader(QWidget *parent = nullptr);

    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const { return filterRowVisible_; }
    QLineEdit *filterEdit(int logicalIndex) const;
    void clearFilter();

    QSize sizeHint() const override;
    void setModel(QAbstractItemModel *model) override;
    GridEmptyText *emptyText() const { return emptyText_; }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void updateGeometries() override;

private:
    GridFilterModel *filterModel() const;
    void rebuildEdits();
    void placeEdits();
    void filterEdited(int logicalIndex, const QString &text);
    int editHeight() const;

    bool filterRowVisible_ = false;
    QList<QLineEdit *> edits_;
    GridEmptyText *emptyText_ = nullptr;
};
