/*
 * Lists drawing files in a table and keeps the key and template number of the row the user picks.
 * The constructor builds the empty table, and OnInitDialog fills it through the application's data
 * set before it turns sorting on. A click copies the row's values into the public members, and a
 * double click does that and ends the dialog with IDOK. The caller sets m_bWithInProgress before
 * the dialog runs and reads the members afterwards.
 */
#include "CAppointTaskDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The position in this array is the table column. Headings, widths, the special cases for columns
// 3 and 4 in LoadTasks and the columns read in OnGridClick all depend on this order.
const char *const TaskColumns[CAppointTaskDlg::ColumnCount] = {"MID", "cTempletNo", "cMaker", "cPaperState",
                                                               "tDeliveryDate"};
// Width 0 keeps the MID out of sight while its cell can still be read on a click.
constexpr int ColumnWidths[CAppointTaskDlg::ColumnCount] = {0, 100, 80, 80, 100};
// The date part of a "%Y-%m-%d %H:%M:%S" text: all but its last 8 characters.
constexpr int TimeLength = 8;

// A task cell: read-only, centred, compared by its text without surrounding blanks.
class TaskCell : public QTableWidgetItem
{
public:
    explicit TaskCell(const QString &text) : QTableWidgetItem(text)
    {
        setFlags(flags() & ~Qt::ItemIsEditable);
        setTextAlignment(Qt::AlignCenter);
        setBackground(QColor(255, 255, 224));
    }
    // The table sorts by this operator. Dates written year first come out in time order even when
    // compared as text.
    bool operator<(const QTableWidgetItem &other) const override
    {
        return text().trimmed() < other.text().trimmed();
    }
};

} // namespace

CAppointTaskDlg::CAppointTaskDlg(CSketchloomApp &app, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_app(app), m_list(Numbered(new QTableWidget(this), GridId))
{
    setWindowTitle(QStringLiteral("指定任务"));
    m_list->setColumnCount(ColumnCount);
    QStringList headings;
    // The heading texts have consecutive ids, one for each column.
    for (int column = 0; column < ColumnCount; ++column)
        headings << AfxStrToUniCodeStr(IDS_APPOINT_HEADING_FIRST + column);
    m_list->setHorizontalHeaderLabels(headings);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setWordWrap(false);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setFixedHeight(20);
    m_list->verticalHeader()->setDefaultSectionSize(25);
    m_list->setStyleSheet(QStringLiteral("QTableWidget { background: rgb(227, 239, 255); } "
                                         "QHeaderView::section { background: rgb(244, 244, 244); }"));
    connect(m_list, &QTableWidget::cellClicked, this, [this](int row, int) { OnGridClick(row); });
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OnGridDblClick(row); });
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), IDOK);
    ok->setDefault(true);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), IDCANCEL);
    connect(ok, &QPushButton::clicked, this, [this] { EndDialog(IDOK); });
    connect(cancel, &QPushButton::clicked, this, &CAppointTaskDlg::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_list);
    column->addLayout(buttons);
    // Wide enough for the four visible columns beside the frame's margins.
    resize(qMax(DialogUnitsX(236), 420), DialogUnitsY(186));
}

// The position of the code in the list is added to the first text id, so "2" gives
// IDS_PAPER_STATE_FIRST + 2. The match is exact: a code with a blank around it gives an empty
// text.
QString CAppointTaskDlg::PaperStateText(const QString &state)
{
    static const QStringList states{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                    QStringLiteral("3")};
    const qsizetype index = states.indexOf(state);
    return index < 0 ? QString() : AfxStrToUniCodeStr(IDS_PAPER_STATE_FIRST + int(index));
}

bool CAppointTaskDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    if (!LoadTasks()) {
        // Ended once the modal run has begun, which the dialog's first show precedes.
        QTimer::singleShot(0, this, [this] { EndDialog(0); });
        return true;
    }
    for (int column = 0; column < ColumnCount; ++column)
        m_list->setColumnWidth(column, ColumnWidths[column]);
    // Turned on only after filling. In a sorted table a row can move as soon as its sort cell is
    // set, and the remaining cells of that row would land in another one.
    m_list->setSortingEnabled(true);
    return true;
}

bool CAppointTaskDlg::LoadTasks()
{
    m_list->setRowCount(0);
    CSQLDataSetBase &data = m_app.m_dataSet;
    // The list is one of two fixed texts and goes into the statement itself, while the user code
    // is bound as a parameter.
    const QString states = m_bWithInProgress ? QStringLiteral("('0', '1')") : QStringLiteral("('0')");
    data.ExecSql(QStringLiteral("SELECT MID, cTempletNo, cMaker, cPaperState, tDeliveryDate FROM TBX_File "
                                "WHERE cMaker = ? AND cPaperState IN %1 AND cType = 'Draw'")
                     .arg(states),
                 SqlParameters(QVariantList{m_app.m_strUserCode}));
    if (data.m_bError)
        return false;
    for (; data.IsOpen() && !data.IsEof(); data.MoveNext()) {
        const int row = m_list->rowCount();
        m_list->insertRow(row);
        for (int column = 0; column < ColumnCount; ++column) {
            QString text = data.GetFieldValue(QLatin1String(TaskColumns[column]));
            // Rows read so far stay in the table, but the false result makes OnInitDialog end the
            // dialog.
            if (data.m_bError)
                return false;
            // The state code becomes its wording, and the date loses its time: "2024-05-06
            // 08:30:00" without 8 characters is "2024-05-06 ", whose last blank the cell
            // comparison trims. An empty date stays empty.
            if (column == 3)
                text = PaperStateText(text);
            else if (column == 4)
                text.chop(TimeLength);
            m_list->setItem(row, column, new TaskCell(text));
        }
    }
    if (data.IsOpen())
        data.Close();
    return true;
}

// LoadTasks sets an item in every column of a row, so for a row in range the items read here
// exist.
void CAppointTaskDlg::OnGridClick(int row)
{
    if (row < 0 || row >= m_list->rowCount())
        return;
    m_strTaskMID = m_list->item(row, 0)->text();
    m_strTempletNo = m_list->item(row, 1)->text();
}

void CAppointTaskDlg::OnGridDblClick(int row)
{
    if (row < 0 || row >= m_list->rowCount())
        return;
    // The values are copied before the dialog ends, because the caller reads them once the modal
    // run returns.
    OnGridClick(row);
    EndDialog(IDOK);
}
