// The size template dialog and its editor against both back ends: the category tree read a
// level at a time, the sizes of a category, the pick, the refusals of the menu commands and
// the editor's statements, which end the editor only once they ran.
#include "DocumentFixture.h"
#include "TemplateHost.h"

#include "draw/dialogs/ControlId.h"
#include "draw/views/family/CSizeTemplateDlg.h"
#include "draw/views/family/CSizeTemplateEditDlg.h"
#include "guikit/CReportCtrl.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTreeWidget>

#include <functional>

namespace {

// Drives the size template dialog and its editor through their commands and compares tree, list
// and tables after each step. The fixture seeds a small category tree below this root key, plus
// sizes that belong to a category by its name. Select moves the tree's current item, which loads
// that category's children and sizes. AnswerEditor replaces the editor's modal run with a function
// that records what the editor was given, types into it and presses OK. Tests then read the
// outcome from the fixture's members and from the database.
const QString Root = QLatin1String(CSizeTemplateDlg::RootKey);

// Tests share three members: the host passed to the dialogs, which outlives them as they are
// locals of the test bodies, and the two values the scripted editor run leaves behind.
class SizeTemplateDialogTest : public DocumentFixture
{
protected:
    void setUpDatabase() override
    {
        DocumentFixture::setUpDatabase();
        // 上衣 (sizes) with 衬衫 (no sizes; child 长袖 with sizes) and 外套 (empty); 裤子 (empty).
        const QList<QVariantList> categories = {
            {"T2", Root, "裤子", "2"}, {"T1", Root, "上衣", "1"}, {"C2", "T1", "外套", "2"},
            {"C1", "T1", "衬衫", "1"}, {"G1", "C1", "长袖", "1"}, {"O1", "ELSEWHERE", "别处", "1"},
        };
        // The rows go in out of order, T2 before T1 and C2 before C1, so the expected order can
        // only come from cTypeNo. O1 has a parent outside the tree: it is never shown but still
        // counts among the six rows.
        for (const QVariantList &row : categories)
            run(QStringLiteral(
                    "INSERT INTO JqNormalType (MID, PreMID, cTypeName, cTypeNo) VALUES (?, ?, ?, ?)"),
                row);
        const QList<QVariantList> sizes = {
            {"S2", 2, "上衣", "胸围", "Chest", "1", "平量", "98", "cm"},
            {"S1", 1, "上衣", "衣长", "Length", "0.5", "后中量", "70", "cm"},
            {"S3", 1, "长袖", "袖长", "Sleeve", "0.5", "肩点量", "60", "cm"},
        };
        // A size names its category in cType by text and not by key, as S1 and S2 do with 上衣. S2
        // is inserted before S1, so the list order has to come from iSerialNo.
        for (const QVariantList &row : sizes)
            run(QStringLiteral("INSERT INTO JqSizeTemplete (MID, iSerialNo, cType, cPositionCN, cPositionEN, "
                               "cTolerance, cDesc, cKsize, cUnit) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                row);
    }

    // A level not read yet shows up here as one child named with a single space, so the result
    // also tells whether the children were loaded.
    static QStringList Children(const QTreeWidgetItem *item)
    {
        QStringList names;
        for (int i = 0; i < item->childCount(); ++i)
            names << item->child(i)->text(0);
        return names;
    }
    static QStringList TopLevel(const CSizeTemplateDlg &dialog)
    {
        QStringList names;
        for (int i = 0; i < dialog.tree()->topLevelItemCount(); ++i)
            names << dialog.tree()->topLevelItem(i)->text(0);
        return names;
    }
    // Only items already in the tree can be found. A deeper category gives nullptr until its
    // parent was read: 外套 needs 上衣 selected first, and 长袖 needs 衬衫 read.
    static QTreeWidgetItem *Find(const CSizeTemplateDlg &dialog, const QString &name)
    {
        const QList<QTreeWidgetItem *> found =
            dialog.tree()->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Hidden columns can be read too, which is how tests get at the row keys.
    static QStringList ListColumn(const CSizeTemplateDlg &dialog, int column)
    {
        QStringList texts;
        for (int row = 0; row < dialog.list()->GetItemCount(); ++row)
            texts << dialog.list()->GetItemText(row, column);
        return texts;
    }
    // The assertion returns from this helper only, so a test goes on after a name that was not
    // found, with the former item still current.
    static void Select(CSizeTemplateDlg &dialog, const QString &name)
    {
        QTreeWidgetItem *item = Find(dialog, name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        dialog.tree()->setCurrentItem(item);
    }
    // Returns the texts of the boxes recorded since the last clear, so a test that never clears
    // sees its whole history.
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto &box : boxes.boxes())
            texts << box.text;
        return texts;
    }
    QVariant Value(const QString &sql, const QVariantList &values = {})
    {
        return m_sales.scalar(sql, values);
    }

    // The editor's run: the typed fields go into its boxes, then "确定"; what it was given is
    // kept.
    void AnswerEditor(CSizeTemplateDlg &dialog, const QHash<int, QString> &typed)
    {
        // The function runs later, when a command opens the editor, so it holds its own copy of
        // the typed values. It stays installed for further commands until AnswerEditor is called
        // again.
        dialog.m_runEditor = [this, typed](CSizeTemplateEditDlg &editor) {
            editor.Create();
            // Recorded before anything is typed, so these are the values the dialog handed over.
            // Tests use the positions: 0 is the mode, 1 the category name, 2 the key and 6 the row
            // key.
            given = {QString::number(editor.m_nMode),
                     editor.m_strCategoryName,
                     editor.m_strKey,
                     editor.m_strCode,
                     editor.m_strPositionCN,
                     editor.m_strPositionEN,
                     editor.m_strRowKey};
            // Boxes not named in the map keep what the editor put into them, so an edit case lists
            // only its changes.
            for (auto it = typed.begin(); it != typed.end(); ++it)
                qobject_cast<QLineEdit *>(FindControl(&editor, it.key()))->setText(it.value());
            // The return value tells whether the statement ran and result() whether the editor
            // closed. The two are kept apart, and the dialog gets IDCANCEL when nothing was
            // written.
            const bool ran = editor.OnOK();
            editorEnded = editor.result() == IDOK;
            return ran ? IDOK : IDCANCEL;
        };
    }

    TemplateHost host;
    QStringList given;
    // Keeps the value of the last run. A false after an earlier success therefore proves that the
    // editor ran again and stayed open.
    bool editorEnded = false;
};

TEST_P(SizeTemplateDialogTest, TheTreeIsReadALevelAtATime)
{
    CSizeTemplateDlg dialog(host, nullptr);
    dialog.Create();
    // 裤子 was inserted first but has number 2, so it comes second. 别处 is missing because its parent
    // is not the root.
    EXPECT_EQ(TopLevel(dialog), (QStringList{"上衣", "裤子"}));
    QTreeWidgetItem *tops = Find(dialog, QStringLiteral("上衣"));
    // 上衣 has subcategories that are not loaded yet, so it gets a blank child that makes it
    // expandable. 裤子 has none and gets nothing.
    EXPECT_EQ(Children(tops), QStringList{" "}) << "a placeholder until it is read";
    EXPECT_EQ(Children(Find(dialog, QStringLiteral("裤子"))), QStringList());
    EXPECT_EQ(dialog.list()->headerItem()->text(CSizeTemplateDlg::ColumnRequirement),
              QStringLiteral("质量要求"));
    EXPECT_TRUE(dialog.list()->isColumnHidden(CSizeTemplateDlg::ColumnKey));

    // A category added now shows once its parent is first read.
    run(QStringLiteral(
        "INSERT INTO JqNormalType (MID, PreMID, cTypeName, cTypeNo) VALUES ('C3', 'T1', '马甲', '3')"));
    // Selecting is enough to read the level, without expanding it. The blank child gives way to
    // the real ones, among them 马甲, which was added after the dialog was created.
    Select(dialog, QStringLiteral("上衣"));
    EXPECT_EQ(Children(tops), (QStringList{"衬衫", "外套", "马甲"}));
    EXPECT_EQ(ListColumn(dialog, CSizeTemplateDlg::ColumnPosition), (QStringList{"衣长", "胸围"}));
    EXPECT_EQ(ListColumn(dialog, CSizeTemplateDlg::ColumnKey), (QStringList{"S1", "S2"}));
    QTreeWidgetItem *shirts = Find(dialog, QStringLiteral("衬衫"));
    EXPECT_EQ(Children(shirts), QStringList{" "});

    // Expanding reads the children and selects the category, whose sizes the list shows.
    run(QStringLiteral(
        "INSERT INTO JqNormalType (MID, PreMID, cTypeName, cTypeNo) VALUES ('C4', 'T1', '背心', '4')"));
    // 衬衫 is expanded without being selected first, so the selection checked below has to come from
    // the expansion itself.
    dialog.tree()->expandItem(shirts);
    // Lets queued events run before the result is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.tree()->currentItem(), shirts);
    EXPECT_EQ(Children(shirts), QStringList{"长袖"});
    // 衬衫 has no sizes of its own, and the one of its child 长袖 is not shown in its place.
    EXPECT_EQ(dialog.list()->GetItemCount(), 0);
    // 背心 was added under 上衣 after that level had been read, so going back does not bring it in.
    Select(dialog, QStringLiteral("上衣"));
    EXPECT_EQ(Children(tops), (QStringList{"衬衫", "外套", "马甲"})) << "a level is read once";
    Select(dialog, QStringLiteral("长袖"));
    EXPECT_EQ(ListColumn(dialog, CSizeTemplateDlg::ColumnPosition), QStringList{"袖长"});
}

TEST_P(SizeTemplateDialogTest, APickHidesTheDialogAndKeepsPositionSizeAndRequirement)
{
    CSizeTemplateDlg dialog(host, nullptr);
    dialog.show();
    Select(dialog, QStringLiteral("上衣"));
    // With no row selected the double click stays silent, while OK in the same state shows a
    // message. Neither closes the dialog.
    dialog.OnListDoubleClick();
    EXPECT_TRUE(dialog.isVisible()) << "a double click without a row does nothing";
    EXPECT_TRUE(boxes.boxes().isEmpty());
    dialog.OnOK();
    EXPECT_EQ(Messages(), QStringList{"没有任何选中尺寸!"});
    // Row 1 is S2, since serial number 2 sorts after S1. The three results are its cPositionCN,
    // cKsize and cDesc: 胸围, 98 and 平量.
    dialog.list()->topLevelItem(1)->setSelected(true);
    dialog.OnOK();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.m_strResultPosition, QStringLiteral("胸围"));
    EXPECT_EQ(dialog.m_strResultSize, QStringLiteral("98"));
    EXPECT_EQ(dialog.m_strResultRequirement, QStringLiteral("平量"));

    // The same object is shown again. Hiding must not clear the tree or the list, so both rows of
    // 上衣 are still there.
    dialog.show();
    EXPECT_EQ(dialog.tree()->currentItem()->text(0), QStringLiteral("上衣")) << "shown again as it was";
    EXPECT_EQ(dialog.list()->GetItemCount(), 2);
    dialog.OnCancel();
    EXPECT_FALSE(dialog.isVisible());
}

TEST_P(SizeTemplateDialogTest, CommandsRefuseWhatWouldLoseTheirRows)
{
    // An empty selection means that no category is current, and an empty message means that the
    // command does nothing and says nothing.
    struct SizeTemplateDialogCase
    {
        QString selected;
        int command;
        QString message;
    };
    // 上衣 has both sizes and subcategories, and the message about sizes wins. 衬衫 has no sizes, so
    // its child 长袖 is what stops the delete. 裤子 has no size rows, so there is none to edit or
    // delete.
    const SizeTemplateDialogCase cases[] = {
        {"上衣", CSizeTemplateDlg::CommandEditCategory, "有尺寸数据不能修改该类别"},
        {"上衣", CSizeTemplateDlg::CommandDeleteCategory, "有尺寸数据不能删除该类别"},
        {"衬衫", CSizeTemplateDlg::CommandDeleteCategory, "有子尺寸类别不能删除该类别"},
        {QString(), CSizeTemplateDlg::CommandNewSize, "请先选择尺寸类别"},
        {QString(), CSizeTemplateDlg::CommandEditSize, "请先选择尺寸类别"},
        {QString(), CSizeTemplateDlg::CommandEditCategory, QString()},
        {QString(), CSizeTemplateDlg::CommandNewSubcategory, QString()},
        {"裤子", CSizeTemplateDlg::CommandEditSize, QString()},
        {"裤子", CSizeTemplateDlg::CommandDeleteSize, QString()},
    };
    for (const SizeTemplateDialogCase &c : cases) {
        boxes.clear();
        CSizeTemplateDlg dialog(host, nullptr);
        dialog.Create();
        // Selecting 上衣 first loads its children, without which 衬衫 could not be found.
        Select(dialog, QStringLiteral("上衣"));
        if (c.selected.isEmpty())
            dialog.tree()->setCurrentItem(nullptr);
        else
            Select(dialog, c.selected);
        bool ranEditor = false;
        // Stands in for the editor and only notes that it was opened, since a refusal has to come
        // before the editor appears.
        dialog.m_runEditor = [&ranEditor](CSizeTemplateEditDlg &) {
            ranEditor = true;
            return IDCANCEL;
        };
        dialog.OnCommand(c.command);
        EXPECT_EQ(Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.selected.toStdString() << ' ' << c.command;
        EXPECT_FALSE(ranEditor) << c.selected.toStdString() << ' ' << c.command;
    }
    // Both counts are those of the seeds, O1 included.
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM JqNormalType")).toInt(), 6);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM JqSizeTemplete")).toInt(), 3);
}

TEST_P(SizeTemplateDialogTest, CategoriesAreAddedRenamedAndDeleted)
{
    CSizeTemplateDlg dialog(host, nullptr);
    dialog.Create();
    // 1390 is the category name box. It is the only box typed into in the three category modes.
    AnswerEditor(dialog, {{1390, QStringLiteral("配饰")}});
    dialog.OnCommand(CSizeTemplateDlg::CommandNewTopCategory);
    // Mode 1 hands over an empty name and, as the key, the parent the new category goes under.
    EXPECT_EQ(given.mid(0, 3), (QStringList{"1", "", Root}));
    EXPECT_TRUE(editorEnded);
    EXPECT_EQ(Value(QStringLiteral("SELECT PreMID FROM JqNormalType WHERE cTypeName = '配饰'")).toString(),
              Root);
    EXPECT_EQ(
        Value(QStringLiteral("SELECT cBranchCode FROM JqNormalType WHERE cTypeName = '配饰'")).toString(),
        QLatin1String(CSizeTemplateEditDlg::BranchCode));
    EXPECT_TRUE(TopLevel(dialog).contains(QStringLiteral("配饰")));

    Select(dialog, QStringLiteral("裤子"));
    AnswerEditor(dialog, {{1390, QStringLiteral("短裤")}});
    dialog.OnCommand(CSizeTemplateDlg::CommandNewSubcategory);
    // In mode 2 the key is again the parent's, here T2 for 裤子.
    EXPECT_EQ(given.mid(0, 3), (QStringList{"2", "", "T2"}));
    EXPECT_EQ(Value(QStringLiteral("SELECT PreMID FROM JqNormalType WHERE cTypeName = '短裤'")).toString(),
              QStringLiteral("T2"));
    // 裤子 had no child before. It now has the blank one, so the reload noted the new subcategory
    // without reading it.
    EXPECT_EQ(Children(Find(dialog, QStringLiteral("裤子"))), QStringList{" "})
        << "reloaded with its new child";

    // 外套 is loaded only once its parent 上衣 was selected. It has no sizes, so the rename is
    // allowed.
    Select(dialog, QStringLiteral("上衣"));
    Select(dialog, QStringLiteral("外套"));
    AnswerEditor(dialog, {{1390, QStringLiteral("大衣")}});
    dialog.OnCommand(CSizeTemplateDlg::CommandEditCategory);
    // In mode 3 the key is the category's own, and its present name is handed over to be changed.
    EXPECT_EQ(given.mid(0, 3), (QStringList{"3", "外套", "C2"}));
    EXPECT_EQ(Value(QStringLiteral("SELECT cTypeName FROM JqNormalType WHERE MID = 'C2'")).toString(),
              QStringLiteral("大衣"));

    // An empty name is typed for a new subcategory. The rename above had set editorEnded to true,
    // so the false below comes from this run.
    AnswerEditor(dialog, {{1390, QString()}});
    Select(dialog, QStringLiteral("裤子"));
    dialog.OnCommand(CSizeTemplateDlg::CommandNewSubcategory);
    EXPECT_FALSE(editorEnded) << "a category needs a name";

    Select(dialog, QStringLiteral("配饰"));
    boxes.setAnswer(IDNO);
    dialog.OnCommand(CSizeTemplateDlg::CommandDeleteCategory);
    // Boxes are not cleared in this test, so this also shows that the editor refused the empty
    // name without a message.
    EXPECT_EQ(Messages(), QStringList{"是否确认删除?"});
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM JqNormalType WHERE cTypeName = '配饰'")).toInt(), 1);
    // 配饰 is still selected after the refused confirmation, so the same command now deletes it.
    boxes.setAnswer(IDYES);
    dialog.OnCommand(CSizeTemplateDlg::CommandDeleteCategory);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM JqNormalType WHERE cTypeName = '配饰'")).toInt(), 0);
    EXPECT_FALSE(TopLevel(dialog).contains(QStringLiteral("配饰")));
}

TEST_P(SizeTemplateDialogTest, TheFirstTopCategoryNeedsNoSelection)
{
    // With no categories the tree is empty and nothing can be selected, yet a top category has to
    // be possible.
    run(QStringLiteral("DELETE FROM JqNormalType"));
    CSizeTemplateDlg dialog(host, nullptr);
    dialog.Create();
    ASSERT_EQ(dialog.tree()->topLevelItemCount(), 0);
    AnswerEditor(dialog, {{1390, QStringLiteral("上装")}});
    dialog.OnCommand(CSizeTemplateDlg::CommandNewTopCategory);
    EXPECT_EQ(TopLevel(dialog), QStringList{"上装"});
}

TEST_P(SizeTemplateDialogTest, SizesAreAddedEditedAndDeleted)
{
    CSizeTemplateDlg dialog(host, nullptr);
    dialog.Create();
    Select(dialog, QStringLiteral("裤子"));
    // 1120 ends up in iSerialNo and 1121 in the Chinese position. 1122, the English position, is
    // left out here and matters only when the size is edited.
    AnswerEditor(dialog, {{1120, QStringLiteral("3")},
                          {1121, QStringLiteral("腰围")},
                          {1132, QStringLiteral("76")},
                          {1134, QStringLiteral("松量")}});
    dialog.OnCommand(CSizeTemplateDlg::CommandNewSize);
    EXPECT_TRUE(editorEnded) << "the English position is not needed for a new size";
    EXPECT_EQ(given.mid(0, 2), (QStringList{"4", "裤子"}));
    EXPECT_EQ(ListColumn(dialog, CSizeTemplateDlg::ColumnPosition), QStringList{"腰围"});
    // The key was made during the save and is read from the hidden column. The later edits and the
    // delete are checked against this row.
    const QString key = dialog.list()->GetItemText(0, CSizeTemplateDlg::ColumnKey);
    EXPECT_FALSE(key.isEmpty());
    EXPECT_EQ(Value(QStringLiteral("SELECT iSerialNo FROM JqSizeTemplete WHERE MID = ?"), {key}).toInt(), 3);
    EXPECT_EQ(Value(QStringLiteral("SELECT cType FROM JqSizeTemplete WHERE MID = ?"), {key}).toString(),
              QStringLiteral("裤子"));
    EXPECT_EQ(Value(QStringLiteral("SELECT cBranchCode FROM JqSizeTemplete WHERE MID = ?"), {key}).toString(),
              QLatin1String(CSizeTemplateEditDlg::BranchCode));

    struct SizeTemplateDialogCase
    {
        QHash<int, QString> typed;
        bool ends;
    };
    // The saved row has no English position, so the first edit fails on that. The second supplies
    // it but empties the number, and the third has both and ends the editor.
    const SizeTemplateDialogCase edits[] = {
        {{{1121, QStringLiteral("腰围")}}, false},
        {{{1122, QStringLiteral("Waist")}, {1120, QString()}}, false},
        {{{1122, QStringLiteral("Waist")}, {1120, QStringLiteral("4")}}, true},
    };
    for (const SizeTemplateDialogCase &c : edits) {
        // The row is selected anew in each round, since the edit command works on the list's
        // selection.
        dialog.list()->topLevelItem(0)->setSelected(true);
        AnswerEditor(dialog, c.typed);
        dialog.OnCommand(CSizeTemplateDlg::CommandEditSize);
        EXPECT_EQ(editorEnded, c.ends);
        EXPECT_EQ(given.at(0), QStringLiteral("5"));
        EXPECT_EQ(given.at(6), key) << "the row's key from the hidden column";
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT cPositionEN FROM JqSizeTemplete WHERE MID = ?"), {key}).toString(),
              QStringLiteral("Waist"));
    // 4 comes from the third edit. The number was 3 before, and the refused edits are not meant to
    // touch it.
    EXPECT_EQ(Value(QStringLiteral("SELECT iSerialNo FROM JqSizeTemplete WHERE MID = ?"), {key}).toInt(), 4);
    EXPECT_EQ(ListColumn(dialog, CSizeTemplateDlg::ColumnPositionEN), QStringList{"Waist"});

    dialog.list()->topLevelItem(0)->setSelected(true);
    boxes.setAnswer(IDYES);
    dialog.OnCommand(CSizeTemplateDlg::CommandDeleteSize);
    EXPECT_EQ(dialog.list()->GetItemCount(), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM JqSizeTemplete WHERE MID = ?"), {key}).toInt(), 0);
}

TEST_P(SizeTemplateDialogTest, AFailingStatementKeepsTheEditorOpen)
{
    CSizeTemplateDlg dialog(host, nullptr);
    dialog.Create();
    Select(dialog, QStringLiteral("裤子"));
    // Renaming the column makes the insert fail in the database itself, not in the editor's
    // checks. It is done after the category was selected, so that its sizes could still be read.
    ASSERT_TRUE(QSqlQuery(m_sales.database())
                    .exec(QStringLiteral("ALTER TABLE JqSizeTemplete RENAME COLUMN cKsize TO cGone")));
    AnswerEditor(dialog, {{1120, QStringLiteral("1")}, {1121, QStringLiteral("腰围")}});
    dialog.OnCommand(CSizeTemplateDlg::CommandNewSize);
    EXPECT_FALSE(editorEnded);
    EXPECT_EQ(dialog.list()->GetItemCount(), 0);
    EXPECT_EQ(Value(QStringLiteral("SELECT COUNT(*) FROM JqSizeTemplete")).toInt(), 3);
}

TEST_P(SizeTemplateDialogTest, TheEditorShowsTheFieldsOfItsMode)
{
    const int categoryFields[] = {1398, 1390};
    const int sizeFields[] = {1426, 1427, 1430, 1429, 1432, 1431, 1428,
                              1120, 1121, 1122, 1123, 1124, 1132, 1134};
    // Modes 1 to 3 work on categories and 4 and 5 on sizes, so exactly one of the two groups shows
    // in each mode.
    for (int mode = 1; mode <= 5; ++mode) {
        CSizeTemplateEditDlg editor(host);
        // Set before show(), because the mode decides which fields become visible.
        editor.m_nMode = mode;
        editor.show();
        for (int id : categoryFields)
            EXPECT_EQ(FindControl(&editor, id)->isVisible(), mode <= 3) << mode << ' ' << id;
        for (int id : sizeFields)
            EXPECT_EQ(FindControl(&editor, id)->isVisible(), mode > 3) << mode << ' ' << id;
    }
}

TEST_P(SizeTemplateDialogTest, Screenshots)
{
    CSizeTemplateDlg dialog(host, nullptr);
    dialog.show();
    Select(dialog, QStringLiteral("上衣"));
    dialog.tree()->expandAll();
    QCoreApplication::processEvents();
    // Selected again because expanding a category also makes it the current one, and the picture
    // needs the list of 上衣.
    Select(dialog, QStringLiteral("上衣"));
    dialog.list()->topLevelItem(0)->setSelected(true);
    CSizeTemplateEditDlg size(host);
    size.m_nMode = CSizeTemplateEditDlg::EditSize;
    size.m_strCode = QStringLiteral("1");
    size.m_strPositionCN = QStringLiteral("衣长");
    size.m_strPositionEN = QStringLiteral("Length");
    size.m_strSize = QStringLiteral("70");
    size.show();
    CSizeTemplateEditDlg category(host);
    category.m_strCategoryName = QStringLiteral("上衣");
    category.show();
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-size-template.png")));
    EXPECT_TRUE(size.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-size-template-edit.png")));
    EXPECT_TRUE(category.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-size-category-edit.png")));
}

} // namespace

QELVO_BACKEND_TESTS(SizeTemplateDialogTest);
