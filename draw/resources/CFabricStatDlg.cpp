/*
 * Lists the distinct materials that fill regions of the active drawing, shows the selected one's
 * picture and passes grain edits to the material library. RefreshList has BuildMaterialList
 * collect three parallel lists and then turns them into model rows in the same order. m_filling is
 * raised around those model changes, so the itemChanged handler ignores whatever they signal. The
 * hidden key column ties a row to its library record, both for the grain update and for the
 * picture query.
 */
#include "CFabricStatDlg.h"

#include "InformationPaneContext.h"
#include "ResourceTexts.h"

#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "platform/ado/Catalogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// Describes one grid column; an entry's place in the table is its column number.
struct FabricColumn
{
    int title;
    int width;
    // The record's text position, or -1 for a value of the pane's own.
    int position;
};

// Columns 0, 15 and 16 are hidden; 17 and 18 carry the region's scale and transparency.
constexpr FabricColumn kFabricColumns[CFabricStatDlg::ColumnCount] = {
    {61774, 0, -1},
    {61775, 90, 2},
    {61776, 90, 3},
    {61777, 70, 4},
    {61778, 90, 5},
    {61779, 90, 6},
    {61780, 100, 7},
    {61781, 100, 8},
    {61782, 100, 9},
    {61783, 100, 10},
    {61784, 100, 11},
    {61788, 70, 15},
    {61789, 70, 16},
    {61790, 70, 17},
    {61800, 70, 31},
    {61846, 0, StruMatInfo::kMark},
    {61578, 0, StruMatInfo::kMID},
    {32964, 70, -1},
    {32965, 70, -1},
};
// Both columns have position -1 in the table, so RefreshList fills them from m_scales and
// m_transparencies.
constexpr int kScaleColumn = 17;
constexpr int kTransparencyColumn = 18;
constexpr QSize kFabricPictureSize(120, 90);

// The picture shown for a material without one.
QPixmap FabricPlaceholder(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(240, 240, 240));
    QPainter painter(&pixmap);
    painter.setPen(QColor(160, 160, 160));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
    // rectangle is shrunk by one. At 120 by 90 the right edge then falls on x 119 and the bottom
    // edge on y 89, both inside the pixmap.
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    painter.drawLine(pixmap.rect().topLeft(), pixmap.rect().bottomRight());
    painter.drawLine(pixmap.rect().topRight(), pixmap.rect().bottomLeft());
    return pixmap;
}

} // namespace

CFabricStatDlg::CFabricStatDlg(QWidget *parent) : CInfoPaneDialog(TemplateId, parent) {}

bool CFabricStatDlg::OnInitDialog()
{
    CInfoPaneDialog::OnInitDialog();
    auto *group = new QGroupBox(QStringLiteral("面料统计:"), this);
    group->setObjectName(QStringLiteral("1441"));
    m_grid = new CInfoGridCtrl(group);
    m_grid->setObjectName(QString::number(GridId));
    m_model = new QStandardItemModel(0, ColumnCount, m_grid);
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->setFixedWidth(30);
    m_grid->SetWholeRowMode(true);
    m_pictureFrame = new QLabel(this);
    m_pictureFrame->setObjectName(QString::number(PictureFrameId));
    m_pictureFrame->setFixedSize(kFabricPictureSize);
    m_pictureFrame->setScaledContents(true);
    m_pictureFrame->setFrameShape(QFrame::Box);
    m_tableButton = new QPushButton(QStringLiteral("面料辅料表"), this);
    m_tableButton->setObjectName(QStringLiteral("1551"));
    m_tableButton->hide();

    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_grid);
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addStretch();
    pictureRow->addWidget(m_pictureFrame);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(pictureRow);

    InitColumns();
    connect(m_model, &QStandardItemModel::itemChanged, this, &CFabricStatDlg::OnGridEndEdit);
    // setModel gives the view its selection model, so this connection has to come after it;
    // another setModel call later would leave it attached to the old one.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CFabricStatDlg::ShowSelectedPicture);
    return true;
}

// Titles and widths are taken from kFabricColumns by index. Moving a column means moving
// kScaleColumn, kTransparencyColumn, GrainColumn, MaterialKeyColumn and the hidden numbers below
// with it. If ColumnCount grows without a new table entry, the missing entry is zero-filled and
// reads text position 0.
void CFabricStatDlg::InitColumns()
{
    for (int column = 0; column < ColumnCount; ++column) {
        m_model->setHorizontalHeaderItem(column,
                                         new QStandardItem(ResourceText(kFabricColumns[column].title)));
        m_grid->setColumnWidth(column, kFabricColumns[column].width);
    }
    for (const int hidden : {0, 15, MaterialKeyColumn})
        m_grid->setColumnHidden(hidden, true);
    m_grid->LoadColumnState(QStringLiteral("Mattablelist"), 0);
}

// Compares key texts exactly, one record after another. Records with an empty key match each
// other, so BuildMaterialList keeps just the first of them.
int CFabricStatDlg::HasMaterial(const QList<StruMatInfo> &materials, const QString &materialId)
{
    for (const StruMatInfo &material : materials)
        if (material.GetText(StruMatInfo::kMID) == materialId)
            return 1;
    return 0;
}

// Removes the rows only; the model's clear() would take the column headers away too.
void CFabricStatDlg::ClearRows()
{
    m_filling = true;
    m_model->removeRows(0, m_model->rowCount());
    m_filling = false;
}

// The three lists grow together, so index i means the same material in each. Regions filled with
// A, B and A give two entries, A and B, and A carries the scale and transparency of its first
// region. Without an active drawing the lists and the grid are left empty.
void CFabricStatDlg::BuildMaterialList()
{
    ClearRows();
    m_materials.clear();
    m_scales.clear();
    m_transparencies.clear();
    CZqLayer *layer = ActiveLayer();
    if (!layer)
        return;
    const ZqList<FillColorRegion> &regions = layer->GetFillRegionApt();
    for (int i = 0; i < regions.GetSize(); ++i) {
        const FillColorRegion &region = regions[i];
        // Regions without the material flag are skipped before their key is looked at.
        if (!region.materialFlag || HasMaterial(m_materials, region.matInfo.GetText(StruMatInfo::kMID)))
            continue;
        m_materials.append(region.matInfo);
        m_scales.append(region.textureScale);
        m_transparencies.append(region.transparency);
    }
}

void CFabricStatDlg::RefreshList()
{
    Record(QStringLiteral("RefreshList"));
    BuildMaterialList();
    m_filling = true;
    for (qsizetype i = 0; i < m_materials.size(); ++i) {
        QList<QStandardItem *> cells;
        for (int column = 0; column < ColumnCount; ++column) {
            const int position = kFabricColumns[column].position;
            QString text;
            // A position of 0 or more reads the record's own text. For -1 the column number
            // decides, and column 0 matches neither case, so it stays blank. The two numbers are
            // printed with six decimals: 1.5 becomes 1.500000.
            if (position >= 0)
                text = m_materials.at(i).GetText(position);
            else if (column == kScaleColumn)
                text = QString::asprintf("%lf", m_scales.at(i));
            else if (column == kTransparencyColumn)
                text = QString::asprintf("%lf", m_transparencies.at(i));
            auto *cell = new QStandardItem(text);
            cell->setEditable(column == GrainColumn);
            cells.append(cell);
        }
        m_model->appendRow(cells);
    }
    m_filling = false;
    m_grid->doItemsLayout();
}

void CFabricStatDlg::OnGridEndEdit(QStandardItem *item)
{
    // itemChanged fires for a change in any column, so everything but a grain edit outside a
    // refill is dropped here.
    if (m_filling || item->column() != GrainColumn)
        return;
    // Without a pane context or data set the new text stays in the grid and is not stored.
    CSQLDataSetBase *data = Context() ? Context()->PaneDataSet() : nullptr;
    const QStandardItem *key = m_model->item(item->row(), MaterialKeyColumn);
    const QString grain = item->text();
    // The library keeps its grain when the cell is emptied; the drawing keeps its records.
    if (data && key && !grain.isEmpty())
        data->DaoUpdateMaterialWenLu(key->text(), grain);
}

// Returns the picture in its stored, still encoded form. The result is empty when there is no data
// set or the query delivers no stream, and ShowPicture turns that into the placeholder.
QByteArray CFabricStatDlg::ReadMaterialPicture(const QString &materialId) const
{
    CSQLDataSetBase *data = Context() ? Context()->PaneDataSet() : nullptr;
    if (!data)
        return {};
    const QString pictures = qelvo::ado::Catalogs::qualified(QLatin1String(qelvo::ado::Catalogs::picture),
                                                             QStringLiteral("JqPicture"));
    // The first row of the material that holds a picture: a row without one comes first in
    // the catalog when the picture was stored under a later row.
    std::unique_ptr<MemoryStream> stream;
    data->ReadDBIStreamFile(
        stream,
        QStringLiteral("SELECT iPicture FROM %1 WHERE LID = ? AND iPicture IS NOT NULL ORDER BY MID")
            .arg(pictures),
        QStringLiteral("iPicture"), SqlParameters(QVariantList{materialId}));
    // The grain update uses this data set too, so the query is closed before returning. The stream
    // has its own owner and is read afterwards.
    data->Close();
    return stream ? stream->data() : QByteArray();
}

// Empty bytes and bytes that Qt cannot decode both end in the placeholder. The label scales its
// contents, so a stored picture is stretched to 120 by 90 whatever its proportions.
void CFabricStatDlg::ShowPicture(const QByteArray &bytes)
{
    QPixmap picture;
    if (bytes.isEmpty() || !picture.loadFromData(bytes))
        picture = FabricPlaceholder(m_pictureFrame->size());
    m_pictureFrame->setPixmap(picture);
}

void CFabricStatDlg::ShowSelectedPicture()
{
    // selectedRows reports a row only when all its columns are selected. When there is none, the
    // picture shown last stays in the frame.
    const QModelIndexList rows = m_grid->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    const QStandardItem *key = m_model->item(rows.first().row(), MaterialKeyColumn);
    const QString materialId = key ? key->text() : QString();
    // A row without a key skips the query and goes straight to the placeholder.
    ShowPicture(materialId.isEmpty() ? QByteArray() : ReadMaterialPicture(materialId));
}

// Drops the material records only. The grid rows, scales and transparencies stay until the next
// BuildMaterialList.
void CFabricStatDlg::ClosePanel()
{
    InformationPanel::ClosePanel();
    m_materials.clear();
    if (CZqLayer *layer = ActiveLayer())
        layer->OnClsState(0);
}

// Unlike ClosePanel, this empties the grid rows as well, and it finishes through OnCancel.
void CFabricStatDlg::reject()
{
    ClearRows();
    m_materials.clear();
    if (CZqLayer *layer = ActiveLayer())
        layer->OnClsState(0);
    OnCancel();
}
