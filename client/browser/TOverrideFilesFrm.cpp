#include "TOverrideFilesFrm.h"

#include "SilentStop.h"
#include "TSysMgr.h"
#include "TimerClock.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TOverrideFilesFrm::TOverrideFilesFrm(LocalFileRollback &rollback, TimerClock &clock, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_rollback(rollback),
      m_timer(clock.newTimer()), m_grid(new QTreeWidget(this)), m_count(new QLabel(this)),
      m_gauge(new QProgressBar(this))
{
    setObjectName(u"TOverrideFilesFrm"_s);
    setWindowTitle(u"文件回滚"_s);
    m_grid->setObjectName(u"cxGrid1DBTableView1"_s);
    m_grid->setRootIsDecorated(false);
    m_grid->setHeaderLabels({u"记录时间"_s, u"文件名"_s, u"存放目录"_s});
    m_grid->header()->resizeSection(0, 130);
    m_grid->header()->resizeSection(1, 150);
    m_count->setObjectName(u"cxGrid1Footer"_s);
    m_gauge->setObjectName(u"Gauge1"_s);
    m_gauge->setStyleSheet(u"QProgressBar::chunk { background: #87ceeb; }"_s);
    m_gauge->hide();
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_grid, 1);
    column->addWidget(m_count);
    column->addWidget(m_gauge);
    resize(468, 281);
    m_timer->setInterval(StartMilliseconds);
    m_timer->setHandler([this] { RunUserOperation([this] { runPass(); }); });
}

TOverrideFilesFrm::~TOverrideFilesFrm()
{
    m_timer->stop();
}

int TOverrideFilesFrm::LoadPending(const QString &user, const QString &address, const QString &computer)
{
    m_pending = m_rollback.LoadPending(user, address, computer);
    m_grid->clear();
    for (const LocalFileRollback::Pending &change : std::as_const(m_pending))
        new QTreeWidgetItem(m_grid, {change.madeAt, change.fileName, change.filePath});
    m_count->setText(u"共计：%1"_s.arg(m_pending.size()));
    return int(m_pending.size());
}

void TOverrideFilesFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_pending.isEmpty() && !m_done)
        m_timer->start();
}

void TOverrideFilesFrm::runPass()
{
    m_timer->stop();
    m_gauge->setRange(0, int(m_pending.size()));
    m_gauge->show();
    // The form closes whatever the pass meets: a row left pending is tried at the next start.
    const auto finish = qScopeGuard([this] {
        m_done = true;
        accept();
    });
    const LocalFileRollback::Result result =
        m_rollback.restore(m_pending, [this](int number) { m_gauge->setValue(number); });
    if (!result.failedPaths.isEmpty())
        SysMgr().WarningMSNPop(u"以下文件无法回滚，下次启动时再试：\r\n"_s +
                               result.failedPaths.join(u"\r\n"_s));
}

void TOverrideFilesFrm::reject()
{
    if (m_done)
        QDialog::reject();
}

void TOverrideFilesFrm::closeEvent(QCloseEvent *event)
{
    if (m_done)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void TOverrideFilesFrm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape ||
        (event->key() == Qt::Key_F4 && event->modifiers() & Qt::AltModifier))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}
