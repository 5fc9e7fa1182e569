// The report designer on its own: the page on the canvas, objects moved and resized with the
// mouse, Chinese captions, and a saved template that opens again unchanged and prints the same.
#include "ReportDesigner.h"
#include "DesignCanvas.h"
#include "ReportData.h"
#include "ReportDatabase.h"
#include "ReportFormat.h"
#include "ReportLayout.h"
#include "ReportModel.h"
#include "ReportPreviewDialog.h"
#include "StandardReportTemplates.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ReportModel;

namespace {

// The words pdftotext reads from the template printed without data.
QStringList printedWords(const QByteArray &templateBytes)
{
    Report report;
    QString error;
    EXPECT_TRUE(ReportFormat::read(templateBytes, report, &error)) << error.toStdString();
    // Stays empty, so only what the template itself holds can reach the page.
    ReportTables data;
    ReportLayout layout(report, data);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"t.pdf"_s);
    EXPECT_TRUE(ReportPreviewDialog::exportPdf(layout.prepare(), pdf));
    QProcess text;
    text.start(u"pdftotext"_s, {pdf, u"-"_s});
    // Without pdftotext on the machine this expectation fails and the returned list is empty.
    EXPECT_TRUE(text.waitForFinished(30000));
    // The words come in the order pdftotext meets them on the page, which changes when an object
    // moves; callers sort before they compare.
    return QString::fromUtf8(text.readAllStandardOutput())
        .split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
}

// A designer shown on a template; its saves kept.
struct ShownDesigner
{
    explicit ShownDesigner(const QByteArray &templateBytes)
    {
        // The lambda holds this pointer, so a ShownDesigner must stay where it was built and not
        // be copied or moved.
        designer.setSave([this](const QByteArray &bytes) {
            saved = bytes;
            return true;
        });
        designer.load(templateBytes);
        designer.show();
    }
    // Declared before the designer, which is constructed with a reference to it.
    ScriptedPrompts prompts;
    ReportDesigner designer{prompts};
    QByteArray saved;
};

// The centre of an object on the canvas, in the canvas's coordinates.
QPoint centreOf(ReportDesigner &designer, const QString &name)
{
    // The name must exist in the report, as the result of Find() is dereferenced unchecked.
    return designer.canvas->objectRect(*designer.report().Find(name)).center().toPoint();
}

TEST(ReportDesignerTest, KindsCarryChineseCaptions)
{
    ScriptedPrompts prompts;
    ReportDesigner designer(prompts);
    designer.load(StandardReportTemplates::File(u"QO_R_T_151"_s));
    QStringList captions;
    // Column 1 of the tree holds the caption of the kind; column 0 holds the object's name, which
    // may well be in Latin letters.
    for (QTreeWidgetItemIterator it(designer.tree); *it; ++it)
        captions << (*it)->text(1);
    for (int i = 0; i < designer.bandKindBox->count(); ++i)
        captions << designer.bandKindBox->itemText(i);
    for (int i = 0; i < designer.objectKindBox->count(); ++i)
        captions << designer.objectKindBox->itemText(i);
    // Without captions the loop below would check nothing and pass.
    ASSERT_FALSE(captions.isEmpty());
    // A Latin letter betrays a kind that still shows an untranslated name.
    for (const QString &caption : captions)
        EXPECT_FALSE(caption.contains(QRegularExpression(u"[A-Za-z]"_s))) << caption.toStdString();
    EXPECT_TRUE(captions.contains(u"主数据"_s));
    EXPECT_TRUE(captions.contains(u"交叉表"_s));
}

TEST(ReportDesignerTest, TheCanvasMovesAndResizesObjectsAndTheSavedTemplatePrintsTheSame)
{
    const QByteArray stored = StandardReportTemplates::File(u"QO_R_T_151"_s);
    ShownDesigner shown(stored);
    // The window has to be on screen before mouse events and the picture below mean anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.designer));
    ReportDesigner &designer = shown.designer;
    ScriptedPrompts &prompts = shown.prompts;
    const QByteArray &saved = shown.saved;

    designer.resize(1366, 768);
    // Lets the new size reach the layout before the picture is taken. The picture is for people to
    // look at; whether it was saved is not checked.
    QCoreApplication::processEvents();
    designer.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR) + u"/report-designer-canvas.png"_s);

    // Saved untouched: the same file, the same print.
    ASSERT_TRUE(designer.saveClick());
    // Compared byte for byte, so reading and writing a stored template may not even reorder or
    // reformat it.
    EXPECT_EQ(saved, stored);

    // Pick a memo on the canvas: the tree and the editors follow it.
    // One with room in its band for the move and the resize below.
    Object *memo = nullptr;
    const Page &page = *designer.report().pages.front();
    // Takes the first memo that fits. The 50 to the right covers the move by 30 and the widening
    // by 20; the 16 below covers the move by 10 and the growth by 6. With less room the page or
    // band edge could stop the drag. Being wider than 40 and higher than 12, the memo has its
    // centre more than 20 by 6 from its corner, so the first press moves and does not resize.
    for (const auto &band : page.bands)
        for (const auto &object : band->objects)
            if (!memo && object->kind == ObjectKind::Memo && object->width > 40 && object->height > 12 &&
                !object->text.isEmpty() && object->left + object->width + 50 <= page.usableWidth() &&
                object->top + object->height + 16 <= band->height)
                memo = object.get();
    ASSERT_NE(memo, nullptr);
    designer.select(memo->name);
    const QPoint start = centreOf(designer, memo->name);
    // Remembered now, because memo points into the live report and its numbers change with the
    // drag.
    const double left = memo->left;
    const double top = memo->top;
    QTest::mousePress(designer.canvas, Qt::LeftButton, {}, start);
    QTest::mouseMove(designer.canvas, start + QPoint(30, 10));
    QTest::mouseRelease(designer.canvas, Qt::LeftButton, {}, start + QPoint(30, 10));
    EXPECT_EQ(designer.tree->currentItem()->text(0), memo->name);
    // The template's units and the canvas's pixels are one to one here: 30 pixels of mouse travel
    // add exactly 30 to left.
    EXPECT_EQ(memo->left, left + 30);
    EXPECT_EQ(memo->top, top + 10);
    EXPECT_EQ(designer.leftBox->value(), left + 30) << "the editors show the new place";

    // The lower right corner resizes.
    const double width = memo->width;
    const double height = memo->height;
    // Taken afresh from the canvas since the memo has moved. Two pixels in from the corner the
    // press is still on the memo and close enough to grab the corner.
    const QPoint corner = designer.canvas->objectRect(*memo).bottomRight().toPoint() - QPoint(2, 2);
    QTest::mousePress(designer.canvas, Qt::LeftButton, {}, corner);
    QTest::mouseMove(designer.canvas, corner + QPoint(20, 6));
    QTest::mouseRelease(designer.canvas, Qt::LeftButton, {}, corner + QPoint(20, 6));
    EXPECT_EQ(memo->width, width + 20);
    EXPECT_EQ(memo->height, height + 6);
    EXPECT_EQ(memo->left, left + 30) << "a resize keeps the place";

    // A press on the paper where no object lies picks nothing and moves nothing.
    QTest::mouseClick(designer.canvas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(designer.canvas->selected(), nullptr);

    ASSERT_TRUE(designer.saveClick());
    ReportDesigner again(prompts);
    again.load(saved);
    // Looked up in the second designer's own report; memo still belongs to the first one.
    const Object *reopened = again.report().Find(memo->name);
    ASSERT_NE(reopened, nullptr);
    // Move and resize add up in one rectangle: the place changed by 30 and 10, the size by 20 and
    // 6.
    EXPECT_EQ(QRectF(reopened->left, reopened->top, reopened->width, reopened->height),
              QRectF(left + 30, top + 10, width + 20, height + 6));
    QByteArray resaved;
    again.setSave([&](const QByteArray &bytes) {
        resaved = bytes;
        return true;
    });
    ASSERT_TRUE(again.saveClick());
    // Writing, reading and writing again must give the same bytes, so nothing drifts with repeated
    // saves.
    EXPECT_EQ(resaved, saved) << "a saved template opens again unchanged";
    QStringList before = printedWords(stored);
    QStringList after = printedWords(saved);
    // The moved memo may be read in another order, so the comparison is of the words and not their
    // sequence.
    before.sort();
    after.sort();
    // Two empty lists would be equal as well, for instance when the text tool gave nothing.
    EXPECT_FALSE(before.isEmpty());
    EXPECT_EQ(after, before) << "moving an object keeps every printed word";
}

// A page with a table of four adjoining cells in its title and one memo in its page header.
QByteArray tableTemplate()
{
    Report report;
    Page &page = report.addPage(u"Page1"_s);
    Band &header = page.addBand(BandKind::ReportTitle, u"Title1"_s);
    header.height = 60;
    // The cells share their edges: each is 100 by 20, so the point (100, 20) is a corner of all
    // four. The test of the corner grip depends on that.
    const struct
    {
        const char *name;
        double left, top;
    } cells[] = {{"Cell1", 0, 0}, {"Cell2", 100, 0}, {"Cell3", 0, 20}, {"Cell4", 100, 20}};
    for (const auto &cell : cells) {
        Object &object = header.addObject(ObjectKind::Memo, QLatin1String(cell.name));
        object.left = cell.left;
        object.top = cell.top;
        object.width = 100;
        object.height = 20;
        // The caption has no blank, so it comes back from the printed page as a single word.
        object.text = QLatin1String(cell.name) + u"文字"_s;
        object.frame = FrameAll;
    }
    Band &data = page.addBand(BandKind::PageHeader, u"PageHeader1"_s);
    data.height = 40;
    // Lies from 10 to 30 in a band 40 high, which leaves 10 below it: enough for a small drag, and
    // little enough for a long one to hit the bottom.
    Object &memo = data.addObject(ObjectKind::Memo, u"Signed"_s);
    memo.left = 300;
    memo.top = 10;
    memo.width = 80;
    memo.height = 20;
    memo.text = u"签收人"_s;
    return ReportFormat::write(report);
}

QRectF placeOf(const ReportDesigner &designer, const QString &name)
{
    const Object *object = const_cast<ReportDesigner &>(designer).report().Find(name);
    // A missing object gives a null rectangle, so a comparison fails with a message where a
    // dereference would crash.
    return object ? QRectF(object->left, object->top, object->width, object->height) : QRectF();
}

void drag(QWidget *canvas, QPoint from, QPoint to)
{
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    // Stops halfway first, so the canvas sees several moves within one press. They must still
    // count as a single step for undo.
    QTest::mouseMove(canvas, (from + to) / 2);
    QTest::mouseMove(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
}

TEST(ReportDesignerTest, EditsThroughTheCanvasUndoRedoAndAClosingThatAsks)
{
    const QByteArray original = tableTemplate();
    ShownDesigner shown(original);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.designer));
    ReportDesigner &designer = shown.designer;
    ScriptedPrompts &prompts = shown.prompts;
    const QByteArray &saved = shown.saved;
    QWidget *canvas = designer.canvas;
    EXPECT_FALSE(designer.isModified());
    EXPECT_FALSE(designer.undoButton->isEnabled());

    // Return in a place box takes its value and presses no button.
    designer.select(u"Signed"_s);
    // An unchanged page count and a window still open show that Return set off neither an added
    // page nor a closing.
    const size_t pages = designer.report().pages.size();
    designer.leftBox->setFocus();
    QTest::keyClick(designer.leftBox, Qt::Key_Return);
    EXPECT_EQ(designer.report().pages.size(), pages);
    EXPECT_TRUE(designer.isVisible());

    // A drag within the band moves; one past its bottom stops at the bottom.
    drag(canvas, centreOf(designer, u"Signed"_s), centreOf(designer, u"Signed"_s) + QPoint(30, 5));
    // The start was 300 and 10, so a drag of 30 and 5 ends at 330 and 15.
    EXPECT_EQ(placeOf(designer, u"Signed"_s), QRectF(330, 15, 80, 20));
    // Unhindered the top would become 215. The band is 40 high and the memo 20, so it stops at 20.
    drag(canvas, centreOf(designer, u"Signed"_s), centreOf(designer, u"Signed"_s) + QPoint(0, 200));
    EXPECT_EQ(designer.report().bandOf(designer.report().Find(u"Signed"_s))->name, u"PageHeader1"_s);
    EXPECT_EQ(placeOf(designer, u"Signed"_s), QRectF(330, 20, 80, 20)) << "kept inside its band";
    // Dropped on the title it goes into the title, where it was dropped.
    const QRectF header = designer.canvas->bandRect(*designer.report().findBand(u"Title1"_s));
    const QPoint signedAt = centreOf(designer, u"Signed"_s);
    // The memo is held by its centre and dropped 50 below the title's top. Half its height of 20
    // comes off, so its top is 40, and it ends exactly at the title's height of 60.
    drag(canvas, signedAt, QPoint(signedAt.x(), qRound(header.top()) + 50));
    EXPECT_EQ(designer.report().bandOf(designer.report().Find(u"Signed"_s))->name, u"Title1"_s);
    EXPECT_EQ(placeOf(designer, u"Signed"_s).top(), 40);
    EXPECT_EQ(designer.tree->currentItem()->parent()->text(0), u"Title1"_s) << "the tree follows";

    // The chosen cell's corner wins over the three cells that meet there.
    designer.select(u"Cell1"_s);
    const QPoint corner =
        designer.canvas->objectRect(*designer.report().Find(u"Cell1"_s)).bottomRight().toPoint();
    // The press is one pixel outside Cell1, beyond the point where the four cells meet, yet the
    // selected cell gets it. The travel is 20 and 5, so Cell1 grows from 100 by 20 to 120 by 25.
    drag(canvas, corner + QPoint(1, 1), corner + QPoint(21, 6));
    EXPECT_EQ(placeOf(designer, u"Cell1"_s), QRectF(0, 0, 120, 25));
    // The neighbours keep their size: the cells of a table are separate objects, and Cell1 now
    // simply overlaps them.
    for (const QString &neighbour : {u"Cell2"_s, u"Cell3"_s, u"Cell4"_s})
        EXPECT_EQ(placeOf(designer, neighbour).size(), QSizeF(100, 20)) << neighbour.toStdString();
    EXPECT_EQ(placeOf(designer, u"Cell4"_s).topLeft(), QPointF(100, 20));

    // Delete, then three steps back and one forward.
    designer.select(u"Cell2"_s);
    designer.deleteButton->click();
    EXPECT_EQ(designer.report().Find(u"Cell2"_s), nullptr);
    EXPECT_TRUE(designer.isModified());
    // Steps come back newest first: the delete, the resize, then the drop on the title. The two
    // earlier drags within the page header stay done.
    designer.undoButton->click();
    ASSERT_NE(designer.report().Find(u"Cell2"_s), nullptr) << "the delete is undone";
    designer.undoButton->click();
    EXPECT_EQ(placeOf(designer, u"Cell1"_s), QRectF(0, 0, 100, 20)) << "the resize is undone";
    designer.undoButton->click();
    EXPECT_EQ(designer.report().bandOf(designer.report().Find(u"Signed"_s))->name, u"PageHeader1"_s)
        << "the drop on the title is undone";
    // Undo also brings back the selection, here the memo the step was about.
    EXPECT_EQ(designer.tree->currentItem()->text(0), u"Signed"_s);
    designer.redoButton->click();
    EXPECT_EQ(designer.report().bandOf(designer.report().Find(u"Signed"_s))->name, u"Title1"_s);
    // The canvas shows what the template holds after the steps.
    EXPECT_EQ(designer.canvas->objectRect(*designer.report().Find(u"Signed"_s)).top(), header.top() + 40);

    // A text typed in the editors is a step of its own too.
    designer.select(u"Cell3"_s);
    designer.textEdit->setPlainText(u"改过"_s);
    // Selecting another object ends the typing in Cell3, and its text must be in the report by
    // then.
    designer.select(u"Cell4"_s);
    EXPECT_EQ(designer.report().Find(u"Cell3"_s)->text, u"改过"_s);
    designer.undoButton->click();
    EXPECT_EQ(designer.report().Find(u"Cell3"_s)->text, u"Cell3文字"_s);
    // Cell4 was selected before the undo, so the editors have to return to Cell3 to show its old
    // text.
    EXPECT_EQ(designer.textEdit->toPlainText(), u"Cell3文字"_s) << "the editors show the step undone";

    // Closing a changed template asks: Cancel stays, No closes without saving.
    prompts.choice = ReportPrompts::Choice::Cancel;
    designer.closeButton->click();
    // The first of three questions. The list is never cleared, so the later checks of its size
    // count from here.
    EXPECT_EQ(prompts.questions, QStringList{u"报表模板已修改，是否保存？"_s});
    EXPECT_TRUE(designer.isVisible());
    designer.close();
    EXPECT_EQ(prompts.questions.size(), 2) << "the window's close box asks as well";
    EXPECT_TRUE(designer.isVisible());
    // Yes saves and closes; what the designer holds is what prints.
    prompts.choice = ReportPrompts::Choice::Yes;
    // Escape takes the same way out as the button and the close box, and asks the third question.
    QTest::keyClick(&designer, Qt::Key_Escape);
    EXPECT_FALSE(designer.isVisible());
    ASSERT_FALSE(saved.isEmpty());
    // The saved bytes must equal a fresh writing of the report in memory, undone and redone steps
    // included.
    EXPECT_EQ(saved, ReportFormat::write(designer.report()));
    QStringList printed = printedWords(saved);
    QStringList texts;
    // Five objects stand on the page, the undone delete having brought Cell2 back. Each text is
    // one word without fields, so sorted texts and sorted printed words must match one to one.
    for (const auto &band : designer.report().pages.front()->bands)
        for (const auto &object : band->objects)
            texts << object->text;
    printed.sort();
    texts.sort();
    EXPECT_EQ(printed, texts);

    // Reopened and closed untouched: no question.
    ReportDesigner again(prompts);
    again.load(saved);
    again.show();
    again.closeButton->click();
    // Still three, so closing an unchanged template added no question.
    EXPECT_EQ(prompts.questions.size(), 3);
    EXPECT_FALSE(again.isVisible());
}

TEST(ReportDesignerTest, DataSetsAndFieldsComeFromListsAndWrongFieldsAreWarned)
{
    ScriptedPrompts prompts;
    ReportDesigner designer(prompts);
    Report report;
    Page &page = report.addPage(u"Page1"_s);
    Band &band = page.addBand(BandKind::MasterData, u"MasterData1"_s);
    band.dataSet = u"frxDB_Templete"_s;
    // Names a field that the list given to the designer below does not have, which makes it the
    // one wrong reference.
    band.addObject(ObjectKind::Memo, u"Memo1"_s).text = u"[frxDB_Templete.\"cNoSuch\"]"_s;
    Object &cross = band.addObject(ObjectKind::CrossTab, u"Cross1"_s);
    cross.dataSet = u"frxDBColorSize"_s;
    designer.load(ReportFormat::write(report));
    // Given after load(), so the warnings must be worked out against a template that is already
    // open.
    designer.setDataSets({{u"frxDB_Templete"_s, {u"cTempleteNo"_s, u"cStyleNo"_s}},
                          {u"frxDBColorSize"_s, {u"cColor"_s, u"cSize"_s, u"fNum"_s}}});

    const auto entries = [](const QComboBox *box) {
        QStringList all;
        for (int i = 0; i < box->count(); ++i)
            all << box->itemText(i);
        return all;
    };
    designer.select(u"MasterData1"_s);
    // The first entry is blank and stands for no data set.
    EXPECT_EQ(entries(designer.dataSetBox),
              (QStringList{QString(), u"frxDB_Templete"_s, u"frxDBColorSize"_s}));
    EXPECT_EQ(designer.dataSetBox->currentText(), u"frxDB_Templete"_s);
    designer.select(u"Cross1"_s);
    // The fields offered are those of the cross table's own data set, again after a blank entry.
    EXPECT_EQ(entries(designer.rowFieldBox), (QStringList{QString(), u"cColor"_s, u"cSize"_s, u"fNum"_s}));
    // Setting the text from code must reach the report just as a pick by the user does; the checks
    // below read the model, not the boxes.
    designer.rowFieldBox->setCurrentText(u"cColor"_s);
    designer.columnFieldBox->setCurrentText(u"cSize"_s);
    designer.valueFieldBox->setCurrentText(u"fNum"_s);
    EXPECT_EQ(designer.report().Find(u"Cross1"_s)->rowField, u"cColor"_s);
    EXPECT_EQ(designer.report().Find(u"Cross1"_s)->valueField, u"fNum"_s);
    // Another data set offers its own fields.
    designer.dataSetBox->setCurrentText(u"frxDB_Templete"_s);
    // mid(1) skips the blank entry. The fields of the former data set must be gone from the list.
    EXPECT_EQ(entries(designer.rowFieldBox).mid(1), (QStringList{u"cTempleteNo"_s, u"cStyleNo"_s}));

    // The wrong field is named below the canvas; mended, the warning goes.
    ASSERT_EQ(designer.warnings().size(), 1) << designer.warnings().join(u'|').toStdString();
    EXPECT_TRUE(designer.warnings().first().contains(u"cNoSuch"_s));
    EXPECT_TRUE(designer.warningLabel->text().contains(u"cNoSuch"_s));
    // The memo's field is picked from the list of every data set's fields.
    designer.select(u"Memo1"_s);
    // Replaces the whole text and with it the wrong reference. The cursor then goes to the end,
    // because the field is inserted where it stands.
    designer.textEdit->setPlainText(u"款号："_s);
    designer.textEdit->moveCursor(QTextCursor::End);
    const int entry = designer.insertFieldBox->findText(u"frxDB_Templete.cStyleNo"_s);
    // A missing entry gives -1, and entry 0 is not a field, so a real one must lie above 0.
    ASSERT_GT(entry, 0) << entries(designer.insertFieldBox).join(u'|').toStdString();
    EXPECT_EQ(designer.insertFieldBox->findText(u"frxDB_Templete.cNoSuch"_s), -1)
        << "a wrong field is not offered";
    // Qt sends activated only for a user's choice, not when code changes the index, so the test
    // emits it itself.
    emit designer.insertFieldBox->activated(entry);
    // The list shows set and field joined by a dot; the memo gets them in brackets with the field
    // in quotes, after the text already there.
    EXPECT_EQ(designer.report().Find(u"Memo1"_s)->text, u"款号：[frxDB_Templete.\"cStyleNo\"]"_s);
    EXPECT_TRUE(designer.warnings().isEmpty()) << designer.warnings().join(u'|').toStdString();
    EXPECT_TRUE(designer.warningLabel->text().isEmpty());
}

} // namespace
