#include "CReportCenterDlg.h"

#include "CSketchloomApp.h"
#include "GlobalHelpers.h"

#include "draw/dialogs/ControlId.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct ReportTemplate
{
    const char *entry;
    const char *file;
};

const ReportTemplate Templates[] = {
    {"设计信息表", "QO_D_001.rpt"},
    {"设计信息表(物料图)", "QO_D_003.rpt"},
    {"缝制工艺图(标注表)", "QO_D_002.rpt"},
};

} // namespace

CReportCenterDlg::CReportCenterDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_cbReport(new QComboBox(this)), m_wndViewer(new QLabel(this))
{
    setWindowTitle(QStringLiteral("报表中心"));
    SetControlId(m_cbReport, 1369);
    SetControlId(m_wndViewer, 1368);
    m_wndViewer->setFrameShape(QFrame::StyledPanel);
    m_wndViewer->setAlignment(Qt::AlignCenter);
    m_wndViewer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *prompt = new QLabel(QStringLiteral("请选择打印报表："), this);
    SetControlId(prompt, 1030);
    auto *refresh = new QPushButton(QStringLiteral("刷新报表"), this);
    SetControlId(refresh, 1042);
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(ok, 1);
    auto *cancel = new QPushButton(QStringLiteral("取消"), this);
    SetControlId(cancel, 2);
    connect(refresh, &QPushButton::clicked, this, &CReportCenterDlg::OnRefreshReport);
    connect(ok, &QPushButton::clicked, this, &CReportCenterDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CReportCenterDlg::reject);
    auto *top = new QHBoxLayout;
    top->addWidget(prompt);
    top->addWidget(m_cbReport, 1);
    top->addWidget(refresh);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addSpacing(10);
    buttons->addWidget(cancel);
    buttons->addSpacing(30);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addSpacing(5);
    column->addWidget(m_wndViewer, 1);
    column->addSpacing(5);
    column->addLayout(buttons);
}

bool CReportCenterDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    setWindowState(windowState() | Qt::WindowMaximized);
    for (const ReportTemplate &report : Templates)
        m_cbReport->addItem(QString::fromUtf8(report.entry));
    m_cbReport->setCurrentIndex(0);
    LoadCompanyNames();
    return true;
}

void CReportCenterDlg::LoadCompanyNames()
{
    m_strCompanyName.clear();
    m_strCompanyEName.clear();
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.DBIsHaveRecord(QStringLiteral("SELECT count(*) as num from JqBranchdef where 1=1")))
        return;
    data.ExecSql(QStringLiteral("SELECT cBranchCName,cBranchEName from JqBranchdef where 1=1"));
    data.MoveFirst();
    m_strCompanyName = QStringLiteral("公司名称：") + data.GetFieldValue(QStringLiteral("cBranchCName"));
    m_strCompanyEName = data.GetFieldValue(QStringLiteral("cBranchEName"));
}

QString CReportCenterDlg::TemplatePath() const
{
    if (!AfxGetActiveDoc() || m_nReport < 0 || m_nReport > 2)
        return {};
    return theApp.m_strProgramFolder + QStringLiteral("CReport/") + QLatin1String(Templates[m_nReport].file);
}

void CReportCenterDlg::OnRefreshReport()
{
    m_nReport = m_cbReport->currentIndex();
    m_wndViewer->setText(TemplatePath() + QLatin1Char('\n') + m_strCompanyName + QLatin1Char('\n') +
                         m_strCompanyEName);
}
