/*
 * Takes the client from program start to open connections and keeps what the login produced.
 * DataModuleCreate() drives the sequence, and a failed layout check, unreadable settings or a
 * refused login ends it early with DBName empty. SetDataModule2() must have published the module
 * before other code calls DataModule2().
 */
#include "TDataModule2.h"

#include "GridHooks.h"
#include "GridLayouts.h"
#include "MessageBoxPresenter.h"
#include "TLoadingFrm.h"
#include "TSysMgr.h"
#include "platform/DrawingSecretHandOver.h"
#include "platform/ado/Connection.h"
#include "textkit/ComponentTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkInterface>

namespace {

TDataModule2 *currentModule = nullptr;

QString localAddress()
{
    // With several network adapters the first IPv4 address in Qt's order wins; loopback is the
    // fallback when there is none.
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    }
    return QStringLiteral("127.0.0.1");
}

} // namespace

TDataModule2 &DataModule2()
{
    // The module must be set and still alive here; the assertion checks for null in debug builds
    // only.
    Q_ASSERT(currentModule);
    return *currentModule;
}

void SetDataModule2(TDataModule2 *module)
{
    currentModule = module;
}

TDataModule2::TDataModule2(const StartOptions &options, MessageBoxPresenter &boxes)
    : m_options(options), m_boxes(boxes), m_main(std::make_unique<qelvo::ado::Connection>()),
      m_picture(std::make_unique<qelvo::ado::Connection>()),
      m_drawingHandOver(std::make_unique<DrawingSecretHandOver>()), m_database(options.programFolder)
{
}

TDataModule2::~TDataModule2()
{
    closeSplash();
}

FormLanguage TDataModule2::formLanguage() const
{
    FormLanguage language(LanguageFolder, bWriteLanguage);
    language.setConnections(m_main.get(), m_picture.get());
    // The callback keeps a plain pointer to the hooks, so the returned language must not be used
    // for grids after hookGridsOfUser() has replaced them.
    if (GridHooks *hooks = m_gridHooks.get())
        language.setGridHook([hooks](QWidget *form, QTableView *grid) { hooks->attach(form, grid); });
    return language;
}

void TDataModule2::hookGridsOfUser()
{
    // The hooks are built on *m_gridLayouts, so the old ones go before the layouts are replaced.
    m_gridHooks.reset();
    m_gridLayouts =
        std::make_unique<GridLayouts>(m_options.programFolder, cUserCode, SysMgr().GridLayoutMessages());
    m_gridHooks = std::make_unique<GridHooks>(*m_gridLayouts, SysMgr().Text(64), SysMgr().Text(65));
}

void TDataModule2::showInformation(const QString &text)
{
    m_boxes.showBox(MessageBoxPresenter::BoxKind::Information, QStringLiteral("\n") + text);
}

QString TDataModule2::updateClientPath() const
{
    return InstallLayout(m_options.layout, m_options.programPath).updateClientPath();
}

bool TDataModule2::checkLayout()
{
    const InstallLayout::Check check = InstallLayout(m_options.layout, m_options.programPath).check();
    if (check == InstallLayout::Check::Passed)
        return true;
    showInformation(SysMgr().Text(InstallLayout::messageNumber(check)));
    return false;
}

bool TDataModule2::loadSettings(QString *error)
{
    if (!m_database.load(error))
        return false;
    DBUser = m_database.user();
    DBPassWord = m_database.password();
    DBIpAddress = m_database.dataSource();
    return true;
}

QString TDataModule2::loginConnectionString() const
{
    return m_database.connectionString(QLatin1String(DatabaseSettings::MainCatalog)).toString();
}

void TDataModule2::DataModuleCreate(const LoginRunner &login)
{
    LocalIP = localAddress();
    LanguageFolder = ComponentTextFolder(m_options.programFolder);
    // The catalogue must be filled before the layout check, whose refusal takes its text from it.
    SysMgr().SetLanguageArr(formLanguage());
    DBName.clear();
    if (!checkLayout()) {
        QCoreApplication::exit(0);
        // exit() returns to its caller, so the return is what keeps the login from running.
        return;
    }
    QDir().mkpath(LanguageFolder);
    QString error;
    // Loading comes before the login because loginConnectionString() is built from these settings.
    if (!loadSettings(&error)) {
        m_boxes.showBox(MessageBoxPresenter::BoxKind::Error, error);
        QCoreApplication::exit(0);
        return;
    }
    if (!login(*this)) {
        DBName.clear();
        QCoreApplication::exit(0);
        return;
    }
    // The layouts are created for cUserCode, so this has to wait until the login has succeeded.
    hookGridsOfUser();
    m_splash = new TLoadingFrm();
    m_splash->show();
    LoadComponentTexts(LanguageFolder);
    openConnections();
}

bool TDataModule2::openConnection(qelvo::ado::Connection &connection, const QString &catalog,
                                  QString &connectionText)
{
    connection.close();
    if (!connection.open(m_database.connectionString(catalog))) {
        m_boxes.showBox(MessageBoxPresenter::BoxKind::Error, connection.errorText());
        return false;
    }
    // The text is stored only after a successful open; a failure leaves the previous value.
    connectionText = connection.connectionString().toString();
    return true;
}

void TDataModule2::openConnections()
{
    // The picture catalog is tried only once the main one is open, so one pass shows at most one
    // error box.
    if (openConnection(*m_main, QLatin1String(DatabaseSettings::MainCatalog), MainConnectionString))
        openConnection(*m_picture, QLatin1String(DatabaseSettings::PictureCatalog), PictureConnectionString);
}

int TDataModule2::ExecSQL(const QString &statement, const qelvo::ado::Parameters &parameters)
{
    const int rows = m_main->execute(statement, parameters);
    // Each call replaces the last error, so a success clears the text of an earlier failure.
    m_lastError = rows < 0 ? m_main->errorText() : QString();
    return rows;
}

void TDataModule2::closeSplash()
{
    // The QPointer turns null once the window is deleted, so the destructor may call this again
    // after the main window has done so.
    delete m_splash.data();
}
