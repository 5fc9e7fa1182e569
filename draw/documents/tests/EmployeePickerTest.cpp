// The employee picker over the employee table of every back end: filters that match inside
// the values and take wildcards and quotes literally, the clicked row handed over twice on
// OK, the header's double click, Cancel and Enter in a filter box.
#include "db/testing/SalesDatabaseTest.h"
#include "draw/dialogs/ControlId.h"
#include "draw/documents/CERPPersonneTableDlg.h"
#include "draw/shell/DrawStrings.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Works on three known employees and a picker created but not yet queried. Both of the picker's
// signals are recorded in the same list, so one confirmation leaves two entries there.
class EmployeePickerTest : public SalesDatabaseTest
{
protected:
    void setUpDatabase() override
    {
        SalesDatabaseTest::setUpDatabase();
        // A fatal assertion in the base set-up only leaves that function, so it has to be checked
        // here before the database is used.
        if (HasFatalFailure())
            return;
        // Comes before Create(), since the tests check a column heading of the finished grid.
        RegisterDrawStrings();
        // Clears existing employees so that an empty filter lists exactly the three below.
        run(QStringLiteral("DELETE FROM JqEmployee"));
        // The codes contain the LIKE wildcards % and _, and one name contains a quote, so a filter
        // passed on unescaped would list the wrong rows or fail.
        run(QStringLiteral(
            "INSERT INTO JqEmployee (MID, cEmployeeCode, cName) VALUES ('K1', 'A01', 'Zhang'), "
            "('K2', 'B%2', 'Li'), ('K3', 'AB_1', 'O''Neil')"));
        picker = std::make_unique<CERPPersonneTableDlg>(data);
        picker->Create();
        // Written as name|code|key, so a signal sent with no person kept reads "||".
        const auto record = [this](const StruPersonInfo &person) {
            picked << person.m_strName + QLatin1Char('|') + person.m_strCode + QLatin1Char('|') +
                          person.m_strKey;
        };
        QObject::connect(picker.get(), &CERPPersonneTableDlg::personPicked, record);
        QObject::connect(picker.get(), &CERPPersonneTableDlg::personPicked2, record);
    }
    QLineEdit *filter(int id) const { return qobject_cast<QLineEdit *>(FindControl(picker.get(), id)); }
    QPushButton *button(int id) const { return qobject_cast<QPushButton *>(FindControl(picker.get(), id)); }
    // Sorted, so the comparisons do not depend on the order in which a back end returns the rows.
    QStringList listedCodes() const
    {
        QStringList codes;
        for (int row = 0; row < picker->Grid()->rowCount(); ++row)
            codes << picker->Grid()->item(row, 1)->text();
        codes.sort();
        return codes;
    }
    // Sets both filters each time, so nothing is left over from the previous query.
    void query(const char *code, const char *name)
    {
        filter(CERPPersonneTableDlg::CodeFilterId)->setText(QString::fromUtf8(code));
        filter(CERPPersonneTableDlg::NameFilterId)->setText(QString::fromUtf8(name));
        picker->OnQuery();
    }

    std::unique_ptr<CERPPersonneTableDlg> picker;
    QStringList picked;
};

TEST_P(EmployeePickerTest, FiltersMatchInsideTheValuesAndTakeWildcardsLiterally)
{
    // The grid stays empty until the first query.
    EXPECT_EQ(picker->Grid()->rowCount(), 0);
    EXPECT_EQ(picker->Grid()->horizontalHeaderItem(2)->text(), QStringLiteral("姓名"));
    EXPECT_EQ(picker->Grid()->columnWidth(0), 0);
    // Both filters must hold and case is ignored: "A" alone would match A01 and AB_1, and "zh"
    // narrows that to Zhang's A01. As a wildcard "%" would list all three rows; taken literally it
    // finds B%2.
    const struct
    {
        const char *code;
        const char *name;
        QStringList listed;
    } cases[] = {
        {"", "", {"A01", "AB_1", "B%2"}},
        {"01", "", {"A01"}},
        {"%", "", {"B%2"}},
        {"_", "", {"AB_1"}},
        {"", "O'N", {"AB_1"}},
        {"Z", "", {}},
        {"a", "", {"A01", "AB_1"}},
        {"A", "zh", {"A01"}},
    };
    for (const auto &c : cases) {
        query(c.code, c.name);
        EXPECT_EQ(listedCodes(), c.listed) << c.code << " / " << c.name;
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(EmployeePickerTest, OkHandsTheClickedPersonTwiceAndThenForgetsIt)
{
    query("", "");
    int row = 0;
    // The row number depends on the back end's order, so it is searched for; the unfiltered query
    // before it guarantees that the code is there.
    while (picker->Grid()->item(row, 1)->text() != QStringLiteral("AB_1"))
        ++row;
    picker->OnGridClick(row);
    QTest::mouseClick(button(1), Qt::LeftButton);
    EXPECT_EQ(picked, (QStringList{"O'Neil|AB_1|K3", "O'Neil|AB_1|K3"}));
    EXPECT_EQ(picker->result(), QDialog::Accepted);
    picked.clear();
    // Confirming again without a new click sends empty persons, which shows that the first OK
    // dropped the one it handed over.
    picker->OnOK();
    EXPECT_EQ(picked, (QStringList{"||", "||"}));

    // A double click on a row picks and confirms it; one on the header sends what is kept.
    picked.clear();
    picker->OnGridDblClick(0);
    EXPECT_EQ(picked.size(), 2);
    // Whoever is in row 0, a name before the first bar shows that a real person was sent.
    EXPECT_FALSE(picked.first().startsWith(QLatin1Char('|')));
    picked.clear();
    // The double click before this one has confirmed and cleared its person, so what is kept is
    // empty.
    emit picker->Grid()->horizontalHeader()->sectionDoubleClicked(1);
    EXPECT_EQ(picked, (QStringList{"||", "||"}));
}

TEST_P(EmployeePickerTest, EnterInAFilterQueriesAndCancelSendsNothing)
{
    picker->show();
    QLineEdit *code = filter(CERPPersonneTableDlg::CodeFilterId);
    code->setFocus();
    code->setText(QStringLiteral("B"));
    // Return must run the query instead of confirming the dialog. "B" is found inside AB_1 as well
    // as at the start of B%2.
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(listedCodes(), (QStringList{"AB_1", "B%2"}));
    EXPECT_TRUE(picked.isEmpty());
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(picker->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-employee-picker.png")));
    // A row is picked first, so that Cancel has a person it could wrongly send.
    picker->OnGridClick(0);
    QTest::mouseClick(button(2), Qt::LeftButton);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(picked.isEmpty());
}

} // namespace

QELVO_BACKEND_TESTS(EmployeePickerTest);
