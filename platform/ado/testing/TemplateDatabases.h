#pragma once

#include "TestDatabase.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace qelvo::dbtest {

// The filled databases that the tests of one process copy: each is filled once, by the first
// test that asks for its key, and dropped when the last test of the process has run.
class TemplateDatabases
{
public:
    using Fill = std::function<bool(const TestDatabase &database, QString *error)>;

    // The templates of this test run (dropped by the run's end).
    static TemplateDatabases &ofThisRun();

    // The template of that key and back end, filled by fill the first time; null with the
    // reason in error when it could not be made (every later ask gets the same reason).
    const TestDatabase *get(Provider provider, const QString &key, const Fill &fill, QString *error);
    void clear();

private:
    struct Template
    {
        std::unique_ptr<TestDatabase> database;
        QString error;
    };

    std::map<QString, Template> m_templates;
};

} // namespace qelvo::dbtest
