#include "CReportPrintDlg.h"

#include "CSketchloomApp.h"
#include "CSketchloomDoc.h"
#include "GlobalHelpers.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/ReportCommandLine.h"
#include "platform/Shell.h"
#include "platform/SystemSettings.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct ReportKind
{
    const char *entry;
    const char *word;
    bool styleKey;
};

const ReportKind Kinds[] = {
    {"产品设计信息表（物料信息表）", "ProductStyle ", true},
    {"缝制样式图(标注表)", "WorkUp ", false},
    {"规格图(尺寸表)", "Spec ", false},
};

} // namespace

CReportPrintDlg::CReportPrintDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_cbReportKind(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("报表中心"));
    SetControlId(m_cbReportKind, 1369);
    auto *prompt = new QLabel(QStringLiteral("请选择需要打印的报表"), this);
    SetControlId(prompt, 1030);
    auto *show = new QPushButton(QStringLiteral("显示报表"), this);
    SetControlId(show, 1375);
    auto *close = new QPushButton(QStringLiteral("关 闭"), this);
    SetControlId(close, 2);
    connect(show, &QPushButton::clicked, this, [this] {
        m_nReportKind = m_cbReportKind->currentIndex();
        BuildReportArgs(m_nReportKind, true);
    });
    connect(close, &QPushButton::clicked, this, &CReportPrintDlg::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(show);
    buttons->addWidget(close);
    auto *column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addWidget(m_cbReportKind);
    column->addLayout(buttons);
}

bool CReportPrintDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    for (const ReportKind &kind : Kinds)
        m_cbReportKind->addItem(QString::fromUtf8(kind.entry));
    m_cbReportKind->setCurrentIndex(0);
    return true;
}

bool CReportPrintDlg::RunReport(int documentType)
{
    static const int kinds[] = {-1, 0, 2, 1};
    if (documentType >= 1 && documentType <= 3)
        BuildReportArgs(kinds[documentType], true);
    return true;
}

QString CReportPrintDlg::BuildReportArgs(int kind, bool start)
{
    if (kind < 0 || kind > 2)
        return {};
    const CSketchloomDoc *document = AfxGetActiveDoc();
    ReportCommandLine line;
    line.server = theApp.m_strDBServer;
    line.catalog = theApp.m_strDBName;
    line.user = theApp.m_strDBUser;
    line.password = theApp.m_strDBPassword;
    line.caller = QStringLiteral("Draw");
    m_bCanPrint = 0;
    if (document) {
        line.kind = QString::fromLatin1(Kinds[kind].word).trimmed();
        line.condition = Kinds[kind].styleKey ? document->m_strStyleMID : document->m_strTempletMID;
        m_bCanPrint = line.condition.isEmpty() ? 0 : 1;
    }
    // The password is deposited only for a start that will happen.
    const QString keyText = SystemSettings().sharedKeyText();
    QStringList arguments = start && m_bCanPrint ? line.handOver(theApp.ReportSecrets(), keyText)
                                                 : line.arguments(QString(), keyText);
    // Without a drawing the line carries neither kind nor condition.
    if (!document)
        arguments.remove(ReportCommandLine::KindPart, 2);
    if (start)
        StartReporter(arguments, QString());
    return arguments.join(QLatin1Char(' '));
}

void CReportPrintDlg::StartReporter(const QStringList &arguments, QString program)
{
    if (!m_bCanPrint) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("不能打印此报表!"), MB_OK);
        return;
    }
    if (!AfxGetActiveDoc())
        return;
    if (program.isEmpty())
        program = theApp.m_strProgramFolder + QLatin1String(ReportCommandLine::ProgramName);
    if (!QFileInfo(program).isFile()) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("找不到打印程序Reporter.exe"), MB_OK);
        return;
    }
    Shell::startProgram(program, arguments);
}
