/*
 * Shows the colour library in a grid and writes additions, changes and deletions to the database
 * through LibraryColourStore. The grid model is the working copy: edits start from its cells, a
 * pick is read from them, and a row changes only after the store has answered. OnNew and OnEdit
 * open the panel and note which row and key it stands for; OnSave or OnCancelEdit closes it. While
 * it is open the grid and the New, Edit and Delete buttons are disabled, which keeps m_nEditedRow
 * pointing at the right row. m_stamps holds an edit stamp by colour key, which is handed to the
 * store with an update or delete so that it can refuse one.
 */
#include "CStandardColorDlg.h"

#include "ColourContext.h"
#include "ColourTexts.h"

#include "draw/dialogs/ClassRunner.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "kernel/ZqPaint.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct GridColumn
{
    const char *header;
    int width;
};

// One entry per grid column, and the positions matter: kFieldColumns, SwatchColumn (6) and
// KeyColumn (12) index into the same order. An entry left out would leave a null header at the
// end.
const GridColumn kGridColumns[CStandardColorDlg::ColumnCount] = {
    {"序号", 45},          {"色号", 85}, {"名称(中)", 60}, {"名称(英)", 95}, {"新Pantone色号", 95},
    {"旧Pantone色号", 95}, {"色谱", 85}, {"HSL", 30},      {"RGB", 85},      {"CMYK", 85},
    {"色系", 95},          {"选择", 35}, {"mid", 0},
};

// The grid columns of the nine edit fields, in the fields' order.
constexpr int kFieldColumns[9] = {1, 2, 3, 4, 5, 7, 8, 9, 10};

struct PanelField
{
    int label;
    const char *text;
};

// Same order as FieldOf, kFieldColumns and FieldIds; a field moved in one must move in all four.
const PanelField kFieldLabels[9] = {
    {1464, "色号:"},          {1153, "名称(中):"},      {1469, "名称(英):"},
    {1470, "新Pantone色号:"}, {1471, "旧Pantone色号:"}, {1472, "HSL:"},
    {1468, "RGB:"},           {1473, "CMYK:"},          {1466, "色系:"},
};

struct ToolButtonText
{
    int id;
    const char *text;
};

// The order is relied on by index: 0 to 2 are usable while the panel is closed, 3 and 4 while it
// is open.
const ToolButtonText kToolButtons[5] = {
    {CStandardColorDlg::NewButton, "新增"},        {CStandardColorDlg::EditButton, "编辑"},
    {CStandardColorDlg::DeleteButton, "删除"},     {CStandardColorDlg::SaveButton, "保存"},
    {CStandardColorDlg::CancelEditButton, "取消"},
};

// Not editable, so that changes go through the panel and the store. The model owns the cell once
// its row is appended.
QStandardItem *GridCell(const QString &text = QString())
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// Maps a field index, 0 to 8 and not checked, to the colour's member, so that one loop can copy
// all nine either way. It hands out a writable pointer, which is why callers holding a const
// colour copy it first.
QString *FieldOf(LibraryColour &colour, int field)
{
    QString *const fields[9] = {&colour.colorNo,      &colour.name,         &colour.nameEN,
                                &colour.newPantoneNo, &colour.oldPantoneNo, &colour.hsl,
                                &colour.rgb,          &colour.cmyk,         &colour.colorSystem};
    return fields[field];
}

} // namespace

CStandardColorDlg::CStandardColorDlg(ColourContext &context, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_context(context), m_model(new QStandardItemModel(this)),
      m_grid(Numbered(new CInfoGridCtrl(this), GridId)), m_filter(new QLineEdit(this)),
      m_panel(new QWidget(this)), m_colourBox(Numbered(new QLabel(m_panel), ColourBox))
{
    setWindowTitle(QStringLiteral("标准颜色"));
    auto *tools = new QHBoxLayout;
    for (int index = 0; index < 5; ++index) {
        auto *button = Numbered(new QToolButton(this), kToolButtons[index].id);
        button->setText(QString::fromUtf8(kToolButtons[index].text));
        button->setToolTip(button->text());
        m_toolButtons[index] = button;
        tools->addWidget(button);
    }
    tools->addStretch(1);
    connect(m_toolButtons[0], &QToolButton::clicked, this, &CStandardColorDlg::OnNew);
    connect(m_toolButtons[1], &QToolButton::clicked, this, &CStandardColorDlg::OnEdit);
    connect(m_toolButtons[2], &QToolButton::clicked, this, &CStandardColorDlg::OnDelete);
    connect(m_toolButtons[3], &QToolButton::clicked, this, &CStandardColorDlg::OnSave);
    connect(m_toolButtons[4], &QToolButton::clicked, this, &CStandardColorDlg::OnCancelEdit);

    auto *fields = new QGridLayout(m_panel);
    fields->setContentsMargins(0, 0, 0, 0);
    for (int field = 0; field < 9; ++field) {
        m_fields[size_t(field)] = Numbered(new QLineEdit(m_panel), FieldIds[size_t(field)]);
        // Four label and box pairs to a row: field 6 (RGB) goes to row 1, label in column 4 and
        // box in column 5. Field 8 takes columns 0 and 1 of row 2, so the swatch row below starts
        // at column 2.
        const int row = field / 4;
        const int column = field % 4 * 2;
        fields->addWidget(Numbered(new QLabel(QString::fromUtf8(kFieldLabels[field].text), m_panel),
                                   kFieldLabels[field].label),
                          row, column, Qt::AlignRight);
        fields->addWidget(m_fields[size_t(field)], row, column + 1);
    }
    auto *swatchRow = new QHBoxLayout;
    m_colourBox->setFixedSize(60, 20);
    m_colourBox->setFrameShape(QFrame::Box);
    // The colour is painted as the label's window background, which shows only with auto fill on.
    m_colourBox->setAutoFillBackground(true);
    m_colourBox->setEnabled(false);
    auto *chooser = Numbered(new QPushButton(QStringLiteral("..."), m_panel), ColourButton);
    chooser->setFixedWidth(30);
    connect(chooser, &QPushButton::clicked, this, &CStandardColorDlg::OnChooseColour);
    swatchRow->addWidget(m_colourBox);
    swatchRow->addWidget(chooser);
    swatchRow->addStretch(1);
    fields->addWidget(Numbered(new QLabel(QStringLiteral("色谱:"), m_panel), 1467), 2, 2, Qt::AlignRight);
    fields->addLayout(swatchRow, 2, 3, 1, 5);

    m_filter->setPlaceholderText(QStringLiteral("..."));
    connect(m_filter, &QLineEdit::textChanged, this, &CStandardColorDlg::ApplyFilter);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { OnPick(); });

    auto *pick = Numbered(new QPushButton(QStringLiteral("确定"), this), PickButton);
    auto *close = Numbered(new QPushButton(QStringLiteral("取消"), this), CloseButton);
    connect(pick, &QPushButton::clicked, this, &CStandardColorDlg::OnPick);
    connect(close, &QPushButton::clicked, this, [this] { EndDialog(ResultCancelled); });
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(pick);
    bottom->addWidget(close);

    auto *column = new QVBoxLayout(this);
    column->addLayout(tools);
    column->addWidget(m_panel);
    column->addWidget(m_filter);
    column->addWidget(m_grid, 1);
    column->addLayout(bottom);
    resize(1000, 520);
}

// An installed run gets the dialog after Create; otherwise the base class does the whole modal
// run.
int CStandardColorDlg::DoModal()
{
    if (ClassRunner<CStandardColorDlg>::Get()) {
        Create();
        return ClassRunner<CStandardColorDlg>::Get()(*this);
    }
    return CBCGPBaseLanguageDlg::DoModal();
}

bool CStandardColorDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_crCurrent = 0xFFFFFF;
    QStringList headers;
    for (const GridColumn &column : kGridColumns)
        headers << QString::fromUtf8(column.header);
    // Also gives the empty model its 13 columns, which must exist before widths are set and the
    // key column is hidden below.
    m_model->setHorizontalHeaderLabels(headers);
    m_grid->setModel(m_model);
    m_grid->SetWholeRowMode(true);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int column = 0; column < ColumnCount; ++column)
        m_grid->setColumnWidth(column, kGridColumns[column].width);
    m_grid->setColumnHidden(KeyColumn, true);
    LoadColours();
    // m_bPanelShown starts as true; this brings it in line with the hidden panel, which the
    // toggles in OnNew and OnEdit depend on.
    ShowEditPanel(false);
    return true;
}

// Appends without clearing the model, so a second call would list the colours twice.
void CStandardColorDlg::LoadColours()
{
    // The pickers' shared tick is left alone: this dialog never reads it, and clearing it here
    // would wipe the ticks another user is making in the client's picker.
    LibraryColourStore store(m_context.DataSet());
    // The stamps before the colours, so that a save in between counts as one since the listing.
    m_stamps = store.ReadStamps();
    QVector<LibraryColour> colours;
    store.ReadAll(colours);
    for (const LibraryColour &colour : colours)
        AppendRow(colour, true);
}

// Brings one row up to date after the store refused a change. If the colour is no longer in the
// table, the row's cells stay as they were.
void CStandardColorDlg::ShowStoredColour(int row, const QString &mid)
{
    LibraryColourStore store(m_context.DataSet());
    // The stamp is read before the colour, as in LoadColours, and replaces the outdated one, so
    // the next attempt goes out with the stamp read here.
    m_stamps.insert(mid, store.ReadStamps().value(mid));
    QVector<LibraryColour> colours;
    store.ReadAll(colours);
    for (const LibraryColour &colour : std::as_const(colours))
        if (colour.mid == mid)
            WriteRow(row, colour);
}

// A colour just added here gets no serial number in its row; the cell stays blank.
void CStandardColorDlg::AppendRow(const LibraryColour &colour, bool withSerial)
{
    // All 13 cells are created first, because WriteRow and the readers use the model's items
    // without a null check.
    QList<QStandardItem *> cells;
    for (int column = 0; column < ColumnCount; ++column)
        cells << GridCell();
    if (withSerial)
        cells[0]->setText(QString::number(colour.serialNo));
    cells[KeyColumn]->setText(colour.mid);
    m_model->appendRow(cells);
    WriteRow(m_model->rowCount() - 1, colour);
}

// Writes the nine text fields and the swatch. Serial number and key are left alone, so a row keeps
// its identity through a change.
void CStandardColorDlg::WriteRow(int row, const LibraryColour &colour)
{
    LibraryColour copy = colour;
    for (int field = 0; field < 9; ++field)
        m_model->item(row, kFieldColumns[field])->setText(*FieldOf(copy, field));
    m_model->item(row, SwatchColumn)->setBackground(ZqPaint::ToQColor(colour.colour));
}

// Always leaves Save and Cancel disabled, so whoever opens the panel must call
// SetToolButtons(true) afterwards, not before.
void CStandardColorDlg::ShowEditPanel(bool show)
{
    m_colourBox->setEnabled(false);
    m_panel->setVisible(show);
    m_grid->setEnabled(!show);
    m_toolButtons[3]->setEnabled(false);
    m_toolButtons[4]->setEnabled(false);
    m_bPanelShown = show;
}

void CStandardColorDlg::SetToolButtons(bool panelShown)
{
    for (int index = 0; index < 3; ++index)
        m_toolButtons[index]->setEnabled(!panelShown);
    m_toolButtons[3]->setEnabled(panelShown);
    m_toolButtons[4]->setEnabled(panelShown);
}

void CStandardColorDlg::PaintColourBox()
{
    QPalette palette = m_colourBox->palette();
    palette.setColor(QPalette::Window, ZqPaint::ToQColor(m_crCurrent));
    // The box is kept disabled, so it is drawn with the Disabled colours; setting the plain Window
    // colour alone is not enough to be sure it shows.
    palette.setColor(QPalette::Disabled, QPalette::Window, ZqPaint::ToQColor(m_crCurrent));
    m_colourBox->setPalette(palette);
    m_colourBox->update();
}

void CStandardColorDlg::ShowFields(const LibraryColour &colour)
{
    LibraryColour copy = colour;
    for (int field = 0; field < 9; ++field)
        m_fields[size_t(field)]->setText(*FieldOf(copy, field));
}

// Texts are trimmed, so a colour number of blanks counts as empty in OnSave. The key is empty for
// a new colour, and the serial number is not filled in.
LibraryColour CStandardColorDlg::ReadFields() const
{
    LibraryColour colour;
    for (int field = 0; field < 9; ++field)
        *FieldOf(colour, field) = m_fields[size_t(field)]->text().trimmed();
    colour.mid = m_strEditedMID;
    colour.colour = m_crCurrent;
    return colour;
}

// The view can have a current cell in a row that is not selected; that counts as no selection and
// gives -1.
int CStandardColorDlg::SelectedRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    return current.isValid() && m_grid->selectionModel()->isRowSelected(current.row()) ? current.row() : -1;
}

void CStandardColorDlg::OnNew()
{
    ShowEditPanel(!m_bPanelShown);
    SetToolButtons(true);
    m_crCurrent = 0xFFFFFF;
    PaintColourBox();
    // -1 is what tells OnSave to insert instead of update.
    m_nEditedRow = -1;
    m_strEditedMID.clear();
    ShowFields(LibraryColour());
}

void CStandardColorDlg::OnEdit()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    m_nEditedRow = row;
    ShowEditPanel(!m_bPanelShown);
    SetToolButtons(true);
    m_strEditedMID = m_model->item(row, KeyColumn)->text();
    // Filled from the grid, not from the database; a change made elsewhere since then is left to
    // the stamp check on saving.
    LibraryColour colour;
    for (int field = 0; field < 9; ++field)
        *FieldOf(colour, field) = m_model->item(row, kFieldColumns[field])->text();
    ShowFields(colour);
    // The swatch cell's background is the only place where the grid keeps the colour value.
    m_crCurrent = ZqPaint::FromQColor(m_model->item(row, SwatchColumn)->background().color());
    PaintColourBox();
}

void CStandardColorDlg::OnChooseColour()
{
    const std::optional<COLORREF> chosen = m_chooseColour(m_crCurrent, this);
    if (!chosen)
        return;
    m_crCurrent = *chosen;
    PaintColourBox();
    // Field 6 is the RGB text. Red is the low byte: 0x0080FF gives "255,128,0". It works one way
    // only, as typing in the field does not change m_crCurrent, and the HSL and CMYK texts are not
    // recalculated.
    m_fields[6]->setText(QStringLiteral("%1,%2,%3")
                             .arg(m_crCurrent & 0xFF)
                             .arg(m_crCurrent >> 8 & 0xFF)
                             .arg(m_crCurrent >> 16 & 0xFF));
}

void CStandardColorDlg::OnSave()
{
    LibraryColour colour = ReadFields();
    // Without a colour number nothing is saved and the panel stays open with what was typed.
    if (colour.colorNo.isEmpty())
        return;
    ShowEditPanel(false);
    SetToolButtons(false);
    LibraryColourStore store(m_context.DataSet());
    // The grid shows only what the table took.
    if (m_nEditedRow < 0) {
        // The key is made here, so the new row has it without reading the table again.
        colour.mid = AfxGuidToString().trimmed();
        if (store.Insert(colour))
            AppendRow(colour, false);
        return;
    }
    qelvo::ado::RecordStamp stamp = m_stamps.value(colour.mid);
    QString refusal;
    if (store.UpdateOverStamp(colour, stamp, m_context.UserCode(), refusal)) {
        // Keeps the stamp as it stands after the update, so that the same colour can be saved
        // again from this dialog.
        m_stamps.insert(colour.mid, stamp);
        WriteRow(m_nEditedRow, colour);
        return;
    }
    // A failure without a refusal text ends quietly: the panel is closed and the row keeps its old
    // values.
    if (refusal.isEmpty())
        return;
    // The row now shows the stored colour, while the fields still hold what the user typed and
    // m_nEditedRow and m_strEditedMID are unchanged. With the panel open again, a second Save
    // sends the typed values with the fresh stamp.
    ShowStoredColour(m_nEditedRow, colour.mid);
    ShowEditPanel(true);
    SetToolButtons(true);
    AfxShowMessageBox(AfxGetAppTitle(), refusal, MB_OK);
}

// The grid is not touched during an edit, so there is nothing to restore.
void CStandardColorDlg::OnCancelEdit()
{
    ShowEditPanel(false);
    SetToolButtons(false);
}

void CStandardColorDlg::OnDelete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    if (AfxShowMessageBox(AfxGetAppTitle(), ColourText(62152), MB_YESNO) != IDYES)
        return;
    const QString mid = m_model->item(row, KeyColumn)->text();
    qelvo::ado::RecordStamp stamp = m_stamps.value(mid);
    QString refusal;
    if (LibraryColourStore(m_context.DataSet()).DeleteOverStamp(mid, stamp, m_context.UserCode(), refusal)) {
        m_stamps.remove(mid);
        // Rows below move up by one. No edit is open at this point, and OnNew and OnEdit set
        // m_nEditedRow afresh.
        m_model->removeRow(row);
        return;
    }
    if (refusal.isEmpty())
        return;
    ShowStoredColour(row, mid);
    AfxShowMessageBox(AfxGetAppTitle(), refusal, MB_OK);
}

void CStandardColorDlg::ReturnRow(int row)
{
    if (row < 0) {
        m_strColorNo.clear();
        m_strColorEN.clear();
        return;
    }
    m_strColorNo = m_model->item(row, 1)->text();
    m_strColorEN = m_model->item(row, 3)->text();
    m_strColorSystem = m_model->item(row, 10)->text();
    m_crColor = ZqPaint::FromQColor(m_model->item(row, SwatchColumn)->background().color());
}

// With no row selected the dialog stays open. The result members are filled before it ends,
// because the opener reads them once DoModal returns.
void CStandardColorDlg::OnPick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    ReturnRow(row);
    EndDialog(ResultPicked);
}

// Keeps a row if any column before the hidden key contains the text, ignoring case. The serial
// number counts too, so "12" also finds serial 112. Rows are hidden, not removed, so row numbers
// stay valid.
void CStandardColorDlg::ApplyFilter(const QString &text)
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        bool shown = text.isEmpty();
        for (int column = 0; column < KeyColumn && !shown; ++column)
            shown = m_model->item(row, column)->text().contains(text, Qt::CaseInsensitive);
        m_grid->setRowHidden(row, !shown);
    }
}
