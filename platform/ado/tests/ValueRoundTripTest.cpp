#include "BackendTest.h"
#include "Recordset.h"

#include <QDateTime>

using namespace qelvo::ado;

namespace {

const char *valuesTable = "CREATE TABLE ValueRow ("
                          "  MID TEXT NOT NULL PRIMARY KEY,"
                          "  cText TEXT,"
                          "  iNumber INTEGER,"
                          "  dReal REAL,"
                          "  tTime DATETIME,"
                          "  bFlag FLAG,"
                          "  iFile BLOB)";

class ValueRoundTripTest : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override { createSchema(QString::fromLatin1(valuesTable)); }

    void insert(const QString &key, const QVariantList &values)
    {
        QVariantList all{key};
        all << values;
        while (all.size() < 7)
            all << QVariant();
        ASSERT_EQ(connection().execute(
                      QStringLiteral("INSERT INTO ValueRow (MID, cText, iNumber, dReal, tTime, bFlag, "
                                     "iFile) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                      all),
                  1)
            << connection().errorText().toStdString();
    }

    void openRow(Recordset &rows, const QString &key)
    {
        ASSERT_TRUE(rows.open(QStringLiteral("SELECT * FROM ValueRow WHERE MID = ?"), QVariantList{key}))
            << rows.errorText().toStdString();
        ASSERT_EQ(rows.recordCount(), 1);
    }
};

TEST_P(ValueRoundTripTest, EveryColumnTypeComesBack)
{
    const QDateTime time(QDate(2026, 3, 7), QTime(9, 5, 3));
    insert(QStringLiteral("a"), {QStringLiteral("text"), 42, 2.5, time, true, QByteArray("\x00\x01\xff", 3)});
    Recordset rows(connection());
    openRow(rows, QStringLiteral("a"));
    EXPECT_EQ(rows.field(QStringLiteral("cText")).toText(), QStringLiteral("text"));
    EXPECT_EQ(rows.field(QStringLiteral("iNumber")).toInt(), 42);
    EXPECT_EQ(rows.field(QStringLiteral("iNumber")).toText(), QStringLiteral("42"));
    EXPECT_DOUBLE_EQ(rows.field(QStringLiteral("dReal")).toDouble(), 2.5);
    EXPECT_EQ(rows.field(QStringLiteral("tTime")).toDateTime(), time);
    EXPECT_EQ(rows.field(QStringLiteral("tTime")).toText(), QStringLiteral("2026-03-07 09:05:03"));
    EXPECT_TRUE(rows.field(QStringLiteral("bFlag")).toBool());
    EXPECT_EQ(rows.field(QStringLiteral("bFlag")).toInt(), 1);
    EXPECT_EQ(rows.field(QStringLiteral("iFile")).toBytes(), QByteArray("\x00\x01\xff", 3));
}

TEST_P(ValueRoundTripTest, NullsReadAsTheEmptyValueOfEachType)
{
    insert(QStringLiteral("n"), {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    Recordset rows(connection());
    openRow(rows, QStringLiteral("n"));
    for (const char *column : {"cText", "iNumber", "dReal", "tTime", "bFlag", "iFile"}) {
        const FieldValue value = rows.field(QLatin1String(column));
        EXPECT_TRUE(value.isNull()) << column;
        EXPECT_EQ(value.toText(), QString()) << column;
        EXPECT_EQ(value.toInt(), 0) << column;
        EXPECT_EQ(value.toDouble(), 0.0) << column;
        EXPECT_FALSE(value.toBool()) << column;
        EXPECT_FALSE(value.toDateTime().isValid()) << column;
        EXPECT_TRUE(value.toBytes().isEmpty()) << column;
    }
}

TEST_P(ValueRoundTripTest, TextsComeBackUnchanged)
{
    const QString texts[] = {
        QStringLiteral("it's \"quoted\""),
        QStringLiteral("back\\slash \\\\ and \\x00"),
        QString::fromUtf8("板单信息 标准数据库"),
        QStringLiteral("'; DROP TABLE SysUserDef; --"),
        QStringLiteral("line\r\nbreak\ttab"),
        QStringLiteral(":name ? $1 %s"),
        QString(),
    };
    int n = 0;
    for (const QString &text : texts)
        insert(QString::number(n++), {text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text)});
    n = 0;
    for (const QString &text : texts) {
        Recordset rows(connection());
        openRow(rows, QString::number(n++));
        EXPECT_EQ(rows.field(QStringLiteral("cText")).toText(), text) << text.toStdString();
        EXPECT_FALSE(rows.field(QStringLiteral("cText")).isNull());
    }
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT COUNT(*) FROM ValueRow")).toInt(),
              int(std::size(texts)));
}

TEST_P(ValueRoundTripTest, HostileTextIsDataInEveryStatementForm)
{
    const QString hostile = QStringLiteral("x'); DELETE FROM ValueRow; --");
    insert(QStringLiteral("k"), {hostile});
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT MID FROM ValueRow WHERE cText = :t"),
                                  QVariantMap{{QStringLiteral("t"), hostile}}),
              QVariant(QStringLiteral("k")));
    Recordset rows(connection());
    openRow(rows, QStringLiteral("k"));
    ASSERT_TRUE(rows.setField(QStringLiteral("cText"), hostile + hostile));
    ASSERT_TRUE(rows.update()) << rows.errorText().toStdString();
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT cText FROM ValueRow")).toString(),
              hostile + hostile);
}

TEST_P(ValueRoundTripTest, BlobsOfNoByteAndOfFiftyMegabytes)
{
    QByteArray big(50 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char((i * 131) >> 3);
    insert(QStringLiteral("empty"),
           {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QByteArray("")});
    insert(QStringLiteral("big"), {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), big});

    Recordset rows(connection());
    openRow(rows, QStringLiteral("empty"));
    EXPECT_FALSE(rows.field(QStringLiteral("iFile")).isNull());
    EXPECT_EQ(rows.field(QStringLiteral("iFile")).toBytes().size(), 0);

    openRow(rows, QStringLiteral("big"));
    const QByteArray back = rows.field(QStringLiteral("iFile")).toBytes();
    EXPECT_EQ(back.size(), big.size());
    EXPECT_TRUE(back == big);
}

TEST_P(ValueRoundTripTest, PositionalAndNamedParameters)
{
    insert(QStringLiteral("p"), {QStringLiteral("Abc"), 7});
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT iNumber FROM ValueRow WHERE MID = ? AND cText = ?"),
                                  QVariantList{QStringLiteral("p"), QStringLiteral("Abc")}),
              QVariant(7));
    EXPECT_EQ(
        connection()
            .scalar(QStringLiteral("SELECT iNumber FROM ValueRow WHERE MID = :key AND iNumber = :n"),
                    QVariantMap{{QStringLiteral(":key"), QStringLiteral("p")}, {QStringLiteral("n"), 7}})
            .toInt(),
        7);
}

TEST_P(ValueRoundTripTest, TextComparisonsIgnoreCase)
{
    insert(QStringLiteral("{ab-CD}"), {QStringLiteral("Pattern")});
    const struct
    {
        const char *where;
        const char *value;
    } cases[] = {
        {"MID = ?", "{AB-cd}"},
        {"cText = ?", "PATTERN"},
        {"cText LIKE ?", "pat%"},
        {"cText IN (?, 'x')", "pattern"},
    };
    for (const auto &c : cases) {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM ValueRow WHERE ") + QLatin1String(c.where);
        EXPECT_EQ(connection().scalar(sql, QVariantList{QString::fromLatin1(c.value)}).toInt(), 1) << c.where;
    }
    const QString computed =
        connection().dialect().equalsNoCase(QStringLiteral("cText || 'X'"), QStringLiteral("?"));
    EXPECT_EQ(connection()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM ValueRow WHERE ") + computed,
                          QVariantList{QStringLiteral("PATTERNx")})
                  .toInt(),
              1);
}

TEST_P(ValueRoundTripTest, TheDayTextOfATimeMatchesOnlyTheServersToday)
{
    const QDate today = connection().serverTime().date();
    insert(QStringLiteral("first"), {QVariant(), QVariant(), QVariant(), QDateTime(today, QTime(0, 0, 0))});
    insert(QStringLiteral("last"), {QVariant(), QVariant(), QVariant(), QDateTime(today, QTime(23, 59, 59))});
    insert(QStringLiteral("yesterday"),
           {QVariant(), QVariant(), QVariant(), QDateTime(today.addDays(-1), QTime(23, 59, 59))});
    insert(QStringLiteral("tomorrow"),
           {QVariant(), QVariant(), QVariant(), QDateTime(today.addDays(1), QTime())});
    insert(QStringLiteral("none"), {});
    const Dialect &dialect = connection().dialect();
    Recordset rows(connection());
    ASSERT_TRUE(
        rows.open(QStringLiteral("SELECT MID FROM ValueRow WHERE %1 = %2 ORDER BY MID")
                      .arg(dialect.dayText(QStringLiteral("tTime")), dialect.dayText(dialect.serverTime()))))
        << rows.errorText().toStdString();
    QStringList found;
    for (rows.moveFirst(); !rows.isEof(); rows.moveNext())
        found << rows.field(QStringLiteral("MID")).toText();
    EXPECT_EQ(found, (QStringList{QStringLiteral("first"), QStringLiteral("last")}));
    EXPECT_EQ(
        connection().scalar(QStringLiteral("SELECT ") + dialect.dayText(dialect.serverTime())).toString(),
        today.toString(QStringLiteral("yyyy-MM-dd")));
}

QELVO_BACKEND_TESTS(ValueRoundTripTest);

} // namespace
