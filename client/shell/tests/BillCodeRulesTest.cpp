/*
 * Checks how BillCodeRules composes bill numbers and advances the stored serial. The fixture
 * creates the tables and addRule writes one master row with its parts; a test then asks for
 * numbers and reads the serial back from the database. The last test lets two threads draw numbers
 * from one rule at the same time.
 */
#include "BillCodeRules.h"
#include "ShellSchema.h"

#include <QSet>

#include <thread>

using namespace qelvo::dbtest;

namespace {

// One detail row of a rule. For FixedChar the description carries the literal text; for the serial
// the length is the width it is padded to.
struct Part
{
    const char *field;
    const char *type;
    const char *description;
    int length;
};

class BillCodeRulesTest : public BackendTest
{
protected:
    void setUpDatabase() override
    {
        QFile file(QStringLiteral(QELVO_SCHEMA_DIR "/main-013-client-roads.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        createSchema(QString::fromUtf8(file.readAll()));
    }

    // Links the parts to the master by storing its MID as their LID and numbers them from 1 in
    // list order. An invalid QVariant as serial or date is stored as NULL. The ASSERT macros
    // require the void return type.
    void addRule(const QString &mid, const QString &form, const QVariant &serial, const QVariant &operateDate,
                 std::initializer_list<Part> parts)
    {
        ASSERT_EQ(connection().execute(
                      QStringLiteral("INSERT INTO JqBillCodeRuleMst (MID, cFormName, cTableName, "
                                     "cNewSerialNo, tOperateDate) VALUES (?, ?, 'JqTemplete', ?, ?)"),
                      QVariantList{mid, form, serial, operateDate}),
                  1);
        int order = 0;
        for (const Part &part : parts)
            ASSERT_EQ(
                connection().execute(
                    QStringLiteral("INSERT INTO JqBillCodeRuleDtl (LID, cFieldName, iOrderNo, "
                                   "cType, cDescription, fLength) VALUES (?, ?, ?, ?, ?, ?)"),
                    QVariantList{mid, QString::fromUtf8(part.field), ++order, QString::fromUtf8(part.type),
                                 QString::fromUtf8(part.description), part.length}),
                1);
    }

    QVariant serialOf(const QString &mid)
    {
        return connection().scalar(QStringLiteral("SELECT cNewSerialNo FROM JqBillCodeRuleMst WHERE MID = ?"),
                                   QVariantList{mid});
    }

    // Takes the date from the database server's clock, not from the clock of the test machine.
    QString today(const QString &format) { return connection().serverTime().toString(format); }
};

// Padding only lengthens: "7" at width 4 becomes "0007", while "123" at width 2 stays whole.
TEST(BillCodeRulesTextTest, PadLeftText)
{
    EXPECT_EQ(BillCodeRules::PadLeftText(QStringLiteral("123"), 2, QStringLiteral("0")),
              QStringLiteral("123"));
    EXPECT_EQ(BillCodeRules::PadLeftText(QStringLiteral("7"), 4, QStringLiteral("0")),
              QStringLiteral("0007"));
    EXPECT_EQ(BillCodeRules::PadLeftText(QString(), 0, QStringLiteral("0")), QString());
}

// The stored serial is the next number to give out: 17 is used as "0017" and the column then holds
// 18, which the second call uses.
TEST_P(BillCodeRulesTest, NumberFromTheParts)
{
    addRule(QStringLiteral("R1"), QStringLiteral("TempleteForm"), 17, QVariant(),
            {{"cTempleteNo", "FixedChar", "YP-", 0},
             {"cTempleteNo", "TheYear", "", 4},
             {"cTempleteNo", "TheMonth", "", 2},
             {"cTempleteNo", "SerialNum", "", 4}});
    BillCodeRules rules(connection());
    EXPECT_TRUE(rules.HasBillCodeRule(QStringLiteral("cTempleteNo"), QStringLiteral("JqTemplete"),
                                      QStringLiteral("TempleteForm")));
    EXPECT_FALSE(rules.HasBillCodeRule(QStringLiteral("cStyleNo"), QStringLiteral("JqTemplete"),
                                       QStringLiteral("TempleteForm")));
    EXPECT_EQ(rules.NextBillCode(QStringLiteral("JqTemplete"), QStringLiteral("TempleteForm")),
              QStringLiteral("YP-") + today(QStringLiteral("yyyyMM")) + QStringLiteral("0017"));
    EXPECT_EQ(serialOf(QStringLiteral("R1")).toInt(), 18);
    EXPECT_EQ(rules.NextBillCode(QStringLiteral("JqTemplete"), QStringLiteral("TempleteForm")),
              QStringLiteral("YP-") + today(QStringLiteral("yyyyMM")) + QStringLiteral("0018"));
}

// A rule dated tomorrow, a rule without parts and a form without a rule all give an empty number.
// None of them is an error, and the two existing serials stay at 5.
TEST_P(BillCodeRulesTest, RulesThatGiveNothingOrTwice)
{
    const QDateTime now = QDateTime::currentDateTime();
    addRule(QStringLiteral("Future"), QStringLiteral("FutureForm"), 5, now.addDays(1),
            {{"cTempleteNo", "SerialNum", "", 3}});
    addRule(QStringLiteral("Empty"), QStringLiteral("EmptyForm"), 5, QVariant(), {});
    addRule(QStringLiteral("Twice"), QStringLiteral("TwiceForm"), QVariant(), now.addDays(-1),
            {{"cTempleteNo", "SerialNum", "", 2},
             {"cTempleteNo", "TheDate", "", 1},
             {"cTempleteNo", "Unknown", "x", 3},
             {"cTempleteNo", "SerialNum", "", 3}});
    BillCodeRules rules(connection());
    EXPECT_EQ(rules.NextBillCode(QStringLiteral("JqTemplete"), QStringLiteral("FutureForm"), now), QString());
    EXPECT_EQ(serialOf(QStringLiteral("Future")).toInt(), 5);
    EXPECT_EQ(rules.NextBillCode(QStringLiteral("JqTemplete"), QStringLiteral("EmptyForm"), now), QString());
    EXPECT_EQ(serialOf(QStringLiteral("Empty")).toInt(), 5);
    EXPECT_EQ(rules.NextBillCode(QStringLiteral("JqTemplete"), QStringLiteral("NoForm"), now), QString());
    EXPECT_TRUE(rules.errorText().isEmpty());

    // The NULL serial counts as 0 and the unknown part adds nothing. On the 17th the parts give
    // "00", "7" and "000", so "007000". Both serial parts print the same value, yet the stored
    // serial moves on by one for each and ends at 2.
    EXPECT_EQ(rules.NextBillCode(QStringLiteral("JqTemplete"), QStringLiteral("TwiceForm"), now),
              QStringLiteral("00") + today(QStringLiteral("dd")).right(1) + QStringLiteral("000"));
    EXPECT_EQ(serialOf(QStringLiteral("Twice")).toInt(), 2);

    // The length cuts the year to its last digits but does not pad the month: 3 still gives two
    // digits. An unknown part name gives an empty text.
    EXPECT_EQ(rules.ServerDatePart(QStringLiteral("YEAR"), 2), today(QStringLiteral("yy")));
    EXPECT_EQ(rules.ServerDatePart(QStringLiteral("MONTH"), 3), today(QStringLiteral("MM")));
    EXPECT_EQ(rules.ServerDatePart(QStringLiteral("WEEK"), 2), QString());
}

TEST_P(BillCodeRulesTest, ClientsAskingAtOnceNeverShareANumber)
{
    addRule(QStringLiteral("R1"), QStringLiteral("TempleteForm"), 1, QVariant(),
            {{"cTempleteNo", "SerialNum", "", 6}});
    constexpr int clients = 2;
    constexpr int requests = 500;
    // Sized before the threads start, so each thread appends only to its own element and no lock
    // is needed.
    std::vector<QStringList> codes(clients);
    std::vector<std::thread> threads;
    const ConnectionString target = database().connectionString();
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            Connection own;
            // A thread that cannot connect leaves its list empty, and the size check after the
            // join reports that.
            if (!own.open(target))
                return;
            BillCodeRules rules(own);
            for (int i = 0; i < requests; ++i)
                codes[c] << rules.NextBillCode(QStringLiteral("JqTemplete"), QStringLiteral("TempleteForm"));
        });
    for (std::thread &thread : threads)
        thread.join();
    QSet<QString> distinct;
    for (const QStringList &list : codes) {
        ASSERT_EQ(list.size(), requests);
        for (const QString &code : list) {
            EXPECT_FALSE(code.isEmpty());
            distinct.insert(code);
        }
    }
    // With the serial starting at 1, two clients times 500 requests must give 1000 different codes
    // and leave 1001 in the table.
    EXPECT_EQ(distinct.size(), clients * requests);
    EXPECT_EQ(serialOf(QStringLiteral("R1")).toInt(), clients * requests + 1);
}

QELVO_BACKEND_TESTS(BillCodeRulesTest);

} // namespace
