#include "CLabelInfoDlg.h"

#include "InformationPaneContext.h"
#include "ResourceTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/resources/LabelBoundaryTool.h"
#include "kernel/CZqLayer.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

struct LabelColumn
{
    int title;
    int width;
};

constexpr LabelColumn kLabelColumns[] = {
    {TextRunningNumber, 80}, {TextLabelDescription, 160}, {TextLabelPosition, 160}};
const QColor LabelCellBackground(255, 255, 224);
const QColor LabelGridBackground(227, 239, 255);

} // namespace

CLabelInfoDlg::CLabelInfoDlg(QWidget *parent)
    : CInfoPaneDialog(TemplateId, parent),
      m_rows(new QStandardItemModel(0, int(std::size(kLabelColumns)), this)), m_grid(new CInfoGridCtrl(this))
{
    setWindowTitle(QStringLiteral("标注表"));
    SetControlId(m_grid, GridId);
    m_grid->setModel(m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->SetWholeRowMode(true);
    QPalette colours = m_grid->palette();
    colours.setColor(QPalette::Base, LabelGridBackground);
    m_grid->setPalette(colours);
    auto *labels = new QGroupBox(QStringLiteral("标注信息:"), this);
    SetControlId(labels, 1590);
    (new QVBoxLayout(labels))->addWidget(m_grid);
    (new QVBoxLayout(this))->addWidget(labels);
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CLabelInfoDlg::OnGridSelChanged);
}

bool CLabelInfoDlg::OnInitDialog()
{
    CInfoPaneDialog::OnInitDialog();
    setMinimumSize(0, 0);
    for (int column = 0; column < int(std::size(kLabelColumns)); ++column) {
        m_rows->setHorizontalHeaderItem(column, new QStandardItem(ResourceText(kLabelColumns[column].title)));
        m_grid->setColumnWidth(column, kLabelColumns[column].width);
    }
    m_grid->LoadColumnState(QStringLiteral("LabelTableDlg"), 0);
    return true;
}

void CLabelInfoDlg::CollectLabels()
{
    m_arrLabelTexts.clear();
    {
        const QSignalBlocker quiet(m_grid->selectionModel());
        m_rows->removeRows(0, m_rows->rowCount());
    }
    CZqLayer *layer = Context() ? Context()->LastOpenLayerOfType(DrawingType) : nullptr;
    if (!layer)
        return;
    layer->TidyProcessLabels();
    for (const ZQLABEL &label : layer->GetLabelApt())
        if (label.classFlag == 0)
            m_arrLabelTexts << label.texts[0];
}

void CLabelInfoDlg::RefreshList()
{
    Record(QStringLiteral("RefreshList"));
    CollectLabels();
    for (int r = 1; r <= m_arrLabelTexts.size(); ++r) {
        QList<QStandardItem *> cells{new QStandardItem(QString::asprintf("%d", r)),
                                     new QStandardItem(m_arrLabelTexts[r - 1]), new QStandardItem(QString())};
        for (QStandardItem *cell : cells) {
            cell->setEditable(false);
            cell->setBackground(LabelCellBackground);
        }
        m_rows->appendRow(cells);
    }
    m_grid->doItemsLayout();
}

void CLabelInfoDlg::OnGridSelChanged()
{
    const QModelIndexList selected = m_grid->selectionModel()->selectedRows();
    CZqLayer *layer = ActiveLayer();
    if (selected.isEmpty() || !layer)
        return;
    const int n = m_rows->item(selected.first().row(), 0)->text().toInt() - 1;
    layer->OnClsState(0);
    // The rows number the listed drawing's labels: another drawing's labels are not theirs.
    if (!Context()->HasActiveToolView() || layer != Context()->LastOpenLayerOfType(DrawingType))
        return;
    const int label = layer->ProcessLabelIndex(n);
    LabelBoundaryTool *boundary = label < 0 ? nullptr : Context()->SwitchToLabelBoundaryTool();
    if (!boundary)
        return;
    boundary->SelectLabel(label);
    // The label's stored rectangle with a quarter of its extent around it.
    const CZqRect rect = boundary->GetLabelRect(label);
    const CZqPoint first = rect.GetStartPt();
    const CZqPoint second = rect.GetEndPt();
    const double marginX = (second.x - first.x) / 4;
    const double marginY = (second.y - first.y) / 4;
    Context()->ZoomActiveToolView(CZqPoint(first.x - marginX, first.y - marginY, first.z),
                                  CZqPoint(second.x + marginX, second.y + marginY, second.z));
}

void CLabelInfoDlg::ForgetLabels()
{
    m_arrLabelTexts.clear();
    if (CZqLayer *layer = ActiveLayer())
        layer->OnClsState(0);
}

void CLabelInfoDlg::ClosePanel()
{
    InformationPanel::ClosePanel();
    ForgetLabels();
}

void CLabelInfoDlg::reject()
{
    OnCancel();
    ForgetLabels();
}
