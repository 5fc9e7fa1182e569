/*
 * Saves, lists, loads and deletes templates of import rules in the database and checks the numbers
 * and the order they end up with. A template is one table row per rule, with the name and the
 * number repeated in each, and its target is a form together with a table. The fixture wraps
 * saving and listing so that a test can compare the whole list after each step, and each step
 * starts from what the earlier ones left.
 */
#include "ImportTemplates.h"
#include "SheetsTest.h"

#include "platform/ado/Connection.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Templates of import rules kept numbered without gaps within their target.
class ImportTemplatesTest : public SheetsTest
{
protected:
    static QList<ImportRule> rules(const QString &form = u"TSizeFrm"_s,
                                   const QString &table = u"cdsMaterial"_s)
    {
        // Filled by position, so the values must follow the member order of ImportRule. Only cCode
        // is distinct, which the check of the unique rules needs. The model name stays empty here;
        // the name given on saving is the one stored.
        ImportRule code{form, table, u"cCode"_s,  u"编号"_s, u"Code"_s, 2, u"0"_s,
                        0,    true,  u"String"_s, {},        0,         {}};
        ImportRule name{form, table, u"cName"_s,  u"名称"_s, u"Name"_s, 2, u"1"_s,
                        1,    false, u"String"_s, {},        0,         {}};
        return {code, name};
    }
    ImportTemplates::SaveResult save(const QString &name, bool overwrite = true,
                                     const QString &form = u"TSizeFrm"_s)
    {
        // The callback counts how often the overwrite question is put, so a test can tell that a
        // new name raises none.
        return ImportTemplates::SaveTemplate(connection(), rules(form), name, [&] {
            ++questionsAsked;
            return overwrite;
        });
    }
    // "name number" of each template of the target, in list order.
    QStringList templates(const QString &form = u"TSizeFrm"_s)
    {
        QStringList names;
        for (const auto &t : ImportTemplates::ListTemplates(connection(), form, u"cdsMaterial"_s))
            names << u"%1 %2"_s.arg(t.name).arg(t.number);
        return names;
    }
    qelvo::ado::Connection &connection() { return data().ADOConnection1(); }

    int questionsAsked = 0;
};

TEST_P(ImportTemplatesTest, SavesAndDeletesKeepTheNumbersWithoutGaps)
{
    using ImportTemplates::SaveResult;
    EXPECT_EQ(save(u"A"_s), SaveResult::Saved);
    EXPECT_EQ(save(u"B"_s), SaveResult::Saved);
    EXPECT_EQ(templates(), QStringList({u"A 0"_s, u"B 1"_s}));
    EXPECT_EQ(save(u"C"_s), SaveResult::Saved);
    EXPECT_EQ(questionsAsked, 0);
    // Overwriting takes A out and adds it at the end: B moves from 1 to 0, C from 2 to 1, and A
    // gets 2.
    EXPECT_EQ(save(u"A"_s), SaveResult::Saved);
    EXPECT_EQ(questionsAsked, 1);
    EXPECT_EQ(templates(), QStringList({u"B 0"_s, u"C 1"_s, u"A 2"_s}));
    EXPECT_EQ(count(u"QoDoExcelInput"_s, u"cModelName = 'A'"_s), 2);

    EXPECT_EQ(save(u"B"_s, false), SaveResult::Cancelled);
    EXPECT_EQ(templates(), QStringList({u"B 0"_s, u"C 1"_s, u"A 2"_s}));

    failInsertsInto(u"QoDoExcelInput"_s);
    // The refused insert has to bring back the old B as well, or a failed overwrite would lose it.
    // Three templates of two rules make the 6 rows counted below.
    EXPECT_EQ(save(u"B"_s), SaveResult::Failed);
    EXPECT_EQ(save(u"D"_s), SaveResult::Failed);
    allowInsertsInto(u"QoDoExcelInput"_s);
    EXPECT_EQ(templates(), QStringList({u"B 0"_s, u"C 1"_s, u"A 2"_s}));
    EXPECT_EQ(count(u"QoDoExcelInput"_s), 6);

    // Number 1 is C by now; A moves from 2 to 1 to close the gap.
    EXPECT_TRUE(ImportTemplates::DeleteTemplate(connection(), u"TSizeFrm"_s, u"cdsMaterial"_s, 1));
    EXPECT_EQ(templates(), QStringList({u"B 0"_s, u"A 1"_s}));
}

TEST_P(ImportTemplatesTest, RulesAreReadInTheirOrderAndByTarget)
{
    const QString name = u"O'Neil"_s;
    ASSERT_EQ(save(name), ImportTemplates::SaveResult::Saved);
    ASSERT_EQ(save(u"second"_s), ImportTemplates::SaveResult::Saved);
    // The same name under another form is another target, so it is no overwrite and its numbers
    // start at 0 again.
    ASSERT_EQ(save(name, true, u"F2"_s), ImportTemplates::SaveResult::Saved);
    EXPECT_EQ(templates(), QStringList({name + u" 0"_s, u"second 1"_s}));
    EXPECT_EQ(templates(u"F2"_s), QStringList({name + u" 0"_s}));

    const QList<ImportRule> stored =
        ImportTemplates::LoadTemplateRules(connection(), u"TSizeFrm"_s, u"cdsMaterial"_s, 0);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].fieldName, u"cCode"_s);
    EXPECT_EQ(stored[0].modelName, name);
    EXPECT_EQ(stored[0].startRow, 2);
    EXPECT_TRUE(stored[0].distinct);
    EXPECT_EQ(stored[1].excelColumnIndex, u"1"_s);
    EXPECT_EQ(
        ImportTemplates::LoadDefaultTemplate(connection(), u"TSizeFrm"_s, u"cdsMaterial"_s)[0].modelName,
        name);
    // Number 1 is "second"; of its two rules only cCode is distinct.
    const QList<ImportRule> unique =
        ImportTemplates::LoadUniqueRules(connection(), u"TSizeFrm"_s, u"cdsMaterial"_s, 1);
    ASSERT_EQ(unique.size(), 1);
    EXPECT_EQ(unique[0].fieldName, u"cCode"_s);
    EXPECT_EQ(unique[0].modelName, u"second"_s);
    // A stored empty number counts as the default template.
    insertRow(u"QoDoExcelInput"_s, {{u"cFormName"_s, u"F3"_s},
                                    {u"cTableName"_s, u"cdsMaterial"_s},
                                    {u"cFieldName"_s, u"x"_s},
                                    {u"iSerialNo"_s, 0}});
    EXPECT_EQ(ImportTemplates::LoadDefaultTemplate(connection(), u"F3"_s, u"cdsMaterial"_s).size(), 1);
}

QELVO_BACKEND_TESTS(ImportTemplatesTest);

} // namespace
