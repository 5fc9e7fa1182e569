/*
 * Drives the dialogs that ask for a new sheet with typed keys and clicks, then checks both the
 * result handed back and the rows in the database. An opener returns only after its dialog has
 * closed, so the steps are registered first and run inside the opening call. What they see goes
 * into captured locals, which are compared after the call returns. Message boxes gather in one
 * list over a whole test, and the picture dialog is answered with a path in a temporary folder.
 * Some changes are written while the dialog is still open, so the tables are also checked after a
 * cancelled dialog.
 */
#include "NewSheetPage.h"
#include "BasicSizePage.h"
#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "NewDrawingSheetChoice.h"
#include "NewDrawingSheetPage.h"
#include "PublicFrmTexts.h"
#include "SheetDetails.h"
#include "SheetPickPage.h"
#include "SheetsTest.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "TickColumnModel.h"
#include "UserAccountStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The branch the basic sizes are stored under and a newly made style is expected to carry.
const QString NewSheetBranch = QString::fromLatin1(UserAccountStore::DefaultBranchCode);

// Takes the expected wording from the text table by number, so a changed wording there needs no
// change in the cases.
QString newSheetText(int message)
{
    return PublicFrmTexts().value(message);
}

// Sheet T-1 of style ST-1 (category X, series Y) and sheet T-2 of style ST-2 without either;
// the styles ST-1, ST-2 and the unused ST-3 are stored. The picture dialog answers with a
// small picture.
class NewSheetPageTest : public SheetsTest
{
protected:
    // A skip or a fatal failure in the base SetUp leaves only that function, so it is asked for
    // here again; without the check the inserts would run on a fixture that is not set up.
    void SetUp() override
    {
        SheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addSheet(u"{A}"_s, u"T-1"_s, u"ST-1"_s, {{u"cStyleType"_s, u"X"_s}, {u"cStyleSeries"_s, u"Y"_s}});
        addSheet(u"{B}"_s, u"T-2"_s, u"ST-2"_s);
        // The key of a style is its number in braces, such as {ST-1}, which lets the tests name a
        // style row directly.
        for (const char *style : {"ST-1", "ST-2", "ST-3"})
            insertRow(u"JqBasicStyle"_s, {{u"MID"_s, u"{%1}"_s.arg(QLatin1String(style))},
                                          {u"cCompStyleNo"_s, QLatin1String(style)}});
        ASSERT_TRUE(folder.isValid());
        picture = folder.filePath(u"style.png"_s);
        // The helper counts its calls in pictureDialogs, so a test can tell a refusal before the
        // file dialog from one after it.
        answerPictureDialogWith(picture, pictureDialogs);
    }
    // The new-sheet page opened through its opener; answer runs on it once it shows.
    bool complete(SheetDetails &details, const std::function<void(TPublicFrm &, NewSheetPage &)> &answer)
    {
        // Registered before the opener is called, because CompleteSheetDetails does not return
        // until the dialog is closed. The references captured here stay valid for the same reason.
        AnswerNextDialog(
            [&](QWidget *dialog) {
                auto *frame = static_cast<TPublicFrm *>(dialog);
                answer(*frame, frame->newSheetPage());
                // A refused OK leaves the dialog open and it would block the test, so it is
                // cancelled here. After an accepted OK it is already hidden and its result stays
                // as it is.
                if (frame->isVisible())
                    frame->reject();
            },
            "TPublicFrm");
        // A dialog of its own for each call, so nothing typed in one case is still there in the
        // next.
        TPublicFrm dialog(services());
        return NewSheetPage::CompleteSheetDetails(dialog, details);
    }
    // Clears both boxes first, as typed keys are added to the text already there. Keys are used
    // instead of setText because a line edit reports textEdited for typing but not for a text set
    // by code.
    static void fill(NewSheetPage &page, const QString &number, const QString &style)
    {
        page.cxButtonEdit3()->clear();
        QTest::keyClicks(page.cxButtonEdit3(), number);
        page.cxComboBox4()->setEditText(QString());
        QTest::keyClicks(page.cxComboBox4()->lineEdit(), style);
    }
    // Returns the text of the last message box the click raised, or an empty string when there was
    // none. The number of boxes is compared before and after, since the list also holds those of
    // earlier cases and its last entry alone could be an old one.
    QString pressOk(NewSheetPage &page)
    {
        const qsizetype shown = boxTexts().size();
        QTest::mouseClick(page.okButton(), Qt::LeftButton);
        return boxTexts().size() > shown ? boxTexts().constLast() : QString();
    }
    // Stores S, M and L with the numbers 1, 2 and 3 for the branch.
    void addBasicSizes()
    {
        int serial = 0;
        for (const char *size : {"S", "M", "L"})
            insertRow(u"JqBasicSize"_s, {{u"MID"_s, u"{Z%1}"_s.arg(QLatin1String(size))},
                                         {u"cSize"_s, QLatin1String(size)},
                                         {u"iSerialNo"_s, ++serial},
                                         {u"cBranchCode"_s, NewSheetBranch}});
    }
    // Ticks the sizes on the basic-size dialog that the sizes button opens (over the new-sheet
    // dialog), then OK.
    static void tickSizesOnNextDialog(const QStringList &sizes)
    {
        // On the heap, as this function returns before the size dialog is opened; the timer then
        // fires from that dialog's event loop. The lambda holds the sizes by value, because the
        // caller's list may be gone by then.
        auto *timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, sizes] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<TPublicFrm *>(window);
                // The new-sheet dialog below is a visible TPublicFrm too, so the page number
                // decides which of the two is meant.
                if (!dialog || !dialog->isVisible() || dialog->iShowPage != TPublicFrm::BasicSizesPage)
                    continue;
                // Stopped before the click, so no later timeout handles the dialog again. Deletion
                // waits for the event loop because this code runs in the timer's own signal.
                timer->stop();
                timer->deleteLater();
                BasicSizePage &page = dialog->sizePage();
                const ClientDataSet &rows = page.Qry_Size();
                // Rows are found by their size text but ticked by position, so the data set and
                // the tick column have to number the rows alike.
                for (int row = 0; row < rows.recordCount(); ++row)
                    if (sizes.contains(rows.value(row, rows.fieldIndex(u"cSize"_s)).toString()))
                        page.cxGridDBTableView2()->ticks()->setTicked(row, true);
                QTest::mouseClick(page.okButton(), Qt::LeftButton);
                return;
            }
        });
        timer->start();
    }

    QTemporaryDir folder;
    QString picture;
    int pictureDialogs = 0;
};

// Runs each case in a fresh dialog. With b2 on, a style may have several sheets, but ST-1 is
// refused because T-1 already has it under X and Y; T-2 has no category, so ST-2 passes. With b2
// off, the sheet T-1 is enough to refuse ST-1, while ST-3 has no sheet and passes.
TEST_P(NewSheetPageTest, OkRefusesMissingOrTakenNumbersAndChecksAStoredStyle)
{
    struct Case
    {
        const char *name;
        const char *number;
        const char *style;
        bool severalSheetsAStyle; // flag b2
        QString refusal;          // empty: OK
    };
    // The first two cases use ST-9, which is not stored, so they also show that a wrong number
    // stops OK before a style is made.
    const Case cases[] = {
        {"empty number", " ", "ST-9", true, newSheetText(45)},
        {"stored number", "T-1", "ST-9", true, newSheetText(93)},
        {"empty style", "T-9", " ", true, newSheetText(46)},
        {"another sheet of the style in another category", "T-9", "ST-1", true,
         FormatMessage(newSheetText(20), {u"X"_s, u"Y"_s})},
        {"another sheet of the style without category", "T-9", "ST-2", true, {}},
        {"one sheet a style, style used", "T-9", "ST-1", false, newSheetText(102)},
        {"one sheet a style, style unused", "T-9", "ST-3", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setSystemFlag(u"b2"_s, c.severalSheetsAStyle);
        QString refusal;
        SheetDetails details;
        const bool accepted = complete(details, [&](TPublicFrm &, NewSheetPage &page) {
            fill(page, QString::fromLatin1(c.number), QString::fromLatin1(c.style));
            refusal = pressOk(page);
        });
        EXPECT_EQ(refusal, c.refusal);
        // Accepted and refused must agree with the message: a refusal without a box, or a box
        // followed by acceptance, fails here.
        EXPECT_EQ(accepted, c.refusal.isEmpty());
        if (accepted) {
            EXPECT_EQ(details.sheetNo, u"T-9"_s);
            EXPECT_EQ(details.styleNo, QString::fromLatin1(c.style));
            // The key is filled for a style that OK has made itself; for one found in the table it
            // stays empty.
            EXPECT_TRUE(details.styleKey.isEmpty()) << "a stored style";
        }
    }
    EXPECT_EQ(count(u"JqBasicStyle"_s), 3) << "no style made";
}

// Goes once through the whole page for the unknown style S9: presets, sizes, picture, OK. The rows
// of four tables are then tied together through the key handed back in the details.
TEST_P(NewSheetPageTest, ANewStyleIsStoredWithItsSizesAndPictureInOneStep)
{
    addBasicSizes();
    // Just the root of the sheet types is inserted; the entry 基本版 below it, counted further down,
    // is not put in by this test.
    insertRow(u"JqNormalType"_s, {{u"MID"_s, u"{ROOT}"_s}, {u"cTypeName"_s, u"样板分类"_s}});
    data().UserRights2 = 2;
    SheetDetails details;
    // Both start as true, the opposite of what is expected, so the checks below cannot pass if the
    // dialog's steps never ran.
    bool makeShown = true, editorShown = true;
    QString followUp, version;
    const bool accepted = complete(details, [&](TPublicFrm &frame, NewSheetPage &page) {
        makeShown = page.makeNumberButton()->isVisible();
        editorShown = page.cxButton7()->isVisible();
        followUp = page.cxComboBox7()->currentText();
        const int closed = frame.height();
        QTest::mouseClick(page.cxLabel34(), Qt::LeftButton);
        EXPECT_GT(frame.height(), closed) << "更多 opens";
        EXPECT_EQ(page.cxLabel34()->text(), newSheetText(76));
        version = page.cxComboBox6()->currentText();
        // The blanks around the number are deliberate: the details must come back with the plain
        // T-9.
        fill(page, u" T-9 "_s, u"S9"_s);
        // Has to come before the trigger, which returns only when the size dialog is closed again;
        // the sizes are read straight after it.
        tickSizesOnNextDialog({u"S"_s, u"M"_s});
        page.sizesButton()->trigger();
        // The page and the details join the sizes with a bar, S|M, while the style row checked
        // below holds them with a comma, S,M.
        EXPECT_EQ(page.cxButtonEdit1()->text(), u"S|M"_s);
        QTest::mouseClick(page.cxLabel4(), Qt::LeftButton);
        EXPECT_TRUE(page.cxLabel5()->isVisibleTo(&page));
        EXPECT_FALSE(page.ImageEnDBView2()->pixmap().isNull());
        EXPECT_EQ(pressOk(page), QString());
    });
    // Stops here on failure, as the checks that follow need the key of the stored style.
    ASSERT_TRUE(accepted);
    EXPECT_FALSE(makeShown) << "no numbering rule";
    EXPECT_FALSE(editorShown) << "u1 is no administrator";
    EXPECT_EQ(followUp, u"u1"_s) << "a pattern maker follows up himself";
    EXPECT_EQ(version, u"基本版"_s);
    EXPECT_EQ(count(u"JqNormalType"_s, u"PreMID = '{ROOT}' AND cTypeName = '基本版'"_s), 1);
    EXPECT_EQ(details.sheetNo, u"T-9"_s);
    EXPECT_EQ(details.sizes, u"S|M"_s);
    EXPECT_EQ(details.standardSize, u"S"_s);
    const QString key = details.styleKey;
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(
        count(u"JqBasicStyle"_s,
              u"MID = ? AND cCompStyleNo = 'S9' AND cSizes = 'S,M' AND cMaker = 'u1' AND cModifyMan = 'u1' "
              "AND tMakeDate IS NOT NULL AND cBranchCode = ?"_s,
              {key, NewSheetBranch}),
        1);
    // S has to carry number 1 and M number 2; a row numbered otherwise is not counted, and the
    // total falls below 2.
    EXPECT_EQ(count(u"JqStyleSize"_s,
                    u"LID = ? AND ((cSize = 'S' AND iSerialNo = 1) OR (cSize = 'M' AND iSerialNo = 2))"_s,
                    {key}),
              2);
    // The picture goes to two places. This row holds it in full and as a small image; the one in
    // TBX_File holds it as a drawing of the kind ProductStyle under a slightly different name.
    EXPECT_EQ(
        count(u"jqerppictur.JqPicture"_s,
              u"LID = ? AND cFileType = 'Plate' AND cPictureName = '款式图-S9' AND iPicture IS NOT NULL AND "
              "iMinPicture IS NOT NULL"_s,
              {key}),
        1);
    EXPECT_EQ(
        count(u"TBX_File"_s,
              u"LID = ? AND cType = 'Draw' AND cFileType = 'ProductStyle' AND cFileName = '产品款式图-S9' "
              "AND iImage IS NOT NULL"_s,
              {key}),
        1);
}

// Lets the insert of the sizes fail after the style data was filled in, and expects the style row
// to be missing as well. A style left behind without sizes would count as stored at the next OK.
TEST_P(NewSheetPageTest, AFailingSizeInsertLeavesNoStyle)
{
    addBasicSizes();
    failInsertsInto(connection(), u"JqStyleSize"_s);
    SheetDetails details;
    bool stayed = false;
    EXPECT_FALSE(complete(details, [&](TPublicFrm &frame, NewSheetPage &page) {
        fill(page, u"T-9"_s, u"S9"_s);
        tickSizesOnNextDialog({u"S"_s, u"M"_s});
        page.sizesButton()->trigger();
        pressOk(page);
        stayed = frame.isVisible();
    }));
    // A failed write must not close the dialog, so the input can be sent again.
    EXPECT_TRUE(stayed);
    EXPECT_EQ(count(u"JqBasicStyle"_s, u"cCompStyleNo = 'S9'"_s), 0);
    // The next OK takes the style as new again and stores it whole.
    allowInsertsInto(u"JqStyleSize"_s);
    // Uses the same details object as the failed attempt. If S9 had stayed in the table, this OK
    // would take it as a stored style, leave styleKey empty and the count of sizes below would not
    // be 2.
    EXPECT_TRUE(complete(details, [&](TPublicFrm &, NewSheetPage &page) {
        fill(page, u"T-9"_s, u"S9"_s);
        tickSizesOnNextDialog({u"S"_s, u"M"_s});
        page.sizesButton()->trigger();
        pressOk(page);
    }));
    EXPECT_EQ(count(u"JqStyleSize"_s, u"LID = ?"_s, {details.styleKey}), 2);
}

// Three dialogs on the stored style ST-1, none of them finished with OK: the picture is refused
// with b10 off, replaced with b10 on, and removed on the new drawings' page.
TEST_P(NewSheetPageTest, AStoredStylesPictureIsReplacedAtOnceOnlyWhenTheSettingAllows)
{
    addStylePicture(u"{ST-1}"_s);
    SheetDetails details;
    complete(details, [&](TPublicFrm &, NewSheetPage &page) {
        fill(page, u"T-9"_s, u"ST-1"_s);
        QTest::mouseClick(page.cxLabel4(), Qt::LeftButton);
    });
    EXPECT_EQ(pictureDialogs, 0) << "refused before the file dialog";
    EXPECT_EQ(boxTexts().constLast(), u"当前板单关联的款式为非新增款式数据，系统限制不允许修改款式图！"_s);
    setSystemFlag(u"b10"_s, true);
    // Written at once, and kept after Cancel.
    complete(details, [&](TPublicFrm &, NewSheetPage &page) {
        fill(page, u"T-9"_s, u"ST-1"_s);
        QTest::mouseClick(page.cxLabel4(), Qt::LeftButton);
    });
    EXPECT_EQ(pictureDialogs, 1);
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = '{ST-1}'"_s), 1);
    // The picture row is a new one with another key, whereas the file row keeps its key {F} and
    // its colour number C7 and must still hold an image.
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s,
                    u"LID = '{ST-1}' AND MID <> '{OLD}' AND cPictureName = '款式图-ST-1'"_s),
              1);
    EXPECT_EQ(
        count(u"TBX_File"_s, u"LID = '{ST-1}' AND MID = '{F}' AND cColorNo = 'C7' AND iImage IS NOT NULL"_s),
        1);
    // On the new drawings' page "删除" drops a stored style's picture and its file row too.
    AnswerNextDialog(
        [&](QWidget *dialog) {
            NewSheetPage &page = static_cast<TPublicFrm *>(dialog)->newSheetPage();
            fill(page, u"T-9"_s, u"ST-1"_s);
            QTest::mouseClick(page.cxLabel34(), Qt::LeftButton);
            QTest::mouseClick(page.cxLabel4(), Qt::LeftButton);
            // Removes the picture set by the click before. The dialog is then cancelled, yet both
            // rows are gone afterwards, so the deletion does not wait for OK.
            QTest::mouseClick(page.cxLabel5(), Qt::LeftButton);
            EXPECT_FALSE(page.cxLabel5()->isVisibleTo(&page));
            static_cast<QDialog *>(dialog)->reject();
        },
        "TPublicFrm");
    TPublicFrm craft(services());
    NewDrawingSheetChoice choice;
    EXPECT_FALSE(NewDrawingSheetPage::ChooseNewDrawingSheet(craft, u"新增工艺图形文件"_s, choice));
    // One more than before: this page also asked for a file before the picture was deleted.
    EXPECT_EQ(pictureDialogs, 2);
    EXPECT_EQ(count(u"jqerppictur.JqPicture"_s, u"LID = '{ST-1}'"_s), 0);
    EXPECT_EQ(count(u"TBX_File"_s, u"LID = '{ST-1}'"_s), 0);
}

// Starts with ST-3 preset in the details and reads the page while it is open; the dialog is
// cancelled, so its result is of no interest.
TEST_P(NewSheetPageTest, StylesFromTheListFillTheirCategorySeriesAndSizes)
{
    connection().execute(
        u"UPDATE JqBasicStyle SET cStyleA = 'Coats', cStyleB = 'Winter' WHERE MID = '{ST-3}'"_s);
    // L is inserted first but numbered 2, M second but numbered 1. The page must show M|L, which
    // tells sorting by number from the order of insertion.
    insertRow(u"JqStyleSize"_s, {{u"LID"_s, u"{ST-3}"_s}, {u"cSize"_s, u"L"_s}, {u"iSerialNo"_s, 2}});
    insertRow(u"JqStyleSize"_s, {{u"LID"_s, u"{ST-3}"_s}, {u"cSize"_s, u"M"_s}, {u"iSerialNo"_s, 1}});
    SheetDetails details;
    details.styleNo = u"ST-3"_s;
    QStringList listed;
    QString styleOfNumber;
    complete(details, [&](TPublicFrm &, NewSheetPage &page) {
        for (int i = 0; i < page.cxComboBox4()->count(); ++i)
            listed << page.cxComboBox4()->itemText(i);
        // "↓" on a number that is no stored style only copies it.
        page.cxButtonEdit3()->setText(u"N-1"_s);
        QTest::mouseClick(page.sameStyleButton(), Qt::LeftButton);
        // N-1 is taken over as the style text, while the category of the preset ST-3 stays on the
        // page.
        styleOfNumber = page.cxComboBox4()->currentText();
        EXPECT_EQ(page.cxTextEdit4()->text(), u"Coats"_s) << "the preset style filled the page";
        page.cxButtonEdit3()->setText(u"ST-3"_s);
        QTest::mouseClick(page.sameStyleButton(), Qt::LeftButton);
        EXPECT_EQ(page.cxPopupEdit1()->text(), u"Winter"_s);
        EXPECT_EQ(page.cxButtonEdit1()->text(), u"M|L"_s);
        EXPECT_EQ(page.cxComboBox5()->count(), 2);
    });
    // The list offers the stored styles whether or not a sheet uses them; ST-3 has none.
    EXPECT_EQ(listed, (QStringList{u"ST-1"_s, u"ST-2"_s, u"ST-3"_s}));
    EXPECT_EQ(styleOfNumber, u"N-1"_s);
}

// The first dialog walks through the tick boxes and ends with an existing sheet chosen from the
// list; the second describes a new sheet and hands on a size file.
TEST_P(NewSheetPageTest, TheNewDrawingsPageListsSheetsLackingTheTickedDrawingsOrDescribesANewOne)
{
    // T-1 has no drawing, T-2 a spec drawing, T-3 a work-up drawing.
    addSheet(u"{C}"_s, u"T-3"_s, u"ST-3"_s);
    insertRow(
        u"TBX_File"_s,
        {{u"MID"_s, u"{D1}"_s}, {u"LID"_s, u"{B}"_s}, {u"cType"_s, u"Draw"_s}, {u"cFileType"_s, u"Spec"_s}});
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{D2}"_s},
                              {u"LID"_s, u"{C}"_s},
                              {u"cType"_s, u"Draw"_s},
                              {u"cFileType"_s, u"WorkUp"_s}});
    // A drawing without an owner. In SQL a null inside a NOT IN subquery leaves no row at all, so
    // the lists expected below also show that such a row does not empty them.
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{D3}"_s}, {u"cType"_s, u"Draw"_s}, {u"cFileType"_s, u"Spec"_s}});
    struct Case
    {
        bool spec, workUp;
        QStringList listed;
        int hint; // -1: none
    };
    // A listed sheet lacks each of the ticked drawings. With both ticked T-2 drops out for its
    // spec drawing and T-3 for its work-up, leaving T-1; with spec alone T-3 comes back. With
    // nothing ticked the list and the hint are empty.
    const Case cases[] = {{true, true, {u"T-1"_s}, 153},
                          {true, false, {u"T-1"_s, u"T-3"_s}, 155},
                          {false, true, {u"T-1"_s, u"T-2"_s}, 154},
                          {false, false, {}, -1}};
    NewDrawingSheetChoice choice;
    QString refusal;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            auto *frame = static_cast<TPublicFrm *>(dialog);
            NewDrawingSheetPage &page = frame->newDrawingSheetPage();
            page.cxPageControl6()->setCurrentIndex(1);
            EXPECT_EQ(frame->width(), 650);
            for (const Case &c : cases) {
                SCOPED_TRACE(c.hint);
                // A click toggles the box, so it is made only where the state differs from the one
                // the case asks for.
                if (page.specBox()->isChecked() != c.spec)
                    QTest::mouseClick(page.specBox(), Qt::LeftButton);
                if (page.workUpBox()->isChecked() != c.workUp)
                    QTest::mouseClick(page.workUpBox(), Qt::LeftButton);
                EXPECT_EQ(listed(frame->sheetPage().Qry_TempList(), u"cTempleteNo"_s), c.listed);
                EXPECT_EQ(page.cxLabel8()->text(), c.hint < 0 ? QString() : newSheetText(c.hint));
            }
            // Both cleared, the new sheet needs a kind.
            page.cxPageControl6()->setCurrentIndex(0);
            EXPECT_EQ(frame->width(), 330);
            EXPECT_TRUE(frame->newSheetPage().cxLabel9()->isVisibleTo(frame->newSheetPage().moreGroup()))
                << "the size file on this page";
            fill(frame->newSheetPage(), u"T-9"_s, u"ST-3"_s);
            refusal = pressOk(frame->newSheetPage());
            // Ticks spec again after the refusal, which is why the choice below has spec set and
            // workUp not.
            QTest::mouseClick(page.specBox(), Qt::LeftButton);
            page.cxPageControl6()->setCurrentIndex(1);
            // A double click on the list takes the current row, here T-1 with key {A}, and ends
            // the dialog as accepted.
            emit frame->sheetPage().grid()->rowDoubleClicked();
        },
        "TPublicFrm");
    TPublicFrm dialog(services());
    ASSERT_TRUE(NewDrawingSheetPage::ChooseNewDrawingSheet(dialog, u"新增工艺图形文件"_s, choice));
    EXPECT_EQ(refusal, newSheetText(152));
    EXPECT_EQ(dialog.windowTitle(), u"新增工艺图形文件"_s);
    EXPECT_TRUE(choice.existingSheet);
    EXPECT_TRUE(choice.spec);
    EXPECT_FALSE(choice.workUp);
    EXPECT_EQ(choice.sheetKey, u"{A}"_s);
    EXPECT_EQ(choice.sheetNo, u"T-1"_s);

    // A new sheet with its size file.
    const QString sizeFile = folder.filePath(u"sizes.xlsx"_s);
    NewDrawingSheetChoice made;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            auto *frame = static_cast<TPublicFrm *>(dialog);
            NewSheetPage &page = frame->newSheetPage();
            // Replaces the page's file dialog. The test never creates the workbook, so what is
            // checked is the path being passed through, not its content.
            page.chooseFile = [&](const QString &title, const QString &) {
                EXPECT_EQ(title, u"上传尺码信息(Excel文件)"_s);
                return sizeFile;
            };
            QTest::mouseClick(page.cxLabel34(), Qt::LeftButton);
            QTest::mouseClick(page.cxLabel9(), Qt::LeftButton);
            // A path of 46 characters or more is shown as the bare file name. How long it gets
            // depends on the temporary folder, so the test works out which form to expect.
            EXPECT_EQ(page.cxLabel11()->text(), sizeFile.size() < 46 ? sizeFile : u"sizes.xlsx"_s);
            fill(page, u"T-9"_s, u"ST-9"_s);
            EXPECT_EQ(pressOk(page), QString());
        },
        "TPublicFrm");
    TPublicFrm second(services());
    ASSERT_TRUE(NewDrawingSheetPage::ChooseNewDrawingSheet(second, u"新增工艺图形文件"_s, made));
    EXPECT_FALSE(made.existingSheet);
    // No box is clicked in this dialog, so both drawings are ticked from the start.
    EXPECT_TRUE(made.spec && made.workUp);
    EXPECT_EQ(made.sheetNo, u"T-9"_s);
    EXPECT_EQ(made.styleNo, u"ST-9"_s);
    EXPECT_EQ(made.sizeFile, sizeFile);
}

// GoogleTest runs TEST_P bodies only for a suite that is instantiated with parameters, so the
// fixture has to be named here.
QELVO_BACKEND_TESTS(NewSheetPageTest);

} // namespace
