/*
 * Lists freshly uploaded attachments in one grid and lets the user give each a template sheet from
 * a popup table. The constructor builds both tables, loads the attachments and fills the sheet
 * list through the check box's handler. A click in the sheet-number column opens the popup, and a
 * double-click there writes the chosen key and number into the grid's own attachment record. The
 * key is not visible in the popup: m_sheetKeys holds it under the same index as the table row, so
 * the two must always be refilled together.
 */
#include "TUploadAccessoryFrm.h"

#include "DatabaseErrorStop.h"
#include "FormLanguage.h"
#include "KeyPreview.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "UploadedAttachmentGrid.h"

#include "platform/ado/Connection.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TUploadAccessoryFrm::TUploadAccessoryFrm(const SheetServices &services, const QStringList &attachmentKeys,
                                         QWidget *parent)
    : QDialog(parent), m_services(services)
{
    setObjectName(u"UploadAccessoryFrm"_s);
    setWindowTitle(u"附件绑定"_s);
    using Grid = UploadedAttachmentGrid;
    m_grid = new Grid(u"cxGrid1DBTableView1"_s,
                      {{Grid::FileName, u"附件名称"_s, 180},
                       {Grid::SizeKb, u"附件大小(KB)"_s, 80},
                       {Grid::FileType, u"附件类型"_s, 60},
                       {Grid::User, u"上传者"_s, 60},
                       {Grid::Date, u"上传日期"_s, 140},
                       {Grid::SheetNo, u"绑定板单"_s, 120}},
                      false, this);
    // The column is looked up on each click because the grid decides where SheetNo stands; clicks
    // in other columns only move the current row.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int, int column) {
        if (column == m_grid->columnOf(Grid::SheetNo))
            dropDownSheets();
    });
    // A Qt::Popup frame is a top-level window that closes on a click outside it, which is why
    // dropDownSheets() places it in global coordinates.
    m_panel = new QFrame(this, Qt::Popup);
    m_panel->setObjectName(u"Panel_Sheets"_s);
    m_panel->setFrameShape(QFrame::Box);
    m_sheets = new QTableWidget(0, 2, m_panel);
    m_sheets->setObjectName(u"cxGrid2DBTableView1"_s);
    m_sheets->setHorizontalHeaderLabels({u"板单号"_s, u"公司款号"_s});
    m_sheets->verticalHeader()->hide();
    m_sheets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sheets->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_sheets->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sheets->setColumnWidth(0, 120);
    m_sheets->horizontalHeader()->setStretchLastSection(true);
    connect(m_sheets, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { RunUserOperation([this, row] { cxGrid2DblClick(row); }); });
    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    panelLayout->addWidget(m_sheets);
    m_panel->resize(270, 200);
    m_unattachedOnly = new QCheckBox(u"只显示未添加附件的板单"_s, this);
    m_unattachedOnly->setObjectName(u"cxCheckBox1"_s);
    connect(m_unattachedOnly, &QCheckBox::toggled, this,
            [this] { RunUserOperation([this] { cxCheckBox1Click(); }); });
    const BindingButtons buttons = LayOutBindingWindow(
        *this, m_grid, m_unattachedOnly, u"cxButton1"_s, u"cxButton2"_s, [this] { cxButton1Click(); },
        [this] { cxButton2Click(); });
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;
    resize(760, 320);
    // The order counts: cxButton1Click() asks with entry 0 and cxButton2Click() with entry 1.
    Ary_Txt = {u"未绑定样板的附件将被删除,继续操作？"_s, u"取消操作将删除全部上传文件,继续操作？"_s};
    const FormLanguage language = m_services.data.formLanguage();
    language.SetLanguagestr(Ary_Txt, int(Ary_Txt.size()), u"TUploadAccessoryFrm"_s);
    language.CreateFormEvent(this);
    KeyPreview::CloseOnEscape(this);
    // With bWriteLanguage set the window is built and handed to the language code only; no
    // attachments or sheets are loaded.
    if (m_services.data.bWriteLanguage)
        return;
    m_grid->setAttachments(LoadUploadedAttachments(m_services.data.ADOConnection1(), attachmentKeys));
    // The box starts unticked and sends no toggled signal by itself, so the first fill is called
    // directly.
    cxCheckBox1Click();
}

TUploadAccessoryFrm::~TUploadAccessoryFrm() = default;

void TUploadAccessoryFrm::cxCheckBox1Click()
{
    // The inner IS NOT NULL is needed: in SQL, NOT IN against a list with a NULL is never true, so
    // one attachment without an owner would empty the filtered list.
    const QString unattached =
        m_unattachedOnly->isChecked()
            ? u" WHERE MID NOT IN (SELECT LID FROM %1 WHERE LID IS NOT NULL)"_s.arg(AttachmentStoreTable())
            : QString();
    qelvo::ado::Recordset sheets = SelectOrStop(
        m_services.data.ADOConnection1(),
        u"SELECT MID, cTempleteNo, cCompStyleNo FROM JqTemplete%1 ORDER BY cTempleteNo, MID"_s.arg(
            unattached));
    m_sheetKeys.clear();
    m_sheets->setRowCount(0);
    for (sheets.moveFirst(); !sheets.isEof(); sheets.moveNext()) {
        const int row = m_sheets->rowCount();
        m_sheets->insertRow(row);
        m_sheetKeys << sheets.field(u"MID"_s).toText();
        m_sheets->setItem(row, 0, new QTableWidgetItem(sheets.field(u"cTempleteNo"_s).toText()));
        m_sheets->setItem(row, 1, new QTableWidgetItem(sheets.field(u"cCompStyleNo"_s).toText()));
    }
}

void TUploadAccessoryFrm::dropDownSheets()
{
    const int row = m_grid->currentRow();
    if (row < 0)
        return;
    // visualRect() answers in viewport coordinates, so the viewport, not the grid, does the
    // mapping below. With a 740 pixel viewport and the 270 pixel panel, a cell at 600 gives
    // min(600, 470) = 470; a 200 pixel viewport gives -70, raised to 0.
    const QRect cell =
        m_grid->visualRect(m_grid->model()->index(row, m_grid->columnOf(UploadedAttachmentGrid::SheetNo)));
    // Under the cell, kept inside the grid where the grid is wide enough.
    const int left = qMax(0, qMin(cell.left(), m_grid->viewport()->width() - m_panel->width()));
    m_panel->move(m_grid->viewport()->mapToGlobal(QPoint(left, cell.bottom())));
    m_panel->show();
    m_sheets->setFocus();
}

// The popup closes even when nothing can be bound. The row is read from the grid again, since the
// popup does not remember which attachment it was opened for.
void TUploadAccessoryFrm::cxGrid2DblClick(int sheetRow)
{
    const int row = m_grid->currentRow();
    m_panel->hide();
    if (row < 0 || sheetRow < 0 || sheetRow >= m_sheetKeys.size())
        return;
    // A reference into the grid's list, so the binding is kept there for cxButton1Click();
    // showRow() then brings the visible cells up to date.
    UploadedAttachment &attachment = m_grid->attachments()[row];
    attachment.ownerKey = m_sheetKeys.at(sheetRow);
    attachment.sheetNo = m_sheets->item(sheetRow, 0)->text();
    m_grid->showRow(row);
}

void TUploadAccessoryFrm::cxButton1Click()
{
    const QList<UploadedAttachment> &attachments = m_grid->attachments();
    QStringList bound;
    for (const UploadedAttachment &attachment : attachments) {
        if (attachment.isBound())
            bound << attachment.key;
    }
    // Only unbound attachments cause the question: with 3 of 5 bound it is asked, with 5 of 5 it
    // is not. A refusal keeps the dialog open with the bindings made so far.
    if (bound.size() < attachments.size() && !m_services.askYesCancel(this, u"\r\n"_s + Ary_Txt.value(0)))
        return;
    StoreAttachmentBindings(m_services.data.ADOConnection1(), m_services.data.cUserCode, attachments, false);
    // Set after the store call and before accept(), so the opener finds the results when the
    // dialog returns.
    m_boundKeys = bound;
    accept();
}

void TUploadAccessoryFrm::cxButton2Click()
{
    if (!m_services.askYesCancel(this, u"\r\n"_s + Ary_Txt.value(1)))
        return;
    // The call receives the user code and not the keys in the grid; bindings picked here were held
    // only in memory and are not passed on.
    DeleteTodaysUnboundUploads(m_services.data.ADOConnection1(), m_services.data.cUserCode);
    reject();
}
