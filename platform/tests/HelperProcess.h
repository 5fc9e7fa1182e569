#pragma once

#include <QProcess>
#include <QStringList>

// The test helper program run as a second process.
class HelperProcess
{
public:
    ~HelperProcess();

    bool start(const QStringList &arguments);
    // The next line the helper prints (empty after timeoutMs).
    QByteArray readLine(int timeoutMs = 5000);
    // Closing its input lets a holding helper end normally.
    bool finish(int timeoutMs = 5000);
    void kill();
    qint64 pid() const { return m_process.processId(); }

    // Runs the helper to its end and returns its first line.
    static QByteArray run(const QStringList &arguments);

private:
    QProcess m_process;
};
