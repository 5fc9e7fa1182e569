#include "ReportDataModule2.h"

#include "GridHooks.h"
#include "GridLayouts.h"
#include "KeyText.h"
#include "ReportLoginFrm.h"
#include "ReportSysMgr.h"
#include "platform/UserDataProtection.h"
#include "platform/ado/Catalogs.h"

#include <QDir>

using qelvo::ado::Catalogs;
using qelvo::ado::ConnectionString;

namespace {

const char *const LanguageRoot = "language_Reporter";
const char *const DefaultLanguage = "CH_CN";

} // namespace

TDataModule2::TDataModule2(const QString &programFolder, TSysMgr &sysMgr, ReportPrompts &prompts)
    : protectionFolder(UserDataProtection::defaultKeyFolder()), m_programFolder(programFolder),
      m_sysMgr(sysMgr), m_prompts(prompts), m_installation(programFolder)
{
}

TDataModule2::~TDataModule2() = default;

void TDataModule2::DataModuleCreate()
{
    bWriteLanguage = false;
    QDir(m_programFolder).mkpath(QLatin1String(LanguageRoot));
    SetLanguageName(QLatin1String(DefaultLanguage));
}

void TDataModule2::SetLanguageName(const QString &language)
{
    cLanguagefilePart = QDir(m_programFolder).filePath(QLatin1String(LanguageRoot) + u'/' + language) + u'/';
    QDir().mkpath(cLanguagefilePart);
    m_sysMgr.SetLanguageArr(formLanguage());
}

QString TDataModule2::settingsFilePath() const
{
    return QDir(m_programFolder).filePath(QStringLiteral("softconfig.ini"));
}

FormLanguage TDataModule2::formLanguage() const
{
    FormLanguage language(cLanguagefilePart, bWriteLanguage);
    auto *self = const_cast<TDataModule2 *>(this);
    language.setConnections(&self->ADOCon_Data, &self->ADOCon_Picture);
    language.setGridHook([self](QWidget *form, QTableView *grid) { self->gridHooks().attach(form, grid); });
    return language;
}

GridHooks &TDataModule2::gridHooks()
{
    if (!m_gridHooks) {
        GridLayouts::Messages messages{m_sysMgr.Text(0), m_sysMgr.Text(1),
                                       [this](const QString &text) { m_sysMgr.SuccessPop(text); },
                                       [this](const QString &text) { m_sysMgr.ErrorPop(text); }};
        m_gridLayouts = std::make_unique<GridLayouts>(m_programFolder, cUser, std::move(messages));
        m_gridHooks = std::make_unique<GridHooks>(*m_gridLayouts, m_sysMgr.Text(8), m_sysMgr.Text(9));
    }
    return *m_gridHooks;
}

ConnectionString TDataModule2::connectionFor(const QString &server, const QString &catalog) const
{
    ConnectionString connection = m_installation.connectionString(catalog);
    if (!server.trimmed().isEmpty())
        connection.setDataSource(server.trimmed());
    connection.setUserId(DBUser.trimmed());
    connection.setPassword(DBPassWord.trimmed());
    return connection;
}

bool TDataModule2::openBoth(const QString &mainCatalog, QString *error)
{
    ADOCon_Data.close();
    ADOCon_Picture.close();
    if (!ADOCon_Data.open(connectionFor(DBIpAddress, mainCatalog))) {
        *error = ADOCon_Data.errorText();
        return false;
    }
    if (!ADOCon_Picture.open(connectionFor(DBIpAddress, QLatin1String(Catalogs::picture)))) {
        *error = ADOCon_Picture.errorText();
        return false;
    }
    return true;
}

bool TDataModule2::ConnectToDataBase(QString *error)
{
    if (!m_installation.load(error))
        return false;
    if (!Catalogs::isValidName(DBName.trimmed())) {
        *error = QStringLiteral("\"%1\" is no catalog name.").arg(DBName.trimmed());
        return false;
    }
    return openBoth(DBName.trimmed(), error);
}

bool TDataModule2::ExecuteByLoginManual(const LoginRunner &runLogin, QString *error)
{
    if (!m_installation.load(error))
        return false;
    if (m_installation.dataSource().isEmpty()) {
        m_sysMgr.InformationBox(m_sysMgr.Text(10));
        DBName.clear();
        return true;
    }
    DBIpAddress = m_installation.dataSource().trimmed();
    DBUser = m_installation.user().trimmed();
    DBPassWord = m_installation.password().trimmed();
    cCaller.clear();
    if (!openBoth(QLatin1String(Catalogs::system), error))
        return false;
    {
        TLoginFrm login(*this);
        if (runLogin(login) != QDialog::Accepted) {
            DBName.clear();
            return true;
        }
    }
    ADOCon_Data.close();
    if (!ADOCon_Data.open(connectionFor(DBIpAddress, DBName))) {
        *error = ADOCon_Data.errorText();
        DBName.clear();
        return false;
    }
    return true;
}

QString TDataModule2::NewGuidText() const
{
    return ::NewGuidText();
}

QDateTime TDataModule2::GetServerTime()
{
    return ADOCon_Data.serverTime();
}

bool TDataModule2::RunStatement(const QString &statement, const qelvo::ado::Parameters &parameters,
                                bool onMain)
{
    qelvo::ado::Connection &connection = onMain ? ADOCon_Data : ADOCon_Picture;
    if (connection.execute(statement, parameters) >= 0)
        return true;
    m_sysMgr.ErrorPop(connection.errorText());
    return false;
}
