#include "CSizeTemplateDlg.h"

#include "CTextInputDlg.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString Cell(const QTableWidget &table, int row, int column)
{
    const QTableWidgetItem *item = table.item(row, column);
    return item ? item->text() : QString();
}

} // namespace

CSizeTemplateDlg::CSizeTemplateDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_table(new QTableWidget(0, ColumnCount, this))
{
    setWindowTitle(QStringLiteral("尺寸模板"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    auto *pick = new QPushButton(QStringLiteral("确定"), this);
    pick->setAutoDefault(false);
    layout->addWidget(pick);
    connect(pick, &QPushButton::clicked, this, &CSizeTemplateDlg::OnPick);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &CSizeTemplateDlg::OnPick);
}

bool CSizeTemplateDlg::OnInitDialog()
{
    return CBCGPBaseLanguageDlg::OnInitDialog();
}

void CSizeTemplateDlg::OnPick()
{
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    m_strLabelPart = Cell(*m_table, row, 1);
    m_strSize = Cell(*m_table, row, 5);
    m_strText = Cell(*m_table, row, 4);
    hide();
    if (m_pNotify)
        m_pNotify->OnSizeTemplatePicked(m_strText, m_strLabelPart, m_strSize);
}
