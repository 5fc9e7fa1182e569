#include "db/SchemaApplier.h"
#include "db/SchemaSet.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/testing/BackendTest.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The upgrade that numbers the state-change log keeps the rows written before it.
class LogNumberUpgradeTest : public qelvo::dbtest::BackendTest
{
};

TEST_P(LogNumberUpgradeTest, ExistingRowsAreKeptAndNewRowsNumberedByTheDatabase)
{
    qelvo::db::SchemaSet schema;
    QString error;
    ASSERT_TRUE(schema.load(QStringLiteral(QELVO_SCHEMA_DIR), &error)) << error.toStdString();
    QList<qelvo::db::SchemaFile> before;
    for (const qelvo::db::SchemaFile &file : schema.files(qelvo::db::CatalogKind::Main))
        if (file.name < u"main-016"_s)
            before << file;
    qelvo::db::SchemaApplier applier(connection());
    ASSERT_TRUE(applier.apply(before, nullptr, &error)) << error.toStdString();
    for (const QString &key : {u"{B}"_s, u"{A}"_s})
        ASSERT_EQ(connection().execute(
                      u"INSERT INTO OperationLogFile (MID, LID, cOperateType, cDesc, cMaker, "
                      "tMakeDate) VALUES (?, 'F', 'CADException', ?, 'u1', ?)"_s,
                      QVariantList{key, key,
                                   key == u"{B}"_s ? u"2026-01-01 10:00:00"_s : u"2026-01-02 10:00:00"_s}),
                  1)
            << connection().errorText().toStdString();
    ASSERT_TRUE(applier.apply(schema.files(qelvo::db::CatalogKind::Main), nullptr, &error))
        << error.toStdString();
    connection().schemaChanged();
    ASSERT_EQ(connection().execute(u"INSERT INTO OperationLogFile (LID, cOperateType, cOperator, cMaker) "
                                   "VALUES ('F', 'TemplateException', 'Li', 'u1')"_s),
              1)
        << connection().errorText().toStdString();
    qelvo::ado::Recordset rows(connection());
    ASSERT_TRUE(rows.open(u"SELECT MID, iSerialNo, cOperator FROM OperationLogFile ORDER BY iSerialNo"_s))
        << rows.errorText().toStdString();
    ASSERT_EQ(rows.recordCount(), 3);
    QStringList keys;
    QList<int> numbers;
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext()) {
        keys << rows.field(0).toText();
        numbers << rows.field(1).value().toInt();
    }
    EXPECT_EQ(keys.mid(0, 2), (QStringList{u"{B}"_s, u"{A}"_s})) << "old rows numbered in the order made";
    EXPECT_TRUE(keys.at(2).startsWith(u'{')) << "a new row still gets its key";
    EXPECT_LT(numbers.at(0), numbers.at(1));
    EXPECT_LT(numbers.at(1), numbers.at(2));
}

QELVO_BACKEND_TESTS(LogNumberUpgradeTest);

} // namespace
