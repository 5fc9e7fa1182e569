/*
 * Lets the user browse standard sizes in a grid, tick some of them, and add or delete sizes in the
 * JqBasicSize table. The constructor builds and wires the controls; OnInitDialog then fills the
 * type list, dresses the buttons, sets up the grid and loads the rows. SetEditMode switches
 * between browsing and entering a new size, and the save and delete handlers write to the database
 * before they touch the grid. Grid rows and m_arKeys run in parallel, so a change to one needs the
 * same change to the other.
 */
#include "CStandardSizeDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "guikit/ProgramPictures.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ado/ScopedTransaction.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The position in the table counts: entry i describes m_buttons[i], and the constructor connects
// the handlers by the same index.
struct ImageButton
{
    int id;
    const char *caption;
    int normal, hot, disabled;
    int tip;
};

// "+", "-", "S", "C" in their order on the dialog.
constexpr ImageButton ImageButtons[] = {
    {CStandardSizeDlg::AddButtonId, "+", 947, 946, 945, IDS_TIP_ADD},
    {CStandardSizeDlg::DeleteButtonId, "-", 950, 949, 951, IDS_TIP_DELETE},
    {CStandardSizeDlg::SaveButtonId, "S", 954, 953, 952, IDS_TIP_SAVE},
    {CStandardSizeDlg::CancelEntryButtonId, "C", 956, 957, 955, IDS_TIP_CANCEL},
};

QPixmap Bitmap(int number)
{
    return QPixmap::fromImage(ProgramPictures::picture(ProgramPictures::Kind::Bitmap, number));
}

} // namespace

// Builds the controls with plain captions; the pictures, list texts and rows follow in
// OnInitDialog. The controls are children of the dialog, so Qt deletes them with it.
CStandardSizeDlg::CStandardSizeDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_editSize(new QLineEdit(this)),
      m_editDesc(new QLineEdit(this)), m_comboType(new QComboBox(this)), m_grid(new QTableWidget(this))
{
    setWindowTitle(QStringLiteral("标准尺寸查询"));
    auto *strip = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QToolButton(this);
        m_buttons[i]->setText(QString::fromLatin1(ImageButtons[i].caption));
        m_buttons[i]->setFixedSize(38, 40);
        SetControlId(m_buttons[i], ImageButtons[i].id);
        strip->addWidget(m_buttons[i]);
    }
    strip->addStretch(1);
    connect(m_buttons[0], &QToolButton::clicked, this, &CStandardSizeDlg::OnAddSize);
    connect(m_buttons[1], &QToolButton::clicked, this, &CStandardSizeDlg::OnDeleteSizes);
    connect(m_buttons[2], &QToolButton::clicked, this, &CStandardSizeDlg::OnSaveSize);
    connect(m_buttons[3], &QToolButton::clicked, this, &CStandardSizeDlg::OnCancelEntry);

    SetControlId(m_editSize, 1053);
    SetControlId(m_editDesc, 1118);
    SetControlId(m_comboType, 1148);
    SetControlId(m_grid, 1126);
    auto *frame = new QGroupBox(this);
    auto *fields = new QHBoxLayout(frame);
    const auto addField = [this, fields](const char *label, QWidget *field) {
        auto *text = new QLabel(QString::fromUtf8(label), this);
        fields->addWidget(text);
        fields->addWidget(field, 1);
    };
    addField("尺码:", m_editSize);
    addField("类型:", m_comboType);
    addField("说明:", m_editDesc);

    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(ok, ResultOK);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, ResultCancel);
    connect(ok, &QPushButton::clicked, this, &CStandardSizeDlg::OnConfirm);
    connect(cancel, &QPushButton::clicked, this, &CStandardSizeDlg::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *column = new QVBoxLayout(this);
    column->addLayout(strip);
    column->addWidget(frame);
    column->addWidget(m_grid, 1);
    column->addLayout(buttons);
    resize(560, 460);
}

// Returns null for an id that is not in ImageButtons. SetEditMode uses the result unchecked, so
// the ids it passes must stay in that table.
QToolButton *CStandardSizeDlg::button(int id) const
{
    for (int i = 0; i < 4; ++i)
        if (ImageButtons[i].id == id)
            return m_buttons[i];
    return nullptr;
}

// SetupGrid has to run before LoadSizes, because a cell can be placed only in a column that
// exists.
bool CStandardSizeDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    for (int id : {IDS_SIZE_TYPE_ENGLISH, IDS_SIZE_TYPE_DIGITS, IDS_SIZE_TYPE_BODY, IDS_SIZE_TYPE_CHINESE,
                   IDS_SIZE_TYPE_OTHER})
        m_comboType->addItem(AfxStrToUniCodeStr(id));
    SetupButtons();
    SetupGrid();
    LoadSizes();
    return true;
}

void CStandardSizeDlg::SetupButtons()
{
    for (int i = 0; i < 4; ++i) {
        const ImageButton &entry = ImageButtons[i];
        QIcon icon;
        icon.addPixmap(Bitmap(entry.normal), QIcon::Normal);
        icon.addPixmap(Bitmap(entry.hot), QIcon::Active);
        QStyleOption option;
        option.initFrom(m_buttons[i]);
        // The style derives the greyed look from the bitmap, taking palette and state from the
        // option filled for this button.
        icon.addPixmap(style()->generatedIconPixmap(QIcon::Disabled, Bitmap(entry.disabled), &option),
                       QIcon::Disabled);
        m_buttons[i]->setText(QString());
        m_buttons[i]->setIcon(icon);
        m_buttons[i]->setIconSize(QSize(22, 22));
        // Qt's common styles show the Active pixmap under the mouse for auto-raise tool buttons,
        // so the hot picture depends on this flag.
        m_buttons[i]->setAutoRaise(true);
        m_buttons[i]->setToolTip(AfxStrToUniCodeStr(entry.tip));
    }
    SetEditMode(false);
}

// The two modes exclude each other: with entry true the fields, save and cancel-entry work while
// add, delete and the grid are locked, and with false it is the reverse. The confirm and cancel
// buttons are not touched and work in both.
void CStandardSizeDlg::SetEditMode(bool entry)
{
    button(AddButtonId)->setEnabled(!entry);
    button(DeleteButtonId)->setEnabled(!entry);
    m_grid->setEnabled(!entry);
    button(SaveButtonId)->setEnabled(entry);
    button(CancelEntryButtonId)->setEnabled(entry);
    m_comboType->setEnabled(entry);
    m_editSize->setEnabled(entry);
    m_editDesc->setEnabled(entry);
}

void CStandardSizeDlg::SetupGrid()
{
    m_grid->setStyleSheet(QStringLiteral("QTableWidget { background-color: rgb(255, 255, 224); }"));
    m_grid->setColumnCount(m_nCols);
    m_grid->setHorizontalHeaderLabels(
        {AfxStrToUniCodeStr(IDS_HEADING_NUMBER), AfxStrToUniCodeStr(IDS_HEADING_SIZE),
         AfxStrToUniCodeStr(IDS_HEADING_TYPE), AfxStrToUniCodeStr(IDS_HEADING_DESCRIPTION),
         AfxStrToUniCodeStr(IDS_HEADING_CHOICE)});
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // OnDeleteSizes looks at the first selected range alone, which is enough because this mode
    // allows a single block of rows.
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Typing into cells is off, but the tick boxes still toggle, since Qt handles a click on a
    // checkable item apart from the edit triggers.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Reads the rows of two branch codes, the default one and the user's, in serial number order. When
// the query fails the grid simply stays empty.
void CStandardSizeDlg::LoadSizes()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.ExecSql(QStringLiteral("SELECT MID, iSerialNo, cSize, cMixName, cDesc FROM JqBasicSize "
                                     "WHERE cBranchCode = ? OR cBranchCode = ? ORDER BY iSerialNo"),
                      SqlParameters(QVariantList{QLatin1String(CSketchloomDoc::NewRowBranchCode),
                                                 theApp.m_strBranchCode})))
        return;
    for (; !data.IsEof(); data.MoveNext())
        AppendRow(data.GetFieldValue(QStringLiteral("MID")), data.GetFieldValue(QStringLiteral("iSerialNo")),
                  data.GetFieldValue(QStringLiteral("cSize")), data.GetFieldValue(QStringLiteral("cMixName")),
                  data.GetFieldValue(QStringLiteral("cDesc")));
    // The data set belongs to the application and is shared with other queries, so it is closed
    // once the rows are copied into the grid.
    data.Close();
}

// Adds the row at the end of the grid and its key at the end of m_arKeys, which keeps both at the
// same index. The four texts fill columns 0 to 3, so the size lands in ColumnSize (1).
void CStandardSizeDlg::AppendRow(const QString &key, const QString &number, const QString &size,
                                 const QString &type, const QString &description)
{
    const int row = m_grid->rowCount();
    m_grid->insertRow(row);
    int column = 0;
    for (const QString &text : {number, size, type, description})
        m_grid->setItem(row, column++, new QTableWidgetItem(text));
    auto *choice = new QTableWidgetItem;
    choice->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    choice->setCheckState(Qt::Unchecked);
    // OnConfirm reads this cell without a null check, so every row needs its tick item.
    m_grid->setItem(row, ColumnChoice, choice);
    m_arKeys.append(key);
    // One more than the data rows for the header: after the third size is appended this is 4.
    m_nRows = m_grid->rowCount() + 1;
}

// Changes the mode and nothing else, so the fields still hold whatever was typed last.
void CStandardSizeDlg::OnAddSize()
{
    SetEditMode(true);
}

void CStandardSizeDlg::OnCancelEntry()
{
    SetEditMode(false);
}

// On failure the dialog stays in entry mode with the fields unchanged, so the user can try again.
bool CStandardSizeDlg::OnSaveSize()
{
    const QString size = m_editSize->text();
    const QString description = m_editDesc->text();
    const QString type = m_comboType->currentText();
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.m_pConnection)
        return false;
    const QString key = AfxGuidToString();
    QString number;
    const bool stored = ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        // The maximum is taken over all branches: if the highest serial number in the table is 12
        // the new size gets 13, and an empty table gives 1.
        number = QString::number(data.GetDBRecordNum(
            QStringLiteral("SELECT COALESCE(MAX(iSerialNo), 0) + 1 AS num FROM JqBasicSize")));
        // A failed lookup shows in m_bError, so it is tested before the number goes into the
        // INSERT.
        if (data.m_bError)
            return false;
        data.ExecSql(
            QStringLiteral("INSERT INTO JqBasicSize (MID, cBranchCode, iSerialNo, cSize, cDesc, cMixName) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            SqlParameters(
                QVariantList{key, theApp.m_strBranchCode, number.toInt(), size, description, type}));
        return !data.m_bError;
    });
    if (!stored)
        return false;
    SetEditMode(false);
    // The new number is the highest one, so appending at the end agrees with the ORDER BY of
    // LoadSizes.
    AppendRow(key, number, size, type, description);
    return true;
}

void CStandardSizeDlg::OnDeleteSizes()
{
    if (AfxSourcerMessageBox(IDS_ASK_DELETE, MB_YESNO, 0) != IDYES)
        return;
    const QList<QTableWidgetSelectionRange> ranges = m_grid->selectedRanges();
    if (ranges.isEmpty())
        return;
    const int top = ranges.first().topRow();
    // Limits the range to rows that have a key. With no keys bottom is -1 and neither loop below
    // runs.
    const int bottom = std::min(ranges.first().bottomRow(), int(m_arKeys.size()) - 1);
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.m_pConnection)
        return;
    const bool deleted = ScopedTransaction::Run(*data.m_pConnection, ScopedTransaction::Write, [&] {
        for (int row = bottom; row >= top; --row) {
            data.ExecSql(QStringLiteral("DELETE FROM JqBasicSize WHERE MID = ?"),
                         SqlParameters(QVariantList{m_arKeys[row]}));
            // The first failing delete ends the transaction as failed, and the grid and keys are
            // then left as they were.
            if (data.m_bError)
                return false;
        }
        return true;
    });
    if (!deleted)
        return;
    // Runs from the bottom up because a removal shifts the rows below it: with rows 2 to 4
    // selected, removing 2 first would turn old row 3 into row 2, and the next step would hit old
    // row 4.
    for (int row = bottom; row >= top; --row) {
        m_arKeys.removeAt(row);
        m_grid->removeRow(row);
    }
    m_nRows = m_grid->rowCount() + 1;
    m_grid->viewport()->update();
}

// Collects ticked rows, not selected ones, in grid order. With S, M and L listed and S and L
// ticked the result is "S,L"; with nothing ticked it is empty and the dialog still ends with
// ResultOK.
void CStandardSizeDlg::OnConfirm()
{
    QStringList ticked;
    for (int row = 0; row < m_grid->rowCount(); ++row)
        if (m_grid->item(row, ColumnChoice)->checkState() == Qt::Checked)
            ticked.append(m_grid->item(row, ColumnSize)->text());
    m_strResult = ticked.join(QLatin1Char(','));
    EndDialog(ResultOK);
}

// Qt also calls this for Esc and for closing the window, so those end with the same code as the
// cancel button. m_strResult is not set here.
void CStandardSizeDlg::reject()
{
    EndDialog(ResultCancel);
}
