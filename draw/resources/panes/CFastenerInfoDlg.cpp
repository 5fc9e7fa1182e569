#include "CFastenerInfoDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/materials/CMaterialQueryDlg.h"
#include "draw/materials/CQueryComplexMatDlg.h"
#include "draw/materials/MaterialRecords.h"
#include "draw/materials/MaterialTexts.h"
#include "draw/resources/ResourceTexts.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/base/CQoViewDocument.h"
#include "draw/views/base/CQoViewHost.h"
#include "guikit/BitmapResource.h"
#include "guikit/CButtonST.h"
#include "guikit/CCheckComboBox.h"
#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxToolBarPaint.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

const QColor OtherFittingBackground(200, 0, 200);
const QColor TotalColour(255, 0, 0);
const QColor GridBackground(227, 239, 255);

// The fastener grid's headers by number, each column 80 pixels wide.
constexpr int FastenerHeaders[] = {
    TextGroupId,    TextFastenerName,  TextRunningNumber, TextLengthMm,     TextWidthMm,
    TextGraphCount, TextMaterialCount, TextFastenerNote,  TextUsedPosition, 61795};

struct MaterialColumn
{
    int header;
    int width;
    // The material record's slot shown; -1 for none.
    int slot;
    bool hidden;
};

// The material grid: header, width, the record's slot, hidden.
constexpr MaterialColumn MaterialColumns[] = {
    {61774, 0, -1, true},
    {61775, 90, 2, false},
    {61776, 90, 3, false},
    {61777, 90, 4, false},
    {TextMaterialQuantity, 70, 34, false},
    {61796, 70, 28, false},
    {61778, 90, 5, false},
    {61844, 70, 22, true},
    {61793, 70, 19, true},
    {61779, 70, 6, true},
    {TextMaterialPosition, 90, 37, false},
    {61780, 100, 7, false},
    {61781, 100, 8, false},
    {61782, 100, 9, false},
    {61783, 100, 10, false},
    {61784, 100, 11, false},
    {61785, 70, 12, false},
    {61786, 70, 13, false},
    {61787, 70, 14, false},
    {61788, 70, 15, false},
    {61789, 70, 16, false},
    {61790, 70, 17, false},
    {61791, 70, 21, true},
    {61797, 70, 29, true},
    {61798, 70, 30, true},
    {61799, 70, 32, false},
    {61800, 70, 31, true},
    {61801, 70, 33, false},
    {TextSamePieceMark, 0, 0, true},
    {61578, 0, 1, true},
};

constexpr int CompositeSlot = 21;
constexpr int YesText = 61802;
constexpr int NoText = 61803;

QString HeaderText(int id)
{
    return id >= 61774 && id <= 61803 && id != TextMaterialQuantity ? MaterialText(id) : ResourceText(id);
}

QStandardItem *Cell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

CInfoGridCtrl *MakeGrid(QWidget *parent, int id, QStandardItemModel *model)
{
    auto *grid = new CInfoGridCtrl(parent);
    SetControlId(grid, id);
    grid->setModel(model);
    grid->SetWholeRowMode(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette colours = grid->palette();
    colours.setColor(QPalette::Base, GridBackground);
    grid->setPalette(colours);
    return grid;
}

// A hidden, inert control of the template.
template <typename Control> Control *Inert(Control *control, int id)
{
    SetControlId(control, id);
    control->hide();
    return control;
}

} // namespace

CFastenerInfoDlg::CFastenerInfoDlg(CQoViewHost &host, QWidget *parent)
    : CInfoPaneDialog(TemplateId, parent), m_host(host), m_fastenerModel(new QStandardItemModel(this)),
      m_materialModel(new QStandardItemModel(this)),
      m_fastenerGrid(MakeGrid(this, FastenerGridId, m_fastenerModel)),
      m_materialGrid(MakeGrid(this, MaterialGridId, m_materialModel)),
      m_onlyOther(new QCheckBox(QStringLiteral("只预览其他配件"), this)),
      m_showPictures(new QCheckBox(QStringLiteral("显示物料图片"), this)),
      m_pictureBox(new QGroupBox(QStringLiteral("预览图"), this)), m_pictureSurface(new QLabel(m_pictureBox)),
      m_standardWidth(new CButtonST(this)), m_smallestWidth(new CButtonST(this)),
      m_categories(new CCheckComboBox(this))
{
    setWindowTitle(QStringLiteral("扣具表"));
    m_fastenerGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_materialGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    SetControlId(m_onlyOther, OnlyOtherFittingsId);
    SetControlId(m_showPictures, ShowPicturesId);
    SetControlId(m_pictureBox, 1152);
    SetControlId(m_pictureSurface, PictureId);
    SetControlId(m_standardWidth, StandardWidthId);
    SetControlId(m_smallestWidth, SmallestWidthId);
    Inert(m_categories, CategoryListId);
    for (const auto &[id, text] : {std::pair{1325, "添加物料"},
                                   {1561, "选择物料"},
                                   {1323, "选择删除"},
                                   {1324, "全部删除"},
                                   {1322, "横向打印预览"},
                                   {1326, "纵向打印预览"},
                                   {2, "关   闭"}})
        Inert(new QPushButton(QString::fromUtf8(text), this), id);
    Inert(new QRadioButton(QStringLiteral("扣具物料"), this), 1184);
    Inert(new QRadioButton(QStringLiteral("纸样物料"), this), 1185);
    Inert(new QLabel(QStringLiteral("大类:"), this), 1635);

    auto *fasteners = new QGroupBox(QStringLiteral("扣具信息:"), this);
    SetControlId(fasteners, 1457);
    auto *fastenerLayout = new QVBoxLayout(fasteners);
    fastenerLayout->addWidget(m_onlyOther);
    fastenerLayout->addWidget(m_fastenerGrid);
    auto *materials = new QGroupBox(QStringLiteral("对应物料:"), this);
    SetControlId(materials, 1617);
    auto *materialLayout = new QVBoxLayout(materials);
    materialLayout->addWidget(m_showPictures);
    materialLayout->addWidget(m_materialGrid);
    m_pictureSurface->setMinimumSize(120, 120);
    m_pictureSurface->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(m_pictureBox))->addWidget(m_pictureSurface);
    auto *materialRow = new QHBoxLayout;
    materialRow->addWidget(materials, 1);
    materialRow->addWidget(m_pictureBox);
    QLabel *hint = MakeWidthHint();
    auto *bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_smallestWidth);
    bottomRow->addWidget(m_standardWidth);
    bottomRow->addWidget(hint, 1);
    auto *separator = new QFrame(this);
    SetControlId(separator, 1030);
    separator->setFrameShape(QFrame::HLine);
    auto *page = new QVBoxLayout(this);
    page->addWidget(fasteners, 3);
    page->addLayout(materialRow, 2);
    page->addWidget(separator);
    page->addLayout(bottomRow);

    connect(m_onlyOther, &QCheckBox::toggled, this, &CFastenerInfoDlg::OnOnlyOtherFittings);
    connect(m_showPictures, &QCheckBox::toggled, this, &CFastenerInfoDlg::OnShowMaterialPictures);
    connect(m_standardWidth, &QPushButton::clicked, this, [this] { SetBarWidth(StandardWidth); });
    connect(m_smallestWidth, &QPushButton::clicked, this, [this] { SetBarWidth(SmallestWidth); });
    connect(m_fastenerGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CFastenerInfoDlg::OnFastenerRowChanged);
    connect(m_materialGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &CFastenerInfoDlg::ShowMaterialPicture);
    m_fastenerGrid->viewport()->installEventFilter(this);
    m_materialGrid->viewport()->installEventFilter(this);
    CMaterialQueryDlg::RegisterCompositeMenus();
}

bool CFastenerInfoDlg::OnInitDialog()
{
    CInfoPaneDialog::OnInitDialog();
    // The pane has no minimum size: its bar may be narrowed to any width.
    setMinimumSize(0, 0);
    AfxInitPicButCtrl(*m_standardWidth, 568, 563);
    AfxInitPicButCtrl(*m_smallestWidth, 567, 564);
    m_standardWidth->SetTooltipText(ResourceText(TextStandardTable));
    m_smallestWidth->SetTooltipText(ResourceText(TextSmallestTable));
    InitMaterialColumns();
    InitFastenerColumns();
    m_pictureBox->setVisible(m_bShowPictures);
    RefreshFromLayer();
    return true;
}

void CFastenerInfoDlg::InitFastenerColumns()
{
    QStringList headers;
    for (const int id : FastenerHeaders)
        headers << HeaderText(id);
    m_fastenerModel->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < m_fastenerModel->columnCount(); ++column)
        m_fastenerGrid->setColumnWidth(column, 80);
    m_fastenerGrid->LoadColumnState(QStringLiteral("PartsStatisticsDlg"), 1);
}

void CFastenerInfoDlg::InitMaterialColumns()
{
    QStringList headers;
    for (const MaterialColumn &column : MaterialColumns)
        headers << HeaderText(column.header);
    m_materialModel->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < m_materialModel->columnCount(); ++column)
        m_materialGrid->setColumnWidth(column, MaterialColumns[column].width);
    m_materialGrid->LoadColumnState(QStringLiteral("PartsStatisticsListupper"), 0);
    for (int column = 0; column < m_materialModel->columnCount(); ++column)
        m_materialGrid->setColumnHidden(column, MaterialColumns[column].hidden);
    m_materialGrid->LoadColumnState(QStringLiteral("PartsStatisticsDlg"), 0);
}

CZqLayer *CFastenerInfoDlg::DrawingLayer() const
{
    CQoViewDocument *document = m_host.ActiveDocument();
    return document ? document->GetViewLayer() : nullptr;
}

void CFastenerInfoDlg::RefreshFromLayer()
{
    m_nSelectedMark = -1;
    m_nRowCount = 0;
    if (CZqLayer *layer = DrawingLayer()) {
        m_cutPieceNames.clear();
        for (int i = 0; i < layer->GetGroupApt().GetSize(); ++i)
            if (!layer->GetGroupApt()[i].GetName().isEmpty())
                m_cutPieceNames << layer->GetGroupApt()[i].GetName();
    }
    m_fastenerModel->removeRows(0, m_fastenerModel->rowCount());
    m_rowGroups.clear();
    FillFastenerGrid();
    if (!m_bOnlyOtherFittings)
        AddTotalRow();
}

void CFastenerInfoDlg::FillFastenerGrid()
{
    CZqLayer *layer = DrawingLayer();
    if (!layer)
        return;
    m_statistics.SetLayer(layer);
    m_statistics.CollectFittings();
    m_groups = FastenerGroups::Build(*layer, m_statistics);
    const QString otherFittings = ResourceText(TextOtherFittings);
    for (int group = 0; group < m_groups.size(); ++group) {
        const StruFastenerGroup &fastener = m_groups[group];
        // The row shows the group's first part, also where groups merged several entries.
        const StruPartStatInfo entry = m_statistics.GetFittingEntry(fastener.FirstEntry());
        if (m_bOnlyOtherFittings && entry.strContainerName != otherFittings)
            continue;
        ++m_nRowCount;
        if (entry.part)
            m_nSelectedMark = entry.part->GetMatMark();
        const QList<QStandardItem *> row = {
            Cell(entry.strMatMark),
            Cell(entry.strPartName),
            Cell(QString::number(group + 1)),
            Cell(QString::asprintf("%.2f(mm)", entry.dLength)),
            Cell(QString::asprintf("%.2f(mm)", entry.dWidth)),
            Cell(QString::number(fastener.nGraphCount)),
            Cell(FastenerGroups::MaterialCount(*layer, entry.part)),
            Cell(entry.strNote),
            Cell(entry.strCpName),
            Cell(entry.strContainerName),
        };
        if (entry.strContainerName == otherFittings)
            for (QStandardItem *cell : row)
                cell->setBackground(OtherFittingBackground);
        m_fastenerModel->appendRow(row);
        m_rowGroups << group;
    }
}

void CFastenerInfoDlg::AddTotalRow()
{
    if (m_nRowCount == 0 || !DrawingLayer())
        return;
    m_statistics.CollectFittings();
    ++m_nRowCount;
    QList<QStandardItem *> row;
    for (int column = 0; column < m_fastenerModel->columnCount(); ++column)
        row << Cell(QString());
    row[1]->setText(ResourceText(TextFastenerTotal));
    row[GraphCountColumn]->setText(FastenerGroups::TotalText(m_statistics));
    row[1]->setForeground(TotalColour);
    row[GraphCountColumn]->setForeground(TotalColour);
    m_fastenerModel->appendRow(row);
    m_rowGroups << -1;
}

void CFastenerInfoDlg::FillMaterialGrid(const QList<StruMatInfo> &marks, int factor)
{
    m_materialModel->removeRows(0, m_materialModel->rowCount());
    for (StruMatInfo mark : marks) {
        if (factor > 1)
            mark.SetText(FastenerGroups::CountSlot,
                         QString::asprintf("%d", AfxAtoI(mark.GetText(FastenerGroups::CountSlot)) * factor));
        QList<QStandardItem *> row;
        for (const MaterialColumn &column : MaterialColumns)
            row << Cell(column.slot < 0 ? QString() : mark.GetText(column.slot));
        row[CompositeColumn]->setText(
            MaterialText(mark.GetText(CompositeSlot) == QLatin1String("1") ? YesText : NoText));
        // The position cell offers the drawing's cut pieces; its value stays as stored.
        row[10]->setData(m_cutPieceNames, Qt::UserRole);
        m_materialModel->appendRow(row);
    }
}

void CFastenerInfoDlg::OnFastenerRowChanged()
{
    m_categories->CheckAll(false);
    m_nSelectedMark = -1;
    const int group = GroupOfRow(m_fastenerGrid->currentIndex().row());
    CZqLayer *layer = DrawingLayer();
    if (group < 0 || group >= m_groups.size() || !layer)
        return;
    m_statistics.SetLayer(layer);
    m_statistics.CollectFittings();
    CZqPartDatas *part = m_statistics.GetPart(m_groups[group].FirstEntry());
    CQoBaseView *view = m_host.ActiveToolView();
    if (!view)
        return;
    layer->OnClsState(0);
    if (!part || layer->GetPartApt().GetSize() == 0)
        return;
    m_nSelectedMark = part->GetMatMark();
    FillMaterialGrid(layer->GetMatInfoByMark(QString::asprintf("%d", m_nSelectedMark)),
                     m_groups[group].nGraphCount);
    part->SetSelState(1);
    const ZQRECT extent = part->GetDataExternalRect();
    view->GetViewRectTool().ZoomToRect(CZqPoint(extent.pt1), CZqPoint(extent.pt2));
    view->update();
}

void CFastenerInfoDlg::ShowMaterialPicture()
{
    const int row = m_materialGrid->currentIndex().row();
    if (row < 0)
        return;
    const QString material = m_materialModel->item(row, MaterialIdColumn)->text();
    CSQLDataSetBase *data = m_host.DataSet();
    QImage picture;
    // Counted first with the reading's own condition: a material whose rows hold no picture
    // reads nothing.
    if (!material.isEmpty() && data && data->m_pConnection &&
        data->DBIsHaveRecord(
            QStringLiteral("SELECT COUNT(*) AS num FROM jqerppictur.JqPicture WHERE iPicture IS "
                           "NOT NULL AND LID = ?"),
            SqlParameters(QVariantList{material})) > 0)
        picture = QImage::fromData(MaterialRecords(*data).ReadPicture(material));
    ShowPicture(picture.isNull() ? LoadBitmapResource(PlaceholderPicture) : picture);
}

void CFastenerInfoDlg::ShowPicture(const QImage &picture)
{
    m_picture = picture;
    m_pictureSurface->setPixmap(QPixmap::fromImage(
        picture.scaled(m_pictureSurface->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void CFastenerInfoDlg::OnOnlyOtherFittings(bool checked)
{
    m_bOnlyOtherFittings = checked;
    RefreshFromLayer();
}

void CFastenerInfoDlg::OnShowMaterialPictures(bool checked)
{
    m_bShowPictures = checked;
    m_pictureBox->setVisible(checked);
}

bool CFastenerInfoDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        auto *press = static_cast<QMouseEvent *>(event);
        if (watched == m_fastenerGrid->viewport()) {
            m_fastenerGrid->setCurrentIndex(m_fastenerGrid->indexAt(press->position().toPoint()));
            ShowFastenerMenu(press->globalPosition().toPoint());
            return true;
        }
        if (watched == m_materialGrid->viewport()) {
            m_materialGrid->setCurrentIndex(m_materialGrid->indexAt(press->position().toPoint()));
            ShowMaterialMenu(press->globalPosition().toPoint());
            return true;
        }
    }
    return CInfoPaneDialog::eventFilter(watched, event);
}

void CFastenerInfoDlg::ClosePanel()
{
    if (CZqLayer *layer = DrawingLayer())
        layer->OnClsState(0);
}

void CFastenerInfoDlg::reject()
{
    OnCancel();
    ClosePanel();
    m_materialModel->removeRows(0, m_materialModel->rowCount());
}
