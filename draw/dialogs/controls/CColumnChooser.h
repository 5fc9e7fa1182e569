// The column chooser of a grid: a tool window listing the header's sections, each with a
// check box that shows or hides its column.
#pragma once

#include <QWidget>

class QHeaderView;
class QListWidget;

class CColumnChooser : public QWidget
{
    Q_OBJECT

public:
    explicit CColumnChooser(QHeaderView *header, QWidget *owner);

    // Fills the list from the header's sections as they are now.
    void Refresh();
    QListWidget *List() const { return m_list; }

private:
    QHeaderView *m_header;
    QListWidget *m_list;
};
