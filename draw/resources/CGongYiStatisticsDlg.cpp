/*
 * Fills one grid with the process parts and element pictures of the active drawing, then a
 * heading, the counts per group and a total. RefreshAll runs the four row builders in that order,
 * and m_nRowCounter tells the later ones whether there was anything to list. Each step that needs
 * figures calls Collect, which gathers m_statistics anew from the active layer. OnSelChanged finds
 * the part or element of a row by its position alone, so parts must come first, elements directly
 * after them, and the rows must not be reordered.
 */
#include "CGongYiStatisticsDlg.h"

#include "InformationPaneContext.h"
#include "ResourceTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "guikit/CButtonST.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqPartDatas.h"
#include "libs/sqldb/AfxToolBarPaint.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

const QColor PatternBlue(0, 0, 255);
const QColor PatternHeadingBackground(159, 165, 184);
const QColor PatternRed(255, 0, 0);
const QColor PatternGridBackground(227, 239, 255);
constexpr int PatternCountColumn = 4;
// Filled with 01 for a part row and 02 for an element row; the index column next to it counts from
// 0 within each kind.
constexpr int PatternKindColumn = 10;
constexpr int PatternIndexColumn = 11;

// A 0 stands for no title: OnInitDialog gives those last five columns an empty header instead of
// looking up a text.
constexpr int PatternHeaders[CGongYiStatisticsDlg::ColumnCount] = {TextPatternName,
                                                                   TextRunningNumber,
                                                                   TextPatternLength,
                                                                   TextPatternWidth,
                                                                   TextPatternCount,
                                                                   TextUsedPosition,
                                                                   TextPatternRequirement,
                                                                   0,
                                                                   0,
                                                                   0,
                                                                   0,
                                                                   0};

// Two decimals and the unit, so 12.5 becomes 12.50(mm).
QString PatternMillimetres(double value)
{
    return QString::asprintf("%.2f(mm)", value);
}

// The words between the numbers come from the resources, but the order is fixed here: all pieces,
// those on the pieces, those off them.
QString PieceCounts(int pieces, int on, int off)
{
    return QString::asprintf("%d", pieces) + ResourceText(TextPieces) + QString::asprintf("%d", on) +
           ResourceText(TextPiecesOffPiece) + QString::asprintf("%d", off) + ResourceText(TextPiecesEnd);
}

} // namespace

// The controls and the model are created here, not in OnInitDialog, so the accessors return valid
// pointers straight after construction. All of them are children of the dialog, which deletes
// them.
CGongYiStatisticsDlg::CGongYiStatisticsDlg(QWidget *parent)
    : CInfoPaneDialog(TemplateId, parent), m_rows(new QStandardItemModel(0, ColumnCount, this)),
      m_grid(new CInfoGridCtrl(this)), m_standardWidth(new CButtonST(this)),
      m_smallestWidth(new CButtonST(this))
{
    setWindowTitle(QStringLiteral("图案表"));
    SetControlId(m_grid, GridId);
    SetControlId(m_standardWidth, StandardWidthId);
    SetControlId(m_smallestWidth, SmallestWidthId);
    m_grid->setModel(m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->SetWholeRowMode(true);
    QPalette colours = m_grid->palette();
    colours.setColor(QPalette::Base, PatternGridBackground);
    m_grid->setPalette(colours);

    auto *patterns = new QGroupBox(QStringLiteral("图案信息:"), this);
    SetControlId(patterns, 1590);
    (new QVBoxLayout(patterns))->addWidget(m_grid);
    QLabel *hint = MakeWidthHint();
    auto *bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_standardWidth);
    bottomRow->addWidget(m_smallestWidth);
    bottomRow->addWidget(hint, 1);
    auto *page = new QVBoxLayout(this);
    page->addWidget(patterns, 1);
    page->addLayout(bottomRow);

    connect(m_standardWidth, &QPushButton::clicked, this, [this] { SetBarWidth(StandardWidth); });
    connect(m_smallestWidth, &QPushButton::clicked, this, [this] { SetBarWidth(SmallestWidth); });
    // This selection model exists only after setModel above, and it is the same object whose
    // signals RefreshAll blocks.
    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CGongYiStatisticsDlg::OnSelChanged);
}

bool CGongYiStatisticsDlg::OnInitDialog()
{
    CInfoPaneDialog::OnInitDialog();
    setMinimumSize(0, 0);
    AfxInitPicButCtrl(*m_standardWidth, 568, 563);
    AfxInitPicButCtrl(*m_smallestWidth, 567, 564);
    m_standardWidth->SetTooltipText(ResourceText(TextStandardTable));
    m_smallestWidth->SetTooltipText(ResourceText(TextSmallestTable));
    for (int column = 0; column < ColumnCount; ++column) {
        m_rows->setHorizontalHeaderItem(
            column,
            new QStandardItem(PatternHeaders[column] ? ResourceText(PatternHeaders[column]) : QString()));
        // The count column holds the statistics' piece counts: wide enough to read them.
        m_grid->setColumnWidth(column, column == PatternCountColumn ? 180 : 80);
    }
    m_grid->LoadColumnState(QStringLiteral("GongYiStatisticsDlgList"), 0);
    RefreshAll();
    return true;
}

// SetLayer has to precede CollectProcessParts, so that the collection works on the drawing that is
// active now. Without a drawing m_statistics keeps its earlier contents, so callers must stop on
// false.
bool CGongYiStatisticsDlg::Collect()
{
    CZqLayer *layer = ActiveLayer();
    if (!layer)
        return false;
    m_statistics.SetLayer(layer);
    m_statistics.CollectProcessParts();
    return true;
}

// Makes one cell for each column, so the builders can write to any column index directly. The
// cells have no owner until appendRow hands them to the model, so every row taken from here has to
// be appended.
QList<QStandardItem *> CGongYiStatisticsDlg::EmptyRow() const
{
    QList<QStandardItem *> row;
    for (int column = 0; column < ColumnCount; ++column) {
        auto *cell = new QStandardItem;
        cell->setEditable(false);
        row << cell;
    }
    return row;
}

void CGongYiStatisticsDlg::RefreshAll()
{
    Record(QStringLiteral("RefreshAll"));
    m_nRowCounter = 0;
    {
        // Removing a selected row changes the selection, and OnSelChanged could then select and
        // zoom to another part in the middle of the refresh. The inner scope ends the blocking
        // before new rows are added.
        const QSignalBlocker quiet(m_grid->selectionModel());
        m_rows->removeRows(0, m_rows->rowCount());
    }
    FillPartRows();
    AddHeadingRow();
    FillGroupRows();
    AddTotalRow();
    m_grid->doItemsLayout();
}

void CGongYiStatisticsDlg::FillPartRows()
{
    // Returning here leaves the counter at 0, which makes the three later builders add nothing.
    if (!Collect())
        return;
    const int parts = m_statistics.GetFittingCount();
    for (int i = 0; i < parts; ++i) {
        const StruPartStatInfo entry = m_statistics.GetFittingEntry(i);
        ++m_nRowCounter;
        QList<QStandardItem *> row = EmptyRow();
        row[0]->setText(entry.strPartName);
        row[1]->setText(QString::number(i + 1));
        row[2]->setText(PatternMillimetres(entry.dWidth));
        row[3]->setText(PatternMillimetres(entry.dLength));
        row[PatternCountColumn]->setText(QString::number(entry.nPartNum));
        row[5]->setText(entry.strCpName);
        row[6]->setText(entry.strNote);
        row[PatternKindColumn]->setText(QStringLiteral("01"));
        row[PatternIndexColumn]->setText(QString::number(i));
        m_rows->appendRow(row);
    }
    // Collect has succeeded, so there is an active layer to read.
    const ZqList<DaoElementRegion> &elements = ActiveLayer()->GetElementRegionApt();
    for (int k = 0; k < elements.GetSize(); ++k) {
        const DaoElementRegion &element = elements[k];
        ++m_nRowCounter;
        QList<QStandardItem *> row = EmptyRow();
        row[0]->setText(element.texts[0]);
        // Numbering carries on after the parts: with 3 parts the first element shows 4, while its
        // index column holds 0.
        row[1]->setText(QString::number(parts + k + 1));
        row[2]->setText(PatternMillimetres(element.bounds.GetWidth()));
        row[3]->setText(PatternMillimetres(element.bounds.GetHeight()));
        // Elements are not merged by name; each placed one has its own row and so counts as 1.
        row[PatternCountColumn]->setText(QStringLiteral("1"));
        row[5]->setText(element.texts[4]);
        row[6]->setText(element.texts[5]);
        row[PatternKindColumn]->setText(QStringLiteral("02"));
        row[PatternIndexColumn]->setText(QString::number(k));
        m_rows->appendRow(row);
    }
}

void CGongYiStatisticsDlg::AddHeadingRow()
{
    if (m_nRowCounter == 0)
        return;
    // The counter is not the grid's row count: after 5 part and element rows the heading takes it
    // from 5 to 7, though the grid then has 6 rows.
    m_nRowCounter += 2;
    QList<QStandardItem *> row = EmptyRow();
    row[0]->setText(ResourceText(TextPatternHeading));
    row[0]->setForeground(PatternBlue);
    for (int column = 1; column < ColumnCount; ++column) {
        row[column]->setBackground(PatternHeadingBackground);
        row[column]->setForeground(PatternRed);
    }
    m_rows->appendRow(row);
}

void CGongYiStatisticsDlg::FillGroupRows()
{
    // The counter is tested first, so an empty list does not trigger another collection.
    if (m_nRowCounter == 0 || !Collect())
        return;
    const int groups = m_statistics.GetGroupCount();
    m_nRowCounter += groups;
    for (int g = 0; g < groups; ++g) {
        const StruPartStatInfo group = m_statistics.GetGroupEntry(g);
        QList<QStandardItem *> row = EmptyRow();
        row[0]->setText(group.strPartName);
        // Group rows are numbered from 1 again, independently of the rows above the heading.
        row[1]->setText(QString::number(g + 1));
        row[PatternCountColumn]->setText(
            PieceCounts(group.nPieceCount, group.nOnPieceNum, group.nOffPieceNum));
        row[PatternCountColumn]->setForeground(PatternBlue);
        m_rows->appendRow(row);
    }
}

void CGongYiStatisticsDlg::AddTotalRow()
{
    if (m_nRowCounter == 0 || !Collect())
        return;
    ++m_nRowCounter;
    const int on = m_statistics.GetOnPieceTotal();
    const int off = m_statistics.GetOffPieceTotal();
    QList<QStandardItem *> row = EmptyRow();
    row[0]->setText(ResourceText(TextPatternTotal));
    // The closing figure is the sum of on and off, not the piece count at the front: 6 on and 2
    // off end in 8, whatever GetPieceCount returns.
    row[PatternCountColumn]->setText(PieceCounts(m_statistics.GetPieceCount(), on, off) +
                                     QStringLiteral(";  ") + ResourceText(TextTotal) +
                                     QString::asprintf("%d", on + off) + ResourceText(TextPiecesEnd));
    row[0]->setForeground(PatternRed);
    row[PatternCountColumn]->setForeground(PatternRed);
    m_rows->appendRow(row);
}

void CGongYiStatisticsDlg::OnSelChanged()
{
    const QModelIndexList selected = m_grid->selectionModel()->selectedRows();
    if (selected.isEmpty() || !Collect())
        return;
    CZqLayer *layer = ActiveLayer();
    const int row = selected.first().row();
    const int parts = m_statistics.GetFittingCount();
    if (row < parts) {
        // Row i was filled from GetFittingEntry(i), so GetPart has to use the same index order.
        CZqPartDatas *part = m_statistics.GetPart(row);
        // Without an active tool view the drawing's selection is left as it was.
        if (!Context()->HasActiveToolView())
            return;
        // The old selection state is reset before the part is marked; in the opposite order the
        // reset could take the new mark away. If there is no part to mark, the drawing is left
        // with the reset state.
        layer->OnClsState(0);
        if (!part || layer->GetPartApt().GetSize() == 0)
            return;
        part->SetSelState(1);
        const ZQRECT extent = part->GetDataExternalRect();
        Context()->ZoomActiveToolView(CZqPoint(extent.pt1), CZqPoint(extent.pt2));
        return;
    }
    // With 3 parts and 2 elements, rows 3 and 4 give elements 0 and 1. The heading in row 5 gives
    // 2, which the size test below rejects, and the group and total rows after it fail the same
    // way.
    const int element = row - parts;
    const ZqList<DaoElementRegion> &elements = layer->GetElementRegionApt();
    if (element >= elements.GetSize() || !Context()->HasActiveToolView())
        return;
    layer->OnClsState(0);
    const CZqRect &bounds = elements[element].bounds;
    Context()->ZoomActiveToolView(bounds.GetStartPt(), bounds.GetEndPt());
}

// Shared by ClosePanel and reject; it does nothing when no drawing is active.
void CGongYiStatisticsDlg::ClearSelection()
{
    if (CZqLayer *layer = ActiveLayer())
        layer->OnClsState(0);
}

// Keeps the rows and the statistics, so only the drawing's selection state is reset.
void CGongYiStatisticsDlg::ClosePanel()
{
    InformationPanel::ClosePanel();
    ClearSelection();
}

// ClearSelection still uses the dialog after OnCancel returns, so OnCancel must not delete it on
// the spot.
void CGongYiStatisticsDlg::reject()
{
    OnCancel();
    ClearSelection();
}
