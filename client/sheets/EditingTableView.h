#pragma once

#include <QTableView>

// A table grid whose open cell editor can be made to hand its text over, so a command
// started from a tool bar (which takes no focus) sees what was typed last.
class EditingTableView final : public QTableView
{
    Q_OBJECT
public:
    using QTableView::QTableView;

    void commitOpenEditor();
};
