#include "HelperProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

HelperProcess::~HelperProcess()
{
    if (m_process.state() != QProcess::NotRunning)
        kill();
}

bool HelperProcess::start(const QStringList &arguments)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(PLATFORM_TEST_HELPER), arguments);
    return m_process.waitForStarted(5000);
}

QByteArray HelperProcess::readLine(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Short waits with this process's events served between them, so a port
    // of this process can answer the helper meanwhile.
    while (!m_process.canReadLine() && !deadline.hasExpired() && m_process.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents();
        m_process.waitForReadyRead(5);
    }
    return m_process.readLine().trimmed();
}

bool HelperProcess::finish(int timeoutMs)
{
    m_process.closeWriteChannel();
    return m_process.waitForFinished(timeoutMs);
}

void HelperProcess::kill()
{
    m_process.kill(); // SIGKILL: no clean-up runs in the helper
    m_process.waitForFinished(5000);
}

QByteArray HelperProcess::run(const QStringList &arguments)
{
    HelperProcess helper;
    if (!helper.start(arguments))
        return {};
    const QByteArray line = helper.readLine();
    helper.finish();
    return line;
}
