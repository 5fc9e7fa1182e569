#include "CAppointTaskDlg.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/CSketchloomApp.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char *const Columns[] = {"MID", "cTempletNo", "cMaker", "cPaperState", "tDeliveryDate"};

} // namespace

CAppointTaskDlg::CAppointTaskDlg() : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_list(new QTableWidget(this))
{
    setWindowTitle(QStringLiteral("指定任务"));
    SetControlId(m_list, 1000);
    m_list->setColumnCount(int(std::size(Columns)));
    m_list->setHorizontalHeaderLabels({QStringLiteral("编号"), QStringLiteral("样板号"),
                                       QStringLiteral("创建人"), QStringLiteral("状态"),
                                       QStringLiteral("交货日期")});
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->verticalHeader()->hide();
    connect(m_list, &QTableWidget::cellClicked, this, [this](int row, int) { OnRowClicked(row); });
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(ok, IDOK);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, IDCANCEL);
    connect(ok, &QPushButton::clicked, this, [this] { EndDialog(IDOK); });
    connect(cancel, &QPushButton::clicked, this, &CAppointTaskDlg::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_list);
    column->addLayout(buttons);
    resize(620, 320);
}

bool CAppointTaskDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    FillTasks();
    return true;
}

void CAppointTaskDlg::FillTasks()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    m_list->setRowCount(0);
    if (!data.m_pConnection)
        return;
    const QString states = m_bWithStarted ? QStringLiteral("('0', '1')") : QStringLiteral("('0')");
    if (!data.ExecSql(
            QStringLiteral("SELECT MID, cTempletNo, cMaker, cPaperState, tDeliveryDate FROM TBX_File "
                           "WHERE cMaker = ? AND cType = 'Draw' AND cPaperState IN %1 ORDER BY MID")
                .arg(states),
            SqlParameters(QVariantList{theApp.m_strUserCode})))
        return;
    for (data.MoveFirst(); !data.IsEof(); data.MoveNext()) {
        const int row = m_list->rowCount();
        m_list->insertRow(row);
        for (int column = 0; column < int(std::size(Columns)); ++column)
            m_list->setItem(row, column,
                            new QTableWidgetItem(data.GetFieldValue(QLatin1String(Columns[column]))));
    }
    data.Close();
    m_list->resizeColumnsToContents();
}

void CAppointTaskDlg::OnRowClicked(int row)
{
    m_strTaskKey = m_list->item(row, 0)->text();
    m_strTempletNo = m_list->item(row, 1)->text();
}
