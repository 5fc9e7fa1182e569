#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

// A started program's show mode and arguments, as the stand-in script of tests/data wrote
// them beside itself.
struct StartedProgram
{
    QString show;
    QStringList arguments;
};

// The stand-in script copied to path, executable.
inline QString InstallStandIn(const QString &path)
{
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(QStringLiteral(QELVO_TEST_DATA "/drawing-stand-in.sh"), path));
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

// Waits (at most 10 s) for the stand-in at path to have run; its record is taken away.
inline StartedProgram WaitForStart(const QString &program)
{
    QFile file(program + QStringLiteral(".args"));
    QElapsedTimer waited;
    waited.start();
    while (!file.exists() && waited.elapsed() < 10000)
        QThread::msleep(10);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    file.close();
    file.remove();
    if (lines.last().isEmpty())
        lines.removeLast();
    const QString show = lines.takeFirst().mid(5);
    return {show, lines};
}

// True when the stand-in at path runs within the time.
inline bool StartedWithin(const QString &program, int milliseconds)
{
    QThread::msleep(milliseconds);
    return QFile::exists(program + QStringLiteral(".args"));
}

// Puts a stand-in "xdg-open" first on PATH while it lives.
class StandInDesktopOpener
{
public:
    explicit StandInDesktopOpener(const QString &folder)
        : m_path(qgetenv("PATH")), m_opener(InstallStandIn(QDir(folder).filePath(QStringLiteral("xdg-open"))))
    {
        qputenv("PATH", folder.toLocal8Bit() + ':' + m_path);
    }
    ~StandInDesktopOpener() { qputenv("PATH", m_path); }
    StandInDesktopOpener(const StandInDesktopOpener &) = delete;
    StandInDesktopOpener &operator=(const StandInDesktopOpener &) = delete;

    QString opener() const { return m_opener; }

private:
    QByteArray m_path;
    QString m_opener;
};
