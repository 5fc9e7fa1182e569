// A program folder of its own for each test (QELVO_HOME) and a recorder of the library's
// message boxes.
#pragma once

#include "PartMessage.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class PartTestHome : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // Saved before it is overwritten, so TearDown can put it back.
        m_previousHome = qgetenv("QELVO_HOME");
        qputenv("QELVO_HOME", m_home.path().toUtf8());
        // The lambda holds this fixture's address, so the earlier handler has to return in
        // TearDown, before the fixture is destroyed.
        m_previousHandler = QoPartSetMessageHandler([this](const QString &text) { m_messages.append(text); });
    }
    void TearDown() override
    {
        QoPartSetMessageHandler(m_previousHandler);
        // qgetenv gives an empty array for an unset variable too, so an empty earlier value ends
        // up unset.
        if (m_previousHome.isEmpty())
            qunsetenv("QELVO_HOME");
        else
            qputenv("QELVO_HOME", m_previousHome);
    }

    QString Home(const QString &relative = {}) const { return m_home.path() + QLatin1Char('/') + relative; }
    // A file that cannot be opened reads as empty bytes, the same as an empty file.
    static QByteArray ReadAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static bool WriteAll(const QString &path, const QByteArray &bytes)
    {
        // Makes the missing parent folders, since opening a file for writing does not.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }

    QTemporaryDir m_home;
    QStringList m_messages;

private:
    QByteArray m_previousHome;
    PartMessageHandler m_previousHandler;
};
