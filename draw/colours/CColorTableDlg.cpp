#include "CColorTableDlg.h"

#include "ColourContext.h"
#include "ColourTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "draw/imaging/CHslColor.h"
#include "kernel/CZqLayer.h"

#include <QDockWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

constexpr int kColumnTitles[] = {61756, 61834, 61836, 61835, 61860, 61861, 61862, 61863, 62105};
constexpr int kColumnWidth = 80;
constexpr int kRowHeaderWidth = 30;

QColor ShownColour(COLORREF colour)
{
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

QStandardItem *TextCell(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

} // namespace

CColorTableDlg::CColorTableDlg(QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_model(new QStandardItemModel(this)),
      m_grid(Numbered(new CInfoGridCtrl(this), GridId)),
      m_standardWidth(Numbered(new QPushButton(this), StandardWidthButton)),
      m_minimumWidth(Numbered(new QPushButton(this), MinimumWidthButton))
{
    auto *group = Numbered(new QGroupBox(QStringLiteral("颜色信息:"), this), 1590);
    auto *inGroup = new QVBoxLayout(group);
    inGroup->addWidget(m_grid);
    m_standardWidth->setText(QStringLiteral("◀▶"));
    m_minimumWidth->setText(QStringLiteral("▶◀"));
    m_standardWidth->setFixedWidth(20);
    m_minimumWidth->setFixedWidth(20);

    auto *hint = Numbered(new QLabel(QStringLiteral("在这个区域点击左键或右键改变窗体大小"), this), 1341);
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    // Nothing in the pane keeps its bar from narrowing to a few pixels.
    m_grid->setMinimumSize(1, 1);
    group->setMinimumWidth(1);
    hint->setMinimumWidth(1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_standardWidth);
    buttons->addWidget(m_minimumWidth);
    buttons->addWidget(hint, 1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    inGroup->setContentsMargins(2, 2, 2, 2);
    column->addWidget(group, 1);
    column->addLayout(buttons);
    connect(m_standardWidth, &QPushButton::clicked, this, &CColorTableDlg::OnStandardWidth);
    connect(m_minimumWidth, &QPushButton::clicked, this, &CColorTableDlg::OnMinimumWidth);
}

bool CColorTableDlg::OnInitDialog()
{
    CResizableDialog::OnInitDialog();
    // The bar narrows to the minimum width and below it step by step.
    setMinimumSize(0, 0);
    m_standardWidth->setToolTip(ColourText(61772));
    m_minimumWidth->setToolTip(ColourText(61771));
    QStringList titles;
    for (const int title : kColumnTitles)
        titles << ColourText(title);
    m_model->setHorizontalHeaderLabels(titles);
    m_grid->setModel(m_model);
    m_grid->SetWholeRowMode(true);
    m_grid->setAlternatingRowColors(false);
    m_grid->setShowGrid(true);
    m_grid->verticalHeader()->setFixedWidth(kRowHeaderWidth);
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_grid->setColumnWidth(column, kColumnWidth);
    m_grid->LoadColumnState(QStringLiteral("ColorTableDlg"), 0);
    return true;
}

void CColorTableDlg::CollectColours()
{
    m_entries.clear();
    m_model->removeRows(0, m_model->rowCount());
    CZqLayer *layer = m_context ? m_context->ActiveLayer() : nullptr;
    if (!layer)
        return;
    const ZqList<FillColorRegion> &regions = layer->GetFillRegionApt();
    for (int index = 0; index < regions.GetSize(); ++index) {
        const FillColorRegion &region = regions[index];
        if (region.materialFlag)
            continue;
        const ColorTableEntry entry{region.colorName, region.colorNo, region.fillColor, region.pantoneNo};
        const bool known = std::any_of(m_entries.begin(), m_entries.end(), [&](const ColorTableEntry &other) {
            return other.colour == entry.colour && other.name == entry.name && other.colorNo == entry.colorNo;
        });
        if (!known)
            m_entries.append(entry);
    }
}

void CColorTableDlg::FillGrid()
{
    CollectColours();
    for (int row = 0; row < m_entries.size(); ++row) {
        const ColorTableEntry &entry = m_entries[row];
        CHslColor hsl(entry.colour);
        auto *swatch = TextCell(QString());
        swatch->setBackground(ShownColour(entry.colour));
        const QColor shown = ShownColour(entry.colour);
        m_model->appendRow(
            {TextCell(QString::number(row + 1)), TextCell(entry.name), TextCell(entry.colorNo), swatch,
             TextCell(QString::number(hsl.HueOn240())), TextCell(QString::number(hsl.LightnessOn240())),
             TextCell(QString::number(hsl.SaturationOn240())),
             TextCell(QStringLiteral("(%1,%2,%3)").arg(shown.red()).arg(shown.green()).arg(shown.blue())),
             TextCell(entry.pantoneNo)});
    }
}

QWidget *CColorTableDlg::Bar() const
{
    for (QWidget *widget = parentWidget(); widget; widget = widget->parentWidget())
        if (qobject_cast<QDockWidget *>(widget))
            return widget;
    return nullptr;
}

void CColorTableDlg::SetBarWidth(int width)
{
    QWidget *bar = Bar();
    if (!bar)
        return;
    auto *dock = static_cast<QDockWidget *>(bar);
    if (auto *frame = qobject_cast<QMainWindow *>(dock->parentWidget()); frame && !dock->isFloating())
        frame->resizeDocks({dock}, {width}, Qt::Horizontal);
    else
        dock->resize(width, dock->height());
    dock->show();
    update();
    dock->update();
    if (m_context)
        m_context->RefreshActiveToolView();
}

void CColorTableDlg::mouseReleaseEvent(QMouseEvent *event)
{
    CResizableDialog::mouseReleaseEvent(event);
    QWidget *bar = Bar();
    if (!bar)
        return;
    if (event->button() == Qt::LeftButton)
        SetBarWidth(bar->width() + WidthStep);
    else if (event->button() == Qt::RightButton && bar->width() > NarrowestForStep)
        SetBarWidth(bar->width() - WidthStep);
}

void CColorTableDlg::resizeEvent(QResizeEvent *event)
{
    CResizableDialog::resizeEvent(event);
    if (m_context)
        m_context->RefreshActiveToolView();
}

void CColorTableDlg::showEvent(QShowEvent *event)
{
    CResizableDialog::showEvent(event);
    if (!m_bStandardWidthApplied && Bar()) {
        m_bStandardWidthApplied = true;
        OnStandardWidth();
    }
}
