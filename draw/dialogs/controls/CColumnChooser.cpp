#include "CColumnChooser.h"

#include <QHeaderView>
#include <QListWidget>
#include <QVBoxLayout>

CColumnChooser::CColumnChooser(QHeaderView *header, QWidget *owner)
    : QWidget(owner, Qt::Tool), m_header(header), m_list(new QListWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_list);
    resize(160, 200);
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        m_header->setSectionHidden(item->data(Qt::UserRole).toInt(), item->checkState() != Qt::Checked);
    });
}

void CColumnChooser::Refresh()
{
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    QAbstractItemModel *model = m_header->model();
    if (!model)
        return;
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int section = m_header->logicalIndex(visual);
        auto *item =
            new QListWidgetItem(model->headerData(section, m_header->orientation()).toString(), m_list);
        item->setData(Qt::UserRole, section);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(m_header->isSectionHidden(section) ? Qt::Unchecked : Qt::Checked);
    }
}
