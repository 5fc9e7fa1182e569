#pragma once

#include "SheetLayout.h"

#include <QDialog>

class QTableWidget;

// The settings of the sheet detail layout: per item its group, its place and whether it is
// shown.
class SheetLayoutDialog final : public QDialog
{
    Q_OBJECT
public:
    explicit SheetLayoutDialog(const QList<SheetLayout::Item> &items, QWidget *parent = nullptr);

    QTableWidget *items() const { return m_table; }
    QList<SheetLayout::Item> arrangement() const;

private:
    QList<SheetLayout::Item> m_items;
    QTableWidget *m_table;
};
