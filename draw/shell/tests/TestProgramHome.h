#pragma once
// A program folder of the test's own as QELVO_HOME from Enter to Leave; Leave gives back the
// value the variable had (or unsets it when it had none).
#include <QByteArray>
#include <QTemporaryDir>

class TestProgramHome
{
public:
    void Enter()
    {
        m_previous = qgetenv("QELVO_HOME");
        qputenv("QELVO_HOME", m_folder.path().toUtf8());
    }
    void Leave()
    {
        if (m_previous.isEmpty())
            qunsetenv("QELVO_HOME");
        else
            qputenv("QELVO_HOME", m_previous);
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};
