#pragma once

#include "FormLanguage.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DatabaseSettings.h"
#include "platform/ado/Parameters.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

class GridHooks;
class GridLayouts;
class ReportPrompts;
class TLoginFrm;
class TSysMgr;

// The report program's data module: the two connections (main and picture catalog), the
// connection and login values, the language folder and export mode, and the small database
// services every window uses. Made first and kept for the whole run.
class TDataModule2
{
public:
    // Runs the login window modally and gives its result (QDialog::Accepted after a login).
    using LoginRunner = std::function<int(TLoginFrm &)>;

    TDataModule2(const QString &programFolder, TSysMgr &sysMgr, ReportPrompts &prompts);
    ~TDataModule2();

    // The message catalogue and the language folder "language_Reporter/CH_CN/".
    void DataModuleCreate();
    // Opens both connections on DBIpAddress, DBUser, DBPassWord and DBName (each trimmed),
    // with the provider of the installation's setting; false with the layer's text.
    bool ConnectToDataBase(QString *error);
    // The own login: false with the layer's text when the setting or a connection fails;
    // true otherwise, DBName empty when nobody logged in.
    bool ExecuteByLoginManual(const LoginRunner &runLogin, QString *error);

    // Switches the language folder to "language_Reporter/<language>/" (made when missing).
    void SetLanguageName(const QString &language);
    FormLanguage formLanguage() const;
    // The grids' layouts of the logged-in user (an empty user after a start with arguments).
    GridHooks &gridHooks();

    QString NewGuidText() const;
    // The database server's clock, as a value.
    QDateTime GetServerTime();
    // One statement without rows on the main (true) or the picture connection; false after
    // the error box with the provider's text.
    bool RunStatement(const QString &statement, const qelvo::ado::Parameters &parameters, bool onMain);

    QString programFolder() const { return m_programFolder; }
    QString settingsFilePath() const;
    TSysMgr &sysMgr() const { return m_sysMgr; }
    ReportPrompts &prompts() const { return m_prompts; }
    const DatabaseSettings &installation() const { return m_installation; }

    qelvo::ado::Connection ADOCon_Data;
    qelvo::ado::Connection ADOCon_Picture;
    QString DBIpAddress;
    QString DBUser;
    QString DBPassWord;
    QString DBName;
    QString cCaller;
    QString SelDB;
    QString cUser;
    QString cLanguagefilePart;
    bool bWriteLanguage = false;
    // The folder of the user's data protection key (the remembered password).
    QString protectionFolder;

private:
    // A connection string of the installation's provider for the given values.
    qelvo::ado::ConnectionString connectionFor(const QString &server, const QString &catalog) const;
    bool openBoth(const QString &mainCatalog, QString *error);

    QString m_programFolder;
    TSysMgr &m_sysMgr;
    ReportPrompts &m_prompts;
    DatabaseSettings m_installation;
    std::unique_ptr<GridLayouts> m_gridLayouts;
    std::unique_ptr<GridHooks> m_gridHooks;
};
