// The standard size dialog against both back ends: which sizes it lists, how it numbers and
// stores a new one, the ticked result and the range delete.
#include "DocumentFixture.h"

#include "draw/documents/CStandardSizeDlg.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Tests the standard size dialog by filling JqBasicSize, opening the dialog and comparing its
// grid, its key list and the table. Rows of this default branch and of the user's own branch are
// listed, while numbering looks at the whole table. A new size passes through an entry mode that
// SaveSize plays from start to end. The rule behind the delete tests is that m_arKeys and the grid
// rows stay in step, since row i is deleted by key i.
constexpr const char *DefaultBranch = "{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}";

class StandardSizeDialogTest : public DocumentFixture
{
protected:
    // The number is a QVariant so that a row without one can be stored. Seeded rows carry the type
    // 英文, which tells them from saved ones with 数字.
    void AddSize(const QString &mid, const QString &branch, const QVariant &number, const QString &size)
    {
        run(QStringLiteral("INSERT INTO JqBasicSize (MID, cBranchCode, iSerialNo, cSize, cMixName, cDesc) "
                           "VALUES (?, ?, ?, ?, '英文', '')"),
            {mid, branch, number, size});
    }

    static QStringList Column(const CStandardSizeDlg &dialog, int column)
    {
        QStringList texts;
        for (int row = 0; row < dialog.grid()->rowCount(); ++row)
            texts.append(dialog.grid()->item(row, column)->text());
        return texts;
    }

    // The default condition is true for every row, so the WHERE clause stays valid when no filter
    // is given.
    int Rows(const QString &condition = QStringLiteral("1 = 1"))
    {
        return m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM JqBasicSize WHERE ") + condition).toInt();
    }

    // OnAddSize() has to come first, as the entry fields are disabled outside entry mode. Index 1
    // of the type box is 数字, and the result tells whether the row was stored.
    bool SaveSize(CStandardSizeDlg &dialog, const QString &size, const QString &description)
    {
        dialog.OnAddSize();
        dialog.sizeBox()->setText(size);
        dialog.descriptionBox()->setText(description);
        dialog.typeBox()->setCurrentIndex(1);
        return dialog.OnSaveSize();
    }
};

TEST_P(StandardSizeDialogTest, AnEmptyTableShowsTheHeaderAndNumbersFromOne)
{
    CStandardSizeDlg dialog;
    dialog.Create();
    EXPECT_EQ(dialog.grid()->rowCount(), 0);
    // m_nRows counts the header too, so it is one more than the number of sizes: 1 for an empty
    // table and 2 after the first save.
    EXPECT_EQ(dialog.m_nRows, 1);
    EXPECT_EQ(dialog.grid()->columnCount(), 5);
    EXPECT_EQ(dialog.grid()->horizontalHeaderItem(4)->text(), QStringLiteral("选择"));
    EXPECT_EQ(dialog.typeBox()->count(), 5);
    EXPECT_EQ(dialog.typeBox()->itemText(2), QStringLiteral("号型"));

    ASSERT_TRUE(SaveSize(dialog, QStringLiteral("XL"), QStringLiteral("加大")));
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT iSerialNo FROM JqBasicSize WHERE cSize = 'XL'")).toInt(),
              1);
    // A new size goes to the user's branch, not to the default one.
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT cBranchCode FROM JqBasicSize")).toString(),
              QStringLiteral("{BRANCH}"));
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT cMixName FROM JqBasicSize")).toString(),
              QStringLiteral("数字"));
    EXPECT_EQ(m_sales.scalar(QStringLiteral("SELECT cDesc FROM JqBasicSize")).toString(),
              QStringLiteral("加大"));
    const QString key = m_sales.scalar(QStringLiteral("SELECT MID FROM JqBasicSize")).toString();
    // The new key is appended without a reload by hand, and it is the MID as stored, without
    // braces.
    EXPECT_EQ(dialog.m_arKeys, QStringList{key});
    EXPECT_FALSE(key.contains(QLatin1Char('{')));
    EXPECT_EQ(Column(dialog, 0), QStringList{QStringLiteral("1")});
    EXPECT_EQ(dialog.m_nRows, 2);
    EXPECT_TRUE(dialog.button(CStandardSizeDlg::AddButtonId)->isEnabled()) << "back in browse mode";
}

TEST_P(StandardSizeDialogTest, ListsTheDefaultAndTheUsersBranchAndNumbersAfterEveryRow)
{
    // M is inserted before S, so the expected S, M, L can only come from sorting by iSerialNo.
    AddSize(QStringLiteral("D2"), QLatin1String(DefaultBranch), 2, QStringLiteral("M"));
    AddSize(QStringLiteral("D1"), QLatin1String(DefaultBranch), 1, QStringLiteral("S"));
    AddSize(QStringLiteral("OWN"), QStringLiteral("{BRANCH}"), 3, QStringLiteral("L"));
    AddSize(QStringLiteral("FAR"), QStringLiteral("{OTHER}"), 7, QStringLiteral("XXL"));
    // A row without a number has to be passed over when the next number is worked out.
    AddSize(QStringLiteral("NUL"), QStringLiteral("{OTHER}"), QVariant(), QStringLiteral("F"));

    CStandardSizeDlg dialog;
    dialog.Create();
    EXPECT_EQ(Column(dialog, 1),
              (QStringList{QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("L")}));
    EXPECT_EQ(dialog.m_arKeys,
              (QStringList{QStringLiteral("D1"), QStringLiteral("D2"), QStringLiteral("OWN")}));

    // The next number is one more than the highest in the table: 7 belongs to another branch and
    // is not listed, yet the new size gets 8 and not 4.
    ASSERT_TRUE(SaveSize(dialog, QString(), QString())) << "empty fields are stored as they are";
    EXPECT_EQ(Column(dialog, 0).last(), QStringLiteral("8"));

    // A fresh dialog reads from the database: the three listed seeds and the saved row make 4.
    CStandardSizeDlg again;
    again.Create();
    EXPECT_EQ(again.grid()->rowCount(), 4) << "a size saved under the user's branch is listed";
}

TEST_P(StandardSizeDialogTest, ModesEnableTheirControls)
{
    CStandardSizeDlg dialog;
    dialog.Create();
    const auto enabled = [&dialog](int id) { return dialog.button(id)->isEnabled(); };
    EXPECT_TRUE(enabled(CStandardSizeDlg::AddButtonId));
    EXPECT_FALSE(enabled(CStandardSizeDlg::SaveButtonId));
    EXPECT_FALSE(dialog.sizeBox()->isEnabled());
    // The buttons show an icon only, so the tooltip carries the name.
    EXPECT_TRUE(dialog.button(CStandardSizeDlg::AddButtonId)->text().isEmpty());
    EXPECT_FALSE(dialog.button(CStandardSizeDlg::AddButtonId)->icon().isNull());
    EXPECT_EQ(dialog.button(CStandardSizeDlg::DeleteButtonId)->toolTip(), QStringLiteral("删除"));

    dialog.OnAddSize();
    EXPECT_FALSE(enabled(CStandardSizeDlg::AddButtonId));
    EXPECT_FALSE(dialog.grid()->isEnabled());
    EXPECT_TRUE(enabled(CStandardSizeDlg::CancelEntryButtonId));
    EXPECT_TRUE(dialog.typeBox()->isEnabled());
    // Leaving entry mode writes nothing and keeps the typed text in the box.
    dialog.sizeBox()->setText(QStringLiteral("kept"));
    dialog.OnCancelEntry();
    EXPECT_TRUE(enabled(CStandardSizeDlg::AddButtonId));
    EXPECT_EQ(dialog.sizeBox()->text(), QStringLiteral("kept"));
    EXPECT_EQ(Rows(), 0);
}

TEST_P(StandardSizeDialogTest, ConfirmJoinsTheTickedSizesInGridOrder)
{
    AddSize(QStringLiteral("A"), QLatin1String(DefaultBranch), 1, QStringLiteral("S"));
    AddSize(QStringLiteral("B"), QLatin1String(DefaultBranch), 2, QStringLiteral("M"));
    AddSize(QStringLiteral("C"), QLatin1String(DefaultBranch), 3, QStringLiteral("L"));
    struct StandardSizeDialogCase
    {
        QList<int> ticked;
        QString result;
    };
    // Ticking row 2 before row 0 still gives S,L, because the result follows the grid and not the
    // order of ticking. No tick gives an empty result, and the dialog still ends as confirmed.
    const StandardSizeDialogCase cases[] = {
        {{}, QString()},
        {{1}, QStringLiteral("M")},
        {{2, 0}, QStringLiteral("S,L")},
        {{0, 1, 2}, QStringLiteral("S,M,L")},
    };
    for (const StandardSizeDialogCase &entry : cases) {
        // A new dialog for each case, so that no ticks carry over.
        CStandardSizeDlg dialog;
        dialog.Create();
        for (int row : entry.ticked)
            dialog.grid()->item(row, CStandardSizeDlg::ColumnChoice)->setCheckState(Qt::Checked);
        dialog.show();
        dialog.OnConfirm();
        // Confirming ends with 1102 and rejecting with 1045. A caller cannot compare with
        // QDialog's Accepted and Rejected, which are 1 and 0.
        EXPECT_EQ(dialog.result(), 1102);
        EXPECT_EQ(dialog.m_strResult, entry.result);
    }
    CStandardSizeDlg cancelled;
    cancelled.Create();
    cancelled.show();
    cancelled.reject();
    EXPECT_EQ(cancelled.result(), 1045);
}

TEST_P(StandardSizeDialogTest, ARangeDeleteKeepsTheKeysAlignedWithTheRows)
{
    for (int i = 1; i <= 5; ++i)
        AddSize(QStringLiteral("K%1").arg(i), QLatin1String(DefaultBranch), i, QStringLiteral("S%1").arg(i));
    CStandardSizeDlg dialog;
    dialog.Create();
    // The range is top, left, bottom, right: rows 1 to 3 over all five columns, which are K2 to
    // K4.
    dialog.grid()->setRangeSelected(QTableWidgetSelectionRange(1, 0, 3, 4), true);

    boxes.setAnswer(IDNO);
    dialog.OnDeleteSizes();
    EXPECT_EQ(Rows(), 5);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().text, QStringLiteral("确定删除?"));

    boxes.setAnswer(IDYES);
    dialog.OnDeleteSizes();
    // Keys and rows have to be removed at the same places. If they drifted apart, a later delete
    // would hit the key of another row.
    EXPECT_EQ(dialog.m_arKeys, (QStringList{QStringLiteral("K1"), QStringLiteral("K5")}));
    EXPECT_EQ(Column(dialog, 1), (QStringList{QStringLiteral("S1"), QStringLiteral("S5")}));
    // Two remaining sizes and the header make 3.
    EXPECT_EQ(dialog.m_nRows, 3);
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Rows(QStringLiteral("MID IN ('K1', 'K5')")), 2);

    // The answer is still yes, so only the missing selection keeps the rows.
    dialog.grid()->clearSelection();
    dialog.OnDeleteSizes();
    EXPECT_EQ(Rows(), 2) << "nothing selected, nothing deleted";
}

TEST_P(StandardSizeDialogTest, AFailedDeleteOrSaveLeavesRowsAndGridAsTheyWere)
{
    for (int i = 1; i <= 3; ++i)
        AddSize(QStringLiteral("K%1").arg(i), QLatin1String(DefaultBranch), i, QStringLiteral("S%1").arg(i));
    CStandardSizeDlg dialog;
    dialog.Create();
    // The row deleted first goes; the second delete is refused, so the first comes back.
    if (provider() == qelvo::ado::Provider::SQLite)
        run(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON JqBasicSize WHEN OLD.MID = 'K1' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    else {
        QSqlQuery ddl(m_sales.database());
        // RETURN OLD lets the other rows go, since a BEFORE DELETE trigger that returned NULL
        // would skip them silently. Only K1 raises the error.
        ASSERT_TRUE(
            ddl.exec(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN IF OLD.MID = 'K1' "
                                    "THEN RAISE EXCEPTION 'refused'; END IF; RETURN OLD; END $$ "
                                    "LANGUAGE plpgsql")));
        ASSERT_TRUE(ddl.exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE DELETE ON JqBasicSize FOR EACH ROW EXECUTE FUNCTION refuse()")));
    }
    // All three rows are selected, so the refusal of K1 has to bring back whatever was deleted
    // along with it. SQLite's ABORT undoes only the failing statement, which leaves the rest to
    // the dialog's rollback.
    dialog.grid()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, 4), true);
    boxes.setAnswer(IDYES);
    dialog.OnDeleteSizes();
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(dialog.m_arKeys.size(), 3);
    EXPECT_EQ(dialog.grid()->rowCount(), 3);

    // Makes the next insert fail. PostgreSQL would refuse this statement inside a failed
    // transaction, so it also needs the delete above to have ended its own.
    ASSERT_TRUE(QSqlQuery(m_sales.database())
                    .exec(QStringLiteral("ALTER TABLE JqBasicSize RENAME COLUMN cDesc TO cGone")));
    EXPECT_FALSE(SaveSize(dialog, QStringLiteral("XS"), QString()));
    // The grid and the keys gain a row only after the insert succeeded, so both still have three.
    EXPECT_EQ(dialog.grid()->rowCount(), 3);
    EXPECT_EQ(dialog.m_arKeys.size(), 3);
    EXPECT_TRUE(dialog.button(CStandardSizeDlg::SaveButtonId)->isEnabled()) << "the entry stays open";
}

TEST_P(StandardSizeDialogTest, Screenshot)
{
    AddSize(QStringLiteral("A"), QLatin1String(DefaultBranch), 1, QStringLiteral("S"));
    AddSize(QStringLiteral("B"), QLatin1String(DefaultBranch), 2, QStringLiteral("M"));
    CStandardSizeDlg dialog;
    dialog.Create();
    dialog.grid()->item(1, CStandardSizeDlg::ColumnChoice)->setCheckState(Qt::Checked);
    dialog.show();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-standard-sizes.png")));
}

} // namespace

QELVO_BACKEND_TESTS(StandardSizeDialogTest);
