/*
 * Tests the standard colour dialog on a library of two colours: listing, adding, editing, deleting
 * and picking, and what happens when a statement fails or another user has changed a row
 * meanwhile. The helpers act on whatever dialog the fixture's pointer holds, so the tests with two
 * users move dialogs in and out of it. A dialog reads its list when it is opened; a change saved
 * elsewhere after that makes the list stale, and a save or delete from it is expected to be
 * refused with the other user's code in the message.
 */
#include "ColourDatabase.h"

#include "draw/colours/CStandardColorDlg.h"
#include "draw/colours/LibraryColour.h"
#include "draw/colours/PantoneSeriesStore.h"
#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CInfoGridCtrl.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

namespace {

class StandardColourDialogTest : public ColourDatabase
{
protected:
    void setUpDatabase() override
    {
        ColourDatabase::setUpDatabase();
        // Colours hold red in the lowest byte, so 0x102030 is red 0x30, green 0x20, blue 0x10, and
        // 0xFF0000 is pure blue. K2 has no colour system.
        libraryColour(QStringLiteral("K1"), QStringLiteral("A-01"), QStringLiteral("Ash"), 0x102030,
                      QStringLiteral("Grey"), 1);
        libraryColour(QStringLiteral("K2"), QStringLiteral("B-02"), QStringLiteral("Blue"), 0xFF0000,
                      QString(), 2);
    }

    void open()
    {
        // Replaces the dialog of an earlier call, so a second open() in one test reads the list
        // anew.
        dialog = std::make_unique<CStandardColorDlg>(context);
        dialog->Create();
    }
    // click() does nothing on a disabled button, so a press can pass without effect; what it did
    // has to be checked afterwards.
    void press(int id) { static_cast<QAbstractButton *>(FindControl(dialog.get(), id))->click(); }
    // The field is an index into FieldIds, not a control id: 0 is the colour number, 1 the name
    // stored in cColor and 2 the one in cColorEN. Text already there is replaced.
    void type(int field, const QString &text)
    {
        static_cast<QLineEdit *>(FindControl(dialog.get(), CStandardColorDlg::FieldIds[size_t(field)]))
            ->setText(text);
    }
    void select(int row)
    {
        // Selection and current index are set to the same row, so the dialog finds that row
        // whichever of the two it asks for.
        dialog->Grid()->selectRow(row);
        dialog->Grid()->setCurrentIndex(dialog->GridModel()->index(row, 1));
    }
    QString cell(int row, int column) const { return dialog->GridModel()->item(row, column)->text(); }
    int rows() const { return dialog->GridModel()->rowCount(); }
    QVariant stored(const QString &column, const QString &number)
    {
        // A column name cannot be bound as a parameter, so it is put into the statement's text.
        // Rows are looked up by number because a new row's key is not known beforehand.
        return scalar(QStringLiteral("SELECT %1 FROM JqBasicColor WHERE cColorNo = ?").arg(column), {number});
    }

    // The dialog the helpers work on. While a test has moved it out the pointer is empty, and no
    // helper may be called until another dialog is put in.
    std::unique_ptr<CStandardColorDlg> dialog;
};

TEST_P(StandardColourDialogTest, ListsTheLibraryAndLeavesTheSharedTicks)
{
    open();
    ASSERT_EQ(rows(), 2);
    // The test does not rely on the list's order: it finds the row by its key, and with two rows
    // the other index is what remains.
    const int ash = cell(0, CStandardColorDlg::KeyColumn) == QStringLiteral("K1") ? 0 : 1;
    EXPECT_EQ(cell(ash, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(ash, 1), QStringLiteral("A-01"));
    EXPECT_EQ(cell(ash, 3), QStringLiteral("Ash"));
    EXPECT_EQ(cell(ash, 10), QStringLiteral("Grey"));
    EXPECT_EQ(dialog->GridModel()->item(ash, CStandardColorDlg::SwatchColumn)->background().color(),
              QColor(0x30, 0x20, 0x10));
    EXPECT_TRUE(dialog->Grid()->isColumnHidden(CStandardColorDlg::KeyColumn));
    EXPECT_FALSE(dialog->IsEditPanelShown());
    EXPECT_FALSE(FindControl(dialog.get(), CStandardColorDlg::SaveButton)->isEnabled());
    // Another user's ticks in the client's picker stay.
    EXPECT_EQ(count(QStringLiteral("JqBasicColor"), QStringLiteral("bSelected = 1")), 2);
}

TEST_P(StandardColourDialogTest, SavesNewColoursWithAndWithoutThePicker)
{
    open();
    // Without a number nothing is written and the panel stays.
    press(CStandardColorDlg::NewButton);
    EXPECT_TRUE(dialog->IsEditPanelShown());
    EXPECT_FALSE(FindControl(dialog.get(), CStandardColorDlg::NewButton)->isEnabled());
    type(1, QStringLiteral("no number"));
    press(CStandardColorDlg::SaveButton);
    EXPECT_TRUE(dialog->IsEditPanelShown());
    EXPECT_EQ(count(QStringLiteral("JqBasicColor")), 2);

    // The panel still holds the name typed before, so adding the number is enough, and "no number"
    // is the name that gets stored.
    type(0, QStringLiteral("D-01"));
    press(CStandardColorDlg::SaveButton);
    EXPECT_FALSE(dialog->IsEditPanelShown());
    // 16777215 is 0xFFFFFF, white: the colour of a new entry when the picker was not used.
    EXPECT_EQ(stored(QStringLiteral("iColType"), QStringLiteral("D-01")).toInt(), 16777215);
    EXPECT_EQ(stored(QStringLiteral("cColor"), QStringLiteral("D-01")).toString(),
              QStringLiteral("no number"));
    const QString key = stored(QStringLiteral("MID"), QStringLiteral("D-01")).toString();
    // The new row's key has upper-case hexadecimal groups of 8, 4, 4, 4 and 12 digits, without
    // braces.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
            .match(key)
            .hasMatch())
        << key.toStdString();
    ASSERT_EQ(rows(), 3);
    // The saved row is appended to the grid under its stored key, so that a later edit or delete
    // can address it; its serial cell stays empty.
    EXPECT_EQ(cell(2, CStandardColorDlg::KeyColumn), key);
    EXPECT_EQ(cell(2, 0), QString());

    // "..." on (10, 20, 30) sets the RGB text and the colour.
    COLORREF offered = 0;
    // Takes the place of the colour picker: it records the colour offered and answers red 10,
    // green 20, blue 30. That packs to 10 + 20 * 256 + 30 * 65536 = 1971210, the value expected in
    // iColType below.
    dialog->m_chooseColour = [&](COLORREF current, QWidget *) -> std::optional<COLORREF> {
        offered = current;
        return 10 | 20 << 8 | 30 << 16;
    };
    press(CStandardColorDlg::NewButton);
    type(0, QStringLiteral("E-02"));
    press(CStandardColorDlg::ColourButton);
    EXPECT_EQ(offered, 0xFFFFFFu);
    EXPECT_EQ(static_cast<QLineEdit *>(FindControl(dialog.get(), 1123))->text(), QStringLiteral("10,20,30"));
    press(CStandardColorDlg::SaveButton);
    EXPECT_EQ(stored(QStringLiteral("iColType"), QStringLiteral("E-02")).toInt(), 1971210);
    EXPECT_EQ(stored(QStringLiteral("cRGB"), QStringLiteral("E-02")).toString(), QStringLiteral("10,20,30"));
    // A cancelled picker changes nothing.
    dialog->m_chooseColour = [](COLORREF, QWidget *) -> std::optional<COLORREF> { return std::nullopt; };
    press(CStandardColorDlg::NewButton);
    press(CStandardColorDlg::ColourButton);
    // nullopt means a cancelled picker: the entry keeps the white it started with and does not
    // take over E-02's colour.
    EXPECT_EQ(dialog->CurrentColour(), 0xFFFFFFu);
    press(CStandardColorDlg::CancelEditButton);
    // Two colours from the set-up plus D-01 and E-02; the cancelled entry is not written.
    EXPECT_EQ(count(QStringLiteral("JqBasicColor")), 4);
}

TEST_P(StandardColourDialogTest, EditsAndDeletesTheSelectedRow)
{
    open();
    const int ash = cell(0, CStandardColorDlg::KeyColumn) == QStringLiteral("K1") ? 0 : 1;
    // Without a selection, edit does nothing.
    press(CStandardColorDlg::EditButton);
    EXPECT_FALSE(dialog->IsEditPanelShown());
    select(ash);
    press(CStandardColorDlg::EditButton);
    ASSERT_TRUE(dialog->IsEditPanelShown());
    EXPECT_EQ(static_cast<QLineEdit *>(FindControl(dialog.get(), 1465))->text(), QStringLiteral("A-01"));
    EXPECT_EQ(dialog->CurrentColour(), 0x102030u);
    // Just the English name changes. The checks below make sure that the untouched colour is
    // written back as it was and that the grid row is updated in place.
    type(2, QStringLiteral("Ash grey"));
    press(CStandardColorDlg::SaveButton);
    EXPECT_EQ(stored(QStringLiteral("cColorEN"), QStringLiteral("A-01")).toString(),
              QStringLiteral("Ash grey"));
    EXPECT_EQ(stored(QStringLiteral("iColType"), QStringLiteral("A-01")).toInt(), 0x102030);
    EXPECT_EQ(cell(ash, 3), QStringLiteral("Ash grey"));

    // "No" keeps the row; "Yes" deletes it from grid and table.
    boxes.setAnswer(IDNO);
    select(ash);
    press(CStandardColorDlg::DeleteButton);
    EXPECT_EQ(rows(), 2);
    boxes.setAnswer(IDYES);
    // The row is not selected again: a declined delete has to leave the selection as it was.
    press(CStandardColorDlg::DeleteButton);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(count(QStringLiteral("JqBasicColor"), QStringLiteral("MID = 'K1'")), 0);
}

TEST_P(StandardColourDialogTest, FailedStatementsLeaveTheGridAsTheTableIs)
{
    // The refusals are tied to values: an insert or update fails for the number BAD, a delete for
    // K2. The set-up rows are already in the table and are not affected.
    refuseWhen(QStringLiteral("refuse_colour_insert"), QStringLiteral("INSERT"),
               QStringLiteral("JqBasicColor"), QStringLiteral("NEW.cColorNo = 'BAD'"));
    refuseWhen(QStringLiteral("refuse_colour_update"), QStringLiteral("UPDATE"),
               QStringLiteral("JqBasicColor"), QStringLiteral("NEW.cColorNo = 'BAD'"));
    refuseWhen(QStringLiteral("refuse_colour_delete"), QStringLiteral("DELETE"),
               QStringLiteral("JqBasicColor"), QStringLiteral("OLD.MID = 'K2'"));
    open();
    press(CStandardColorDlg::NewButton);
    type(0, QStringLiteral("BAD"));
    press(CStandardColorDlg::SaveButton);
    // A refused insert must leave no row in the grid, or the list would show a colour that the
    // table does not have.
    EXPECT_EQ(rows(), 2);
    EXPECT_FALSE(boxes.boxes().isEmpty());

    const int blue = cell(0, CStandardColorDlg::KeyColumn) == QStringLiteral("K2") ? 0 : 1;
    select(blue);
    press(CStandardColorDlg::EditButton);
    type(0, QStringLiteral("BAD"));
    press(CStandardColorDlg::SaveButton);
    EXPECT_EQ(cell(blue, 1), QStringLiteral("B-02"));

    boxes.setAnswer(IDYES);
    select(blue);
    press(CStandardColorDlg::DeleteButton);
    // The question was answered with Yes but the database refused, so the row has to stay in both
    // grid and table.
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(count(QStringLiteral("JqBasicColor")), 2);
}

TEST_P(StandardColourDialogTest, PickingEndsWithTheRowsValues)
{
    open();
    const int ash = cell(0, CStandardColorDlg::KeyColumn) == QStringLiteral("K1") ? 0 : 1;
    int result = 0;
    // DoModal blocks until the dialog ends, so the second lambda does the user's part while it
    // runs.
    WithModalDialog<CStandardColorDlg>(
        [&] { result = dialog->DoModal(); },
        [&](CStandardColorDlg &shown) {
            select(ash);
            const QRect cellBox = shown.Grid()->visualRect(shown.GridModel()->index(ash, 1));
            // visualRect gives viewport coordinates, so the mouse events go to the viewport and
            // not to the grid widget.
            QTest::mouseClick(shown.Grid()->viewport(), Qt::LeftButton, {}, cellBox.center());
            QTest::mouseDClick(shown.Grid()->viewport(), Qt::LeftButton, {}, cellBox.center());
            if (shown.isVisible()) {
                // If the double click did not end the dialog, DoModal would not return and the
                // test would hang. ADD_FAILURE records the cell's place without leaving the
                // function, so EndDialog still runs.
                ADD_FAILURE() << "still open, cell " << cellBox.x() << "," << cellBox.y() << " "
                              << cellBox.width();
                shown.EndDialog(0);
            }
        });
    EXPECT_EQ(result, CStandardColorDlg::ResultPicked);
    EXPECT_EQ(dialog->m_strColorNo, QStringLiteral("A-01"));
    EXPECT_EQ(dialog->m_strColorEN, QStringLiteral("Ash"));
    EXPECT_EQ(dialog->m_strColorSystem, QStringLiteral("Grey"));
    EXPECT_EQ(dialog->m_crColor, 0x102030u);

    // The same dialog object is run again; closing it has to give ResultCancelled and not the
    // earlier ResultPicked.
    WithModalDialog<CStandardColorDlg>([&] { result = dialog->DoModal(); },
                                       [&](CStandardColorDlg &) { press(CStandardColorDlg::CloseButton); });
    EXPECT_EQ(result, CStandardColorDlg::ResultCancelled);
    // "确定" without a selected row does nothing.
    dialog->Grid()->clearSelection();
    WithModalDialog<CStandardColorDlg>([&] { result = dialog->DoModal(); },
                                       [&](CStandardColorDlg &) {
                                           // The dialog must survive this press, so Close is then
                                           // needed to let DoModal return.
                                           press(CStandardColorDlg::PickButton);
                                           EXPECT_TRUE(dialog->isVisible());
                                           press(CStandardColorDlg::CloseButton);
                                       });
    EXPECT_EQ(result, CStandardColorDlg::ResultCancelled);
}

TEST_P(StandardColourDialogTest, TheSeriesRootIsMadeOnce)
{
    // Both calls must agree, since series point to the root by its key: a second root would split
    // them between two parents.
    const QString first = GetPantoneRootMID(data, context.BranchCode());
    const QString second = GetPantoneRootMID(data, context.BranchCode());
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(first, second);
    EXPECT_EQ(count(QStringLiteral("JqNormalType"), QStringLiteral("cTypeName = ? AND cBranchCode = 'B1'"),
                    {QStringLiteral("色系")}),
              1);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_P(StandardColourDialogTest, ASaveOverAnotherUsersSaveIsRefusedWithTheirNameAndTheTypedValuesStay)
{
    // A context for a second user on the same database. It differs from its base in the user code,
    // which is what the refusal message names.
    struct OtherUser : TestColourContext
    {
        using TestColourContext::TestColourContext;
        QString UserCode() const override { return QStringLiteral("U2"); }
    } other(data);
    // Leaves the edit panel open with an unsaved name and returns the row, so the caller decides
    // when the save happens.
    const auto editAsh = [this](const QString &name) {
        const int ash = cell(0, CStandardColorDlg::KeyColumn) == QStringLiteral("K1") ? 0 : 1;
        select(ash);
        press(CStandardColorDlg::EditButton);
        type(2, name);
        return ash;
    };
    open();
    const int ash = editAsh(QStringLiteral("Mine"));
    // The other user lists the colours after this one and saves first.
    std::unique_ptr<CStandardColorDlg> mine = std::move(dialog);
    // The second user's dialog takes over the fixture's pointer, while the first stays alive in
    // mine with its older list and its open panel.
    dialog = std::make_unique<CStandardColorDlg>(other);
    dialog->Create();
    editAsh(QStringLiteral("Theirs"));
    press(CStandardColorDlg::SaveButton);
    ASSERT_EQ(stored(QStringLiteral("cColorEN"), QStringLiteral("A-01")).toString(),
              QStringLiteral("Theirs"));
    dialog = std::move(mine);

    press(CStandardColorDlg::SaveButton);
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_TRUE(boxes.boxes().last().text.contains(QStringLiteral("[U2]")))
        << boxes.boxes().last().text.toStdString();
    EXPECT_EQ(stored(QStringLiteral("cColorEN"), QStringLiteral("A-01")).toString(),
              QStringLiteral("Theirs"));
    // A refusal refreshes the row in the list but spares the edit panel, so the two now show
    // different names, Theirs and Mine.
    EXPECT_EQ(cell(ash, 3), QStringLiteral("Theirs")) << "the list shows what is stored";
    EXPECT_TRUE(dialog->IsEditPanelShown());
    EXPECT_EQ(static_cast<QLineEdit *>(FindControl(dialog.get(), CStandardColorDlg::FieldIds[2]))->text(),
              QStringLiteral("Mine"))
        << "what the user typed stays";

    // Saved again with the other user's save in view, it is written.
    const qsizetype told = boxes.boxes().size();
    // The refused save has brought the listed row up to date, so the same press now passes; the
    // unchanged number of boxes shows that it did so without a message.
    press(CStandardColorDlg::SaveButton);
    EXPECT_EQ(boxes.boxes().size(), told);
    EXPECT_EQ(stored(QStringLiteral("cColorEN"), QStringLiteral("A-01")).toString(), QStringLiteral("Mine"));
    EXPECT_EQ(cell(ash, 3), QStringLiteral("Mine"));
}

TEST_P(StandardColourDialogTest, ADeleteOverAnotherUsersSaveIsRefusedAndADeleteRefusesTheirLaterSave)
{
    struct OtherUser : TestColourContext
    {
        using TestColourContext::TestColourContext;
        QString UserCode() const override { return QStringLiteral("U2"); }
    } other(data);
    // Looks the row up in whichever dialog the fixture holds at the time of the call, as two lists
    // may differ in order.
    const auto ashRow = [this] {
        return cell(0, CStandardColorDlg::KeyColumn) == QStringLiteral("K1") ? 0 : 1;
    };
    // Delete questions are answered with Yes throughout, so a row that survives was kept by the
    // refusal and not by a No.
    boxes.setAnswer(IDYES);
    open();
    std::unique_ptr<CStandardColorDlg> mine = std::move(dialog);
    dialog = std::make_unique<CStandardColorDlg>(other);
    dialog->Create();
    select(ashRow());
    press(CStandardColorDlg::EditButton);
    type(2, QStringLiteral("Theirs"));
    press(CStandardColorDlg::SaveButton);
    // Kept for the end of the test: this list dates from before the row is deleted.
    std::unique_ptr<CStandardColorDlg> theirs = std::move(dialog);
    dialog = std::move(mine);

    // The colour was saved by the other user since this list was read: nothing is deleted.
    const int ash = ashRow();
    select(ash);
    press(CStandardColorDlg::DeleteButton);
    ASSERT_FALSE(boxes.boxes().isEmpty());
    EXPECT_TRUE(boxes.boxes().last().text.contains(QStringLiteral("[U2]")))
        << boxes.boxes().last().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("JqBasicColor"), QStringLiteral("MID = 'K1'")), 1);
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(cell(ash, 3), QStringLiteral("Theirs")) << "the list shows what is stored";

    // With their save in view the delete goes; their next save, from their older list, is refused.
    select(ash);
    press(CStandardColorDlg::DeleteButton);
    EXPECT_EQ(count(QStringLiteral("JqBasicColor"), QStringLiteral("MID = 'K1'")), 0);
    EXPECT_EQ(rows(), 1);
    dialog = std::move(theirs);
    const qsizetype told = boxes.boxes().size();
    select(ashRow());
    press(CStandardColorDlg::EditButton);
    type(2, QStringLiteral("Theirs again"));
    press(CStandardColorDlg::SaveButton);
    ASSERT_EQ(boxes.boxes().size(), told + 1);
    // The row is gone but the message still names U1, so who deleted it has to be kept somewhere
    // other than in the row.
    EXPECT_TRUE(boxes.boxes().last().text.contains(QStringLiteral("[U1]")))
        << boxes.boxes().last().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("JqBasicColor"), QStringLiteral("MID = 'K1'")), 0);
}

TEST_P(StandardColourDialogTest, ASeriesChangeOfTheColourSinceTheListRefusesItsSave)
{
    // K1 is bound before a list is read, so this update is itself no conflict; it gives the rename
    // of S1 a colour to change.
    run(QStringLiteral("UPDATE JqBasicColor SET cPantoneSeriesMID = 'S1' WHERE MID = 'K1'"));
    // Each entry changes K1 in the name of U7 through the store and not through a dialog. The
    // order matters: the rename reaches K1 by its series key S1, so it has to come before the
    // unbinding takes that key away.
    const QList<std::pair<const char *, std::function<bool(PantoneSeriesStore &)>>> changes{
        {"series renamed",
         [](PantoneSeriesStore &store) {
             return store.Rename(QStringLiteral("S1"), QStringLiteral("Summer"), QStringLiteral("U7"));
         }},
        {"bound to a series",
         [](PantoneSeriesStore &store) {
             return store.Bind({QStringLiteral("K1")}, QStringLiteral("S1"), QStringLiteral("Autumn"),
                               QStringLiteral("U7"));
         }},
        {"unbound", [](PantoneSeriesStore &store) {
             return store.Bind({QStringLiteral("K1")}, QString(), QString(), QStringLiteral("U7"));
         }}};
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        // Opening anew takes in the change of the previous round, so each refusal comes from this
        // round's change alone.
        open();
        const int ash = cell(0, CStandardColorDlg::KeyColumn) == QStringLiteral("K1") ? 0 : 1;
        select(ash);
        press(CStandardColorDlg::EditButton);
        type(2, QStringLiteral("Mine"));
        PantoneSeriesStore store(data);
        // The change falls between opening the panel and saving. It has to succeed, since without
        // it there would be no reason to refuse the save.
        ASSERT_TRUE(change(store));
        // Read after the change and before the save, because the value depends on the round:
        // Summer, Autumn or none. The save must not put the older, listed value back.
        const QVariant system = stored(QStringLiteral("cColorSystem"), QStringLiteral("A-01"));
        const qsizetype told = boxes.boxes().size();
        press(CStandardColorDlg::SaveButton);
        ASSERT_EQ(boxes.boxes().size(), told + 1);
        EXPECT_TRUE(boxes.boxes().last().text.contains(QStringLiteral("[U7]")))
            << boxes.boxes().last().text.toStdString();
        EXPECT_EQ(stored(QStringLiteral("cColorSystem"), QStringLiteral("A-01")), system)
            << "the series' colour system stays";
        // Still Ash in all three rounds, as no save of Mine was written.
        EXPECT_EQ(stored(QStringLiteral("cColorEN"), QStringLiteral("A-01")).toString(),
                  QStringLiteral("Ash"));
    }
}

QELVO_BACKEND_TESTS(StandardColourDialogTest);

} // namespace
