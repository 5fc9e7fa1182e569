// The save-as-style-template dialogs against both back ends: the container file and its row,
// the refused names (empty, stored in any category or letter case, unsafe, repeated in a
// batch), failures that leave no row or no file behind, the keys that save, the category
// list, the hand-over to the style-template panel and the multi dialog's stepping.
#include "DocumentFixture.h"
#include "TemplateHost.h"

#include "draw/dialogs/ControlId.h"
#include "draw/documents/CSaveMultiStyleTemplateDlg.h"
#include "draw/documents/CSaveStyleTemplateDlg.h"
#include "draw/views/base/PaneHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqCurve.h"
#include "libs/partfile/CQoPartFile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

// A part of one line from (x, 0) to (x + width, height).
CZqPartDatas LinePart(const QString &name, double x, double width, double height)
{
    // The line runs from corner to corner, so the part's extents are just width and height. A
    // negative height runs it downwards, which the first test uses to see how sizes are shown.
    CZqPartDatas part;
    part.SetPartName(name);
    CZqCurve curve(CZqCurve::StylePolyline, 0, 1.0, 0x0000FF);
    curve.Add(CZqPoint(x, 0, 0), 1);
    curve.Add(CZqPoint(x + width, height, 0), 1);
    // The curve is a local that ends with this function, so the part is given a heap copy.
    part.AddData(curve.Clone());
    return part;
}

// Runs the dialogs against a real panel and a real folder: QELVO_HOME points to the fixture's
// m_program directory for the length of a test, so container files land there and can be looked
// up, while rows are counted in the sales database.
class StyleTemplateDialogsTest : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The environment belongs to the whole process, so the old value is kept and put back in
        // TearDown; otherwise later tests would inherit this test's folder.
        m_previousHome = qgetenv("QELVO_HOME");
        qputenv("QELVO_HOME", m_program.path().toUtf8());
        // Links the panel to the host the dialogs are given; the tests then read the hand-over
        // from panel.m_containers.
        host.panel = &panel;
    }
    void TearDown() override
    {
        // qgetenv returns an empty array for an unset variable and for an empty one, so both end
        // up unset here.
        if (m_previousHome.isEmpty())
            qunsetenv("QELVO_HOME");
        else
            qputenv("QELVO_HOME", m_previousHome);
        DocumentFixture::TearDown();
    }

    // Inserts a bare row with no container file and no iFile. The category is a QVariant so that a
    // test can store a null one, and the type can be changed to check that other kinds are kept
    // out.
    void AddTemplate(const QString &name, const QVariant &category,
                     const QString &type = QStringLiteral("StyleTemplate"))
    {
        run(QStringLiteral(
                "INSERT INTO TBX_Fittings (cName, cMoBanType, cType, cKind) VALUES (?, ?, ?, 'Draw')"),
            {name, category, type});
    }
    int Rows(const QString &condition = QStringLiteral("1 = 1"), const QVariantList &values = {})
    {
        // The condition becomes part of the SQL text and the values fill its question marks in
        // order. Without a condition, rows of every cType are counted, including those a test
        // seeded.
        return m_sales.scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_Fittings WHERE ") + condition, values)
            .toInt();
    }
    // The path is spelled out here instead of being asked from the dialog, so the tests also check
    // where a container is written.
    QString Folder() const { return m_program.path() + QStringLiteral("/part_dir3/"); }
    QString ContainerFile(const QString &name) const { return Folder() + name + QStringLiteral(".qoprt"); }
    QStringList Messages() const
    {
        // Leaves the recorded boxes in place, so a loop over several cases has to clear them
        // before each one.
        QStringList texts;
        for (const auto &box : boxes.boxes())
            texts << box.text;
        return texts;
    }
    // Makes the container file of that name unwritable: a folder stands in its place.
    void BlockContainer(const QString &name) { ASSERT_TRUE(QDir().mkpath(ContainerFile(name))); }
    void BreakInsert()
    {
        // From here on a statement that names cMoBanType fails, while the table and its rows stay.
        // Rows() without a condition still works afterwards.
        ASSERT_TRUE(QSqlQuery(m_sales.database())
                        .exec(QStringLiteral("ALTER TABLE TBX_Fittings RENAME COLUMN cMoBanType TO cGone")));
    }

    // Keep this order: the panel is constructed from host and panes and is destroyed before them.
    TemplateHost host;
    PaneHost panes;
    CDaoMoBangDlg panel{host, panes};
    QByteArray m_previousHome;
};

TEST_P(StyleTemplateDialogsTest, SavesTheContainerAndItsRowAndHandsItToThePanel)
{
    // The rows are inserted out of category order: Coats, a null, Bags, and one of another cType.
    // The list must come out as <Default>, Bags, Coats, so it is sorted and takes nothing from the
    // null or the Fittings row.
    AddTemplate(QStringLiteral("B"), QStringLiteral("Coats"));
    AddTemplate(QStringLiteral("N"), QVariant(QMetaType(QMetaType::QString)));
    AddTemplate(QStringLiteral("A"), QStringLiteral("Bags"));
    AddTemplate(QStringLiteral("F"), QStringLiteral("Other kind"), QStringLiteral("Fittings"));
    CSaveStyleTemplateDlg dialog(host, nullptr, LinePart(QStringLiteral("款式模板"), 10, 120.5, -40.25));
    dialog.Create();
    QComboBox *categories = dialog.categoryBox();
    ASSERT_EQ(categories->count(), 3);
    EXPECT_EQ(categories->itemText(0), QStringLiteral("<Default>"));
    EXPECT_EQ(categories->itemText(1), QStringLiteral("Bags"));
    EXPECT_EQ(categories->itemText(2), QStringLiteral("Coats"));
    EXPECT_EQ(categories->currentText(), QStringLiteral("<Default>"));
    EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("款式模板"));
    // Sizes are shown with two decimals and without sign: 120.5 gives 120.50 and the height of
    // -40.25 gives 40.25.
    EXPECT_EQ(qobject_cast<QLineEdit *>(FindControl(&dialog, 1063))->text(), QStringLiteral("120.50"));
    EXPECT_EQ(qobject_cast<QLineEdit *>(FindControl(&dialog, 1064))->text(), QStringLiteral("40.25"));
    ASSERT_NE(dialog.preview(), nullptr);
    EXPECT_NE(dialog.preview()->GetPartDatas(), &dialog.Part()) << "the preview shows a copy";
    dialog.show();
    EXPECT_TRUE(dialog.preview()->isVisible());
    EXPECT_GT(dialog.preview()->width(), 100);

    dialog.nameBox()->setText(QStringLiteral("夹克"));
    categories->setCurrentIndex(2);
    // Qt emits textActivated only when the user picks an entry, not for setCurrentIndex, so the
    // pick is completed by hand.
    emit categories->textActivated(categories->currentText());
    dialog.show();
    ASSERT_TRUE(dialog.OnSave());
    EXPECT_EQ(dialog.result(), 1102);

    const QByteArray bytes = [&] {
        QFile file(ContainerFile(QStringLiteral("夹克")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // This must come before the comparison: a file that can't be opened gives an empty array,
    // which would equal an empty iFile.
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(m_sales
                  .scalar(QStringLiteral("SELECT iFile FROM TBX_Fittings WHERE cName = ?"),
                          QVariantList{QStringLiteral("夹克")})
                  .toByteArray(),
              bytes);
    EXPECT_EQ(Rows(QStringLiteral(
                       "cName = ? AND cMoBanType = 'Coats' AND cType = 'StyleTemplate' AND cKind = 'Draw'"),
                   {QStringLiteral("夹克")}),
              1);
    // Reads the container back by its bare name, which proves that the written bytes are a valid
    // container and not merely equal to the column.
    CQoPartFile reader(3);
    ASSERT_EQ(reader.OpenContainer(QStringLiteral("夹克"), 0), 1);
    ASSERT_EQ(reader.GetPartNum(), 1);
    // The stored part carries the typed name while the dialog's own part still has the old one, so
    // the renaming happens on a copy.
    EXPECT_EQ(reader.GetPartPtr(0)->GetPartName(), QStringLiteral("夹克"));
    EXPECT_EQ(dialog.Part().GetPartName(), QStringLiteral("款式模板"))
        << "the dialog's own part keeps its name";

    ASSERT_EQ(panel.m_containers.size(), 1u);
    EXPECT_EQ(panel.m_containers.front()->m_strCategory, QStringLiteral("Coats"));
    EXPECT_EQ(panel.m_containers.front()->GetContainerName(), QStringLiteral("夹克"));
    // The index counts the dialog's category list: 0 is <Default>, 1 is Bags, 2 is Coats.
    EXPECT_EQ(panel.m_nSelectedCategory, 2);
    // The panel reloaded: its types are the dialog's, the saved one chosen, its template counted.
    EXPECT_EQ(panel.typeBox()->count(), 3);
    EXPECT_EQ(panel.typeBox()->currentText(), QStringLiteral("Coats"));
    // Two rows now have the category Coats, B and the saved one, yet the count is 1; B was seeded
    // without a container.
    EXPECT_EQ(panel.CountOfType(QStringLiteral("Coats")), 1);
}

TEST_P(StyleTemplateDialogsTest, RefusedNamesWriteNothing)
{
    AddTemplate(QStringLiteral("Coat"), QStringLiteral("A"));
    struct Case
    {
        QString name;
        QString message;
    };
    const QString unsafe = QStringLiteral("款式模板名称不能包含 \"/\"、\"\\\"、\"..\" 或控制字符");
    // Two dots are refused anywhere in a name, even in a..b, where they form no path step. COAT
    // differs from the stored Coat only in letter case.
    const Case cases[] = {
        {QString(), QStringLiteral("款式模板名称不能为空！")},
        {QStringLiteral("Coat"), QStringLiteral("款式模板名称重复！")},
        {QStringLiteral("COAT"), QStringLiteral("款式模板名称重复！")},
        {QStringLiteral("../x"), unsafe},
        {QStringLiteral(".."), unsafe},
        {QStringLiteral("a..b"), unsafe},
        {QStringLiteral("a/b"), unsafe},
        {QStringLiteral("a\\b"), unsafe},
        {QStringLiteral("a\tb"), unsafe},
    };
    for (const Case &c : cases) {
        boxes.clear();
        CSaveStyleTemplateDlg dialog(host, nullptr, LinePart(QStringLiteral("p"), 0, 10, 10));
        dialog.Create();
        dialog.nameBox()->setText(c.name);
        // The stored Coat is in category A, so the repeated name is found although this dialog
        // saves to B.
        dialog.categoryBox()->setEditText(QStringLiteral("B"));
        EXPECT_FALSE(dialog.OnSave()) << c.name.toStdString();
        EXPECT_EQ(Messages(), QStringList{c.message}) << c.name.toStdString();
    }
    // The one row is the seeded Coat.
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
    // Joined to the folder, ../x would land one level up, beside part_dir3, where a listing of the
    // folder would not show it.
    EXPECT_FALSE(QFile::exists(m_program.path() + QStringLiteral("/x.qoprt")));
    EXPECT_TRUE(panel.m_containers.empty());
}

TEST_P(StyleTemplateDialogsTest, AFailedFileOrRowLeavesNeitherBehind)
{
    BlockContainer(QStringLiteral("blocked"));
    CSaveStyleTemplateDlg blocked(host, nullptr, LinePart(QStringLiteral("p"), 0, 10, 10));
    blocked.Create();
    blocked.nameBox()->setText(QStringLiteral("blocked"));
    EXPECT_FALSE(blocked.OnSave());
    EXPECT_EQ(Rows(), 0) << "no row for a container that was not written";
    ASSERT_EQ(boxes.boxes().size(), 1);
    // The message names the full path of the container that could not be written.
    EXPECT_TRUE(boxes.boxes().first().text.contains(ContainerFile(QStringLiteral("blocked"))));

    // Comes after the blocked case, so the first half fails on the file alone and this half on the
    // database alone.
    BreakInsert();
    CSaveStyleTemplateDlg failing(host, nullptr, LinePart(QStringLiteral("p"), 0, 10, 10));
    failing.Create();
    failing.nameBox()->setText(QStringLiteral("written"));
    EXPECT_FALSE(failing.OnSave());
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(QFile::exists(ContainerFile(QStringLiteral("written")))) << "the new file is removed";
    EXPECT_TRUE(panel.m_containers.empty());
}

TEST_P(StyleTemplateDialogsTest, EnterAndEscapeSaveWhileTheCloseBoxCancels)
{
    // Escape saves just like Return, unlike the QDialog default, where Escape rejects.
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        // The key's number makes each name different; a repeated one would be refused and the
        // second key would seem not to save.
        const QString name = QStringLiteral("key %1").arg(int(key));
        CSaveStyleTemplateDlg dialog(host, nullptr, LinePart(QStringLiteral("p"), 0, 10, 10));
        dialog.show();
        dialog.nameBox()->setText(name);
        dialog.categoryBox()->setEditText(QStringLiteral("typed"));
        // setEditText does not emit textEdited, which Qt reserves for typing, so the signal is
        // sent by hand.
        emit dialog.categoryBox()->lineEdit()->textEdited(QStringLiteral("typed"));
        QTest::keyClick(dialog.nameBox(), key);
        EXPECT_EQ(dialog.result(), 1102) << name.toStdString();
        EXPECT_EQ(Rows(QStringLiteral("cName = ? AND cMoBanType = 'typed'"), {name}), 1)
            << name.toStdString();
        EXPECT_EQ(panel.m_nSelectedCategory, -1) << "a typed category selects no list item";
    }
    CSaveStyleTemplateDlg closed(host, nullptr, LinePart(QStringLiteral("p"), 0, 10, 10));
    closed.show();
    closed.nameBox()->setText(QStringLiteral("closed"));
    closed.close();
    EXPECT_EQ(closed.result(), CSaveStyleTemplateDlg::ResultCancel);
    EXPECT_EQ(Rows(QStringLiteral("cName = 'closed'")), 0);
}

TEST_P(StyleTemplateDialogsTest, TheMultiDialogStepsThroughItsParts)
{
    QList<CZqPartDatas> parts;
    // Part i is 10 * i wide, so the width box alone tells which part is shown: part 10 reads
    // 100.00.
    for (int i = 1; i <= 11; ++i)
        parts.append(LinePart(QStringLiteral("part %1").arg(i), 0, 10 * i, 5));
    CSaveMultiStyleTemplateDlg dialog(host, nullptr, parts, 11);
    dialog.Create();
    QComboBox *numbers = dialog.partNumberBox();
    QStringList listed;
    for (int i = 0; i < numbers->count(); ++i)
        listed << numbers->itemText(i);
    // The numbers are sorted as text, so a position in this list is not the index of a part.
    EXPECT_EQ(listed.mid(0, 4), (QStringList{"1", "10", "11", "2"}));
    EXPECT_EQ(dialog.m_categories, QStringList(11, QStringLiteral("Default")));
    EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("part 1"));
    EXPECT_FALSE(dialog.previousButton()->isEnabled());
    EXPECT_TRUE(dialog.nextButton()->isEnabled());

    struct Step
    {
        std::function<void()> action;
        int current;
        const char *width;
    };
    // The steps build on each other. Picking takes a list position: entry 1 is "10", so the
    // zero-based current part becomes 9. Typing takes the part number itself: "11" gives 10. The
    // numbers 12 and 0 and the text x are out of range or no number, and leave the part as it was.
    const Step steps[] = {
        {[&] { dialog.OnNext(); }, 1, "20.00"},
        {[&] { dialog.OnPartNumberPicked(1); }, 9, "100.00"},
        {[&] { dialog.OnPartNumberTyped(QStringLiteral("11")); }, 10, "110.00"},
        {[&] { dialog.OnPartNumberTyped(QStringLiteral("12")); }, 10, "110.00"},
        {[&] { dialog.OnPartNumberTyped(QStringLiteral("0")); }, 10, "110.00"},
        {[&] { dialog.OnPartNumberTyped(QStringLiteral("x")); }, 10, "110.00"},
        {[&] { dialog.OnPrevious(); }, 9, "100.00"},
    };
    for (const Step &step : steps) {
        step.action();
        EXPECT_EQ(dialog.m_nCurrent, step.current);
        EXPECT_EQ(qobject_cast<QLineEdit *>(FindControl(&dialog, 1063))->text(), QLatin1String(step.width));
        EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("part %1").arg(step.current + 1));
    }
    dialog.OnPartNumberTyped(QStringLiteral("11"));
    EXPECT_FALSE(dialog.nextButton()->isEnabled());
    EXPECT_TRUE(dialog.previousButton()->isEnabled());

    // Edits stay with their part.
    dialog.nameBox()->setText(QStringLiteral("renamed"));
    // setText alone emits no textEdited, so the edit is announced as typing would do it.
    emit dialog.nameBox()->textEdited(QStringLiteral("renamed"));
    emit dialog.categoryBox()->lineEdit()->textEdited(QStringLiteral("Shoes"));
    // Going away and back refills the boxes, so the texts below come from m_names and m_categories
    // and not from what was left in the controls.
    dialog.OnPrevious();
    dialog.OnNext();
    EXPECT_EQ(dialog.nameBox()->text(), QStringLiteral("renamed"));
    EXPECT_EQ(dialog.categoryBox()->currentText(), QStringLiteral("Shoes"));
    EXPECT_EQ(dialog.m_names.at(10), QStringLiteral("renamed"));
    EXPECT_EQ(dialog.m_categories.at(10), QStringLiteral("Shoes"));

    // A single part is first and last at once, so both buttons are off.
    CSaveMultiStyleTemplateDlg single(host, nullptr, {LinePart(QStringLiteral("only"), 0, 1, 1)}, 1);
    single.Create();
    EXPECT_FALSE(single.previousButton()->isEnabled());
    EXPECT_FALSE(single.nextButton()->isEnabled());
}

TEST_P(StyleTemplateDialogsTest, TheMultiDialogChecksEveryNameBeforeItStoresAny)
{
    AddTemplate(QStringLiteral("Stored"), QStringLiteral("A"));
    struct Case
    {
        QStringList names;
        QString message;
    };
    // The number in a message counts from 1. In the second and third case the valid a and b come
    // before the refused name and still must not be stored. The third repeats a within the batch
    // itself, again regardless of letter case.
    const Case cases[] = {
        {{"a", "", "c"}, QStringLiteral("第2个款式名为空!")},
        {{"a", "b", "STORED"}, QStringLiteral("第3个款式名已存在!")},
        {{"a", "b", "A"}, QStringLiteral("第3个款式名已存在!")},
        {{"a", "../b", "c"}, QStringLiteral("款式模板名称不能包含 \"/\"、\"\\\"、\"..\" 或控制字符")},
    };
    for (const Case &c : cases) {
        boxes.clear();
        QList<CZqPartDatas> parts;
        for (const QString &name : c.names)
            parts.append(LinePart(name, 0, 10, 10));
        CSaveMultiStyleTemplateDlg dialog(host, nullptr, parts, int(parts.size()));
        dialog.Create();
        EXPECT_FALSE(dialog.OnSave()) << c.names.join(',').toStdString();
        EXPECT_EQ(Messages(), QStringList{c.message}) << c.names.join(',').toStdString();
        // Only the seeded row is left, so the names ahead of the refused one were not written
        // either.
        EXPECT_EQ(Rows(), 1);
    }
    EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files).isEmpty());
}

TEST_P(StyleTemplateDialogsTest, TheMultiDialogStoresEachPartAndKeepsWhatFailedToRetry)
{
    AddTemplate(QStringLiteral("x"), QStringLiteral("Bags"));
    BlockContainer(QStringLiteral("second"));
    QList<CZqPartDatas> parts = {LinePart(QStringLiteral("first"), 0, 10, 10),
                                 LinePart(QStringLiteral("second"), 0, 20, 10),
                                 LinePart(QStringLiteral("third"), 0, 30, 10)};
    CSaveMultiStyleTemplateDlg dialog(host, nullptr, parts, 3);
    dialog.show();
    QTest::keyClick(dialog.nameBox(), Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible()) << "the second part was not written";
    // Only the first part was stored: the failure of the second kept the third from being saved.
    EXPECT_EQ(Rows(QStringLiteral("cType = 'StyleTemplate' AND cMoBanType = 'Default'")), 1);
    // Stored parts leave the dialog. If first stayed, the retry would refuse it as an existing
    // name.
    EXPECT_EQ(dialog.m_names, (QStringList{"second", "third"}));
    EXPECT_EQ(dialog.m_nCount, 2);
    EXPECT_EQ(dialog.partNumberBox()->count(), 2);
    EXPECT_EQ(panel.m_containers.size(), 1u);

    ASSERT_TRUE(QDir(ContainerFile(QStringLiteral("second"))).removeRecursively());
    // Entry 0 is Bags, from the seeded row. The choice applies to the part shown, second, while
    // third keeps Default.
    dialog.categoryBox()->setCurrentIndex(0);
    emit dialog.categoryBox()->textActivated(dialog.categoryBox()->currentText());
    QTest::keyClick(dialog.nameBox(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), 1102);
    // Four rows: the seeded x and the three parts, with first stored once over both attempts.
    EXPECT_EQ(Rows(QStringLiteral("cType = 'StyleTemplate'")), 4);
    EXPECT_EQ(Rows(QStringLiteral("cName = 'second' AND cMoBanType = 'Bags'")), 1);
    EXPECT_EQ(Rows(QStringLiteral("cName = 'third' AND cMoBanType = 'Default'")), 1);
    ASSERT_EQ(panel.m_containers.size(), 3u);
    EXPECT_EQ(panel.m_containers.back()->GetContainerName(), QStringLiteral("third"));
    EXPECT_EQ(panel.m_nSelectedCategory, 0);
    EXPECT_EQ(panel.typeBox()->currentIndex(), 0) << "each save reloaded the panel";
}

TEST_P(StyleTemplateDialogsTest, Screenshots)
{
    AddTemplate(QStringLiteral("x"), QStringLiteral("Coats"));
    CSaveStyleTemplateDlg single(host, nullptr, LinePart(QStringLiteral("款式模板"), 0, 120, 60));
    single.show();
    CSaveMultiStyleTemplateDlg multi(
        host, nullptr,
        {LinePart(QStringLiteral("裙子"), 0, 80, 60), LinePart(QStringLiteral("衬衫"), 0, 50, 90)}, 2);
    multi.show();
    // Saving an image does not create missing folders, so the directory is made first. The
    // pictures are not compared with anything; the test checks only that they could be written.
    QDir().mkpath(QStringLiteral(QELVO_SCREENSHOT_DIR));
    EXPECT_TRUE(single.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-style-template.png")));
    EXPECT_TRUE(multi.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR "/draw-multi-style-template.png")));
}

} // namespace

// GoogleTest runs TEST_P bodies only for an instantiated suite, so without this line none of the
// tests above would run.
QELVO_BACKEND_TESTS(StyleTemplateDialogsTest);
