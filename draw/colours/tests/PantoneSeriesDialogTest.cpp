/*
 * Drives the series dialog through its modal loop in choose, new, rename and custom-number mode,
 * and checks what it returns and what it leaves in the tables. The fixture fetches the branch's
 * series root, and the series rows that the tests add hang under it. A test sets the mode and
 * input fields before the dialog runs, acts on the shown window from a callback, then reads the
 * result code, the chosen fields and the stored rows. The failure test first plants a refusal in
 * the database, so that a statement fails while the dialog is open.
 */
#include "ColourDatabase.h"

#include "draw/colours/CPantoneSeriesDlg.h"
#include "draw/colours/LibraryColour.h"
#include "draw/dialogs/ControlId.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PantoneSeriesDialogTest : public ColourDatabase
{
protected:
    // Adds a series row past the dialog, with a chosen key so that a test can predict the order.
    // No branch code is set here, whereas a series made by the dialog carries 'B1'.
    void series(const QString &mid, const QString &name)
    {
        run(QStringLiteral("INSERT INTO JqNormalType (MID, PreMID, cTypeName) VALUES (?, ?, ?)"),
            {mid, root, name});
    }
    void setUpDatabase() override
    {
        ColourDatabase::setUpDatabase();
        // The base set-up comes first because this call needs the database. The call also creates
        // the root row if there is none, which is why a test's row count includes it.
        root = GetPantoneRootMID(data, context.BranchCode());
    }
    // Runs the dialog in the mode; step acts on the shown window (typing, pressing OK).
    int runDialog(CPantoneSeriesDlg &dialog, const std::function<void(CPantoneSeriesDlg &)> &step)
    {
        int result = 0;
        WithModalDialog<CPantoneSeriesDlg>([&] { result = dialog.DoModal(); },
                                           [&](CPantoneSeriesDlg &shown) {
                                               step(shown);
                                               // A step that leaves the window open would keep
                                               // DoModal from returning. EndDialog(-1) ends it, so
                                               // -1 tells the caller that the dialog did not close
                                               // by itself.
                                               if (shown.isVisible())
                                                   shown.EndDialog(-1);
                                           });
        return result;
    }
    static QComboBox *combo(CPantoneSeriesDlg &dialog)
    {
        return static_cast<QComboBox *>(FindControl(&dialog, CPantoneSeriesDlg::SeriesCombo));
    }
    static QLineEdit *edit(CPantoneSeriesDlg &dialog)
    {
        return static_cast<QLineEdit *>(FindControl(&dialog, CPantoneSeriesDlg::InputEdit));
    }
    static void ok(CPantoneSeriesDlg &dialog)
    {
        static_cast<QPushButton *>(FindControl(&dialog, CPantoneSeriesDlg::OkButton))->click();
    }

    // Key of the root row; a series belongs under it by carrying this key as PreMID.
    QString root;
};

TEST_P(PantoneSeriesDialogTest, ChoosingListsTheSeriesNewestNameFirst)
{
    // Neither insertion order nor key order gives the expected list. Names run downwards, X, X, C,
    // B, A, and equal names are ordered by key upwards, X1 before X2.
    series(QStringLiteral("S2"), QStringLiteral("B"));
    series(QStringLiteral("S1"), QStringLiteral("A"));
    series(QStringLiteral("S3"), QStringLiteral("C"));
    series(QStringLiteral("X2"), QStringLiteral("X"));
    series(QStringLiteral("X1"), QStringLiteral("X"));
    struct Case
    {
        const char *typed;
        // -1 leaves the preselected entry; otherwise a position in the listed order, so 4 is the
        // fifth entry, A with key S1.
        int pick;
        const char *mid;
        const char *name;
    };
    const Case cases[] = {
        {nullptr, -1, "X1", "X"}, // the preselected first entry; of two "X" the smaller key
        {nullptr, 4, "S1", "A"},
        {"New", -1, "", "New"},
    };
    for (const Case &c : cases) {
        CPantoneSeriesDlg dialog(context);
        dialog.m_nMode = CPantoneSeriesDlg::ChooseSeries;
        const int result = runDialog(dialog, [&](CPantoneSeriesDlg &shown) {
            QStringList listed;
            for (int i = 0; i < combo(shown)->count(); ++i)
                listed << combo(shown)->itemText(i);
            EXPECT_EQ(listed, (QStringList{"X", "X", "C", "B", "A"}));
            EXPECT_EQ(shown.windowTitle(), QStringLiteral("绑定色系"));
            EXPECT_FALSE(edit(shown)->isVisible());
            // Picking comes before typing because selecting an entry replaces the text of an
            // editable combo.
            if (c.pick >= 0)
                combo(shown)->setCurrentIndex(c.pick);
            if (c.typed)
                combo(shown)->setEditText(QString::fromUtf8(c.typed));
            ok(shown);
        });
        EXPECT_EQ(result, CPantoneSeriesDlg::ResultOk);
        // A typed name that no row bears comes back with an empty key, which lets the caller tell
        // it from an existing series.
        EXPECT_EQ(dialog.m_strChosenMID, QString::fromUtf8(c.mid));
        EXPECT_EQ(dialog.m_strChosenName, QString::fromUtf8(c.name));
    }
    // Five series and the root make 6: choosing writes no row, not even for the typed name New.
    EXPECT_EQ(count(QStringLiteral("JqNormalType")), 6);
}

TEST_P(PantoneSeriesDialogTest, NewRenameAndCustomNumberWriteOnOk)
{
    // A new series, also with a name another series bears; an empty name stays open.
    for (int round = 0; round < 2; ++round) {
        CPantoneSeriesDlg dialog(context);
        dialog.m_nMode = CPantoneSeriesDlg::NewSeries;
        EXPECT_EQ(runDialog(dialog,
                            [&](CPantoneSeriesDlg &shown) {
                                EXPECT_EQ(shown.windowTitle(), QStringLiteral("新增色系"));
                                // The field is still empty, so this click has to be turned down
                                // without ending the modal loop; the second click then saves in
                                // the same session.
                                ok(shown);
                                EXPECT_TRUE(shown.isVisible());
                                edit(shown)->setText(QStringLiteral("Spring"));
                                ok(shown);
                            }),
                  CPantoneSeriesDlg::ResultOk);
    }
    // One message for the empty name in each of the two rounds; the saves themselves add none.
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(count(QStringLiteral("JqNormalType"),
                    QStringLiteral("cTypeName = 'Spring' AND PreMID = ? AND "
                                   "cBranchCode = 'B1'"),
                    {root}),
              2);

    // A rename takes the bound colours' colour system with it.
    series(QStringLiteral("S1"), QStringLiteral("Old"));
    libraryColour(QStringLiteral("K1"), QStringLiteral("A-01"), QStringLiteral("Ash"), 1,
                  QStringLiteral("Old"));
    libraryColour(QStringLiteral("K2"), QStringLiteral("A-02"), QStringLiteral("Oak"), 2,
                  QStringLiteral("Old"));
    // Binds K1 by key. K2 has the same colour system text but is given no series key, so it shows
    // that a rename follows the key and not the text.
    run(QStringLiteral("UPDATE JqBasicColor SET cPantoneSeriesMID = 'S1' WHERE MID = 'K1'"));
    CPantoneSeriesDlg rename(context);
    rename.m_nMode = CPantoneSeriesDlg::RenameSeries;
    rename.m_strSeriesMID = QStringLiteral("S1");
    rename.m_strSeriesName = QStringLiteral("Old");
    EXPECT_EQ(runDialog(rename,
                        [&](CPantoneSeriesDlg &shown) {
                            EXPECT_EQ(edit(shown)->text(), QStringLiteral("Old"));
                            edit(shown)->setText(QStringLiteral("Summer"));
                            ok(shown);
                        }),
              CPantoneSeriesDlg::ResultOk);
    EXPECT_EQ(scalar(QStringLiteral("SELECT cTypeName FROM JqNormalType WHERE MID = 'S1'")).toString(),
              QStringLiteral("Summer"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cColorSystem FROM JqBasicColor WHERE MID = 'K1'")).toString(),
              QStringLiteral("Summer"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT cColorSystem FROM JqBasicColor WHERE MID = 'K2'")).toString(),
              QStringLiteral("Old"));

    CPantoneSeriesDlg custom(context);
    custom.m_nMode = CPantoneSeriesDlg::CustomColourNo;
    custom.m_strColourMID = QStringLiteral("K2");
    // The edit is expected to start with this value although the test writes no D1 to K2's row, so
    // the text has to come from this field.
    custom.m_strCustomNo = QStringLiteral("D1");
    EXPECT_EQ(runDialog(custom,
                        [&](CPantoneSeriesDlg &shown) {
                            EXPECT_EQ(shown.windowTitle(), QStringLiteral("自定义色号"));
                            EXPECT_EQ(edit(shown)->text(), QStringLiteral("D1"));
                            edit(shown)->setText(QStringLiteral("My 7"));
                            ok(shown);
                        }),
              CPantoneSeriesDlg::ResultOk);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT cDIYPantoneColorNo FROM JqBasicColor WHERE MID = 'K2'")).toString(),
        QStringLiteral("My 7"));
}

TEST_P(PantoneSeriesDialogTest, FailuresKeepTheDialogOpenAndTheRowsAsTheyWere)
{
    series(QStringLiteral("S1"), QStringLiteral("Old"));
    libraryColour(QStringLiteral("K1"), QStringLiteral("A-01"), QStringLiteral("Ash"), 1,
                  QStringLiteral("Old"));
    run(QStringLiteral("UPDATE JqBasicColor SET cPantoneSeriesMID = 'S1' WHERE MID = 'K1'"));
    // The refusal sits on the bound colour and not on the series row. A series name of Bad left
    // behind would therefore show that the two updates were not undone together.
    refuseWhen(QStringLiteral("refuse_system"), QStringLiteral("UPDATE"), QStringLiteral("JqBasicColor"),
               QStringLiteral("NEW.cColorSystem = 'Bad'"));
    CPantoneSeriesDlg rename(context);
    rename.m_nMode = CPantoneSeriesDlg::RenameSeries;
    rename.m_strSeriesMID = QStringLiteral("S1");
    EXPECT_EQ(runDialog(rename,
                        [&](CPantoneSeriesDlg &shown) {
                            edit(shown)->setText(QStringLiteral("Bad"));
                            ok(shown);
                            EXPECT_TRUE(shown.isVisible());
                        }),
              -1);
    // Both updates went back together.
    EXPECT_EQ(scalar(QStringLiteral("SELECT cTypeName FROM JqNormalType WHERE MID = 'S1'")).toString(),
              QStringLiteral("Old"));

    // Without a root row no series is made at the top of the category tree.
    run(QStringLiteral("DELETE FROM JqNormalType"));
    // Refusing inserts altogether keeps a new root from being made, which would otherwise happen
    // when none is found.
    refuseWhen(QStringLiteral("refuse_category"), QStringLiteral("INSERT"), QStringLiteral("JqNormalType"),
               QStringLiteral("1 = 1"));
    // Drops the messages of the failed rename, so the search below sees just those of the new
    // series.
    boxes.clear();
    CPantoneSeriesDlg fresh(context);
    fresh.m_nMode = CPantoneSeriesDlg::NewSeries;
    EXPECT_EQ(runDialog(fresh,
                        [&](CPantoneSeriesDlg &shown) {
                            edit(shown)->setText(QStringLiteral("Stray"));
                            ok(shown);
                            EXPECT_TRUE(shown.isVisible());
                        }),
              -1);
    EXPECT_EQ(count(QStringLiteral("JqNormalType")), 0);
    bool rootError = false;
    // The text is looked for among all boxes, so a message about the refused insert may stand
    // beside it.
    for (const auto &box : boxes.boxes())
        rootError = rootError || box.text == QStringLiteral("Pantone Series error!");
    EXPECT_TRUE(rootError);
}

QELVO_BACKEND_TESTS(PantoneSeriesDialogTest);

} // namespace
