#pragma once
// A frame's own runtime folder and workspace settings file (XDG_CONFIG_HOME), so frames in
// parallel tests never share the look or a window port.
#include "RuntimeScope.h"

#include <QFile>
#include <QTemporaryDir>

class FrameScope
{
public:
    FrameScope() : m_savedConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }
    ~FrameScope() { qputenv("XDG_CONFIG_HOME", m_savedConfig); }
    FrameScope(const FrameScope &) = delete;
    FrameScope &operator=(const FrameScope &) = delete;

private:
    RuntimeScope m_runtime;
    QTemporaryDir m_config;
    QByteArray m_savedConfig;
};
