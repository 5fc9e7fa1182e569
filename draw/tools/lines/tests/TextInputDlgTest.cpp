// The text input dialog over TBX_KeyWords of each back end, opened by the free-text view's
// label engine: groups and keywords of two users, deleting and editing groups with and without
// the governor right, typing, spacing, font colour, OK and Cancel.
#include "LineToolsFixture.h"
#include "draw/views/family/TextInputSettings.h"

#include "BackendTest.h"
#include "CAddKeyWordDlg.h"
#include "CTextInputDlg.h"
#include "CZqLabelTool.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/MessageBoxRecorder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Runs the keyword side of the text input dialog against a real database. setUpDatabase creates
// the schema and fills six rows for ann and bob, SetUp builds a free-text view whose host has ann
// as its user, and Open places a label so that the engine brings up the dialog. Tests then choose
// a group by its index, delete it or run the group editor through the m_runGroupEditor hook, and
// compare the table with the lists in the dialog. Document and settings live on between the cases
// of a test, so a case sets what it depends on and cancels its dialog before the next Open.
const QString Hostile = QStringLiteral("'; DROP TABLE TBX_KeyWords; --");
const QString Part = QStringLiteral("部位");
const QString Craft = QStringLiteral("工艺");

class TextInputDialog : public qelvo::dbtest::BackendTest
{
protected:
    void setUpDatabase() override
    {
        QFile schema(QStringLiteral(QELVO_SCHEMA_DIR "/main-001-database-library.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        createSchema(QString::fromUtf8(schema.readAll()));
        // The aliasing constructor with an empty owner makes a pointer that owns nothing: data can
        // use the connection but does not delete it, so the connection has to outlive that use.
        data.m_pConnection =
            std::shared_ptr<qelvo::ado::Connection>(std::shared_ptr<qelvo::ado::Connection>(), &connection());
        FillRows();
    }
    void SetUp() override
    {
        BackendTest::SetUp();
        family = std::make_unique<FamilyFixture>(false, LineAndFrameworkTools());
        family->Show(QStringLiteral("CZqRYWenZiView"));
        // The host gets bare addresses of data, the view and the document, so these must stay
        // alive until TearDown drops the family.
        family->host.dataSet = &data;
        family->host.userCode = QStringLiteral("ann");
        family->host.activeView = family->view.get();
        family->host.activeDocument = &family->document;
    }
    // The dialog is found through the family's host, so it has to go first, then the family, and
    // the base class last.
    void TearDown() override
    {
        if (QWidget *open = family->host.TextInputWindow().data())
            delete open;
        family.reset();
        BackendTest::TearDown();
    }
    // Two users' rows in this order: the group of Chinese keywords, the hostile name, a group of
    // bob's alone and bob's keyword without a group name.
    void FillRows()
    {
        // Tests refill between cases, so old rows go first. Ann and bob get three rows each;
        // Part's three belong to ann, bob and ann, which makes the counts differ between own rows
        // and all rows.
        run(QStringLiteral("DELETE FROM TBX_KeyWords"));
        const QList<QStringList> rows = {
            {Part, QStringLiteral("前片"), "ann"},  {Part, QStringLiteral("后片"), "bob"},
            {Hostile, QStringLiteral("x"), "ann"},  {Part, QStringLiteral("袖子"), "ann"},
            {Craft, QStringLiteral("锁边"), "bob"}, {QString(""), QStringLiteral("blank"), "bob"}};
        for (const QStringList &row : rows)
            run(QStringLiteral("INSERT INTO TBX_KeyWords (GroupName, SubName, cMaker) VALUES (?, ?, ?)"),
                {row.at(0), row.at(1), row.at(2)});
    }
    // A fatal assertion returns from this helper alone; the calling test goes on after a failed
    // statement.
    void run(const QString &sql, const QVariantList &values = {})
    {
        ASSERT_GE(connection().execute(sql, values), 0) << connection().errorText().toStdString();
    }
    // A schema statement: PostgreSQL prepares none, so it goes as a script there.
    void schema(const QString &statement)
    {
        if (provider() == qelvo::ado::Provider::SQLite)
            run(statement);
        else
            ASSERT_TRUE(connection().executeScript(statement)) << connection().errorText().toStdString();
    }
    // The condition is joined into the SQL text, so it has to be fixed text of the test; names go
    // through the placeholders in values.
    int count(const QString &where = QStringLiteral("1 = 1"), const QVariantList &values = {})
    {
        return connection()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_KeyWords WHERE ") + where, values)
            .toInt();
    }
    CZqLabelTool &Engine() { return *family->view->MemberAs<CZqLabelTool>(QStringLiteral("L")); }
    // Needs a host with no open text dialog, since placing a label while one is open yields none
    // to return.
    CTextInputDlg &Open()
    {
        CTextInputDlg *dialog = PlaceLabel(Engine(), CZqPoint(20, 20, 0), CZqPoint(120, 20, 0));
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    // Gives null when the control is of another class, and callers use the result unchecked, so id
    // and widget type have to match.
    template <class Widget> static Widget *Control(CTextInputDlg &dialog, int id)
    {
        return qobject_cast<Widget *>(FindControl(&dialog, id));
    }
    static QStringList Groups(CTextInputDlg &dialog)
    {
        QStringList out;
        auto *box = Control<QComboBox>(dialog, 1047);
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    static QStringList Keywords(CTextInputDlg &dialog)
    {
        QStringList out;
        auto *list = Control<QListWidget>(dialog, 1048);
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is emitted by hand to run the dialog's handling.
    static void ChooseGroup(CTextInputDlg &dialog, int index)
    {
        auto *box = Control<QComboBox>(dialog, 1047);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    bool DialogOpen() const { return !family->host.TextInputWindow().isNull(); }
    // The group's rows in their order: "word maker".
    QStringList Rows(const QString &group)
    {
        QStringList rows;
        const auto query = connection().select(
            QStringLiteral("SELECT SubName, cMaker FROM TBX_KeyWords WHERE GroupName = ? ORDER BY iSerialNo"),
            QVariantList{group});
        while (query && query->next())
            rows << query->value(0).toString() + QLatin1Char(' ') + query->value(1).toString();
        return rows;
    }
    static void Name(CAddKeyWordDlg &editor, const QString &name)
    {
        qobject_cast<QLineEdit *>(FindControl(&editor, 1050))->setText(name);
    }
    // The cell's item must already exist, so the editor's Create has to come before this call.
    static void Type(CAddKeyWordDlg &editor, int row, const QString &word)
    {
        editor.m_grid->item(row, 0)->setText(word);
    }
    static void Confirm(CAddKeyWordDlg &editor)
    {
        qobject_cast<QPushButton *>(FindControl(&editor, 1))->click();
    }

    CSQLDataSetBase data;
    MessageBoxRecorder boxes;
    // Declared after data, which its host points to, so that it would also be destroyed first.
    std::unique_ptr<FamilyFixture> family;
};

// Row order decides group order: Part, Hostile, Craft, blank. With personalKeywordsOnly set, ann
// sees only the two groups she has rows in, and Part loses bob's 后片.
TEST_P(TextInputDialog, GroupsAndKeywordsOfEveryUserOrOfTheUserAlone)
{
    struct TextInputDlgCase
    {
        int personalOnly;
        QStringList groups;
        QStringList keywords;
    };
    const QList<TextInputDlgCase> cases = {
        {0, {Part, Hostile, Craft, QString("")}, {"前片", "后片", "袖子"}},
        {1, {Part, Hostile}, {"前片", "袖子"}},
    };
    for (const TextInputDlgCase &c : cases) {
        family->host.Settings<TextInputSettings>().personalKeywordsOnly = c.personalOnly;
        CTextInputDlg &dialog = Open();
        EXPECT_EQ(Groups(dialog), c.groups) << c.personalOnly;
        EXPECT_EQ(dialog.m_strGroupName, Part);
        EXPECT_EQ(Keywords(dialog), c.keywords) << c.personalOnly;
        if (c.personalOnly == 0 && provider() == qelvo::ado::Provider::SQLite) {
            dialog.OnToggleKeywords();
            QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
            EXPECT_TRUE(
                dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-text-input-keywords.png")));
        }
        dialog.OnCancel();
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The document keeps the group's index, not its name, so the index is applied to whatever list the
// next dialog builds. Index 2 is Craft among all four groups but lies past ann's own two, 0 and 1.
TEST_P(TextInputDialog, TheDocumentRemembersTheGroup)
{
    CTextInputDlg &first = Open();
    ChooseGroup(first, 2);
    EXPECT_EQ(family->document.m_nKeywordGroup, 2);
    EXPECT_EQ(first.m_strGroupName, Craft);
    EXPECT_EQ(Keywords(first), QStringList{"锁边"});
    first.OnCancel();

    CTextInputDlg &again = Open();
    EXPECT_EQ(Control<QComboBox>(again, 1047)->currentIndex(), 2);
    EXPECT_EQ(Keywords(again), QStringList{"锁边"});
    again.OnCancel();

    // Past the end of a shorter list: nothing is selected and the group name stays empty.
    family->host.Settings<TextInputSettings>().personalKeywordsOnly = 1;
    CTextInputDlg &personal = Open();
    EXPECT_EQ(Control<QComboBox>(personal, 1047)->currentIndex(), -1);
    EXPECT_TRUE(personal.m_strGroupName.isEmpty());
    personal.OnCancel();
}

// The expected counts follow from the six rows. A plain user deleting Part removes ann's two of
// three, leaving 1 there and 4 in all; a governor removes all three, leaving 0 and 3, unless the
// personal setting narrows the delete to own rows again. The blank group is bob's, so ann deletes
// nothing there and no popup appears.
TEST_P(TextInputDialog, DeleteGroupTouchesOnlyOwnRowsWithoutTheGovernorRight)
{
    struct TextInputDlgCase
    {
        const char *name;
        int governor;
        int personalOnly;
        int group; // its index among every user's groups
        QString groupName;
        int leftOfGroup;
        int leftInTable;
        bool popup;
    };
    const QList<TextInputDlgCase> cases = {
        {"plain user", 0, 0, 0, Part, 1, 4, true},
        {"governor", 1, 0, 0, Part, 0, 3, true},
        {"governor, personal only", 1, 1, 0, Part, 1, 4, true},
        {"governor, empty name", 1, 0, 3, QString(""), 0, 5, true},
        {"plain user, empty name of another user", 0, 0, 3, QString(""), 1, 6, false},
        {"plain user, hostile name", 0, 0, 1, Hostile, 0, 5, true},
    };
    for (const TextInputDlgCase &c : cases) {
        FillRows();
        family->host.popups.clear();
        family->host.governor = c.governor;
        // The dialog opens with every user's groups so that c.group has a fixed meaning. The
        // case's own setting comes afterwards and still counts, because OnDeleteGroup goes by its
        // value at the time of the delete.
        family->host.Settings<TextInputSettings>().personalKeywordsOnly = 0;
        CTextInputDlg &dialog = Open();
        ChooseGroup(dialog, c.group);
        family->host.Settings<TextInputSettings>().personalKeywordsOnly = c.personalOnly;
        dialog.OnDeleteGroup();
        // A blank name may be stored as NULL or as an empty string, and = matches no NULL, so both
        // forms are counted.
        const QString where = c.groupName.isEmpty() ? QStringLiteral("(GroupName IS NULL OR GroupName = '')")
                                                    : QStringLiteral("GroupName = ?");
        const QVariantList values = c.groupName.isEmpty() ? QVariantList{} : QVariantList{c.groupName};
        EXPECT_EQ(count(where, values), c.leftOfGroup) << c.name;
        EXPECT_EQ(count(), c.leftInTable) << c.name;
        EXPECT_EQ(family->host.popups.size(), c.popup ? 1 : 0) << c.name;
        if (c.popup) {
            EXPECT_EQ(family->host.popups.value(0), QStringList({"174", "提示", "删除成功", "文字删除信息"}))
                << c.name;
        }
        EXPECT_TRUE(DialogOpen()) << c.name;
        dialog.OnCancel();
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// The view that replaces the table has no iSerialNo, so an ordered read fails. The dialog then
// ends as Cancel does: the engine's click count goes back by one, from 3 to 2, no text is stored
// and no success popup appears.
TEST_P(TextInputDialog, ADatabaseErrorWhileReadingTheRowsEndsTheDialogAsCancel)
{
    CTextInputDlg &dialog = Open();
    family->host.Settings<TextInputSettings>().engineClickCount = 3;
    // The count still answers; the rows in their order do not.
    ASSERT_TRUE(connection().executeScript(QStringLiteral(
        "DROP TABLE TBX_KeyWords;\n"
        "CREATE VIEW TBX_KeyWords AS SELECT 'g' AS GroupName, 'k' AS SubName, 'ann' AS cMaker;\n")))
        << connection().errorText().toStdString();
    dialog.OnDeleteGroup();
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(family->host.Settings<TextInputSettings>().engineClickCount, 2);
    EXPECT_FALSE(boxes.boxes().isEmpty());
    EXPECT_TRUE(family->host.popups.isEmpty());
    EXPECT_EQ(family->layer.GetTextApt().GetSize(), 0);
}

// The editor's OK deletes the rows it was handed and appends its words anew, so ann's words move
// behind bob's: 前片, 后片, 袖子 becomes 后片, 前片 and the retyped word.
TEST_P(TextInputDialog, EditGroupHandsOverTheRowsItsOkDeletesAndTheEditorReplacesThem)
{
    CTextInputDlg &dialog = Open();
    QStringList handed;
    QString oldName;
    const QString tooLong = QStringLiteral("一二三四五六七八九十一二三四五六七八九十廿");
    ASSERT_EQ(tooLong.size(), 21);
    // The hook takes the place of the editor's own run: it must call Create before touching
    // controls, and it returns the editor's result to the dialog.
    dialog.m_runGroupEditor = [&](CAddKeyWordDlg &editor) {
        editor.Create();
        handed = editor.Keywords().mid(0, editor.m_nFilledRows);
        oldName = editor.m_strOldGroup;
        Type(editor, 1, tooLong);
        Confirm(editor);
        return editor.result();
    };
    dialog.OnEditGroup();
    // Without the governor right the editor holds ann's rows only, which its OK deletes: bob's
    // keyword stays once.
    EXPECT_EQ(handed, QStringList({"前片", "袖子"}));
    EXPECT_EQ(oldName, Part);
    EXPECT_EQ(count(QStringLiteral("GroupName = ? AND cMaker = 'bob'"), {Part}), 1);
    EXPECT_EQ(count(QStringLiteral("GroupName = ? AND cMaker = 'ann'"), {Part}), 2);
    EXPECT_EQ(count(QStringLiteral("SubName = ?"), {tooLong.left(20)}), 1);
    EXPECT_EQ(Keywords(dialog), QStringList({"后片", "前片", tooLong.left(20)}));
}

// The name carries a quote, a DROP TABLE and a comment mark. It comes back unchanged, and the six
// original rows remain, only while names are bound as values and not joined into the SQL.
TEST_P(TextInputDialog, TheHostileNameIsStoredAndDeletedAsData)
{
    CTextInputDlg &dialog = Open();
    dialog.m_runGroupEditor = [](CAddKeyWordDlg &editor) {
        editor.Create();
        Name(editor, Hostile + QStringLiteral(" 2"));
        Type(editor, 0, QStringLiteral("袖口"));
        Confirm(editor);
        return editor.result();
    };
    dialog.OnAddGroup();
    EXPECT_EQ(count(QStringLiteral("GroupName = ?"), {Hostile + QStringLiteral(" 2")}), 1);
    // The table starts with four groups at 0 to 3, so the new one, whose row comes last, is number
    // 4.
    ASSERT_EQ(Groups(dialog).value(4), Hostile + QStringLiteral(" 2"));
    ChooseGroup(dialog, 4);
    EXPECT_EQ(Keywords(dialog), QStringList{"袖口"});
    dialog.OnDeleteGroup();
    EXPECT_EQ(count(QStringLiteral("GroupName = ?"), {Hostile + QStringLiteral(" 2")}), 0);
    EXPECT_EQ(count(), 6);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Grid row 1 stays blank and is skipped: rows 0, 2 and 3 become three consecutive words, the 25
// letters are cut to 20, and the current user becomes the maker.
TEST_P(TextInputDialog, ANewGroupKeepsItsWordsInOrderCutTo20)
{
    CTextInputDlg &dialog = Open();
    const QString longWord(25, QLatin1Char('b'));
    dialog.m_runGroupEditor = [&](CAddKeyWordDlg &editor) {
        editor.Create();
        Name(editor, QStringLiteral("G"));
        Type(editor, 0, QStringLiteral("a"));
        Type(editor, 2, longWord);
        Type(editor, 3, QStringLiteral("c"));
        Confirm(editor);
        return editor.result();
    };
    dialog.OnAddGroup();
    EXPECT_EQ(Rows(QStringLiteral("G")), QStringList({"a ann", longWord.left(20) + " ann", "c ann"}));
}

// Governor right and personal setting together decide which rows the editor takes over. A governor
// renaming Part to H takes bob's row along, and as the rows are written anew, all three then have
// ann as maker.
TEST_P(TextInputDialog, TheEditorsOkInEachCase)
{
    const struct
    {
        const char *name;
        int governor;
        int personalOnly;
        QString renamed;
        QString added;
        QStringList handed;
        QStringList part;
        QStringList renamedRows;
    } cases[] = {
        {"own only",
         1,
         1,
         QString(),
         QStringLiteral("w4"),
         {"前片", "袖子"},
         {"前片 ann", "后片 bob", "袖子 ann", "w4 ann"},
         {}},
        {"governor renames",
         1,
         0,
         QStringLiteral("H"),
         QString(),
         {"前片", "后片", "袖子"},
         {},
         {"前片 ann", "后片 ann", "袖子 ann"}},
        {"no governor",
         0,
         0,
         QString(),
         QString(),
         {"前片", "袖子"},
         {"前片 ann", "后片 bob", "袖子 ann"},
         {}},
    };
    for (const auto &c : cases) {
        FillRows();
        family->host.governor = c.governor;
        family->host.Settings<TextInputSettings>().personalKeywordsOnly = c.personalOnly;
        CTextInputDlg &dialog = Open();
        QStringList handed;
        dialog.m_runGroupEditor = [&](CAddKeyWordDlg &editor) {
            editor.Create();
            handed = editor.Keywords().mid(0, editor.m_nFilledRows);
            if (!c.renamed.isEmpty())
                Name(editor, c.renamed);
            // m_nFilledRows is also the first free row: with two words handed over, w4 goes into
            // row 2.
            if (!c.added.isEmpty())
                Type(editor, editor.m_nFilledRows, c.added);
            Confirm(editor);
            return editor.result();
        };
        dialog.OnEditGroup();
        EXPECT_EQ(handed, c.handed) << c.name;
        QStringList part = Rows(Part);
        // Rewritten rows come after those left in place, so Part is compared without regard to
        // order; the renamed group, written as a whole, is compared in order.
        part.sort();
        QStringList expected = c.part;
        expected.sort();
        EXPECT_EQ(part, expected) << c.name;
        if (!c.renamed.isEmpty()) {
            EXPECT_EQ(Rows(c.renamed), c.renamedRows) << c.name;
        }
        dialog.OnCancel();
    }
}

// A result of 1 does not prove that something was written: with the name emptied the editor closes
// as OK, yet even in edit mode, where Part's rows were handed over, nothing is deleted.
TEST_P(TextInputDialog, AnEmptyNameClosesWithoutWritingInBothModes)
{
    for (int editMode : {0, 1}) {
        FillRows();
        CTextInputDlg &dialog = Open();
        int result = -1;
        dialog.m_runGroupEditor = [&](CAddKeyWordDlg &editor) {
            editor.Create();
            Name(editor, QString());
            Type(editor, 0, QStringLiteral("x"));
            Confirm(editor);
            return result = editor.result();
        };
        editMode ? dialog.OnEditGroup() : dialog.OnAddGroup();
        EXPECT_EQ(result, 1) << editMode;
        EXPECT_EQ(count(), 6) << editMode;
        dialog.OnCancel();
    }
}

// The grid has to grow with the group: OK deletes the handed rows and writes back what the grid
// holds, so a grid of fewer than 60 rows would lose words for good.
TEST_P(TextInputDialog, SixtyWordsComeBackAndAFailedDeleteWritesNothing)
{
    run(QStringLiteral("DELETE FROM TBX_KeyWords"));
    for (int i = 0; i < 60; ++i)
        run(QStringLiteral("INSERT INTO TBX_KeyWords (GroupName, SubName, cMaker) VALUES (?, ?, ?)"),
            {Part, QStringLiteral("w%1").arg(i), QStringLiteral("ann")});
    CTextInputDlg &dialog = Open();
    int rows = 0;
    dialog.m_runGroupEditor = [&](CAddKeyWordDlg &editor) {
        editor.Create();
        rows = editor.m_grid->rowCount();
        Confirm(editor);
        return editor.result();
    };
    dialog.OnEditGroup();
    EXPECT_EQ(rows, 60);
    EXPECT_EQ(count(QStringLiteral("GroupName = ?"), {Part}), 60);
    EXPECT_EQ(Rows(Part).last(), QStringLiteral("w59 ann"));

    // The delete refused: nothing appended, the dialog stays open with the words.
    const QStringList refusal =
        provider() == qelvo::ado::Provider::SQLite
            ? QStringList{QStringLiteral("CREATE TRIGGER keep_words BEFORE DELETE ON TBX_KeyWords "
                                         "BEGIN SELECT RAISE(ABORT, 'kept'); END")}
            : QStringList{QStringLiteral("CREATE FUNCTION keep_words() RETURNS trigger AS "
                                         "'BEGIN RAISE EXCEPTION ''kept''; END' LANGUAGE plpgsql"),
                          QStringLiteral("CREATE TRIGGER keep_words BEFORE DELETE ON TBX_KeyWords "
                                         "FOR EACH ROW EXECUTE FUNCTION keep_words()")};
    // Saving deletes before it appends, so a refused delete has to stop the whole save; appending
    // anyway would leave the group with its words twice.
    for (const QString &statement : refusal)
        schema(statement);
    int result = -1;
    dialog.m_runGroupEditor = [&](CAddKeyWordDlg &editor) {
        editor.Create();
        Type(editor, 0, QStringLiteral("new"));
        Confirm(editor);
        return result = editor.result();
    };
    dialog.OnEditGroup();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(count(QStringLiteral("GroupName = ?"), {Part}), 60);
    EXPECT_EQ(count(QStringLiteral("SubName = 'new'")), 0);
}

// The table is swapped inside the hook, after Create, so only the save meets the one without
// GroupName. Counting rows still works there, but a lookup by group name fails, and the single
// inserted row has to be left alone.
TEST_P(TextInputDialog, AReadErrorWhileFindingTheOldGroupEndsTheEditorWithNothingWritten)
{
    CTextInputDlg &dialog = Open();
    int result = -1;
    dialog.m_runGroupEditor = [&](CAddKeyWordDlg &editor) {
        editor.Create();
        // The rows still count; the old group can no longer be looked for.
        schema(QStringLiteral("DROP TABLE TBX_KeyWords"));
        schema(QStringLiteral("CREATE TABLE TBX_KeyWords (SubName VARCHAR(20), cMaker VARCHAR(20))"));
        run(QStringLiteral("INSERT INTO TBX_KeyWords (SubName, cMaker) VALUES ('k', 'ann')"));
        Confirm(editor);
        return result = editor.result();
    };
    dialog.OnEditGroup();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(connection().scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_KeyWords")).toInt(), 1);
}

// Row 2 is the third of Part's words, 袖子. Making it the current row is enough to count as a
// choice, which replaces the typed text as a whole and passes it to the engine's working text.
TEST_P(TextInputDialog, ChoosingAKeywordReplacesTheText)
{
    CTextInputDlg &dialog = Open();
    Control<QLineEdit>(dialog, 1045)->setText(QStringLiteral("typed"));
    Control<QListWidget>(dialog, 1048)->setCurrentRow(2);
    EXPECT_EQ(Control<QLineEdit>(dialog, 1045)->text(), QStringLiteral("袖子"));
    EXPECT_EQ(Engine().m_workText.GetText(), QStringLiteral("袖子"));
    EXPECT_EQ(Engine().m_nTextSize, 20);
    EXPECT_DOUBLE_EQ(Engine().m_workText.GetSize(), 20.0);
}

QELVO_BACKEND_TESTS(TextInputDialog);

} // namespace
