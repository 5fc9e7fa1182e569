/*
 * Drives the dialog that registers a new file, TNewTaskFrm, against seeded database rows and
 * checks what its buttons leave in the database, in the boxes and in the caller's NewFileValues.
 * The fixture stores the file types; a test adds files or sheets as it needs them, builds the
 * values, shows the dialog and presses a button inside RunUserOperation, whose result tells a
 * completed operation from a refused one. Refusals are read back through boxTexts(), while the
 * sheet chooser, the sheet details and the yes/cancel question are answered by callbacks. An
 * accepted dialog writes its ticked files back into the values it was given.
 */
#include "NeighbourWindows.h"
#include "RecordsTest.h"
#include "SilentStop.h"
#include "TMsnForm.h"
#include "TNewTaskFrm.h"
#include "TSysMgr.h"
#include "ToastRegistry.h"
#include "platform/PlainFileName.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Adds a file type table and two builders to the record fixture: addFile stores a file that is
// already registered, values describes one that is about to be.
class NewFileDialogTest : public RecordsTest
{
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        // A skip or a fatal failure in the base set-up ends only that function, so this one has to
        // stop by itself before it inserts rows.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The type decides what the dialog asks for: the tests expect a .prj file to need a sheet,
        // a .pla file to list pattern files and a .doc file to bind to no sheet.
        const std::pair<const char *, const char *> types[] = {
            {".prj", "Pattern"}, {".grd", "Grading"}, {".pla", "Layout"}, {".doc", "Graph"}};
        // The key is built from the extension without its dot, since name + 1 skips the first
        // character: ".prj" gives "{Tprj}".
        for (const auto &[name, type] : types)
            insertRow(u"FilePathExt"_s, {{u"MID"_s, u"{T%1}"_s.arg(QLatin1String(name + 1))},
                                         {u"iType"_s, 0},
                                         {u"cName"_s, QLatin1String(name)},
                                         {u"cFileType"_s, QLatin1String(type)}});
    }
    // Stores a confirmed .prj file of user u1; its name comes from the key, so "first" becomes
    // "first.prj".
    void addFile(const QString &mid, const QVariantMap &extra)
    {
        QVariantMap row{
            {u"MID"_s, mid},          {u"cFileName"_s, mid + u".prj"_s}, {u"cFileExt"_s, u".prj"_s},
            {u"cType"_s, u"Outer"_s}, {u"cConfirmState"_s, u"1"_s},      {u"cMaker"_s, u"u1"_s}};
        // Inserting a map replaces the values of keys already there, so extra overrides the
        // defaults: {P3} passes cConfirmState "0" and loses the "1" set above.
        row.insert(extra);
        insertRow(u"TBX_File"_s, row);
    }
    // Builds the path from its parts, so ".prj" and "coat" give "/work/coat.prj". Nothing is
    // created on disk.
    NewFileValues values(const QString &extension, const QString &name)
    {
        NewFileValues v;
        v.extension = extension;
        v.name = name;
        v.filePath = u"/work/"_s + name + extension;
        v.folderLabel = u"/work/"_s;
        return v;
    }
};

// Each case breaks one rule and must end with its own warning, an open dialog and no new sheet.
TEST_P(NewFileDialogTest, OkRefusesWhatAPatternFileLacks)
{
    // Takes the name "taken.prj", so the case that types "taken" collides with a registered file.
    insertRow(u"TBX_File"_s, {{u"MID"_s, u"{OWN}"_s},
                              {u"cFileName"_s, u"taken.prj"_s},
                              {u"cFileExt"_s, u".prj"_s},
                              {u"cType"_s, u"Outer"_s},
                              {u"cMaker"_s, u"u1"_s}});
    struct NewFileDialogCase
    {
        QString name, sheetNo, styleNo, warning;
    };
    TNewTaskFrm probe(data(), *std::make_unique<NewFileValues>(), {});
    // Blank text counts as missing, and both kinds of slash are refused. The last two names reach
    // the same 256 bytes in different ways: 252 one-byte letters plus ".prj", and 84 characters of
    // three UTF-8 bytes each plus ".prj". The limit therefore counts bytes, not characters.
    const NewFileDialogCase cases[] = {
        {u"  "_s, u"S"_s, u"ST"_s, probe.Ary_Txt.value(0)},
        {u"a/b"_s, u"S"_s, u"ST"_s, probe.Ary_Txt.value(1)},
        {u"a\\b"_s, u"S"_s, u"ST"_s, probe.Ary_Txt.value(1)},
        {u"coat"_s, u" "_s, u"ST"_s, u"当前文件为打版文件类型,须关联板单信息,其板单号不能为空"_s},
        {u"coat"_s, u"S"_s, u""_s, u"当前文件为打版文件类型,须关联板单信息,其款号不能为空"_s},
        {u"taken"_s, u"S"_s, u"ST"_s, probe.Ary_Txt.value(5)},
        // 256 bytes with the extension: no file system takes it.
        {QString(252, u'a'), u"S"_s, u"ST"_s, FileNameTooLongText()},
        {QString(84, u'衣'), u"S"_s, u"ST"_s, FileNameTooLongText()},
    };
    for (const NewFileDialogCase &c : cases) {
        NewFileValues v = values(u".prj"_s, c.name);
        v.sheetNo = c.sheetNo;
        v.styleNo = c.styleNo;
        // A new dialog for each case keeps the texts of one refusal out of the next.
        TNewTaskFrm dialog(data(), v, {});
        dialog.show();
        // A refusal stops the operation, which RunUserOperation reports as false; the dialog stays
        // up so that the user can correct the entry.
        EXPECT_FALSE(RunUserOperation([&] { dialog.cxButton1Click(); })) << c.name.toStdString();
        EXPECT_EQ(boxTexts().constLast(), c.warning) << c.name.toStdString();
        EXPECT_TRUE(dialog.isVisible());
    }
    // A sheet number without a sheet would make one on success, as the next test shows, so a count
    // of zero proves that the checks come before that write.
    EXPECT_EQ(count(u"JqTemplete"_s), 0);
}

// A sheet can carry one pattern file. A refused second file must leave the sheets as they were,
// while an unknown sheet number is accepted and creates its sheet.
TEST_P(NewFileDialogTest, ASecondPatternFileForASheetIsRefusedAndMakesNoSheet)
{
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{S1}"_s}, {u"cTempleteNo"_s, u"T-1"_s}});
    // LID ties the file to sheet {S1}; without it T-1 would still be free for a second file.
    addFile(u"first"_s, {{u"LID"_s, u"{S1}"_s}});
    NewFileValues v = values(u".prj"_s, u"second"_s);
    v.sheetNo = u"T-1"_s;
    v.styleNo = u"ST-1"_s;
    TNewTaskFrm dialog(data(), v, {});
    dialog.show();
    EXPECT_FALSE(RunUserOperation([&] { dialog.cxButton1Click(); }));
    EXPECT_EQ(boxTexts().constLast(),
              u"\r\n系统设置限定:同一板单对应一个打版文件\r\n已存在关联该板单【T-1】的打版文件"_s);
    EXPECT_EQ(count(u"JqTemplete"_s), 1);

    // A new sheet number makes its sheet with the typed style number.
    NewFileValues fresh = values(u".prj"_s, u"third"_s);
    fresh.sheetNo = u"T-2"_s;
    fresh.styleNo = u"ST-2"_s;
    TNewTaskFrm next(data(), fresh, {});
    next.show();
    ASSERT_TRUE(RunUserOperation([&] { next.cxButton1Click(); }));
    EXPECT_EQ(next.result(), QDialog::Accepted);
    EXPECT_EQ(value(u"SELECT cCompStyleNo FROM JqTemplete WHERE cTempleteNo = 'T-2'"_s).toString(),
              u"ST-2"_s);
    // The dialog must hold the key of the row it has just written, because callers bind the file
    // by key and not by the typed number.
    EXPECT_EQ(next.sheetKey(), value(u"SELECT MID FROM JqTemplete WHERE cTempleteNo = 'T-2'"_s).toString());
    EXPECT_EQ(fresh.sheetNo, u"T-2"_s);
}

// A marker is made from pattern files, so the dialog offers those of the last download first and
// keeps the earlier ones behind the reassign box.
TEST_P(NewFileDialogTest, AMarkerAfterADownloadPreselectsTheDownloadedFiles)
{
    // {P1} and {P2} carry different sheet and style numbers, so the filled boxes reveal which file
    // they were taken from.
    addFile(u"{P1}"_s, {{u"cTempletNo"_s, u"T-1"_s}, {u"cStyleNo"_s, u"ST-1"_s}});
    addFile(u"{P2}"_s, {{u"cTempletNo"_s, u"T-2"_s}, {u"cStyleNo"_s, u"ST-2"_s}});
    addFile(u"{P3}"_s, {{u"cConfirmState"_s, u"0"_s}});
    addFile(u"{G1}"_s, {{u"cFileExt"_s, u".grd"_s}, {u"cConfirmState"_s, u"0"_s}});
    addFile(u"{OLD}"_s, {});
    NewFileValues v = values(u".pla"_s, u"marker"_s);
    // The first list holds the files to show and tick, the second the wider set that gets rows.
    // {P1}, {P2} and {G1} make three rows; {G1} is unconfirmed like {P3}, but it is a .grd file
    // and stays.
    TNewTaskFrm dialog(data(), v, {{u"{P1}"_s, u"{G1}"_s}, {u"{P1}"_s, u"{P2}"_s, u"{P3}"_s, u"{G1}"_s}});
    dialog.show();
    QTreeWidget *files = dialog.patternFiles();
    QStringList shown;
    QStringList ticked;
    for (int i = 0; i < files->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = files->topLevelItem(i);
        // Files outside the first list have rows that are merely hidden, so visibility and row
        // count are checked apart.
        if (!row->isHidden())
            shown << row->data(0, Qt::UserRole).toString();
        if (row->checkState(0) == Qt::Checked)
            ticked << row->data(0, Qt::UserRole).toString();
    }
    // Sorted so that the comparison does not depend on the order of the rows in the tree.
    shown.sort();
    ticked.sort();
    EXPECT_EQ(shown, (QStringList{u"{G1}"_s, u"{P1}"_s}));
    EXPECT_EQ(ticked, shown);
    EXPECT_EQ(files->topLevelItemCount(), 3); // {P3} is not confirmed, {OLD} was not downloaded
    // Of the two ticked files only {P1} has a sheet number, so the box takes T-1.
    EXPECT_EQ(dialog.sheetNumberBox()->text(), u"T-1"_s);
    EXPECT_TRUE(dialog.reassignBox()->isVisible());
    const QString folder = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    // The backend is part of the picture's name, so runs on different databases do not overwrite
    // each other's screenshots.
    const QString backend = QString::fromStdString(providerName({provider(), 0})).toLower();
    EXPECT_TRUE(dialog.grab().save(folder + u"/new-file-registration-"_s + backend + u".png"_s));
    // Reassigning reveals the hidden row of {P2}: two visible rows become three.
    dialog.reassignBox()->click();
    int visible = 0;
    for (int i = 0; i < files->topLevelItemCount(); ++i)
        visible += files->topLevelItem(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(visible, 3);
    ASSERT_TRUE(RunUserOperation([&] { dialog.cxButton1Click(); }));
    // {P2} is visible by now but was never ticked, so it must not be among the files handed back.
    QStringList bound = v.tickedPatternFiles;
    bound.sort();
    EXPECT_EQ(bound, (QStringList{u"{G1}"_s, u"{P1}"_s}));
    EXPECT_TRUE(v.patternListShown);
}

// Covers a cancelled choice, a made choice and a file type that may not choose a sheet, in that
// order.
TEST_P(NewFileDialogTest, ChoosingATaskFillsTheBoxesAndOnlyPatternFilesChoose)
{
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{S1}"_s},
                                {u"cTempleteNo"_s, u"T-1"_s},
                                {u"cType"_s, u"0"_s},
                                {u"cTempleteMan"_s, u"u1"_s}});
    NewFileValues v = values(u".prj"_s, QString());
    v.styleNo = u"old style"_s;
    TNewTaskFrm dialog(data(), v, {});
    dialog.show();
    QStringList captions;
    // The chooser below captures this by reference: while it is empty the choice counts as
    // cancelled, and once it is set the same callback returns a sheet.
    std::optional<BoundSheet> chosen;
    dialog.chooseSheet = [&](const QString &caption) {
        captions << caption;
        EXPECT_FALSE(dialog.isVisible()) << "the dialog hides behind the chooser";
        return chosen;
    };
    // Cancelling the chooser is no refusal: the operation still completes, and the dialog comes
    // back with its old texts.
    ASSERT_TRUE(RunUserOperation([&] { dialog.cxButton2Click(); }));
    EXPECT_EQ(captions, QStringList{u"关联板单"_s});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.styleNumberBox()->text(), u"old style"_s) << "a cancelled choice changes nothing";

    // The key, sheet number, style number, sizes, style type and series each land in a box of
    // their own, checked one by one below. The style number also becomes the file name, because
    // values() was given an empty one.
    chosen = BoundSheet{u"{S1}"_s, u"T-1"_s, u"ST-1"_s, u"S|M"_s, u"Coats"_s, u"Winter"_s};
    ASSERT_TRUE(RunUserOperation([&] { dialog.cxButton2Click(); }));
    EXPECT_EQ(dialog.sheetKey(), u"{S1}"_s);
    EXPECT_EQ(dialog.chosenSheetNo(), u"T-1"_s);
    EXPECT_EQ(dialog.fileNameBox()->text(), u"ST-1"_s) << "an empty name takes the style number";
    EXPECT_EQ(dialog.styleNumberBox()->text(), u"ST-1"_s);
    EXPECT_EQ(dialog.sheetNumberBox()->text(), u"T-1"_s);
    // The box shows the readable number and keeps the sheet's key in its tool tip.
    EXPECT_EQ(dialog.sheetNumberBox()->toolTip(), u"{S1}"_s);
    EXPECT_EQ(dialog.findChild<QLineEdit *>(u"cxTextEdit3"_s)->text(), u"S|M"_s);
    EXPECT_EQ(dialog.findChild<QLineEdit *>(u"cxTextEdit5"_s)->text(), u"Coats"_s);
    EXPECT_EQ(dialog.findChild<QLineEdit *>(u"cxPopupEdit1"_s)->text(), u"Winter"_s);
    EXPECT_TRUE(dialog.chooseSheetButton()->isVisible());
    EXPECT_TRUE(dialog.completeSheetButton()->isVisible());
    const QString folder = QStringLiteral(QELVO_BIN_DIR) + u"/screenshots"_s;
    QDir().mkpath(folder);
    const QString backend = QString::fromStdString(providerName({provider(), 0})).toLower();
    EXPECT_TRUE(dialog.grab().save(folder + u"/new-pattern-file-registration-"_s + backend + u".png"_s));

    // Another kind of file is told that only pattern files bind to sheets.
    NewFileValues plan = values(u".doc"_s, u"plan"_s);
    TNewTaskFrm other(data(), plan, {});
    other.show();
    other.chooseSheet = [](const QString &) -> std::optional<BoundSheet> {
        ADD_FAILURE() << "no chooser for a document";
        return std::nullopt;
    };
    // Has to be armed before the click, because the prompt is modal and the click does not return
    // until it is answered.
    AnswerNextDialog([](QWidget *prompt) { static_cast<QDialog *>(prompt)->accept(); });
    ASSERT_TRUE(RunUserOperation([&] { other.cxButton2Click(); }));
}

// Entering a new sheet's details stores the sheet for both file types, but only the pattern file
// ends up bound to it.
TEST_P(NewFileDialogTest, ANewSheetIsWrittenWithItsSizesAndBindsOnlyAPatternFile)
{
    struct NewFileDialogCase
    {
        QString extension;
        bool confirms; // the question for a file that is no pattern file
        bool binds;
    };
    // A .prj file goes straight to the details and binds. A .doc file is asked about first, and
    // its sheet is written without being bound.
    const NewFileDialogCase cases[] = {{u".prj"_s, false, true}, {u".doc"_s, true, false}};
    for (const NewFileDialogCase &c : cases) {
        SCOPED_TRACE(c.extension.toStdString());
        // The spaces around the name check that the sheet number offered to the details is
        // trimmed, to "coat".
        NewFileValues v = values(c.extension, u" coat "_s);
        v.styleNo = u"ST"_s;
        TNewTaskFrm dialog(data(), v, {});
        dialog.show();
        int questions = 0;
        Neighbours().askYesCancel = [&](const QString &text) {
            ++questions;
            EXPECT_EQ(text, u"\r\n"_s + dialog.Ary_Txt.value(24));
            return true;
        };
        std::optional<SheetDetails> shown;
        dialog.completeSheetDetails = [&](SheetDetails &details) {
            // Copied before the fields are overwritten, so that the values offered by the dialog
            // can be checked apart from those entered here.
            shown = details;
            // The extension makes the number differ per round, "N.prj" and then "N.doc", so the
            // second round does not meet the first one's sheet.
            details.sheetNo = u"N"_s + c.extension;
            details.styleNo = u"NS"_s;
            details.sizes = u"S|M|L"_s;
            details.followUpMan = u"u1"_s;
            details.styleType = u"Coats"_s;
            details.styleSeries = u"Winter"_s;
            return true;
        };
        ASSERT_TRUE(RunUserOperation([&] { dialog.completeSheetButton()->click(); }));
        EXPECT_EQ(questions, c.confirms ? 1 : 0);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->sheetNo, u"coat"_s);
        EXPECT_EQ(shown->styleNo, u"ST"_s);
        // The tool tip gives the new sheet's key in both rounds, even where sheetKey() stays empty
        // for the .doc file.
        const QString key = dialog.sheetNumberBox()->toolTip();
        EXPECT_EQ(value(u"SELECT cTempleteNo FROM JqTemplete WHERE MID = ?"_s, {key}).toString(),
                  u"N"_s + c.extension);
        // "S|M|L" is split at the bars into one size row each, so three rows are expected.
        EXPECT_EQ(count(u"JqStyleSize"_s, u"LID = ?"_s, {key}), 3);
        EXPECT_EQ(dialog.sheetKey(), c.binds ? key : QString());
        EXPECT_EQ(dialog.sheetNumberBox()->text(), c.binds ? u"N.prj"_s : QString());
        QStringList toasts;
        for (QWidget *toast : ToastRegistry::instance().toasts())
            toasts << qobject_cast<TMsnForm *>(toast)->message();
        EXPECT_TRUE(toasts.contains(dialog.Ary_Txt.value(30)));
        // The question callback refers to locals of this round, so it must be removed before they
        // go out of scope.
        Neighbours() = NeighbourWindows();
    }
}

// Leaving by Esc or by the close box must reject the dialog and keep the typed name out of the
// caller's values.
TEST_P(NewFileDialogTest, EscAndTheCloseBoxCancelAndTheNameRefusesSeparatorsAndDots)
{
    const std::pair<const char *, std::function<void(TNewTaskFrm &)>> ways[] = {
        {"Esc", [](TNewTaskFrm &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close box", [](TNewTaskFrm &dialog) { dialog.close(); }},
    };
    for (const auto &[way, cancel] : ways) {
        SCOPED_TRACE(way);
        NewFileValues v = values(u".doc"_s, u"plan"_s);
        TNewTaskFrm dialog(data(), v, {});
        EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        dialog.show();
        dialog.fileNameBox()->setText(u"typed"_s);
        cancel(dialog);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(v.name, u"plan"_s);
    }
    NewFileValues v = values(u".doc"_s, u"plan"_s);
    TNewTaskFrm dialog(data(), v, {});
    dialog.show();
    dialog.fileNameBox()->setFocus();
    // Moves the cursor behind "plan" without selecting it, so that the keys are appended and do
    // not replace the name.
    dialog.fileNameBox()->end(false);
    // Sent key by key, so that single characters can be refused: the dot, both slashes and the
    // braces drop out and "abcdef" remains.
    QTest::keyClicks(dialog.fileNameBox(), u"a.b/c\\d{e}f"_s);
    EXPECT_EQ(dialog.fileNameBox()->text(), u"planabcdef"_s);
    EXPECT_EQ(count(u"TBX_File"_s), 0);
}

QELVO_BACKEND_TESTS(NewFileDialogTest);

} // namespace
