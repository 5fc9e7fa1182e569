#pragma once
// Each test gets its own runtime folder (named objects, window ports), drive root and
// registry file, so tests in parallel never meet.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class RuntimeScope
{
public:
    RuntimeScope() : m_savedRuntime(qgetenv("XDG_RUNTIME_DIR")), m_savedDriveRoot(qgetenv("QELVO_DRIVE_ROOT"))
    {
        QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        qputenv("QELVO_DRIVE_ROOT", m_driveRoot.path().toLocal8Bit());
    }
    ~RuntimeScope()
    {
        qputenv("XDG_RUNTIME_DIR", m_savedRuntime);
        qputenv("QELVO_DRIVE_ROOT", m_savedDriveRoot);
    }
    RuntimeScope(const RuntimeScope &) = delete;
    RuntimeScope &operator=(const RuntimeScope &) = delete;

    QString runtime() const { return m_runtime.path(); }
    QString driveRoot() const { return m_driveRoot.path(); }
    QString registryFile() const { return QDir(m_driveRoot.path()).filePath(QStringLiteral("registry.ini")); }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_driveRoot;
    QByteArray m_savedRuntime;
    QByteArray m_savedDriveRoot;
};
