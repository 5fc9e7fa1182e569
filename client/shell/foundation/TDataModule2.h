#pragma once

#include "FormLanguage.h"
#include "InstallLayout.h"
#include "platform/ado/DatabaseSettings.h"
#include "platform/ado/Parameters.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class DrawingSecretHandOver;
class GridHooks;
class GridLayouts;
class MessageBoxPresenter;
class TLoadingFrm;

namespace qelvo::ado {
class Connection;
}

// The client's one data module: the start-up between the single-instance test and the
// main window (layout check, update start, login, component texts, the two connections),
// then the login state every window reads and the statement routine on the main catalog.
class TDataModule2
{
public:
    // Shows the login window (which starts the update client) modally; true when the
    // user logged in.
    using LoginRunner = std::function<bool(TDataModule2 &)>;

    struct StartOptions
    {
        InstallLayout::Kind layout = InstallLayout::Kind::BuildFolder;
        QString programPath;
        QStringList arguments; // without the program name
        QString programFolder;
    };

    TDataModule2(const StartOptions &options, MessageBoxPresenter &boxes);
    ~TDataModule2();
    TDataModule2(const TDataModule2 &) = delete;
    TDataModule2 &operator=(const TDataModule2 &) = delete;

    // Runs the start-up. Nobody is logged in afterwards (DBName empty) when the layout
    // check failed or the login was not accepted.
    void DataModuleCreate(const LoginRunner &login);

    // Reads the installation's database setting into DBUser, DBPassWord and DBIpAddress;
    // false with the reason when it is unusable.
    bool loadSettings(QString *error);

    // Runs a statement on the main catalog; the rows it changed, or -1 with the provider's
    // text in lastError().
    int ExecSQL(const QString &statement, const qelvo::ado::Parameters &parameters = {});
    QString lastError() const { return m_lastError; }

    qelvo::ado::Connection &ADOConnection1() { return *m_main; }
    qelvo::ado::Connection &ADOConnection2() { return *m_picture; }
    // The main catalog's connection text of the installation, opened or not; it holds the
    // database password and is never shown or logged.
    QString loginConnectionString() const;

    const StartOptions &options() const { return m_options; }
    MessageBoxPresenter &boxes() { return m_boxes; }
    // The language files of the forms: LanguageFolder in export mode while bWriteLanguage,
    // the forms' data sets bound to the two connections and, once a user logged in, the
    // grids restored and hooked to the shared header menu.
    FormLanguage formLanguage() const;
    // The grids' shared header menu of the logged-in user; null before a login.
    GridHooks *gridHooks() const { return m_gridHooks.get(); }
    QString updateClientPath() const;
    // The blocks that hand the passwords to the drawing programs started in this run.
    DrawingSecretHandOver &drawingHandOver() { return *m_drawingHandOver; }
    // Closes the splash window (the main window does once it is up).
    void closeSplash();

    QString LocalIP;
    QString DBIpAddress;
    QString DBUser;
    QString DBPassWord;
    QString LanguageFolder;
    QString cUser;
    QString cUserCode;
    QString cUserPassword;
    QString DBName;
    QString SelDB;
    quint32 UserRights = 0;
    quint32 UserRights2 = 0;
    quint8 LoginMode = 0;
    bool bWriteLanguage = false;
    // Texts of the connections as opened; with the password, never shown or logged.
    QString MainConnectionString;
    QString PictureConnectionString;
    // The distributor's contact texts (Distribute.dat).
    QString DistributorContact;
    QString DistributorNotice;

private:
    bool checkLayout();
    void hookGridsOfUser();
    void openConnections();
    bool openConnection(qelvo::ado::Connection &connection, const QString &catalog, QString &connectionText);
    void showInformation(const QString &text);

    StartOptions m_options;
    MessageBoxPresenter &m_boxes;
    std::unique_ptr<qelvo::ado::Connection> m_main;
    std::unique_ptr<qelvo::ado::Connection> m_picture;
    std::unique_ptr<DrawingSecretHandOver> m_drawingHandOver;
    std::unique_ptr<GridLayouts> m_gridLayouts;
    std::unique_ptr<GridHooks> m_gridHooks;
    DatabaseSettings m_database;
    QPointer<TLoadingFrm> m_splash;
    QString m_lastError;
};

// The run's data module; set by the program entry while it lives.
TDataModule2 &DataModule2();
void SetDataModule2(TDataModule2 *module);
