/*
 * Lists styles from the database in a grid and shows pictures for the one the user moves to. Every
 * filter change runs LoadStyles, which saves the ticked rows, empties the grid, queries again and
 * writes the ticked rows back above the new results. A click or an arrow key leads to ShowStyle,
 * which loads the thumbnail and then the combination drawings that the scroll bar pages through.
 * All reads go through the application's one data set, so each query is closed before the next
 * begins. OnOK turns the ticks into the list of chosen keys.
 */
#include "CStyleNoQueryDlg.h"

#include "CDocPictureBox.h"
#include "libs/sqldb/ContainsPattern.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/GlobalHelpers.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor StyleCellColour(255, 255, 224);

// A key to compare with: a text that has none is the empty text, never a null value, which
// would match no row.
QString ComparedKey(const QString &key)
{
    return key.isNull() ? QStringLiteral("") : key;
}

// Only the editable flag is removed; the cell stays enabled and selectable, so clicks on it still
// reach ShowStyle.
QTableWidgetItem *ReadOnlyCell(const QString &text)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    return cell;
}

} // namespace

CStyleNoQueryDlg::CStyleNoQueryDlg(CSketchloomApp &app, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_app(app), m_grid(Numbered(new QTableWidget(this), 1365)),
      m_editCompany(Numbered(new QLineEdit(this), 1366)), m_editCustomer(Numbered(new QLineEdit(this), 1117)),
      m_chkSameTask(Numbered(new QCheckBox(QStringLiteral("只显示同系列款式"), this), 1550)),
      m_scroll(Numbered(new QScrollBar(Qt::Horizontal, this), 1364)),
      m_thumbnail(Numbered(new CDocPictureBox(this), 1370)), m_boxes{}
{
    setWindowTitle(QStringLiteral("款号查询"));
    m_chkSameTask->setChecked(true);
    auto *filters = new QHBoxLayout;
    filters->addWidget(Numbered(new QLabel(QStringLiteral("公司款号:"), this), 1030));
    filters->addWidget(m_editCompany);
    filters->addWidget(Numbered(new QLabel(QStringLiteral("客户款号:"), this), 1031));
    filters->addWidget(m_editCustomer);
    filters->addWidget(m_chkSameTask);
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), ResultChosen);
    filters->addWidget(ok);
    auto *strip = new QHBoxLayout;
    const int ids[CombinationBoxes] = {1561, 1562, 1563, 1564};
    for (int box = 0; box < CombinationBoxes; ++box) {
        m_boxes[box] = Numbered(new CDocPictureBox(this), ids[box]);
        m_boxes[box]->setMinimumSize(DialogUnitsX(100), DialogUnitsY(70));
        strip->addWidget(m_boxes[box]);
    }
    m_thumbnail->setMinimumSize(DialogUnitsX(150), DialogUnitsY(150));
    auto *top = new QHBoxLayout;
    top->addWidget(m_grid, 1);
    top->addWidget(m_thumbnail);
    auto *column = new QVBoxLayout(this);
    column->addLayout(filters);
    column->addLayout(top, 1);
    column->addLayout(strip);
    column->addWidget(m_scroll);
    connect(m_editCompany, &QLineEdit::textChanged, this, &CStyleNoQueryDlg::OnFilterChanged);
    connect(m_editCustomer, &QLineEdit::textChanged, this, &CStyleNoQueryDlg::OnFilterChanged);
    // The clicked signal comes from the user alone, so setting the box from code does not reload
    // the list. The two edits use textChanged, which setText also triggers.
    connect(m_chkSameTask, &QCheckBox::clicked, this, &CStyleNoQueryDlg::OnFilterChanged);
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { ShowStyle(row); });
    connect(m_scroll, &QScrollBar::valueChanged, this, &CStyleNoQueryDlg::DrawCombinations);
    connect(ok, &QPushButton::clicked, this, &CStyleNoQueryDlg::OnOK);
    m_grid->installEventFilter(this);
    resize(DialogUnitsX(592), DialogUnitsY(289));
}

int CStyleNoQueryDlg::DoModal()
{
    // Create comes before the choice, so an installed run gets a dialog prepared in the same way
    // as the window.
    Create();
    return Runner::Get() ? Runner::Get()(*this) : CBCGPBaseLanguageDlg::DoModal();
}

// Qt calls this for Escape and for closing the window, so both end with ResultCancel instead of
// Qt's own 0.
void CStyleNoQueryDlg::reject()
{
    done(ResultCancel);
}

bool CStyleNoQueryDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    SetupGrid();
    LoadStyles();
    return true;
}

// Empties the grid down to its heading. Both Qt headers are hidden and row 0 carries the headings
// as ordinary cells, so styles start at row 1 everywhere in this class. Ticks are lost here, which
// is why LoadStyles calls CollectTickedRows first.
void CStyleNoQueryDlg::SetupGrid()
{
    m_grid->clear();
    m_grid->setColumnCount(ColumnCount);
    m_grid->setRowCount(1);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    for (int column = 0; column < ColumnCount; ++column) {
        // The text ids follow the column number from IDS_STYLE_QUERY_HEADING_FIRST on, except for
        // the key column and column 5, which have headings of their own.
        const QString heading = column == KeyColumn ? QStringLiteral("MID")
                                : column == 5       ? AfxStrToUniCodeStr(IDS_HEADING_DESCRIPTION)
                                              : AfxStrToUniCodeStr(IDS_STYLE_QUERY_HEADING_FIRST + column);
        QTableWidgetItem *cell = ReadOnlyCell(heading);
        cell->setBackground(QColor(244, 244, 244));
        m_grid->setItem(0, column, cell);
    }
    m_grid->setColumnWidth(0, 60);
    m_grid->setColumnWidth(5, 288);
}

// Rebuilds m_rows from the ticked grid rows alone. It reads the cells themselves, so it must run
// while the grid still holds the previous list; with just the heading row it leaves m_rows empty.
void CStyleNoQueryDlg::CollectTickedRows()
{
    m_rows.clear();
    for (int row = 1; row < m_grid->rowCount(); ++row) {
        if (m_grid->item(row, 0)->checkState() != Qt::Checked)
            continue;
        const auto text = [&](int column) { return m_grid->item(row, column)->text(); };
        m_rows << StyleQueryRow{text(1), text(2), text(3), text(4), text(5), text(6), 1};
    }
}

void CStyleNoQueryDlg::LoadStyles()
{
    CollectTickedRows();
    SetupGrid();
    // Each condition added to the text appends its value at the same moment, because the question
    // marks are filled in order. The sort clause has to come last.
    QString sql =
        QStringLiteral("SELECT cCompStyleNo, cCustStyleNo, cStyleCHName, cStandard, cDesc, MID FROM "
                       "JqBasicStyle WHERE cBranchCode = ? AND MID <> ?");
    QVariantList values{QLatin1String(DefaultBranchCode), ComparedKey(m_strExcludeMID)};
    if (!m_editCompany->text().isEmpty()) {
        // COALESCE compares a missing number as empty text, and ESCAPE makes the backslash the
        // escape character of the pattern.
        sql += QStringLiteral(" AND COALESCE(cCompStyleNo, '') LIKE ? ESCAPE '\\'");
        values << ContainsPattern(m_editCompany->text());
    }
    if (!m_editCustomer->text().isEmpty()) {
        sql += QStringLiteral(" AND COALESCE(cCustStyleNo, '') LIKE ? ESCAPE '\\'");
        values << ContainsPattern(m_editCustomer->text());
    }
    if (m_chkSameTask->isChecked()) {
        const CSketchloomDoc *document = AfxGetActiveDoc();
        sql += QStringLiteral(" AND COALESCE(cDesignTaskMID, '') = ?");
        // Without an active drawing, or with one that has no design task, the key is empty and the
        // list shows the styles that belong to no task.
        values << ComparedKey(document ? document->m_strDesignTaskMID : QString());
    }
    sql += QStringLiteral(" ORDER BY cCustStyleNo, MID");
    CSQLDataSetBase &data = m_app.m_dataSet;
    if (data.ExecSql(sql, SqlParameters(values))) {
        for (; !data.IsEof(); data.MoveNext()) {
            const QString key = data.GetFieldValue(QStringLiteral("MID"));
            // A ticked style that the query finds again is not added twice. One that no longer
            // matches the filters stays in the list all the same, since it is already in m_rows.
            const bool kept = std::any_of(m_rows.cbegin(), m_rows.cend(),
                                          [&key](const StyleQueryRow &row) { return row.key == key; });
            if (!kept)
                m_rows << StyleQueryRow{data.GetFieldValue(QStringLiteral("cCompStyleNo")),
                                        data.GetFieldValue(QStringLiteral("cCustStyleNo")),
                                        data.GetFieldValue(QStringLiteral("cStyleCHName")),
                                        data.GetFieldValue(QStringLiteral("cStandard")),
                                        data.GetFieldValue(QStringLiteral("cDesc")),
                                        key,
                                        0};
        }
    }
    // Closes the set whenever it is open, whether or not the query succeeded, because the picture
    // reads use the same one.
    if (data.IsOpen())
        data.Close();
    m_grid->setRowCount(int(m_rows.size()) + 1);
    for (int g = 0; g < m_rows.size(); ++g) {
        const StyleQueryRow &record = m_rows.at(g);
        auto *check = new QTableWidgetItem;
        check->setFlags((check->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        check->setCheckState(record.ticked ? Qt::Checked : Qt::Unchecked);
        m_grid->setItem(g + 1, 0, check);
        const QString texts[] = {record.compStyleNo, record.custStyleNo, record.styleName,
                                 record.standard,    record.description, record.key};
        // Column 0 holds the tick, so the texts are shifted by one: column 1 takes texts[0] and
        // column 6, the key column, takes texts[5].
        for (int column = 1; column < ColumnCount; ++column)
            m_grid->setItem(g + 1, column, ReadOnlyCell(texts[column - 1]));
        for (int column = 0; column < ColumnCount; ++column)
            m_grid->item(g + 1, column)->setBackground(StyleCellColour);
    }
    m_grid->resizeRowsToContents();
    // Row numbers now stand for other styles. Without this reset, a click on the row number shown
    // before would be taken as already loaded.
    m_nShownRow = -1;
}

void CStyleNoQueryDlg::OnFilterChanged()
{
    LoadStyles();
}

void CStyleNoQueryDlg::ShowStyle(int row)
{
    // Turns away the heading, rows outside the grid and the row already on show. The arrow keys
    // rely on this, as they pass a neighbouring row number without checking it.
    if (row <= 0 || row >= m_grid->rowCount() || row == m_nShownRow)
        return;
    m_nShownRow = row;
    ++m_nStyleLoads;
    const QString key = m_grid->item(row, KeyColumn)->text();
    std::unique_ptr<MemoryStream> stream;
    m_app.m_dataSet.ReadDBIStreamFile(
        stream, QStringLiteral("SELECT iMinPicture FROM TBX_File WHERE LID = ? ORDER BY MID"),
        QStringLiteral("iMinPicture"), SqlParameters(QVariantList{key}));
    // A style without a stored thumbnail shows the empty box instead of keeping the previous
    // style's picture.
    if (stream && !stream->data().isEmpty())
        m_thumbnail->ShowFitted(stream->data());
    else
        m_thumbnail->ShowBitmap(CDocPictureBox::EmptyBoxBitmap);
    LoadCombinations(key);
}

void CStyleNoQueryDlg::LoadCombinations(const QString &styleKey)
{
    m_mapCombinations.clear();
    CSQLDataSetBase &data = m_app.m_dataSet;
    if (data.ExecSql(
            QStringLiteral("SELECT MID, LID FROM TBX_File WHERE MID IN (SELECT DISTINCT cMatchFileMID "
                           "FROM QoStyleByStyle WHERE cMainID = ?)"),
            SqlParameters(QVariantList{styleKey}))) {
        for (; !data.IsEof(); data.MoveNext())
            m_mapCombinations.insert(data.GetFieldValue(QStringLiteral("MID")),
                                     data.GetFieldValue(QStringLiteral("LID")));
    }
    if (data.IsOpen())
        data.Close();
    // Setting range and value could each fire valueChanged and draw the boxes again, so the
    // signals are held back and the boxes are drawn once at the end.
    const QSignalBlocker quiet(m_scroll);
    // The last position still fills all the boxes: 6 drawings give the range 0 to 2, and 3
    // drawings give 0 to 0.
    m_scroll->setRange(0, qMax(int(m_mapCombinations.size()) - CombinationBoxes, 0));
    m_scroll->setPageStep(1);
    m_scroll->setValue(0);
    DrawCombinations();
}

// Fills the boxes from the scroll position onwards in key order, the order of the map. With 6
// drawings and position 2 they show entries 2 to 5.
void CStyleNoQueryDlg::DrawCombinations()
{
    // All boxes are emptied first, so those beyond the last drawing, and those whose drawing has
    // no image, do not keep an old picture.
    for (CDocPictureBox *box : m_boxes)
        box->ShowBitmap(CDocPictureBox::EmptyBoxBitmap);
    int box = 0;
    for (auto entry =
             std::next(m_mapCombinations.cbegin(), qMin(m_scroll->value(), int(m_mapCombinations.size())));
         entry != m_mapCombinations.cend() && box < CombinationBoxes; ++entry, ++box) {
        std::unique_ptr<MemoryStream> stream;
        m_app.m_dataSet.ReadDBIStreamFile(stream, QStringLiteral("SELECT iImage FROM TBX_File WHERE MID = ?"),
                                          QStringLiteral("iImage"), SqlParameters(QVariantList{entry.key()}));
        if (stream && !stream->data().isEmpty())
            m_boxes[box]->ShowStretched(stream->data());
    }
}

void CStyleNoQueryDlg::CollectChosenStyles()
{
    int ticked = 0;
    for (int row = 1; row < m_grid->rowCount(); ++row) {
        if (m_grid->item(row, 0)->checkState() != Qt::Checked)
            continue;
        // The fourth tick brings up the message and ends the loop. The first three in grid order
        // are kept and the dialog still closes with ResultChosen.
        if (++ticked > MaxChosen) {
            AfxSourcerMessageBox(IDS_TOO_MANY_COMBINATIONS, MB_OK, 0);
            break;
        }
        const QString key = m_grid->item(row, KeyColumn)->text();
        if (!m_setChosenStyles.contains(key))
            m_setChosenStyles << key;
    }
    m_setChosenStyles.sort();
}

void CStyleNoQueryDlg::OnOK()
{
    CollectChosenStyles();
    done(ResultChosen);
}

bool CStyleNoQueryDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        // The filter sees the key before the grid moves its current row, so the row about to
        // become current is worked out here: Down on row 3 shows row 4. The event is then passed
        // on so that the grid can move.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Down)
            ShowStyle(m_grid->currentRow() + 1);
        else if (key == Qt::Key_Up)
            ShowStyle(m_grid->currentRow() - 1);
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}
