/*
 * Pins down how connection strings are read, written and refused. The table tests run texts
 * through ConnectionString::parse() and compare the parts or the reason given; the others check
 * that the password stays out of the display text and that libpq's key=value form fills the same
 * kind of object.
 */
#include "ConnectionString.h"

#include <gtest/gtest.h>

using qelvo::ado::ConnectionString;
using qelvo::ado::Provider;

TEST(ConnectionStringTest, ParsesTheAdoForm)
{
    struct Case
    {
        const char *text;
        Provider provider;
        const char *dataSource;
        const char *catalog;
        const char *user;
        const char *password;
    };
    // The rows cover keys and provider names in mixed letter case, blanks around keys and values,
    // a missing last semicolon and both quote styles. Inside double quotes a semicolon is plain
    // text and a doubled quote stands for one, so "a;b""c" reads as a;b"c.
    const Case cases[] = {
        {"Provider=SQLite;Data Source=/srv/data;Initial Catalog=Brisk;", Provider::SQLite, "/srv/data",
         "Brisk", "", ""},
        {"provider=postgresql; data source = db1:5433 ;initial catalog=Brisk;User ID=sa;Password=x1;",
         Provider::PostgreSQL, "db1:5433", "Brisk", "sa", "x1"},
        {"Provider=PostgreSQL;Data Source=db1;Initial Catalog=Brisk;Password=\"a;b\"\"c\";",
         Provider::PostgreSQL, "db1", "Brisk", "", "a;b\"c"},
        {"Provider=SQLite;Data Source='/a b/c';Initial Catalog=JQERPPICTUR", Provider::SQLite, "/a b/c",
         "JQERPPICTUR", "", ""},
    };
    for (const Case &c : cases) {
        ConnectionString parsed;
        QString error;
        ASSERT_TRUE(ConnectionString::parse(QString::fromUtf8(c.text), parsed, &error))
            << c.text << error.toStdString();
        EXPECT_EQ(parsed.provider(), c.provider) << c.text;
        EXPECT_EQ(parsed.dataSource(), QString::fromUtf8(c.dataSource)) << c.text;
        EXPECT_EQ(parsed.catalog(), QString::fromUtf8(c.catalog)) << c.text;
        EXPECT_EQ(parsed.userId(), QString::fromUtf8(c.user)) << c.text;
        EXPECT_EQ(parsed.password(), QString::fromUtf8(c.password)) << c.text;

        ConnectionString again;
        // Writing the parsed object out and reading it again must lose nothing, which for a
        // password such as a;b"c works only if toString() quotes it.
        ASSERT_TRUE(ConnectionString::parse(parsed.toString(), again, &error))
            << parsed.toString().toStdString();
        EXPECT_EQ(again.password(), parsed.password());
        EXPECT_EQ(again.dataSource(), parsed.dataSource());
    }
}

TEST(ConnectionStringTest, RejectsMalformedTextsWithAReason)
{
    struct Case
    {
        const char *text;
        const char *reasonPart;
    };
    // The first two rows expect the same reason: a missing provider is answered like an unknown
    // one, by naming the supported ones. The last value opens a quote that never closes, so the
    // rest of the text belongs to it.
    const Case cases[] = {
        {"Provider=SQLOLEDB.1;Data Source=.;Initial Catalog=Brisk;", "SQLite and PostgreSQL"},
        {"Data Source=.;Initial Catalog=Brisk;", "SQLite and PostgreSQL"},
        {"Provider=SQLite;Initial Catalog=Brisk;", "Data Source"},
        {"Provider=SQLite;Data Source", "no value"},
        {"Provider=SQLite;Data Source=\"/x;Initial Catalog=Brisk", "closing quote"},
    };
    for (const Case &c : cases) {
        ConnectionString parsed;
        QString error;
        EXPECT_FALSE(ConnectionString::parse(QString::fromUtf8(c.text), parsed, &error)) << c.text;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reasonPart)))
            << c.text << " gave " << error.toStdString();
    }
}

TEST(ConnectionStringTest, PasswordNeverInTheDisplayText)
{
    ConnectionString parsed;
    ASSERT_TRUE(ConnectionString::parse(
        QStringLiteral(
            "Provider=PostgreSQL;Data Source=h:1;Initial Catalog=Brisk;User ID=u;Password=TopSecret9;"),
        parsed, nullptr));
    EXPECT_FALSE(parsed.toDisplayString().contains(QStringLiteral("TopSecret9")));
    EXPECT_TRUE(parsed.toString().contains(QStringLiteral("TopSecret9")));
    // The data source h:1 splits at the colon into host and port.
    EXPECT_EQ(parsed.host(), QStringLiteral("h"));
    EXPECT_EQ(parsed.port(), 1);
}

TEST(ConnectionStringTest, ReadsLibpqTexts)
{
    ConnectionString parsed;
    ASSERT_TRUE(ConnectionString::fromLibpq(QStringLiteral("host=127.0.0.1 port=5544 dbname=qt user=qelvo"),
                                            parsed, nullptr));
    EXPECT_EQ(parsed.provider(), Provider::PostgreSQL);
    EXPECT_EQ(parsed.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(parsed.port(), 5544);
    EXPECT_EQ(parsed.database(), QStringLiteral("qt"));
    EXPECT_EQ(parsed.userId(), QStringLiteral("qelvo"));
    // A word without an equals sign is refused, and a null error pointer is accepted.
    EXPECT_FALSE(ConnectionString::fromLibpq(QStringLiteral("host"), parsed, nullptr));
}
