/*
 * Creates an account set or brings the schema of an existing one up to date. Creation checks the
 * name and loads the schema files before it opens a connection, applies the shared system and
 * picture schemas, then makes the main catalog and fills it; when a step on the main catalog
 * fails, that catalog is dropped again. The fill steps run on one connection and stop at the first
 * that returns false. The reason for a failure stays in m_errorText, for the caller to read after
 * a false result.
 */
#include "DatabaseCreator.h"

#include "Catalogs.h"
#include "Connection.h"
#include "DemoAccountContent.h"
#include "DemoBrowserRows.h"
#include "DemoDrawingBlobs.h"
#include "DemoLibraries.h"
#include "DemoReports.h"
#include "SchemaApplier.h"
#include "ScopedTransaction.h"
#include "StoredPassword.h"

#include <QFile>
#include <QRandomGenerator>
#include <QUuid>

namespace qelvo::db {

using ado::Catalogs;
using ado::Connection;

namespace {

// The 31 value bits of a signed 32-bit integer, the largest value that is still positive; it goes
// into both rights columns of the administrator.
constexpr int allRights = 0x7FFFFFFF;

QString newGuidText()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

} // namespace

QString DatabaseCreator::randomPassword()
{
    // Leaves out I, O, l, o, 0 and 1, which are easily confused when the password is copied by
    // hand. That leaves 56 characters, so 14 of them carry about 81 bits.
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    QString password;
    // The generator draws from the operating system's source. bounded() excludes its upper limit:
    // sizeof counts the closing zero byte, 57 - 1 = 56, so the index runs from 0 to 55.
    for (int i = 0; i < 14; ++i)
        password += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);
    return password;
}

// Works on a copy, so m_options.server stays without a step's catalog and can serve for the next
// one.
ado::ConnectionString DatabaseCreator::catalog(const QString &name) const
{
    ado::ConnectionString text = m_options.server;
    text.setCatalog(name);
    return text;
}

bool DatabaseCreator::openCatalog(Connection &connection, const QString &name, bool create)
{
    if (connection.open(catalog(name),
                        create ? Connection::OpenMode::CreateCatalogs : Connection::OpenMode::Existing))
        return true;
    return fail(connection.errorText());
}

// The result is false in every case, which lets callers write "return ok || fail(text)" and set
// the text just when ok is false.
bool DatabaseCreator::fail(const QString &text)
{
    m_errorText = text;
    return false;
}

bool DatabaseCreator::create(QString *generatedPassword)
{
    if (!Catalogs::isValidName(m_options.accountSet) || Catalogs::isPicture(m_options.accountSet) ||
        Catalogs::isSystem(m_options.accountSet))
        return fail(
            QStringLiteral("\"%1\" cannot name an account set: letters, digits and _ only, and not the name "
                           "of the picture or system catalog.")
                .arg(m_options.accountSet));
    // Loaded before the first connection, so an unreadable schema folder ends the creation with
    // the server untouched.
    SchemaSet schema;
    if (!schema.load(m_options.schemaFolder, &m_errorText))
        return false;

    Connection system;
    // The first attempt calls open() directly: its failure is expected on a new server and must
    // not reach m_errorText. Only the second attempt, which may create, reports.
    if (!system.open(catalog(QLatin1String(Catalogs::system))) &&
        !openCatalog(system, QLatin1String(Catalogs::system), true))
        return false;
    // The drop further down relies on this check: an account set that was already there must never
    // get that far.
    if (system.catalogExists(m_options.accountSet))
        return fail(QStringLiteral("The account set \"%1\" exists already; nothing was changed.")
                        .arg(m_options.accountSet));
    if (!applyShared(schema, nullptr))
        return false;

    // Settled once, because the administrator's row and the demo users' rows are both made from
    // it.
    const QString password = m_options.adminPassword.isEmpty() ? randomPassword() : m_options.adminPassword;
    bool ok = false;
    {
        // Lives in a block of its own, so the connection object is gone before system drops the
        // catalog it was opened on.
        Connection main;
        ok = openCatalog(main, m_options.accountSet, true);
        if (ok) {
            SchemaApplier applier(main);
            ok = applier.apply(schema.files(CatalogKind::Main), nullptr, &m_errorText) &&
                 fillAccountSet(main, system, password) && fillContent(main, password);
        }
    }
    if (!ok) {
        // Kept across the drop, so the caller reads why the creation failed.
        const QString reason = m_errorText;
        system.dropCatalog(m_options.accountSet);
        return fail(reason);
    }
    // Written last, so a failed creation leaves the caller's string as it was.
    if (generatedPassword && m_options.adminPassword.isEmpty())
        *generatedPassword = password;
    return true;
}

// Both catalogs must exist by now, since they are opened without the right to create. The system
// catalog comes first; a failure at the picture catalog does not take back what was applied to it.
bool DatabaseCreator::applyShared(const SchemaSet &schema, QStringList *applied)
{
    for (const auto &[name, kind] : {std::pair{Catalogs::system, CatalogKind::System},
                                     std::pair{Catalogs::picture, CatalogKind::Picture}}) {
        Connection connection;
        if (!openCatalog(connection, QLatin1String(name), false))
            return false;
        SchemaApplier applier(connection);
        if (!applier.apply(schema.files(kind), applied, &m_errorText))
            return false;
    }
    return true;
}

bool DatabaseCreator::fillAccountSet(Connection &main, Connection &system, const QString &password)
{
    const QString accountName =
        m_options.accountName.isEmpty() ? m_options.accountSet : m_options.accountName;
    // Clears a row left under the same catalog name, so the logins list it once. Deleting no row
    // is normal and only a negative count fails, whereas the INSERT must report exactly one row.
    if (system.execute(QStringLiteral("DELETE FROM SysAccount WHERE cDataName = ?"),
                       QVariantList{m_options.accountSet}) < 0 ||
        system.execute(
            QStringLiteral(
                "INSERT INTO SysAccount (cAccName, cDataName, bActive, iType) VALUES (?, ?, 1, 0)"),
            QVariantList{accountName, m_options.accountSet}) != 1)
        return fail(system.errorText());

    const QString user = QLatin1String(adminUser);
    const QString branch = QLatin1String(defaultBranchCode);
    // Links the two rows below: it is the MID of the employee and the cEmpCode of the user.
    const QString employee = newGuidText();
    const QString now = main.serverTimeText();
    const bool ok =
        main.execute(QStringLiteral(
                         "INSERT INTO JqEmployee (MID, cEmployeeCode, cName, cBranchCode, cMaker, tMakeDate) "
                         "VALUES (?, ?, ?, ?, ?, ?)"),
                     QVariantList{employee, user, user, branch, user, now}) == 1 &&
        main.execute(
            QStringLiteral("INSERT INTO SysUserDef (cUserCode, cUserName, cBranchCode, cPassWord, cEmpCode, "
                           "cEmpName, iHelpUserRight, iHelpUserTabRight, IsGovernor, bN_Search, bN_Delete, "
                           "bN_Destroyed, bN_Audit, bN_Output, bN_EditMaterial, bN_User, bActive) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 1, 1, 1, 1, 1, 1, 1, 1)"),
            QVariantList{user, user, branch, StoredPassword().storedText(user, password), employee, user,
                         allRights, allRights}) == 1;
    return ok || fail(main.errorText());
}

// The seed and the demo content in one transaction: they are stored whole, with one commit
// for all their rows (each commit of the embedded back end waits for the disk).
bool DatabaseCreator::fillContent(Connection &main, const QString &password)
{
    return ScopedTransaction::Run(
        main, ScopedTransaction::Write,
        [&] {
            // The order matters: the demo content reads file and sheet rows that the seed and
            // DemoBrowserRows stored, and adds drawing rows that have to exist before
            // fillDemoDrawings runs.
            return runSeed(main) &&
                   (!m_options.browserDemo || DemoBrowserRows::insert(main, password, &m_errorText)) &&
                   fillDemoContent(main) && fillDemoDrawings(main) && fillDemoLibraries(main) &&
                   fillDemoReports(main);
        },
        [this](Connection &failed) { fail(failed.errorText()); });
}

bool DatabaseCreator::runSeed(Connection &main)
{
    if (m_options.seedFile.isEmpty())
        return true;
    QFile file(m_options.seedFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The seed file \"%1\" cannot be read: %2")
                        .arg(m_options.seedFile, file.errorString()));
    if (!main.executeScript(main.dialect().translateDdl(QString::fromUtf8(file.readAll()))))
        return fail(QStringLiteral("%1: %2").arg(m_options.seedFile, main.errorText()));
    return true;
}

bool DatabaseCreator::fillDemoContent(Connection &main)
{
    if (!m_options.browserDemo || !m_options.demoDrawings)
        return true;
    DemoAccountContent content(main);
    return content.fill() || fail(content.errorText());
}

bool DatabaseCreator::fillDemoDrawings(Connection &main)
{
    if (!m_options.demoDrawings)
        return true;
    DemoDrawingBlobs blobs(main);
    // fill() returns a number here, not a bool: zero is a success, and only a negative value is an
    // error.
    return blobs.fill() >= 0 || fail(blobs.errorText());
}

bool DatabaseCreator::fillDemoLibraries(Connection &main)
{
    if (!m_options.demoDrawings)
        return true;
    DemoLibraries libraries(main);
    return libraries.fill() || fail(libraries.errorText());
}

bool DatabaseCreator::fillDemoReports(Connection &main)
{
    if (!m_options.demoReports)
        return true;
    DemoReports reports(main);
    return reports.fill() || fail(reports.errorText());
}

// The account set is opened before the shared schemas are applied, so a wrong name ends the
// upgrade with no schema changed. In applied, the files of the system and picture catalogs come
// before those of the main catalog.
bool DatabaseCreator::upgrade(QStringList *applied)
{
    SchemaSet schema;
    if (!schema.load(m_options.schemaFolder, &m_errorText))
        return false;
    Connection main;
    if (!openCatalog(main, m_options.accountSet, false))
        return false;
    if (!applyShared(schema, applied))
        return false;
    SchemaApplier applier(main);
    return applier.apply(schema.files(CatalogKind::Main), applied, &m_errorText);
}

} // namespace qelvo::db
