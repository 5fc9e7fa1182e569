#include "UserTablesTest.h"

#include "TSysMgr.h"
#include "db/SchemaApplier.h"
#include "db/SchemaSet.h"
#include "platform/ClientSettingsFile.h"
#include "platform/IniFile.h"
#include "platform/StoredPassword.h"
#include "platform/ado/DatabaseSettings.h"

#include <QDir>

void UserTablesTest::SetUp()
{
    BackendTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    writeSettings();
    SysMgr().messageDisplay().setBoxPresenter(boxes);
}

bool UserTablesTest::prefill(qelvo::ado::Connection &main, QString *error)
{
    qelvo::db::SchemaSet schema;
    QStringList applied;
    return schema.load(QStringLiteral(QELVO_SCHEMA_DIR), error) &&
           qelvo::db::SchemaApplier(main).apply(schema.files(qelvo::db::CatalogKind::Main), &applied, error);
}

void UserTablesTest::TearDown()
{
    m_module.reset();
    BackendTest::TearDown();
}

void UserTablesTest::writeSettings()
{
    const qelvo::ado::ConnectionString target = database().connectionString();
    IniFile ini(ClientSettingsFile::path(programFolder()));
    const QString section = QLatin1String(DatabaseSettings::Section);
    ini.writeString(section, QStringLiteral("Provider"),
                    qelvo::ado::ConnectionString::providerName(target.provider()));
    ini.writeString(section, QStringLiteral("IPAddress"),
                    DatabaseSettings::encipherValue(target.dataSource()));
    if (!target.userId().isEmpty())
        ini.writeString(section, QStringLiteral("DBUser"), DatabaseSettings::encipherValue(target.userId()));
    if (!target.password().isEmpty())
        ini.writeString(section, QStringLiteral("DBPassWord"),
                        DatabaseSettings::encipherValue(target.password()));
    if (target.provider() == qelvo::ado::Provider::PostgreSQL)
        ini.writeString(section, QStringLiteral("Database"), target.database());
}

void UserTablesTest::addUser(const QString &code, const QString &password, int rights, int areas)
{
    ASSERT_EQ(connection().execute(
                  QStringLiteral("INSERT INTO SysUserDef (cUserCode, cUserName, cPassWord, "
                                 "iHelpUserRight, iHelpUserTabRight) VALUES (?, ?, ?, ?, ?)"),
                  QVariantList{code, code, StoredPassword().storedText(code, password), rights, areas}),
              1)
        << connection().errorText().toStdString();
}

TDataModule2 &UserTablesTest::module()
{
    if (!m_module) {
        TDataModule2::StartOptions options;
        options.programFolder = programFolder();
        options.programPath = QDir(programFolder()).filePath(QStringLiteral("Stylewise"));
        m_module = std::make_unique<TDataModule2>(options, boxes);
        QString error;
        EXPECT_TRUE(m_module->loadSettings(&error)) << error.toStdString();
    }
    return *m_module;
}
