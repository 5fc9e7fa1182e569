#pragma once

#include "ConnectionString.h"
#include "SchemaSet.h"

#include <QString>
#include <QStringList>

namespace qelvo::ado {
class Connection;
}

namespace qelvo::db {

struct DatabaseOptions
{
    // Provider, data source and login; the catalog is chosen per step.
    ado::ConnectionString server;
    QString accountSet = QStringLiteral("Brisk");
    // Name of the account set as the logins list it; the account set's own name when empty.
    QString accountName;
    // Password of the user admin; a random one is made when empty.
    QString adminPassword;
    QString schemaFolder;
    // Statements run on the new main catalog after the schema (the demo data); none when empty.
    QString seedFile;
    // The data browser's demo rows (DemoBrowserRows) after the seed; their users get the
    // administrator's password.
    bool browserDemo = false;
    // Drawing rows of the seed without a drawing file get a kernel-made one, and the libraries
    // their demo content (DemoDrawingBlobs, DemoLibraries).
    bool demoDrawings = false;
    // The report catalogue with a standard template for every report kind, the company row
    // and the rows the reports of the seed's sheet "YB-0001" print (DemoReports).
    bool demoReports = false;
};

// Creates an account set with its catalogs, schema and administrator, or brings the
// schema of an existing one up to date.
class DatabaseCreator
{
public:
    static constexpr const char *adminUser = "admin";
    static constexpr const char *defaultBranchCode = "{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}";

    explicit DatabaseCreator(const DatabaseOptions &options) : m_options(options) {}

    // Refuses, changing nothing, when the account set exists. generatedPassword receives
    // the administrator's password when it was made here.
    bool create(QString *generatedPassword);
    // Applies the schema files that each catalog has not had yet; their names go to applied.
    bool upgrade(QStringList *applied);

    QString errorText() const { return m_errorText; }

    static QString randomPassword();

private:
    ado::ConnectionString catalog(const QString &name) const;
    bool openCatalog(ado::Connection &connection, const QString &name, bool create);
    bool applyShared(const SchemaSet &schema, QStringList *applied);
    bool fillAccountSet(ado::Connection &main, ado::Connection &system, const QString &password);
    bool fillContent(ado::Connection &main, const QString &password);
    bool runSeed(ado::Connection &main);
    bool fillDemoContent(ado::Connection &main);
    bool fillDemoDrawings(ado::Connection &main);
    bool fillDemoLibraries(ado::Connection &main);
    bool fillDemoReports(ado::Connection &main);
    bool fail(const QString &text);

    DatabaseOptions m_options;
    QString m_errorText;
};

} // namespace qelvo::db
