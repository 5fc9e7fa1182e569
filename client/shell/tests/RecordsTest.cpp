/*
 * Builds the fixture for tests that need both catalogs, and the helpers they share. prefill adds
 * the picture schema to what the base class prepares, SetUp opens both catalogs on one data module
 * and makes it the current one, and TearDown withdraws it. The row helpers work through the main
 * connection. The dialog helpers let a test answer a modal dialog that is opened further down in
 * the code it calls.
 */
#include "RecordsTest.h"

#include "NeighbourWindows.h"
#include "TSysMgr.h"
#include "db/SchemaApplier.h"
#include "db/SchemaSet.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

void RecordsTest::SetUp()
{
    UserTablesTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    TDataModule2 &module = data();
    ASSERT_TRUE(module.ADOConnection1().open(database().connectionString(QStringLiteral("Brisk"))))
        << module.ADOConnection1().errorText().toStdString();
    ASSERT_TRUE(module.ADOConnection2().open(database().connectionString(QStringLiteral("JQERPPICTUR"))))
        << module.ADOConnection2().errorText().toStdString();
    module.DBName = QStringLiteral("Brisk");
    module.cUserCode = QStringLiteral("u1");
    module.cUser = QStringLiteral("User One");
    SetDataModule2(&module);
    // Neighbours() is shared between tests. Callbacks left by an earlier test may hold references
    // to its local variables, so they are replaced before anything can call them.
    Neighbours() = NeighbourWindows();
    SysMgr().SetLanguageArr();
}

bool RecordsTest::prefill(qelvo::ado::Connection &main, QString *error)
{
    if (!UserTablesTest::prefill(main, error))
        return false;
    // Everything but the catalog name is taken over from the main connection, so both catalogs are
    // reached in the same way.
    qelvo::ado::ConnectionString pictures = main.connectionString();
    pictures.setCatalog(QStringLiteral("JQERPPICTUR"));
    qelvo::ado::Connection picture;
    if (!picture.open(pictures)) {
        *error = picture.errorText();
        return false;
    }
    qelvo::db::SchemaSet schema;
    QStringList applied;
    // A failed load ends the expression, so the applier never runs on an incomplete schema. Either
    // step leaves its reason in error.
    return schema.load(QDir(QStringLiteral(QELVO_BIN_DIR)).filePath(QStringLiteral("schema")), error) &&
           qelvo::db::SchemaApplier(picture).apply(schema.files(qelvo::db::CatalogKind::Picture), &applied,
                                                   error);
}

void RecordsTest::TearDown()
{
    SetDataModule2(nullptr);
    UserTablesTest::TearDown();
}

// keys() and values() of a map come in the same key order, which keeps columns and marks in step:
// MID and LID give "(LID, MID) VALUES (?, ?)". Only the values are bound; table and column names
// go into the text as they are.
void RecordsTest::insertRow(const QString &table, const QVariantMap &values)
{
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, values.keys().join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    ASSERT_EQ(connection().execute(sql, values.values()), 1) << connection().errorText().toStdString();
}

// No row gives an invalid QVariant, so isNull() is true both for a missing row and for a NULL
// column. Use count() where the difference matters.
QVariant RecordsTest::value(const QString &select, const QVariantList &parameters)
{
    qelvo::ado::Recordset rows(connection());
    EXPECT_TRUE(rows.open(select, parameters)) << rows.errorText().toStdString();
    return rows.recordCount() > 0 ? rows.field(0).value() : QVariant();
}

int RecordsTest::count(const QString &table, const QString &condition, const QVariantList &parameters)
{
    return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, condition), parameters)
        .toInt();
}

void RecordsTest::failInsertsInto(const QString &table)
{
    failInsertsInto(connection(), table);
}

// The table name becomes part of the trigger name, as in fail_TBX_File_Slave, so pass a plain name
// without a catalog prefix.
void RecordsTest::failInsertsInto(qelvo::ado::Connection &on, const QString &table)
{
    // Trigger bodies hold ';', which the script runner would split at.
    QSqlQuery query(on.database());
    if (on.provider() == qelvo::ado::Provider::SQLite) {
        ASSERT_TRUE(query.exec(
            QStringLiteral(
                "CREATE TRIGGER fail_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'injected'); END")
                .arg(table)))
            << query.lastError().text().toStdString();
        return;
    }
    // A PostgreSQL trigger can only call a function, so the function has to exist before the
    // trigger is created.
    ASSERT_TRUE(
        query.exec(QStringLiteral("CREATE FUNCTION fail_%1() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                  "'injected'; END $$ LANGUAGE plpgsql")
                       .arg(table)))
        << query.lastError().text().toStdString();
    ASSERT_TRUE(query.exec(
        QStringLiteral("CREATE TRIGGER fail_%1 BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION fail_%1()")
            .arg(table)))
        << query.lastError().text().toStdString();
}

void RecordsTest::allowInsertsInto(const QString &table)
{
    // PostgreSQL wants the table in DROP TRIGGER, SQLite does not accept it there: "DROP TRIGGER
    // fail_T ON T" against "DROP TRIGGER fail_T".
    const QString on =
        provider() == qelvo::ado::Provider::PostgreSQL ? QStringLiteral(" ON ") + table : QString();
    ASSERT_TRUE(connection().executeScript(QStringLiteral("DROP TRIGGER fail_%1%2").arg(table, on)));
}

void RecordsTest::setSystemFlag(const QString &column, bool on)
{
    // The settings row is replaced, not updated, so a second call for another column loses the
    // switch set by the first.
    connection().execute(QStringLiteral("DELETE FROM FilePathExt WHERE iType = 7"));
    insertRow(QStringLiteral("FilePathExt"), {{QStringLiteral("MID"), QStringLiteral("{SWITCHES}")},
                                              {QStringLiteral("iType"), 7},
                                              {column, on ? 1 : 0}});
}

QStringList RecordsTest::boxTexts() const
{
    QStringList texts;
    for (const auto &box : boxes.boxes) {
        QString text = box.second;
        // Only leading breaks go; breaks inside the text stay and can be compared.
        while (text.startsWith(u'\n'))
            text.remove(0, 1);
        texts << text;
    }
    return texts;
}

void AnswerNextDialog(const std::function<void(QWidget *)> &answer, const char *className)
{
    // The timer fires inside the dialog's own event loop, which is how the answer runs while the
    // caller is blocked. It keeps polling until a matching dialog appears, so queue an answer only
    // where a dialog is expected, or a later one will get it.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, className] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible() || !window->isModal() || !window->inherits(className))
                continue;
            // Stopped before answering, because the answer may start another event loop in which
            // the timer would fire again. deleteLater is needed since the timer is still emitting
            // and owns the running lambda.
            timer->stop();
            timer->deleteLater();
            answer(window);
            return;
        }
    });
    timer->start();
}

void PressButton(QWidget *dialog, const QString &buttonName)
{
    auto *button = dialog->findChild<QAbstractButton *>(buttonName);
    ASSERT_TRUE(button) << buttonName.toStdString();
    button->click();
}
