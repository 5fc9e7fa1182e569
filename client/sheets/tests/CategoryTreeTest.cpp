/*
 * Opens the category tree page on rows of JqNormalType and checks which commands it allows and
 * what they write. SetUp plants a small style tree, whose keys spell out the path: {C1S2} is the
 * second series of the first category. addUnder and rename run a whole edit the way a user would
 * and report whether it was saved, while nameOf and serialOf read the result from the database and
 * not from the tree. Renames are also followed into the sheets and files that carry the names as
 * text.
 */
#include "ClientDataSet.h"
#include "SheetsTest.h"
#include "SilentStop.h"
#include "TPublicFrm.h"
#include "TypeTreePage.h"
#include "TypeTreeView.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidgetItemIterator>

using namespace Qt::Literals::StringLiterals;

namespace {

// The style tree 款式: categories 上衣 (series 春, 夏) and 裤 (series 春).
class CategoryTreeTest : public SheetsTest
{
protected:
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The root has neither a parent nor a number, and the page finds it by its name.
        node(u"{R}"_s, QString(), u"款式"_s, QVariant());
        node(u"{C1}"_s, u"{R}"_s, u"上衣"_s, 1);
        node(u"{C2}"_s, u"{R}"_s, u"裤"_s, 2);
        node(u"{C1S1}"_s, u"{C1}"_s, u"春"_s, 1);
        node(u"{C1S2}"_s, u"{C1}"_s, u"夏"_s, 2);
        node(u"{C2S1}"_s, u"{C2}"_s, u"春"_s, 1);
    }
    void node(const QString &mid, const QString &parent, const QString &name, const QVariant &serial)
    {
        insertRow(u"JqNormalType"_s,
                  {{u"MID"_s, mid}, {u"PreMID"_s, parent}, {u"cTypeName"_s, name}, {u"iSerialNo"_s, serial}});
    }
    // The root's name and the mode are set before show(). With edit the tool bar is there and the
    // root is listed. Without it the page is a picker and starts with the root's children.
    std::unique_ptr<TPublicFrm> open(const QString &root = u"款式"_s, bool edit = true)
    {
        auto dialog = std::make_unique<TPublicFrm>(services());
        dialog->iShowPage = TPublicFrm::CategoryTreePage;
        dialog->sRootName = root;
        dialog->treePage().setToolBarShown(edit);
        dialog->show();
        return dialog;
    }
    // Lists the nodes from top to bottom, parents before their children, with one dash per level,
    // so depth and order are checked in one comparison.
    static QStringList names(TypeTreePage &page)
    {
        QStringList shown;
        for (QTreeWidgetItemIterator it(page.dxDBTreeView1()); *it; ++it)
            shown << QString(TypeTreeView::levelOf(*it), u'-') + (*it)->text(0);
        return shown;
    }
    // Runs a command of the page as its button does; false when it refused.
    static bool run(TypeTreePage &page, void (TypeTreePage::*command)())
    {
        return RunUserOperation([&] { (page.*command)(); });
    }
    // True only when the save ran and the page left edit state. After a refused save the page is
    // still editing, so the caller has to cancel before selecting another node.
    bool addUnder(TypeTreePage &page, const QString &parent, const QString &name)
    {
        page.selectNode(parent);
        if (!run(page, &TypeTreePage::tbAddClick))
            return false;
        // Typed after Add, which opens the new node that the box then edits.
        page.cTypeNameBox()->setText(name);
        return run(page, &TypeTreePage::tbSaveClick) && !page.editing();
    }
    bool rename(TypeTreePage &page, const QString &key, const QString &name)
    {
        page.selectNode(key);
        if (!run(page, &TypeTreePage::tbEditClick))
            return false;
        page.cTypeNameBox()->setText(name);
        return run(page, &TypeTreePage::tbSaveClick) && !page.editing();
    }
    QString nameOf(const QString &mid)
    {
        return value(u"SELECT cTypeName FROM JqNormalType WHERE MID = ?"_s, {mid}).toString();
    }
    int serialOf(const QString &mid)
    {
        // A NULL or missing number reads as 0.
        return value(u"SELECT iSerialNo FROM JqNormalType WHERE MID = ?"_s, {mid}).toInt();
    }
};

TEST_P(CategoryTreeTest, AMissingRootIsMadeAndListedByMode)
{
    {
        std::unique_ptr<TPublicFrm> dialog = open(u"部位"_s);
        EXPECT_EQ(names(dialog->treePage()), QStringList{u"部位"_s});
        EXPECT_EQ(dialog->size(), QSize(340, 400));
    }
    EXPECT_EQ(count(u"JqNormalType"_s, u"cTypeName = '部位' AND COALESCE(PreMID, '') = ''"_s), 1);
    std::unique_ptr<TPublicFrm> pick = open(u"部位"_s, false);
    // The new root has no children and the picker leaves out the root itself, so nothing remains
    // to list.
    EXPECT_TRUE(names(pick->treePage()).isEmpty());
    std::unique_ptr<TPublicFrm> style = open(u"款式"_s, false);
    // 春 has number 1 and 夏 number 2, so 夏 coming first shows that the numbers don't decide the
    // order here.
    EXPECT_EQ(names(style->treePage()), (QStringList{u"上衣"_s, u"-夏"_s, u"-春"_s, u"裤"_s, u"-春"_s}))
        << "siblings by name";
    EXPECT_EQ(style->treePage().levelHint()->text(), u"注:第1层为分类,第2层为系列"_s);
}

TEST_P(CategoryTreeTest, NamesAreUniqueAmongSiblingsAndKeptAsTyped)
{
    std::unique_ptr<TPublicFrm> dialog = open();
    TypeTreePage &page = dialog->treePage();
    EXPECT_FALSE(addUnder(page, u"{C1}"_s, u"夏"_s));
    EXPECT_EQ(boxTexts(), QStringList{u"同一层中的节点名称不允许重复,请重新输入"_s});
    EXPECT_TRUE(page.editing()) << "a refusal stays in edit state";
    // Leaves the edit state of the refused node, so the next one can be added.
    run(page, &TypeTreePage::tbCancelClick);
    EXPECT_TRUE(addUnder(page, u"{C2}"_s, u"夏"_s)) << "the same name under another parent";
    EXPECT_TRUE(rename(page, u"{C1S2}"_s, u"夏"_s)) << "its own name";
    // A quote and a percent sign must be stored as they are and neither end the SQL text nor act
    // as a wildcard.
    EXPECT_TRUE(addUnder(page, u"{C2}"_s, u"a'b%"_s));
    EXPECT_EQ(count(u"JqNormalType"_s, u"cTypeName = ?"_s, {u"a'b%"_s}), 1);
    // 春 has 1 and the 夏 added above took 2, so this child of 裤 gets 3.
    EXPECT_EQ(value(u"SELECT iSerialNo FROM JqNormalType WHERE cTypeName = ?"_s, {u"a'b%"_s}).toInt(), 3);

    // A second tree whose only child has no number, unlike the nodes of the style tree.
    node(u"{N}"_s, QString(), u"样板状态"_s, QVariant());
    node(u"{N1}"_s, u"{N}"_s, u"x"_s, QVariant());
    std::unique_ptr<TPublicFrm> other = open(u"样板状态"_s);
    EXPECT_TRUE(addUnder(other->treePage(), u"{N}"_s, u"y"_s));
    EXPECT_EQ(value(u"SELECT iSerialNo FROM JqNormalType WHERE cTypeName = 'y'"_s).toInt(), 1)
        << "siblings with NULL serials count as 0";
    // Only the style tree ends at the series. Under another root a child can have children of its
    // own.
    EXPECT_TRUE(addUnder(other->treePage(), u"{N1}"_s, u"deep"_s));
    EXPECT_TRUE(addUnder(other->treePage(),
                         value(u"SELECT MID FROM JqNormalType WHERE cTypeName = 'deep'"_s).toString(),
                         u"deeper"_s))
        << "a third level elsewhere";
}

TEST_P(CategoryTreeTest, RenamingACategoryOrSeriesReachesSheetsAndFiles)
{
    // 春 is used under both categories. T1 and F1 belong to 上衣 and T2 and F2 to 裤, so renaming the
    // series of one category must leave the other pair alone.
    addSheet(u"{T1}"_s, u"T1"_s, u"S1"_s, {{u"cStyleType"_s, u"上衣"_s}, {u"cStyleSeries"_s, u"春"_s}});
    addSheet(u"{T2}"_s, u"T2"_s, u"S2"_s, {{u"cStyleType"_s, u"裤"_s}, {u"cStyleSeries"_s, u"春"_s}});
    addSheet(u"{T3}"_s, u"T3"_s, u"S3"_s, {{u"cStyleType"_s, u""_s}});
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{F1}"_s}, {u"cStyleA"_s, u"上衣"_s}, {u"cStyleB"_s, u"春"_s}});
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{F2}"_s}, {u"cStyleA"_s, u"裤"_s}, {u"cStyleB"_s, u"春"_s}});
    std::unique_ptr<TPublicFrm> dialog = open();
    TypeTreePage &page = dialog->treePage();

    // Declines the question, so neither the node nor its followers may be written.
    answers = {false};
    EXPECT_FALSE(rename(page, u"{C1}"_s, u"外套"_s));
    EXPECT_EQ(questions.value(0),
              u"修改分类/系列名称，将会同步刷新板单信息、版型开发的分类/系列,是否继续操作？"_s);
    EXPECT_TRUE(page.editing());
    EXPECT_EQ(nameOf(u"{C1}"_s), u"上衣"_s) << "Cancel writes nothing, not even the node";
    run(page, &TypeTreePage::tbCancelClick);

    // The series is matched together with its category: one sheet changes, and T2 and F2 keep 春.
    EXPECT_TRUE(rename(page, u"{C1S1}"_s, u"初春"_s));
    EXPECT_EQ(count(u"JqTemplete"_s, u"cStyleSeries = '初春'"_s), 1);
    EXPECT_EQ(value(u"SELECT cStyleSeries FROM JqTemplete WHERE MID = '{T2}'"_s).toString(), u"春"_s);
    EXPECT_EQ(value(u"SELECT cStyleB FROM TBX_File WHERE MID = '{F1}'"_s).toString(), u"初春"_s);
    EXPECT_EQ(value(u"SELECT cStyleB FROM TBX_File WHERE MID = '{F2}'"_s).toString(), u"春"_s);

    // The category name is followed in the same way, in cStyleType of the sheets and cStyleA of
    // the files.
    EXPECT_TRUE(rename(page, u"{C1}"_s, u"外套"_s));
    EXPECT_EQ(value(u"SELECT cStyleType FROM JqTemplete WHERE MID = '{T1}'"_s).toString(), u"外套"_s);
    EXPECT_EQ(value(u"SELECT cStyleA FROM TBX_File WHERE MID = '{F1}'"_s).toString(), u"外套"_s);
    // A sheet without a category matches no rename and stays empty.
    EXPECT_EQ(value(u"SELECT cStyleType FROM JqTemplete WHERE MID = '{T3}'"_s).toString(), QString());
    // The renamed sheets' header stamps are raised (T1 twice, T2 and T3 never): an editor that
    // had one open is refused rather than writing the old names back.
    for (const auto &[sheet, version] : {std::pair{u"{T1}"_s, 2}, {u"{T2}"_s, 0}, {u"{T3}"_s, 0}})
        EXPECT_EQ(
            value(u"SELECT iVersion FROM QoRecordVersion WHERE cKind = 'JqTemplete' AND cKey = ?"_s, {sheet})
                .toInt(),
            version)
            << sheet.toStdString();

    // When a follower fails, the node keeps its old name.
    ASSERT_TRUE(connection().executeScript(u"ALTER TABLE TBX_File RENAME TO TBX_File_gone"_s))
        << connection().errorText().toStdString();
    // The table was renamed behind the backs of both connections, the test's and the window's, so
    // each is told that the schema changed.
    connection().schemaChanged();
    data().ADOConnection1().schemaChanged();
    EXPECT_FALSE(rename(page, u"{C2}"_s, u"长裤"_s));
    EXPECT_EQ(nameOf(u"{C2}"_s), u"裤"_s);
    // The sheet kept its old category too, so the rename is undone as a whole and leaves no half
    // of it stored.
    EXPECT_EQ(value(u"SELECT cStyleType FROM JqTemplete WHERE MID = '{T2}'"_s).toString(), u"裤"_s);
}

TEST_P(CategoryTreeTest, RootsSeriesAndParentsAreGuarded)
{
    std::unique_ptr<TPublicFrm> dialog = open();
    TypeTreePage &page = dialog->treePage();
    // A series is the lowest level of the style tree, so nothing can be added below it.
    EXPECT_FALSE(addUnder(page, u"{C1S1}"_s, u"x"_s));
    page.selectNode(u"{R}"_s);
    EXPECT_FALSE(run(page, &TypeTreePage::tbEditClick));
    EXPECT_FALSE(run(page, &TypeTreePage::tbDeleteClick));
    // A category with series below it can't be deleted, since its children would lose their
    // parent.
    page.selectNode(u"{C1}"_s);
    EXPECT_FALSE(run(page, &TypeTreePage::tbDeleteClick));
    // Four refusals in the order of the calls above, each with its own text.
    EXPECT_EQ(boxTexts(), (QStringList{u"不能在该层下新增记录"_s, u"不允许编辑根目录"_s,
                                       u"不允许删除根目录"_s, u"所选分类存在子分类,不能删除"_s}));
    EXPECT_EQ(count(u"JqNormalType"_s), 6);
}

TEST_P(CategoryTreeTest, DeletingALeafClosesTheGapAmongItsSiblingsOnly)
{
    // Gives both categories more than one series, so a renumbering that ignores the parent would
    // show up in {C2}.
    node(u"{C1S3}"_s, u"{C1}"_s, u"秋"_s, 3);
    node(u"{C2S2}"_s, u"{C2}"_s, u"夏"_s, 2);
    std::unique_ptr<TPublicFrm> dialog = open();
    TypeTreePage &page = dialog->treePage();
    page.selectNode(u"{C1S1}"_s);
    EXPECT_TRUE(run(page, &TypeTreePage::tbDeleteClick));
    EXPECT_EQ(questions.value(0),
              u"\r\n删除所选记录可能导致相应款式资料的分类、系列被清空，您确定要执行删除操作吗？"_s);
    EXPECT_EQ(count(u"JqNormalType"_s, u"MID = '{C1S1}'"_s), 0);
    // Number 1 is gone, so 2 becomes 1 and 3 becomes 2. The series of {C2} and the categories one
    // level up keep theirs.
    EXPECT_EQ(serialOf(u"{C1S2}"_s), 1);
    EXPECT_EQ(serialOf(u"{C1S3}"_s), 2);
    EXPECT_EQ(serialOf(u"{C2S1}"_s), 1);
    EXPECT_EQ(serialOf(u"{C2S2}"_s), 2);
    EXPECT_EQ(serialOf(u"{C2}"_s), 2);
}

TEST_P(CategoryTreeTest, AdminReordersSiblingsByDragging)
{
    // Set before the dialog opens, as the page allows dragging by the user code it finds then. The
    // dialog opened for u1 below gets neither the dragging nor the hint.
    data().cUserCode = u"admin"_s;
    std::unique_ptr<TPublicFrm> dialog = open();
    TypeTreePage &page = dialog->treePage();
    EXPECT_TRUE(page.dxDBTreeView1()->dragEnabled());
    EXPECT_TRUE(page.dragHint()->isVisibleTo(dialog.get()));
    // A drag starts with the mouse button going down on a node, so the test does that first.
    page.dxDBTreeView1MouseDown(page.dxDBTreeView1()->itemByKey(u"{C1S1}"_s));
    EXPECT_FALSE(page.dxDBTreeView1DragOver(u"{C1S1}"_s, u"{C2S1}"_s)) << "a series of another category";
    EXPECT_FALSE(page.dxDBTreeView1DragOver(u"{C1S1}"_s, u"{C2}"_s)) << "another level";
    EXPECT_FALSE(page.dxDBTreeView1DragOver(u"{C1S1}"_s, u"{C1S1}"_s));
    // Dropping on a target that DragOver refuses must change nothing, even when the drop is called
    // directly.
    page.dxDBTreeView1DragDrop(u"{C1S1}"_s, u"{C2S1}"_s);
    EXPECT_EQ(serialOf(u"{C1S1}"_s), 1);
    // 春 with number 1 is dropped on 夏 with number 2: it takes 2, and 夏 moves up to 1.
    page.dxDBTreeView1DragDrop(u"{C1S1}"_s, u"{C1S2}"_s);
    EXPECT_EQ(serialOf(u"{C1S1}"_s), 2);
    EXPECT_EQ(serialOf(u"{C1S2}"_s), 1);
    EXPECT_EQ(names(page), (QStringList{u"款式"_s, u"-上衣"_s, u"--夏"_s, u"--春"_s, u"-裤"_s, u"--春"_s}));
    EXPECT_EQ(page.selectedText(), u"春"_s) << "the dragged node stays current";

    data().cUserCode = u"u1"_s;
    std::unique_ptr<TPublicFrm> other = open();
    EXPECT_FALSE(other->treePage().dxDBTreeView1()->dragEnabled());
    EXPECT_FALSE(other->treePage().dragHint()->isVisibleTo(other.get()));
}

TEST_P(CategoryTreeTest, ADoubleClickConfirmsOnlyOnThePickLevel)
{
    std::unique_ptr<TPublicFrm> dialog = open(u"款式"_s, false);
    // Counts from 0, so 1 means the series, which the message calls level 2.
    dialog->iPickLevel = 1;
    TypeTreePage &page = dialog->treePage();
    page.selectNode(u"{C1}"_s);
    page.dxDBTreeView1DblClick();
    // The category lies above the pick level: the double click explains what to choose, and the
    // dialog stays open.
    EXPECT_EQ(boxTexts(), QStringList{u"请选择第2层数据"_s});
    EXPECT_TRUE(dialog->isVisible());
    page.selectNode(u"{C1S2}"_s);
    page.dxDBTreeView1DblClick();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The caller reads the choice from the current record, which has to follow the selected node.
    EXPECT_EQ(page.Qry_Type().field(u"cTypeName"_s).toText(), u"夏"_s);
}

TEST_P(CategoryTreeTest, TheSideListTicksTheNodesChildren)
{
    auto dialog = std::make_unique<TPublicFrm>(services());
    dialog->iShowPage = TPublicFrm::CategoryTreePage;
    dialog->sRootName = u"款式"_s;
    // Has to be set before show(). The side list makes the dialog wider.
    dialog->bShowSelList = true;
    dialog->treePage().setToolBarShown(false);
    dialog->show();
    EXPECT_EQ(dialog->width(), 515);
    TypeTreePage &page = dialog->treePage();
    page.selectNode(u"{C1}"_s);
    // The click fills the side list with the children of the selected node, and the button then
    // ticks all of them.
    page.dxDBTreeView1Click();
    page.cxButton57Click();
    QStringList ticked;
    for (const TypeTreePage::TickedItem &item : page.tickedItems())
        ticked << item.name;
    // Only the series of {C1} are ticked; the 春 of the other category does not appear a second
    // time.
    EXPECT_EQ(ticked, (QStringList{u"春"_s, u"夏"_s}));
    EXPECT_EQ(count(u"JqNormalType"_s), 6) << "ticks stay in memory";
}

QELVO_BACKEND_TESTS(CategoryTreeTest);

} // namespace
