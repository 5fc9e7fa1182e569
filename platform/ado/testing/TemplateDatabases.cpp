/*
 * Caches filled databases in a map for the whole process and hands out pointers into it. The
 * instance behind ofThisRun() sits in a googletest environment registered during static
 * initialization, so its teardown empties the map after the tests have finished. The map alone
 * owns the databases, so a returned pointer is valid until clear().
 */
#include "TemplateDatabases.h"

#include <gtest/gtest.h>

namespace qelvo::dbtest {

namespace {

// Drops the templates after the last test, while the program (and its database drivers) still runs.
class TemplateDropper : public ::testing::Environment
{
public:
    void TearDown() override { templates.clear(); }

    TemplateDatabases templates;
};

TemplateDropper *const dropper = [] {
    auto *environment = new TemplateDropper;
    ::testing::AddGlobalTestEnvironment(environment);
    return environment;
}();

} // namespace

TemplateDatabases &TemplateDatabases::ofThisRun()
{
    return dropper->templates;
}

const TestDatabase *TemplateDatabases::get(Provider provider, const QString &key, const Fill &fill,
                                           QString *error)
{
    const QString name = ConnectionString::providerName(provider) + u':' + key;
    auto found = m_templates.find(name);
    if (found == m_templates.end()) {
        Template made;
        auto database = std::make_unique<TestDatabase>(provider);
        if (database->create(&made.error) && fill(*database, &made.error))
            made.database = std::move(database);
        else if (made.error.isEmpty())
            made.error = QStringLiteral("the template \"%1\" could not be filled").arg(key);
        // A failed attempt is stored too, with a null database and its reason, so fill is not run
        // again for that key.
        found = m_templates.emplace(name, std::move(made)).first;
    }
    if (!found->second.database && error)
        *error = found->second.error;
    return found->second.database.get();
}

void TemplateDatabases::clear()
{
    m_templates.clear();
}

} // namespace qelvo::dbtest
