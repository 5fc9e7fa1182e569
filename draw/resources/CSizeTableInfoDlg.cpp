#include "CSizeTableInfoDlg.h"

#include "InformationPaneContext.h"
#include "ResourceTexts.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "kernel/CZqLayer.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

struct SpecColumn
{
    int title;
    int width;
};

constexpr SpecColumn kSpecColumns[] = {
    {TextRowNumber, 80}, {TextSizeDescription, 120}, {TextSizePosition, 120},
    {TextSize, 120},     {TextSizeIncrement, 120},
};

QPushButton *HiddenButton(const QString &text, int id, QWidget *parent, QRect place)
{
    auto *button = new QPushButton(text, parent);
    SetControlId(button, id);
    button->setGeometry(place);
    button->hide();
    return button;
}

} // namespace

CSpecInfoDlg::CSpecInfoDlg(QWidget *parent)
    : CInfoPaneDialog(TemplateId, parent), m_box(new QGroupBox(QStringLiteral("规格信息:"), this)),
      m_gridPlace(new QGroupBox(this)),
      m_sizeIncrements(HiddenButton(QStringLiteral("尺寸增量表"), 1549, this, {8, 268, 80, 24})),
      m_colourSizes(HiddenButton(QStringLiteral("颜色尺码表"), 1043, this, {92, 268, 80, 24})),
      m_rows(new QStandardItemModel(this))
{
    resize(200, 300);
    SetControlId(m_box, 1590);
    m_box->setGeometry(2, 2, 196, 296);
    SetControlId(m_gridPlace, 1439);
    m_gridPlace->setGeometry(8, 20, 184, 272);
    m_gridPlace->hide();
}

bool CSpecInfoDlg::OnInitDialog()
{
    CInfoPaneDialog::OnInitDialog();
    AnchorControl(m_box, 1, 9);
    AnchorControl(m_sizeIncrements, 7, 0);
    AnchorControl(m_colourSizes, 7, 0);
    m_grid = new CInfoGridCtrl(this);
    SetControlId(m_grid, GridId);
    m_grid->setGeometry(m_gridPlace->geometry());
    m_grid->setFrameShape(QFrame::StyledPanel);
    m_grid->setModel(m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->SetWholeRowMode(true);
    QPalette colours = m_grid->palette();
    colours.setColor(QPalette::Base, QColor(227, 239, 255));
    colours.setColor(QPalette::AlternateBase, QColor(255, 255, 224));
    m_grid->setPalette(colours);
    AnchorControl(m_grid, 1, 9);
    m_rows->setColumnCount(int(std::size(kSpecColumns)));
    for (int column = 0; column < int(std::size(kSpecColumns)); ++column) {
        m_rows->setHorizontalHeaderItem(column, new QStandardItem(ResourceText(kSpecColumns[column].title)));
        m_grid->setColumnWidth(column, kSpecColumns[column].width);
    }
    m_grid->LoadColumnState(QStringLiteral("SpecTableDlg"), 0);
    m_grid->show();
    return true;
}

void CSpecInfoDlg::BuildSpecList()
{
    m_entries.clear();
    if (CZqLayer *layer = Context() ? Context()->LastOpenLayerOfType(DrawingType) : nullptr)
        for (const ZQLABEL &label : layer->GetLabelApt())
            if (label.classFlag != 0)
                m_entries.append(label.texts);
    m_rows->removeRows(0, m_rows->rowCount());
}

void CSpecInfoDlg::RefreshList()
{
    Record(QStringLiteral("RefreshList"));
    BuildSpecList();
    for (qsizetype entry = 0; entry < m_entries.size(); ++entry) {
        QList<QStandardItem *> cells{new QStandardItem(QString::asprintf("%d", int(entry + 1)))};
        for (const QString &text : m_entries[entry])
            cells.append(new QStandardItem(text));
        m_rows->appendRow(cells);
    }
    if (m_grid)
        m_grid->doItemsLayout();
}

void CSpecInfoDlg::ForgetEntries()
{
    m_entries.clear();
    if (CZqLayer *layer = ActiveLayer())
        layer->OnClsState(0);
}

void CSpecInfoDlg::ClosePanel()
{
    InformationPanel::ClosePanel();
    ForgetEntries();
}

void CSpecInfoDlg::reject()
{
    OnCancel();
    ForgetEntries();
}
