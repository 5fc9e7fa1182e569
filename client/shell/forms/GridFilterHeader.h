#pragma once

#include <QHeaderView>
#include <QList>

class GridFilterModel;
class QLineEdit;

// A grid header with a filter row under the column captions: one edit per column,
// typed values go to the grid's GridFilterModel. A value typed into a text column
// gets a leading "%" unless it has one, so it matches anywhere in the text.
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
};
