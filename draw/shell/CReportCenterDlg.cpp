#include "CReportCenterDlg.h"

#include "CSketchloomApp.h"
#include "GlobalHelpers.h"

#include "ReportData.h"
#include "ReportFormat.h"
#include "ReportLayout.h"
#include "ReportModel.h"
#include "ReportPainter.h"
#include "draw/dialogs/ControlId.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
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
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_cbReport(new QComboBox(this)),
      m_viewerArea(new QStackedWidget(this)), m_wndViewer(new QPrintPreviewWidget(m_viewerArea)),
      m_failure(new QLabel(m_viewerArea))
{
    setWindowTitle(QStringLiteral("报表中心"));
    SetControlId(m_cbReport, 1369);
    SetControlId(m_wndViewer, 1368);
    m_failure->setFrameShape(QFrame::StyledPanel);
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_viewerArea->addWidget(m_wndViewer);
    m_viewerArea->addWidget(m_failure);
    connect(m_wndViewer, &QPrintPreviewWidget::paintRequested, this, &CReportCenterDlg::paintPages);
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
    column->addWidget(m_viewerArea, 1);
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
    m_pages.clear();
    const QString path = TemplatePath();
    QString reason;
    QFile file(path);
    ReportModel::Report report;
    if (path.isEmpty())
        reason = QStringLiteral("No drawing is active.");
    else if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    else if (ReportFormat::read(file.readAll(), report, &reason)) {
        ReportTables data;
        data.add(QStringLiteral("frxDB_Company"),
                 {QStringLiteral("cBranchCName"), QStringLiteral("cBranchEName")})
            .addRow({m_strCompanyName, m_strCompanyEName});
        m_pages = ReportLayout(report, data).prepare();
    }
    m_failure->setText(path + QLatin1Char('\n') + reason);
    m_viewerArea->setCurrentWidget(m_pages.isEmpty() ? static_cast<QWidget *>(m_failure) : m_wndViewer);
    m_wndViewer->updatePreview();
}

QString CReportCenterDlg::failureText() const
{
    return m_pages.isEmpty() ? m_failure->text() : QString();
}

void CReportCenterDlg::paintPages(QPrinter *printer)
{
    if (!m_pages.isEmpty())
        ReportPainter::render(*printer, m_pages);
}
