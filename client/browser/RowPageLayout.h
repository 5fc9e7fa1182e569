#pragma once

class QAbstractItemModel;
class QPlainTextEdit;
class QTableView;
class QVBoxLayout;
class QWidget;

// The layout of the data browser's row pages (file history, attachments): the read-only
// grid "cxGrid1" over the model (whole rows, one at a time, its own popup menu) and beside
// it, behind a splitter that does not close, the caption "备注" over the read-only remark
// box. Returns the side's layout, for what a page shows below the remark.
QVBoxLayout *LayOutRowPage(QWidget *page, QTableView *grid, QAbstractItemModel *model,
                           QPlainTextEdit *remark);
