#include "CDebugInfoDlg.h"

#include "draw/dialogs/ControlId.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

CDebugInfoDlg::CDebugInfoDlg() : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_log(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("调试信息对话框"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    m_log->setReadOnly(true);
    SetControlId(m_log, 1041);
    auto *clear = new QPushButton(QStringLiteral("清楚数据"), this);
    SetControlId(clear, 1042);
    auto *close = new QPushButton(QStringLiteral("关  闭"), this);
    SetControlId(close, 2);
    connect(clear, &QPushButton::clicked, this, &CDebugInfoDlg::ClearLog);
    connect(close, &QPushButton::clicked, this, &CDebugInfoDlg::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(clear);
    buttons->addWidget(close);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_log, 1);
    column->addLayout(buttons);
    resize(460, 320);
    m_port.setHandler([this](const WindowMessage &message) {
        if (message.message == WM_TRACE_TEXT)
            AppendTrace(message.text);
        return qint64(0);
    });
}

bool CDebugInfoDlg::CreateWindow()
{
    Create();
    return m_port.open();
}

bool CDebugInfoDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() - width() - 160, area.height() - height() - 80);
    }
    m_strNewest.clear();
    m_nNewestStart = 0;
    return true;
}

void CDebugInfoDlg::AppendTrace(const QString &statement)
{
    m_strNewest = statement + QStringLiteral("\n /*完成了*/\n\n");
    const QString current = m_log->toPlainText();
    m_nNewestStart = int(current.size());
    m_log->setPlainText(current + m_strNewest);
    QTextCursor selection = m_log->textCursor();
    selection.setPosition(m_nNewestStart);
    selection.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    m_log->setTextCursor(selection);
    m_log->ensureCursorVisible();
}

void CDebugInfoDlg::ClearLog()
{
    m_log->clear();
    m_nNewestStart = 0;
}

void CDebugInfoDlg::reject()
{
    ClearLog();
    CBCGPBaseLanguageDlg::reject();
}
