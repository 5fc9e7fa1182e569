#include "CSizeSettingDlg.h"

#include "CTaskSubmitDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/GlobalHelpers.h"
#include "libs/sqldb/AfxTexts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor SizeCellColour(255, 255, 224);
const QColor BaseRowColour(71, 140, 58);

} // namespace

CSizeSettingDlg::CSizeSettingDlg(CSketchloomApp &app, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_app(app), m_grid(Numbered(new QTableWidget(this), GridId))
{
    setWindowTitle(QStringLiteral("尺寸设置"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    connect(m_grid, &QTableWidget::itemChanged, this, &CSizeSettingDlg::OnSeriesToggled);
    auto *buttons = new QHBoxLayout;
    const std::pair<int, const char *> texts[] = {
        {1043, "设为缺省号型"}, {1044, "设为基码"}, {ResultOk, "确定"}, {ResultCancel, "取消"}};
    for (const auto &[id, text] : texts) {
        auto *button = Numbered(new QPushButton(QString::fromUtf8(text), this), id);
        buttons->addWidget(button);
        if (id == 1044)
            connect(button, &QPushButton::clicked, this, &CSizeSettingDlg::OnSetBaseSize);
        else if (id == ResultOk)
            connect(button, &QPushButton::clicked, this, [this] { EndDialog(ResultOk); });
        else if (id == ResultCancel)
            connect(button, &QPushButton::clicked, this, &CSizeSettingDlg::reject);
        if (id == 1044)
            buttons->addStretch(1);
    }
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_grid, 1);
    column->addLayout(buttons);
    resize(DialogUnitsX(316), DialogUnitsY(340));
}

bool CSizeSettingDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    SetupGrid();
    return true;
}

void CSizeSettingDlg::reject()
{
    EndDialog(ResultCancel);
}

void CSizeSettingDlg::SetupGrid()
{
    const QSignalBlocker quiet(m_grid);
    m_grid->setRowCount(RowCount);
    m_grid->setColumnCount(ColumnCount);
    m_grid->setColumnWidth(0, 20);
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            auto *cell = new QTableWidgetItem;
            cell->setBackground(row == BaseRow ? BaseRowColour : SizeCellColour);
            cell->setTextAlignment(Qt::AlignCenter);
            if (row == 0 && column > 0) {
                cell->setText(AfxStrToUniCodeStr(IDS_SIZE_SERIES_FIRST + column - 1));
                cell->setFlags(cell->flags() | Qt::ItemIsUserCheckable);
                cell->setCheckState(column == 1 ? Qt::Checked : Qt::Unchecked);
            }
            m_grid->setItem(row, column, cell);
        }
    }
    LoadTaskSizes();
    m_grid->resizeColumnsToContents();
    m_grid->setColumnWidth(0, 20);
}

void CSizeSettingDlg::SplitSizes(const QString &sizes)
{
    m_vecSizes = CTaskSubmitDlg::SplitSizes(sizes);
}

void CSizeSettingDlg::LoadTaskSizes()
{
    const CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document || document->m_strDesignTaskMID.isEmpty())
        return;
    CSQLDataSetBase &data = m_app.m_dataSet;
    const bool found = data.ExecSql(QStringLiteral("SELECT cSizes FROM MarketAnalysis WHERE MID = ?"),
                                    SqlParameters(QVariantList{document->m_strDesignTaskMID})) &&
                       !data.IsEof();
    const QString sizes = found ? data.GetFieldValue(QStringLiteral("cSizes")) : QString();
    if (data.IsOpen())
        data.Close();
    if (!found)
        return;
    SplitSizes(sizes);
    for (int i = 0; i < m_vecSizes.size() && i + 1 < RowCount; ++i)
        m_grid->item(i + 1, 1)->setText(m_vecSizes.at(i));
}

void CSizeSettingDlg::OnSeriesToggled(QTableWidgetItem *item)
{
    if (item->row() != 0 || item->column() == 0 || item->checkState() != Qt::Checked)
        return;
    const QSignalBlocker quiet(m_grid);
    for (int column = 1; column < ColumnCount; ++column) {
        if (column != item->column())
            m_grid->item(0, column)->setCheckState(Qt::Unchecked);
    }
}

void CSizeSettingDlg::OnSetBaseSize()
{
    if (m_grid->selectedItems().size() != 1)
        return;
    const int r = m_grid->currentRow();
    const int c = m_grid->currentColumn();
    if (r <= 0 || c <= 0 || !m_grid->item(r, c) || m_grid->item(r, c)->text().isEmpty())
        return;
    int filled = 0;
    for (int row = 1; row <= r; ++row)
        filled += m_grid->item(row, c)->text().isEmpty() ? 0 : 1;
    for (int row = 1; row < RowCount; ++row)
        m_grid->item(row, c)->setText(QString());
    int row = BaseRow + 1 - filled;
    for (const QString &size : std::as_const(m_vecSizes)) {
        if (row >= RowCount)
            break;
        if (row >= 1)
            m_grid->item(row, c)->setText(size);
        ++row;
    }
    m_grid->viewport()->update();
}
