#pragma once

#include <QObject>
#include <QPointer>
#include <QTableView>
#include <memory>

class GridLayouts;
class QAction;
class QMenu;
class QWidget;

// What every grid of the client shares: the header menu with "save grid layout" and
// "show filter row" (one check mark for all grids), and the last grid clicked.
class GridHooks final : public QObject
{
    Q_OBJECT
public:
    // The captions of the two header menu entries come from the caller's catalogue.
    GridHooks(GridLayouts &layouts, const QString &saveLayoutText, const QString &showFilterRowText,
              QObject *parent = nullptr);
    ~GridHooks() override;

    // Restores the grid's layout and wires its header menu and clicks.
    void attach(QWidget *form, QTableView *grid);

    QTableView *AGrid() const { return grid_; }
    QAction *saveLayoutAction() const { return saveLayout_; }
    QAction *showFilterRowAction() const { return showFilterRow_; }
    // The header menu as shown for the grid (the grid becomes AGrid).
    QMenu *headerMenuFor(QTableView *grid);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void storeLayout();
    void toggleFilterRow();

    GridLayouts &layouts_;
    QPointer<QTableView> grid_;
    QAction *saveLayout_;
    QAction *showFilterRow_;
    std::unique_ptr<QMenu> menu_;
};
