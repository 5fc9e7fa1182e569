#include "QuickSearch.h"
#include "RecordsTest.h"
#include "platform/ado/Connection.h"

#include <QSqlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// Files and sheets with names that tell the match modes apart and the literal "%", "_"
// and "!" from their pattern meaning.
class QuickSearchTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        int key = 0;
        const QStringList names{u"abc"_s,  u"xabcx"_s, u"abcd"_s, u"ab%c"_s,
                                u"abXc"_s, u"ab_c"_s,  u"a!b"_s,  u"zab%"_s};
        for (const QString &name : names)
            insertRow(u"TBX_File"_s, {{u"MID"_s, u"F%1"_s.arg(++key)},
                                      {u"cFileName"_s, name},
                                      {u"cMaker"_s, key % 2 ? u"u1"_s : u"u2"_s}});
        const struct
        {
            const char *key, *maker, *master, *type, *series;
        } sheets[] = {{"S1", "u1", "", "上衣", "衬衫"},
                      {"S2", "u2", "u1", "上衣", "T恤"},
                      {"S3", "u2", "", "上衣", ""},
                      {"S4", "u3", "u2", "裤子", "衬衫"}};
        for (const auto &sheet : sheets)
            insertRow(u"JqTemplete"_s, {{u"MID"_s, QString::fromUtf8(sheet.key)},
                                        {u"cTempleteNo"_s, QString::fromUtf8(sheet.key)},
                                        {u"cMaker"_s, QString::fromUtf8(sheet.maker)},
                                        {u"cTempleteMan"_s, QString::fromUtf8(sheet.master)},
                                        {u"cStyleType"_s, QString::fromUtf8(sheet.type)},
                                        {u"cStyleSeries"_s, QString::fromUtf8(sheet.series)}});
    }
    QStringList matching(const QString &select, const SqlFragment &condition)
    {
        const std::unique_ptr<QSqlQuery> rows =
            data().ADOConnection1().select(select + condition.sql, condition.parameters);
        EXPECT_TRUE(rows) << data().ADOConnection1().errorText().toStdString();
        QStringList values;
        while (rows && rows->next())
            values << rows->value(0).toString();
        values.sort();
        return values;
    }
    QStringList files(const SqlFragment &condition)
    {
        return matching(u"SELECT cFileName FROM TBX_File WHERE 1=1"_s, condition);
    }
    QStringList sheets(const SqlFragment &condition)
    {
        return matching(u"SELECT a.MID FROM JqTemplete a WHERE 1=1"_s, condition);
    }
};

TEST_P(QuickSearchTest, KeysChooseTheModeAndTheTextMatchesLiterally)
{
    const struct
    {
        bool shift, ctrl;
        QString text;
        QStringList names;
        int mode;
    } cases[] = {
        {false, false, u"abc"_s, {u"abc"_s, u"abcd"_s, u"xabcx"_s}, QuickSearch::ContainsText},
        {false, true, u"abc"_s, {u"abc"_s, u"abcd"_s}, QuickSearch::BeginsText},
        {true, false, u"abc"_s, {u"abc"_s}, QuickSearch::ExactText},
        {true, true, u"abc"_s, {u"abc"_s}, QuickSearch::ExactText},
        {false, false, u"b%c"_s, {u"ab%c"_s}, QuickSearch::ContainsText},
        {false, false, u"%"_s, {u"ab%c"_s, u"zab%"_s}, QuickSearch::ContainsText},
        {false, true, u"ab%"_s, {u"ab%c"_s}, QuickSearch::BeginsText},
        {false, false, u"b_c"_s, {u"ab_c"_s}, QuickSearch::ContainsText},
        {false, false, u"!"_s, {u"a!b"_s}, QuickSearch::ContainsText},
        {false, false, u"nothing"_s, {}, QuickSearch::ContainsText},
        {true, false, u"ab%c' OR '1'='1"_s, {}, QuickSearch::ExactText},
    };
    for (const auto &c : cases) {
        const QuickSearch::Condition condition =
            QuickSearch::textCondition(QuickSearch::List::Files, c.shift, c.ctrl, u"cFileName"_s, c.text);
        QStringList names = c.names;
        names.sort();
        EXPECT_EQ(files(condition.filter), names) << c.text.toStdString() << c.shift << c.ctrl;
        EXPECT_EQ(condition.modeText, c.mode) << c.text.toStdString();
    }
    const QuickSearch::Condition sheet =
        QuickSearch::textCondition(QuickSearch::List::Sheets, false, false, u"cTempleteNo"_s, u"S"_s);
    EXPECT_EQ(sheets(sheet.filter), (QStringList{u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s})) << "the alias a.";
}

TEST_P(QuickSearchTest, SameStyleMatchesTheTypeAndASeriesOnlyWhenGiven)
{
    EXPECT_EQ(sheets(QuickSearch::styleCondition(u"上衣"_s, u"衬衫"_s).filter), QStringList{u"S1"_s});
    EXPECT_EQ(sheets(QuickSearch::styleCondition(u"上衣"_s, QString()).filter),
              (QStringList{u"S1"_s, u"S2"_s, u"S3"_s}));
}

TEST_P(QuickSearchTest, VisibilityByRightsAndTheAdministratorFlag)
{
    const QStringList everyFile{u"a!b"_s, u"ab%c"_s, u"abXc"_s,  u"ab_c"_s,
                                u"abc"_s, u"abcd"_s, u"xabcx"_s, u"zab%"_s};
    const QStringList ownFiles{u"a!b"_s, u"abXc"_s, u"abc"_s, u"abcd"_s};
    const struct
    {
        int rights;
        bool governor;
        QStringList files;
        QStringList sheets;
    } cases[] = {
        {0, false, ownFiles, {u"S1"_s, u"S2"_s}},
        {0x40, false, everyFile, {u"S1"_s, u"S2"_s}},
        {0x10, false, everyFile, {u"S1"_s, u"S2"_s}},
        {0x400, false, ownFiles, {u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s}},
        {0x20 | 0x200, false, ownFiles, {u"S1"_s, u"S2"_s}},
        {0, true, everyFile, {u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(files(QuickSearch::visibility(QuickSearch::List::Files, c.rights, c.governor, u"u1"_s)),
                  c.files)
            << c.rights << c.governor;
        EXPECT_EQ(sheets(QuickSearch::visibility(QuickSearch::List::Sheets, c.rights, c.governor, u"u1"_s)),
                  c.sheets)
            << c.rights << c.governor;
    }
}

QELVO_BACKEND_TESTS(QuickSearchTest);

} // namespace
