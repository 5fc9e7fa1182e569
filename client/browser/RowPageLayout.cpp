/*
 * Arranges widgets the caller has created; adding them to the layouts and the splitter hands the
 * grid and the remark box over to the page, while the model stays the caller's.
 */
#include "RowPageLayout.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

QVBoxLayout *LayOutRowPage(QWidget *page, QTableView *grid, QAbstractItemModel *model, QPlainTextEdit *remark)
{
    grid->setObjectName(u"cxGrid1"_s);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);

    // Created without a parent; the splitter takes ownership when it is added below.
    auto *side = new QWidget;
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(4, 0, 0, 0);
    auto *caption = new QLabel(u"备注"_s, side);
    caption->setObjectName(u"Label_Memo"_s);
    remark->setObjectName(u"cxDBMemo1"_s);
    remark->setReadOnly(true);
    sideLayout->addWidget(caption);
    // The remark takes the spare height, so widgets a page adds below it keep their own.
    sideLayout->addWidget(remark, 1);

    auto *splitter = new QSplitter(page);
    splitter->setObjectName(u"cxSplitter1"_s);
    splitter->addWidget(grid);
    splitter->addWidget(side);
    splitter->setChildrenCollapsible(false);
    // Favours the grid when the page grows; the remark side gets the smaller share.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    page->resize(760, 360);
    return sideLayout;
}
