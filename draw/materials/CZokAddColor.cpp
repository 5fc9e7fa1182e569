/*
 * Picks colours from a tree of palettes and a paged grid of swatches. Selecting a node sets
 * m_sKey, SetupPageBar counts its rows and sets the page range, and LoadGrid fetches one page into
 * m_rows, where a row and its swatch share the same index. A click moves m_pCurSwatch, and
 * ChosenRow turns that swatch back into a row. OnAdd can hand over several colours while the
 * dialog stays open; OnOK returns one in m_crResult. m_nMode, 0 for themes and 1 for custom
 * plates, decides how the tree is filled and the store is asked.
 */
#include "CZokAddColor.h"

#include "draw/colours/ColourTexts.h"
#include "draw/colours/PlateMemberTip.h"
#include "draw/colours/ThemeTree.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorButton.h"
#include "draw/dialogs/controls/ControlMessages.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString SwatchTip(const PlateMember &row)
{
    QStringList lines = PlateMemberTipLines(row);
    lines << RgbValueText(row.colour);
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

CZokAddColor::CZokAddColor(MaterialContext &context, SchemeElements *scheme, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_wndTree(Numbered(new QTreeWidget(this), TreeId)),
      m_pPageBar(Numbered(new QScrollBar(Qt::Vertical, this), PageBar)), m_context(context),
      m_pScheme(scheme), m_pTreeCaption(Numbered(new QLabel(ColourText(61832), this), TreeCaption)),
      m_radTheme(Numbered(new QRadioButton(QStringLiteral("主题色板"), this), ThemeRadio)),
      m_radCustom(Numbered(new QRadioButton(QStringLiteral("自定义"), this), CustomRadio))
{
    setWindowTitle(QStringLiteral("增加颜色"));
    auto *left = new QVBoxLayout;
    auto *modes = new QHBoxLayout;
    modes->addWidget(m_radTheme);
    modes->addWidget(m_radCustom);
    left->addLayout(modes);
    left->addWidget(m_pTreeCaption);
    m_wndTree->setHeaderHidden(true);
    m_wndTree->setMinimumWidth(180);
    left->addWidget(m_wndTree, 1);

    auto *grid = Numbered(new QWidget(this), GridFrame);
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    cells->setSpacing(1);
    for (int index = 0; index < Swatches; ++index) {
        auto *swatch = new CColorButton(grid, FirstSwatch + index);
        swatch->setMinimumSize(30, 24);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Hidden swatches keep their place, so a page with few colours does not let those stretch
        // over the whole grid.
        policy.setRetainSizeWhenHidden(true);
        swatch->setSizePolicy(policy);
        swatch->setToolTip(QStringLiteral("RGB(r,g,b)"));
        swatch->hide();
        connect(swatch, &CColorButton::notified, this, [this](int message, qint64 wParam, qint64 lParam) {
            OnControlNotify(message, wParam, lParam);
        });
        cells->addWidget(swatch, index / Columns, index % Columns);
        m_aSwatches[size_t(index)] = swatch;
    }
    // A swatch is current from the start, so m_pCurSwatch is never null and the first row of a
    // page counts as chosen before any click.
    m_pCurSwatch = m_aSwatches.front();
    auto *gridRow = new QHBoxLayout;
    gridRow->addWidget(grid, 1);
    gridRow->addWidget(m_pPageBar);

    auto *buttons = new QHBoxLayout;
    auto *add = Numbered(new QPushButton(QStringLiteral("增加"), this), AddButton);
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), OkButton);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), CancelButton);
    ok->setDefault(true);
    add->setAutoDefault(false);
    cancel->setAutoDefault(false);
    buttons->addStretch(1);
    for (QPushButton *button : {add, ok, cancel})
        buttons->addWidget(button);

    auto *right = new QVBoxLayout;
    right->addLayout(gridRow, 1);
    right->addLayout(buttons);
    auto *columns = new QHBoxLayout(this);
    columns->addLayout(left);
    columns->addLayout(right, 1);

    // Unlike toggled, clicked is not sent by setChecked, so OnModeChanged can check the button
    // without being called again.
    connect(m_radTheme, &QRadioButton::clicked, this, [this] { OnModeChanged(0); });
    connect(m_radCustom, &QRadioButton::clicked, this, [this] { OnModeChanged(1); });
    connect(m_wndTree, &QTreeWidget::currentItemChanged, this, &CZokAddColor::OnSelChangedTree);
    connect(m_pPageBar, &QScrollBar::valueChanged, this, &CZokAddColor::LoadGrid);
    connect(add, &QPushButton::clicked, this, &CZokAddColor::OnAdd);
    connect(ok, &QPushButton::clicked, this, &CZokAddColor::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CZokAddColor::reject);
    resize(720, 440);
}

bool CZokAddColor::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    SetupPageBar();
    OnModeChanged(0);
    return true;
}

void CZokAddColor::OnModeChanged(int mode)
{
    // The grid shows nothing, so nothing is handed, until a node is selected.
    for (CColorButton *swatch : m_aSwatches)
        swatch->hide();
    m_rows.clear();
    m_pTreeCaption->setText(ColourText(mode == 0 ? 61832 : 61833));
    m_nMode = mode;
    (mode == 0 ? m_radTheme : m_radCustom)->setChecked(true);
    FillTree();
}

void CZokAddColor::FillTree()
{
    // Clearing and filling can change the current item; the blocker keeps OnSelChangedTree from
    // running on a half-built tree.
    const QSignalBlocker quiet(m_wndTree);
    m_wndTree->clear();
    PlateStore store(m_context.DataSet(), m_context.UserCode());
    if (m_nMode == 0) {
        QList<ThemeRow> themes;
        store.Themes(themes);
        AddThemeTree(*m_wndTree, themes);
        return;
    }
    QList<NamedRow> plates;
    // Custom mode has two levels: the first call gives the plates, and each plate's mid then keys
    // the query for its entries. The mid is kept under Qt::UserRole, where OnSelChangedTree finds
    // it.
    store.EveryMakerRows(QString(), plates);
    for (const NamedRow &plate : std::as_const(plates)) {
        auto *item = new QTreeWidgetItem(QStringList{plate.name});
        item->setData(0, Qt::UserRole, plate.mid);
        m_wndTree->addTopLevelItem(item);
        QList<NamedRow> entries;
        store.EveryMakerRows(plate.mid, entries);
        for (const NamedRow &entry : std::as_const(entries))
            (new QTreeWidgetItem(item, QStringList{entry.name}))->setData(0, Qt::UserRole, entry.mid);
    }
}

void CZokAddColor::OnSelChangedTree()
{
    const QTreeWidgetItem *item = m_wndTree->currentItem();
    m_bTopNode = item && !item->parent();
    // A theme type holds no colours of its own.
    const bool keyed = item && (m_nMode == 1 || item->parent());
    // An empty key stands for nothing to show: SetupPageBar then counts 0 rows and LoadGrid stops
    // after clearing the grid.
    m_sKey = keyed ? item->data(0, Qt::UserRole).toString() : QString();
    SetupPageBar();
    // SetupPageBar silences the bar while it resets the value, so the first page has to be loaded
    // by a call here.
    LoadGrid();
}

void CZokAddColor::SetupPageBar()
{
    m_nTotal = m_sKey.isEmpty() ? 0
                                : std::max(0, PlateStore(m_context.DataSet(), m_context.UserCode())
                                                  .CountColourRows(m_sKey, m_nMode == 0));
    const QSignalBlocker quiet(m_pPageBar);
    // Rounds up to whole pages, counted from 0. With Swatches + 1 rows the sum is 2 * Swatches,
    // which makes 2 pages and a range of 0 to 1. Zero rows would give -1, which max lifts to 0.
    m_pPageBar->setRange(0, std::max(0, (m_nTotal + Swatches - 1) / Swatches - 1));
    m_pPageBar->setPageStep(1);
    m_pPageBar->setValue(0);
}

void CZokAddColor::LoadGrid()
{
    for (CColorButton *swatch : m_aSwatches)
        swatch->hide();
    m_rows.clear();
    // A plate of the custom mode shows no colours; its entries do.
    if (m_sKey.isEmpty() || (m_nMode == 1 && m_bTopNode))
        return;
    // The last page asks only for the rows that are left: with Swatches + 1 rows, page 1 starts at
    // row Swatches and asks for 1.
    const int first = m_pPageBar->value() * Swatches;
    QList<PlateMember> rows;
    // A failed query leaves the swatches hidden and m_rows empty, so ChosenRow finds nothing.
    if (!PlateStore(m_context.DataSet(), m_context.UserCode())
             .ColourRows(m_sKey, m_nMode == 0, first, std::min(Swatches, m_nTotal - first), rows))
        return;
    m_rows = rows;
    for (int index = 0; index < m_rows.size(); ++index) {
        CColorButton *swatch = m_aSwatches[size_t(index)];
        swatch->SetColor(m_rows[index].colour);
        swatch->m_strInfo[0] = m_rows[index].name;
        swatch->m_strInfo[1] = m_rows[index].colorNo;
        swatch->setToolTip(SwatchTip(m_rows[index]));
        swatch->show();
    }
}

// Swatch numbers run on from FirstSwatch, so subtracting it gives the grid position. Numbers
// outside the grid and a click on the current swatch change nothing.
void CZokAddColor::OnSwatchClicked(int controlId)
{
    const int index = controlId - FirstSwatch;
    if (index < 0 || index >= Swatches || m_aSwatches[size_t(index)] == m_pCurSwatch)
        return;
    m_pCurSwatch->m_bSelected = false;
    m_pCurSwatch->update();
    m_pCurSwatch = m_aSwatches[size_t(index)];
    m_pCurSwatch->m_bSelected = true;
    m_pCurSwatch->update();
}

// The choice is a position in the grid: the index of the current swatch picks the row, and an
// index past the rows of this page gives null. The pointer leads into m_rows, so it holds only
// until LoadGrid or OnModeChanged clears them.
const PlateMember *CZokAddColor::ChosenRow() const
{
    const auto position =
        std::find(m_aSwatches.begin(), m_aSwatches.end(), m_pCurSwatch) - m_aSwatches.begin();
    return position < m_rows.size() ? &m_rows[int(position)] : nullptr;
}

std::optional<COLORREF> CZokAddColor::ChosenColour() const
{
    const PlateMember *row = ChosenRow();
    return row ? std::optional<COLORREF>(row->colour) : std::nullopt;
}

void CZokAddColor::OnAdd()
{
    const PlateMember *row = ChosenRow();
    if (!row)
        return;
    m_crResult = row->colour;
    // Without a scheme the colour is only noted in m_crResult.
    if (!m_pScheme)
        return;
    m_pScheme->AppendWorkingColour(m_crResult);
    // The colour as a plain fill that the drawing keeps aside for the scheme.
    FillColorRegion region;
    region.fillColor = m_crResult;
    region.fillKind = FillColorRegion::KindColour;
    region.stateWord = 1;
    region.colorName = row->name;
    region.colorNo = row->colorNo;
    m_context.AddTemporaryRegion(region);
}

void CZokAddColor::OnOK()
{
    // With nothing chosen the dialog ends as cancelled, so IDOK from here means that m_crResult
    // holds a chosen colour. Unlike OnAdd, this does not touch the scheme.
    const std::optional<COLORREF> colour = ChosenColour();
    if (!colour) {
        EndDialog(IDCANCEL);
        return;
    }
    m_crResult = *colour;
    EndDialog(IDOK);
}

// For a click wParam carries the number of the swatch; other messages go on to the base class.
void CZokAddColor::OnControlNotify(int message, qint64 wParam, qint64 lParam)
{
    if (message == WM_CTRL_CLICKED)
        OnSwatchClicked(int(wParam));
    else
        CBCGPBaseLanguageDlg::OnControlNotify(message, wParam, lParam);
}
