/*
 * Finds employees by code and name and hands the one clicked to the owner through two signals.
 * OnInitDialog puts the filter members into the boxes and empties the grid; OnQuery copies the
 * boxes back, counts the matches and reads them into rows. A click stores its row in m_person, and
 * OnOK sends that out, clears it and closes the dialog, so an owner takes the record from a signal
 * and not from Person() afterwards. A data set error while reading the rows ends the dialog with
 * result 0.
 */
#include "CERPPersonneTableDlg.h"

#include "libs/sqldb/ContainsPattern.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogPlacement.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Text numbers of the headings in column order: key, code, name. The width table, the field list
// in AppendPersonRow and the indexes in OnGridClick depend on the same order.
constexpr int PersonHeaders[] = {32860, 32943, 32944};
// Width 0 keeps the MID column in the grid for OnGridClick to read while the user sees only code
// and name.
constexpr int PersonColumnWidths[] = {0, 90, 90};
const QColor PersonCellColour(255, 255, 224);
const QColor PersonGridColour(227, 239, 255);

QTableWidgetItem *PersonCell(const QString &text)
{
    auto *cell = new QTableWidgetItem(text);
    cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setBackground(PersonCellColour);
    return cell;
}

} // namespace

CERPPersonneTableDlg::CERPPersonneTableDlg(CSQLDataSetBase &data, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_data(data), m_codeFilter(new QLineEdit(this)),
      m_nameFilter(new QLineEdit(this)), m_query(new QPushButton(QStringLiteral("查询"), this)),
      m_ok(new QPushButton(QStringLiteral("确定"), this)), m_grid(new QTableWidget(0, 3, this))
{
    setWindowTitle(QStringLiteral("ERP员工表"));
    resize(DialogUnitsX(196), DialogUnitsY(254));
    auto *codeLabel = new QLabel(QStringLiteral("工号:"), this);
    auto *nameLabel = new QLabel(QStringLiteral("姓名:"), this);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(codeLabel, 1030);
    SetControlId(nameLabel, 1031);
    SetControlId(m_codeFilter, CodeFilterId);
    SetControlId(m_nameFilter, NameFilterId);
    SetControlId(m_query, QueryButtonId);
    SetControlId(m_grid, GridId);
    SetControlId(m_ok, 1);
    SetControlId(cancel, 2);
    PlaceInDialogUnits(codeLabel, 4, 6, 21, 8);
    PlaceInDialogUnits(m_codeFilter, 25, 3, 47, 14);
    PlaceInDialogUnits(nameLabel, 79, 6, 21, 8);
    PlaceInDialogUnits(m_nameFilter, 101, 3, 47, 14);
    PlaceInDialogUnits(m_query, 154, 2, 35, 15);
    PlaceInDialogUnits(m_grid, 2, 26, 191, 206);
    PlaceInDialogUnits(m_ok, 74, 234, 41, 17);
    PlaceInDialogUnits(cancel, 149, 234, 41, 17);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would press the
    // one with the focus. With this off, Enter goes to the default button, OK, unless the event
    // filter takes it.
    for (QPushButton *button : {m_query, m_ok, cancel})
        button->setAutoDefault(false);
    m_ok->setDefault(true);
    m_grid->verticalHeader()->hide();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // AppendPersonRow fills a row cell by cell; with sorting on, the table could move the row
    // after one setItem and the next cells would land in another row.
    m_grid->setSortingEnabled(false);
    m_grid->setWordWrap(false);
    m_grid->setTextElideMode(Qt::ElideRight);
    m_grid->horizontalHeader()->setFixedHeight(20);
    m_grid->verticalHeader()->setDefaultSectionSize(25);
    QPalette colours = m_grid->palette();
    colours.setColor(QPalette::Base, PersonGridColour);
    m_grid->setPalette(colours);
    for (QLineEdit *filter : {m_codeFilter, m_nameFilter})
        filter->installEventFilter(this);

    connect(m_query, &QPushButton::clicked, this, &CERPPersonneTableDlg::OnQuery);
    connect(m_ok, &QPushButton::clicked, this, &CERPPersonneTableDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CERPPersonneTableDlg::reject);
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { OnGridClick(row); });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OnGridDblClick(row); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this] { OnOK(); });
}

bool CERPPersonneTableDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // The owner can set both filter members before the dialog opens. They only prefill the boxes;
    // rows appear once OnQuery runs.
    m_codeFilter->setText(m_strCodeFilter);
    m_nameFilter->setText(m_strNameFilter);
    FillHeader();
    m_person = {};
    return true;
}

void CERPPersonneTableDlg::FillHeader()
{
    // Dropping the rows deletes their items, and each new heading item replaces the earlier one,
    // so every query can start with this call.
    m_grid->setRowCount(0);
    for (int column = 0; column < 3; ++column) {
        m_grid->setHorizontalHeaderItem(column,
                                        new QTableWidgetItem(AfxStrToUniCodeStr(PersonHeaders[column])));
        m_grid->setColumnWidth(column, PersonColumnWidths[column]);
    }
}

bool CERPPersonneTableDlg::AppendPersonRow()
{
    const int row = m_grid->rowCount();
    m_grid->insertRow(row);
    int column = 0;
    for (const char *field : {"MID", "cEmployeeCode", "cName"}) {
        const QString value = m_data.GetFieldValue(QLatin1String(field));
        // The error flag is checked after each field. On failure the inserted row stays partly
        // without items, and OnQuery closes the dialog instead of reading on.
        if (m_data.m_bError)
            return false;
        m_grid->setItem(row, column++, PersonCell(value));
    }
    return true;
}

void CERPPersonneTableDlg::OnQuery()
{
    m_strCodeFilter = m_codeFilter->text();
    m_strNameFilter = m_nameFilter->text();
    // Both back ends compare without case: PostgreSQL's LIKE alone would not.
    QString where = QStringLiteral(" WHERE 1 = 1");
    // The values must stand in the order of the question marks, name before code. With the name
    // empty and the code A1 there is one question mark and one value; with both empty only 1 = 1
    // is left and every employee matches.
    QVariantList values;
    if (!m_strNameFilter.isEmpty()) {
        where += QStringLiteral(" AND LOWER(COALESCE(cName, '')) LIKE LOWER(?) ESCAPE '\\'");
        values << ContainsPattern(m_strNameFilter);
    }
    if (!m_strCodeFilter.isEmpty()) {
        where += QStringLiteral(" AND LOWER(COALESCE(cEmployeeCode, '')) LIKE LOWER(?) ESCAPE '\\'");
        values << ContainsPattern(m_strCodeFilter);
    }
    FillHeader();
    // The grid is already cleared here, so a count of zero or below leaves just the headings.
    if (m_data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM JqEmployee") + where,
                              SqlParameters(values)) <= 0)
        return;
    if (!m_data.ExecSql(QStringLiteral("SELECT MID, cEmployeeCode, cName FROM JqEmployee") + where,
                        SqlParameters(values))) {
        if (m_data.m_bError)
            done(0);
        return;
    }
    for (; !m_data.IsEof(); m_data.MoveNext()) {
        if (!AppendPersonRow()) {
            m_data.Close();
            done(0);
            return;
        }
    }
    m_data.Close();
}

void CERPPersonneTableDlg::OnGridClick(int row)
{
    if (row < 0 || row >= m_grid->rowCount())
        return;
    // The record's members run name, code, key, the reverse of the columns.
    m_person = {m_grid->item(row, 2)->text(), m_grid->item(row, 1)->text(), m_grid->item(row, 0)->text()};
}

void CERPPersonneTableDlg::OnGridDblClick(int row)
{
    OnGridClick(row);
    OnOK();
}

void CERPPersonneTableDlg::OnOK()
{
    // The signals pass a reference, so the receivers read a local copy that stays the same even if
    // a slot changes m_person. Without a click since opening, its three texts are empty.
    const StruPersonInfo person = m_person;
    emit personPicked(person);
    emit personPicked2(person);
    m_person = {};
    accept();
}

bool CERPPersonneTableDlg::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a filter box runs the query and keeps the dialog open.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true stops the key here; passed on, it could reach the dialog and press OK.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnQuery();
            return true;
        }
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}
