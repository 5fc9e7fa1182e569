#include "DroppedFileUpload.h"
#include "BindSheetPage.h"
#include "DetailFrmTexts.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "PublicFrmTexts.h"
#include "SheetWindows.h"
#include "SilentStop.h"
#include "SpreadsheetBindingPage.h"
#include "TMsnForm.h"
#include "TPublicFrm.h"
#include "TSysMgr.h"
#include "ToastRegistry.h"
#include "UploadedAttachmentGrid.h"
#include "UserAccountStore.h"
#include "WatchTest.h"
#include "platform/ado/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drops of local files on the data browser as user u1, who enabled ".prj" (pattern) and
// ".mkr" (marker); the rows are stored by the main window's registration.
class DroppedFileUploadTest : public WatchTest
{
protected:
    void SetUp() override
    {
        WatchTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[mid, name, type] :
             {std::tuple{"{T-PRJ}", ".prj", "Pattern"}, std::tuple{"{T-MKR}", ".mkr", "Layout"},
              std::tuple{"{T-TXT}", ".txt", "Other"}}) {
            insertRow(u"FilePathExt"_s, {{u"MID"_s, QString::fromLatin1(mid)},
                                         {u"iType"_s, 0},
                                         {u"cName"_s, QString::fromLatin1(name)},
                                         {u"cFileType"_s, QString::fromLatin1(type)}});
            if (QByteArray(name) != ".txt")
                insertRow(u"FilePathExt"_s,
                          {{u"iType"_s, 4}, {u"cLogUser"_s, u"u1"_s}, {u"LID"_s, QString::fromLatin1(mid)}});
        }
        data().UserRights = 0x100;
        context = std::make_unique<DropUploadContext>(data(), DetailFrmTexts::builtIn());
        context->uploadFile = [this](const QString &file, bool makeThumbnail, bool &registered) {
            thumbnails << makeThumbnail;
            return registration->UploadChangedFile(file, makeThumbnail, &registered);
        };
        context->editFileInfo = [this](const QStringList &keys) {
            editedKeys = keys;
            return editAnswer;
        };
        context->confirm = [this](const QString &text, const QString &caption) {
            questions << caption + u": "_s + text;
            return true;
        };
        context->askYesCancel = [this](const QString &text) {
            questions << text;
            return overwrite;
        };
        context->deleteSourcesAfterUpload = [this](const QStringList &files) { deleted << files; };
        context->showUploadedFiles = [this](const QString &key) { shown << u"files "_s + key; };
        context->showSheet = [this](const QString &key) { shown << u"sheet "_s + key; };
    }
    void TearDown() override
    {
        Neighbours() = NeighbourWindows();
        WatchTest::TearDown();
    }
    QString write(const QString &name, const QByteArray &bytes = "bytes")
    {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
    QString text(int n) const { return DetailFrmTexts::builtIn().value(n); }
    QString restriction() const
    {
        QStringList patterns;
        for (const QString &extension : DroppedFileUpload(*context).EnabledExtensions())
            patterns << u"*"_s + extension;
        return text(200) + patterns.join(u";"_s);
    }

    // Answers the message boxes asked next in turn, Yes for true, recording their texts.
    void answerQuestions(QList<bool> answers)
    {
        if (answers.isEmpty())
            return;
        AnswerNextDialog(
            [this, answers](QWidget *box) mutable {
                auto *question = static_cast<QMessageBox *>(box);
                asked << question->text();
                const bool yes = answers.takeFirst();
                question->button(yes ? QMessageBox::Yes : QMessageBox::Cancel)->click();
                answerQuestions(answers);
            },
            "QMessageBox");
    }
    // Types the sheet number into the row of the file in the batch page's grid.
    static void typeSheetNo(UploadedAttachmentGrid *grid, const QString &fileName, const QString &number)
    {
        const int row = rowOf(grid, fileName);
        QTableWidgetItem *cell = grid->item(row, grid->columnOf(UploadedAttachmentGrid::SheetNo));
        grid->setCurrentItem(cell);
        grid->editItem(cell);
        auto *box =
            qobject_cast<QComboBox *>(grid->indexWidget(grid->model()->index(cell->row(), cell->column())));
        ASSERT_TRUE(box);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), number);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static int rowOf(UploadedAttachmentGrid *grid, const QString &fileName)
    {
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (grid->item(row, grid->columnOf(UploadedAttachmentGrid::FileName))->text() == fileName)
                return row;
        }
        ADD_FAILURE() << fileName.toStdString();
        return 0;
    }
    QStringList dropSpreadsheets(const QStringList &names)
    {
        QStringList files;
        for (const QString &name : names)
            files << write(u"batch/"_s + name, name.toUtf8());
        return files;
    }
    void addUpload(const QString &key, const QString &user, const QDateTime &date, const QString &owner = {})
    {
        insertRow(u"jqerppictur.JqFileStorage"_s, {{u"MID"_s, key},
                                                   {u"LID"_s, owner.isEmpty() ? QVariant() : QVariant(owner)},
                                                   {u"FileName"_s, key + u".xlsx"_s},
                                                   {u"FileType"_s, u".xlsx"_s},
                                                   {u"FileUser"_s, user},
                                                   {u"FileDate"_s, date}});
    }

    QStringList asked;
    std::unique_ptr<DropUploadContext> context;
    QList<bool> thumbnails;
    QStringList editedKeys, questions, deleted, shown;
    bool editAnswer = true;
    bool overwrite = false;
};

TEST_P(DroppedFileUploadTest, WalksOfADrop)
{
    struct DroppedFileUploadCase
    {
        const char *name;
        QStringList files; // written below the drop folder "d"
        QStringList dropped;
        int found;
        int processed;
        int keys;
    };
    const DroppedFileUploadCase cases[] = {
        {"folder of 3 .prj and 2 .txt",
         {u"d/a.prj"_s, u"d/sub/b.PRJ"_s, u"d/c.prj"_s, u"d/x.txt"_s, u"d/y.txt"_s},
         {u"d"_s},
         3,
         3,
         3},
        {"two .txt files", {u"t/x.txt"_s, u"t/y.txt"_s}, {u"t/x.txt"_s, u"t/y.txt"_s}, 2, 0, 0},
        {"the same file twice", {u"s/a.prj"_s}, {u"s/a.prj"_s, u"s/a.prj"_s}, 2, 2, 1},
        {"plain files of every kind",
         {u"p/a.mkr"_s, u"p/b"_s},
         {u"p/a.mkr"_s, u"p/b"_s, u"p/gone.prj"_s},
         2,
         1,
         1},
    };
    for (const DroppedFileUploadCase &c : cases) {
        for (const QString &file : c.files)
            write(file, file.toUtf8());
        QStringList dropped;
        for (const QString &entry : c.dropped)
            dropped << path(entry);
        const DroppedFileWalk walk = DroppedFileUpload(*context).UploadDroppedFiles(
            dropped, DroppedFileUpload(*context).EnabledExtensions());
        EXPECT_EQ(walk.found, c.found) << c.name;
        EXPECT_EQ(walk.processed, c.processed) << c.name;
        EXPECT_EQ(walk.keys.size(), c.keys) << c.name;
        EXPECT_EQ(walk.paths.size(), c.keys) << c.name;
    }
}

TEST_P(DroppedFileUploadTest, OnlyTheFirstTwoFilesHandedOnMayGetAThumbnail)
{
    QStringList dropped;
    for (int i = 0; i < 5; ++i)
        dropped << write(u"five/f%1.prj"_s.arg(i));
    DroppedFileUpload(*context).UploadDroppedFiles(dropped, {u".prj"_s});
    EXPECT_EQ(thumbnails, (QList<bool>{true, true, false, false, false}));
}

TEST_P(DroppedFileUploadTest, FileListDropAsksToRefreshOrWarns)
{
    struct DroppedFileUploadCase
    {
        const char *name;
        QStringList files;
        bool edited;
        QString warning;
        QString question;
    };
    const QString partial = FormatMessage(text(35), {text(0)}) + u"\r\n"_s;
    const DroppedFileUploadCase cases[] = {
        {"all uploaded",
         {u"a/one.prj"_s, u"a/two.mkr"_s},
         true,
         QString(),
         u"拖动上传电子文件: "_s + FormatMessage(text(34), {2})},
        {"none enabled", {u"b/one.txt"_s}, false, u"*"_s, QString()},
        {"one of two", {u"c/one.prj"_s, u"c/two.txt"_s}, true, QString(), u"*"_s},
    };
    for (const DroppedFileUploadCase &c : cases) {
        questions.clear();
        shown.clear();
        boxes.boxes.clear();
        QStringList dropped;
        for (const QString &file : c.files)
            dropped << write(file);
        ASSERT_TRUE(RunUserOperation([&] { DroppedFileUpload(*context).FileGridDrop(dropped); }));
        const QString expectedWarning = c.warning == u"*"_s ? partial + restriction() : c.warning;
        const QString expectedQuestion =
            c.question == u"*"_s
                ? u"拖动上传电子文件: "_s + partial + restriction() + u","_s + FormatMessage(text(34), {1})
                : c.question;
        EXPECT_EQ(boxTexts(), expectedWarning.isEmpty() ? QStringList() : QStringList{expectedWarning})
            << c.name;
        EXPECT_EQ(questions, expectedQuestion.isEmpty() ? QStringList() : QStringList{expectedQuestion})
            << c.name;
        EXPECT_EQ(shown.size(), c.edited ? 1 : 0) << c.name;
    }
}

TEST_P(DroppedFileUploadTest, PatternGridDropTellsTheCountAndShowsTheStyleAgain)
{
    struct DroppedFileUploadCase
    {
        const char *name;
        bool mayDevelop;
        QStringList files;
        QString warning;
        QString toast;
        int styleShown;
    };
    const DroppedFileUploadCase cases[] = {
        {"no pattern right", false, {u"r/one.prj"_s}, SysMgr().Text(61), {}, 0},
        {"nothing enabled", true, {u"n/one.txt"_s}, text(24) + text(196), {}, 0},
        {"all uploaded", true, {u"a/one.prj"_s, u"a/two.mkr"_s}, {}, FormatMessage(text(92), {2}), 1},
        {"one of two", true, {u"p/three.prj"_s, u"p/two.txt"_s}, FormatMessage(text(94), {2, 1}), {}, 1},
    };
    for (const DroppedFileUploadCase &c : cases) {
        boxes.boxes.clear();
        int styleShown = 0;
        context->showStyleFiles = [&styleShown] { ++styleShown; };
        QStringList dropped;
        for (const QString &file : c.files)
            dropped << write(file);
        ASSERT_TRUE(
            RunUserOperation([&] { DroppedFileUpload(*context).PatternGridDrop(dropped, c.mayDevelop); }));
        EXPECT_EQ(boxTexts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning}) << c.name;
        if (!c.toast.isEmpty()) {
            QStringList toasts;
            for (QWidget *toast : ToastRegistry::instance().toasts())
                toasts << qobject_cast<TMsnForm *>(toast)->message();
            EXPECT_TRUE(toasts.contains(c.toast)) << c.name;
        }
        EXPECT_EQ(styleShown, c.styleShown) << c.name;
        EXPECT_TRUE(questions.isEmpty()) << c.name;
    }
    EXPECT_EQ(count(u"TBX_File"_s), 3);
}

TEST_P(DroppedFileUploadTest, CancelDeletesOnlyThePatternRowsThisDropRegistered)
{
    const QString existing = write(u"e/old.prj"_s, "old");
    bool registered = false;
    const QString oldKey = registration->UploadChangedFile(existing, false, &registered);
    ASSERT_TRUE(registered);
    write(u"e/old.prj"_s, "new");
    write(u"e/new.prj"_s);
    write(u"e/marker.mkr"_s);
    editAnswer = false;
    DroppedFileWalk walk =
        DroppedFileUpload(*context).UploadDroppedFiles({path(u"e"_s)}, {u".prj"_s, u".mkr"_s});
    ASSERT_EQ(walk.keys.size(), 3);
    EXPECT_EQ(walk.registeredKeys.size(), 2);
    const int kept = DroppedFileUpload(*context).EditUploadedFileInfo(walk);
    EXPECT_EQ(editedKeys.size(), 3);
    EXPECT_EQ(kept, 2);
    EXPECT_EQ(count(u"TBX_File"_s, u"cFileName = 'new.prj'"_s), 0);
    EXPECT_EQ(count(u"TBX_File"_s, u"cFileName = 'marker.mkr'"_s), 1);
    EXPECT_EQ(count(u"TBX_File"_s, u"MID = ?"_s, {oldKey}), 1);
    EXPECT_TRUE(walk.keys.contains(oldKey));
    EXPECT_TRUE(walk.paths.contains(path(u"e/marker.mkr"_s)));
}

TEST_P(DroppedFileUploadTest, SpreadsheetOnASheet)
{
    insertRow(u"FilePathExt"_s, {{u"iType"_s, 6}, {u"cSize"_s, u"20"_s}});
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"S1"_s}, {u"cTempleteNo"_s, u"T-1"_s}});
    const QString big = write(u"x/big.xls"_s, QByteArray(21 * 1024, 'x'));
    const QString small = write(u"x/list.xlsx"_s, "sheet");
    const QString refused = text(174) + u"\r\n"_s + FormatMessage(text(22), {20});

    // Too big, and no right.
    ASSERT_TRUE(
        RunUserOperation([&] { DroppedFileUpload(*context).UploadSheetAttachments({big}, u"S1"_s, {}); }));
    EXPECT_EQ(boxTexts(), QStringList{refused});
    data().UserRights = 0;
    boxes.boxes.clear();
    ASSERT_TRUE(
        RunUserOperation([&] { DroppedFileUpload(*context).UploadSheetAttachments({small}, u"S1"_s, {}); }));
    EXPECT_EQ(boxTexts(), QStringList{FormatMessage(text(23), {text(187)})});
    data().UserRights = 0x100;

    // No sheet number typed: nothing stored.
    boxes.boxes.clear();
    ASSERT_TRUE(
        RunUserOperation([&] { DroppedFileUpload(*context).UploadSheetAttachments({small}, u"S1"_s, {}); }));
    EXPECT_EQ(boxTexts(), QStringList{text(179)});
    EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s), 0);

    // A new sheet with the attachment.
    Neighbours().bindSheetNumber = [](const QString &caption, bool, QString &sheetNo, QString &styleNo) {
        EXPECT_EQ(caption, u"绑定"_s);
        sheetNo = u"T-2"_s;
        styleNo = u"ST-2"_s;
        return true;
    };
    ASSERT_TRUE(
        RunUserOperation([&] { DroppedFileUpload(*context).UploadSheetAttachments({small}, u"S1"_s, {}); }));
    const QString sheet = value(u"SELECT MID FROM JqTemplete WHERE cTempleteNo = 'T-2'"_s).toString();
    ASSERT_FALSE(sheet.isEmpty());
    EXPECT_EQ(count(u"JqTemplete"_s,
                    u"MID = ? AND iAddType = 1 AND cMaker = 'u1' AND cCompStyleNo = 'ST-2'"_s, {sheet}),
              1);
    EXPECT_EQ(
        count(
            u"jqerppictur.JqFileStorage"_s,
            u"LID = ? AND FileName = 'list.xlsx' AND FileType = '.xlsx' AND FileSize = 1 AND FileUser = 'u1'"_s,
            {sheet}),
        1);
    EXPECT_EQ(shown, QStringList{u"sheet "_s + sheet});
    EXPECT_EQ(deleted, QStringList{small});

    // The same name again on that sheet: overwritten after Yes.
    overwrite = true;
    write(u"x/list.xlsx"_s, QByteArray(3000, 'y'));
    ASSERT_TRUE(
        RunUserOperation([&] { DroppedFileUpload(*context).UploadSheetAttachments({small}, sheet, {}); }));
    EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s), 1);
    EXPECT_EQ(value(u"SELECT FileSize FROM jqerppictur.JqFileStorage"_s).toInt(), 3);
    EXPECT_EQ(count(u"JqTemplete"_s), 2);
}

TEST_P(DroppedFileUploadTest, AFailedAttachmentLeavesNoSheet)
{
    const QString small = write(u"y/list.xls"_s, "sheet");
    Neighbours().bindSheetNumber = [](const QString &, bool, QString &sheetNo, QString &) {
        sheetNo = u"T-3"_s;
        return true;
    };
    failInsertsInto(data().ADOConnection2(), u"JqFileStorage"_s);
    EXPECT_FALSE(
        RunUserOperation([&] { DroppedFileUpload(*context).UploadSheetAttachments({small}, {}, {}); }));
    EXPECT_EQ(count(u"JqTemplete"_s), 0);
    EXPECT_TRUE(deleted.isEmpty());
}

TEST_P(DroppedFileUploadTest, TheNewSheetOfADroppedAttachmentIsNumberedInTheBindingPage)
{
    insertRow(u"JqTemplete"_s, {{u"MID"_s, u"{OLD}"_s},
                                {u"cTempleteNo"_s, u"T-1"_s},
                                {u"cCompStyleNo"_s, u"ST-1"_s},
                                {u"cBranchCode"_s, u"{CA6BFF78-322C-4EA9-94AF-0BF243459C4E}"_s}});
    const QString small = write(u"z/list.xls"_s, "sheet");
    InstallSheetWindows(Neighbours());
    // Numbers typed in turn; each refusal keeps the page open for the next.
    struct Case
    {
        const char *number;
        const char *style;
        int refusal;
    };
    const Case cases[] = {
        {" ", "ST-9", 45}, {"T-1", "ST-9", 89}, {"T-9", " ", 46}, {"T-9", "ST-1", 24}, {" T-9 ", "ST-9", -1}};
    QStringList refusals;
    bool numberButtonShown = true;
    QStringList listed;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            BindSheetPage &page = static_cast<TPublicFrm *>(dialog)->bindPage();
            numberButtonShown = page.cxButton35()->isVisible();
            for (int i = 0; i < page.cxComboBox3()->count(); ++i)
                listed << page.cxComboBox3()->itemText(i);
            for (const Case &c : cases) {
                page.cxComboBox3()->setEditText(QString());
                QTest::keyClicks(page.cxComboBox3(), QString::fromLatin1(c.number));
                page.cxTextEdit7()->clear();
                QTest::keyClicks(page.cxTextEdit7(), QString::fromLatin1(c.style));
                boxes.boxes.clear();
                QTest::mouseClick(page.cxButton27(), Qt::LeftButton);
                refusals << (boxTexts().isEmpty() ? QString() : boxTexts().constLast());
                if (!dialog->isVisible())
                    return;
            }
            static_cast<QDialog *>(dialog)->reject();
        },
        "TPublicFrm");
    ASSERT_TRUE(
        RunUserOperation([&] { DroppedFileUpload(*context).UploadSheetAttachments({small}, {}, {}); }));
    EXPECT_FALSE(numberButtonShown) << "no numbering rule";
    EXPECT_EQ(listed, QStringList{u"T-1"_s});
    QStringList expected;
    for (const Case &c : cases)
        expected << (c.refusal < 0 ? QString() : PublicFrmTexts().value(c.refusal));
    EXPECT_EQ(refusals, expected);
    EXPECT_EQ(count(u"JqTemplete"_s, u"cTempleteNo = 'T-9' AND cCompStyleNo = 'ST-9'"_s), 1);
}

TEST_P(DroppedFileUploadTest, DroppedSpreadsheetsAreBoundToSheetsByNumberInTheBatchPage)
{
    insertRow(u"JqTemplete"_s,
              {{u"MID"_s, u"{OLD}"_s}, {u"cTempleteNo"_s, u"N0"_s}, {u"cCompStyleNo"_s, u"ST-0"_s}});
    insertRow(u"jqerppictur.JqFileStorage"_s, {{u"MID"_s, u"{OLD-B}"_s},
                                               {u"LID"_s, u"{OLD}"_s},
                                               {u"FileName"_s, u"b.xlsx"_s},
                                               {u"FileType"_s, u".xlsx"_s}});
    InstallSheetWindows(Neighbours());
    const QString overwrite = u"\r\n"_s + PublicFrmTexts().value(88);
    const QString unbound = PublicFrmTexts().value(12);
    QStringList styles;
    bool untickedAtStart = false;
    AnswerNextDialog(
        [&](QWidget *dialog) {
            SpreadsheetBindingPage &page = static_cast<TPublicFrm *>(dialog)->spreadsheetPage();
            UploadedAttachmentGrid *grid = page.cxGrid22();
            untickedAtStart = !page.overwriteBox()->isChecked();
            typeSheetNo(grid, u"a.xlsx"_s, u"N1"_s);
            typeSheetNo(grid, u"b.xlsx"_s, u" N0 "_s);
            typeSheetNo(grid, u"c.xls"_s, u"N1"_s);
            typeSheetNo(grid, u"d.xlsx"_s, u"N1"_s);
            for (const char *name : {"a.xlsx", "b.xlsx"})
                styles << grid->item(rowOf(grid, QString::fromLatin1(name)),
                                     grid->columnOf(UploadedAttachmentGrid::StyleNo))
                              ->text();
            QTest::mouseClick(grid->clearButton(rowOf(grid, u"c.xls"_s)), Qt::LeftButton);
            page.overwriteBox()->setChecked(true);
            // Declined: the page stays, nothing is written.
            answerQuestions({false});
            QTest::mouseClick(page.cxButton25(), Qt::LeftButton);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(count(u"JqTemplete"_s), 1);
            EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s, u"LID IS NULL"_s), 4);
            answerQuestions({true, true});
            QTest::mouseClick(page.cxButton25(), Qt::LeftButton);
        },
        "TPublicFrm");
    ASSERT_TRUE(RunUserOperation([&] {
        DroppedFileUpload(*context).UploadSheetAttachments(
            dropSpreadsheets({u"a.xlsx"_s, u"b.xlsx"_s, u"c.xls"_s, u"d.xlsx"_s}), {}, {});
    }));
    EXPECT_TRUE(untickedAtStart);
    EXPECT_EQ(styles, (QStringList{QString(), u"ST-0"_s}));
    EXPECT_EQ(asked, (QStringList{overwrite, overwrite, unbound}));
    // Both rows typed N1 are bound to one new bare sheet.
    ASSERT_EQ(count(u"JqTemplete"_s, u"cTempleteNo = 'N1'"_s), 1);
    const QString n1 = value(u"SELECT MID FROM JqTemplete WHERE cTempleteNo = 'N1'"_s).toString();
    EXPECT_EQ(count(u"JqTemplete"_s,
                    u"MID = ? AND COALESCE(cCompStyleNo, '') = '' AND cMaker = 'u1' AND cModifyMan = 'u1' "
                    "AND cBranchCode = ? AND tMakeDate IS NOT NULL"_s,
                    {n1, QString::fromLatin1(UserAccountStore::DefaultBranchCode)}),
              1);
    const auto ownerOf = [this](const char *name) {
        return value(u"SELECT LID FROM jqerppictur.JqFileStorage WHERE FileName = ?"_s,
                     {QString::fromLatin1(name)})
            .toString();
    };
    EXPECT_EQ(ownerOf("a.xlsx"), n1);
    EXPECT_EQ(ownerOf("d.xlsx"), n1);
    EXPECT_EQ(ownerOf("b.xlsx"), u"{OLD}"_s);
    EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s, u"MID = '{OLD-B}'"_s), 0) << "overwritten";
    EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s, u"FileName = 'c.xls'"_s), 0) << "cleared, so deleted";
    EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s), 3);
    EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s, u"cMemo IS NULL AND cType IS NULL"_s), 3);
    EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s, u"FileSize = 1 AND FileUser = 'u1'"_s), 3)
        << "a few bytes count as a kilobyte, as for one file";
    EXPECT_EQ(deleted.size(), 3) << "the sources of the stored files";
    EXPECT_EQ(boxTexts(), QStringList{FormatMessage(text(94), {4, 3}) + u"\r\n"_s + text(174) + u"\r\n"_s +
                                      FormatMessage(text(22), {20})});
}

TEST_P(DroppedFileUploadTest, LeavingTheBatchPageDeletesTodaysUnboundUploadsOnlyOnCancel)
{
    qelvo::ado::Connection &connection = data().ADOConnection1();
    const QDateTime now = connection.serverTime();
    InstallSheetWindows(Neighbours());
    struct Case
    {
        const char *name;
        QList<bool> answers; // to "取 消(&C)"'s question; none: Esc
        bool deleted;
    };
    const Case cases[] = {
        {"Cancel, Yes", {true}, true}, {"Cancel, No, then Esc", {false}, false}, {"Esc", {}, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        connection.execute(u"DELETE FROM jqerppictur.JqFileStorage"_s);
        asked.clear();
        addUpload(u"{EARLIER}"_s, u"u1"_s, QDateTime(now.date(), QTime(0, 0, 1)));
        addUpload(u"{YESTERDAY}"_s, u"u1"_s, QDateTime(now.date().addDays(-1), QTime(23, 59, 59)));
        addUpload(u"{OTHER-USER}"_s, u"u2"_s, now);
        addUpload(u"{BOUND}"_s, u"u1"_s, now, u"{S}"_s);
        bool stayedOpen = false;
        AnswerNextDialog(
            [&](QWidget *dialog) {
                SpreadsheetBindingPage &page = static_cast<TPublicFrm *>(dialog)->spreadsheetPage();
                if (!c.answers.isEmpty()) {
                    answerQuestions(c.answers);
                    QTest::mouseClick(page.cxButton26(), Qt::LeftButton);
                }
                stayedOpen = dialog->isVisible();
                if (stayedOpen)
                    QTest::keyClick(page.cxGrid22(), Qt::Key_Escape);
            },
            "TPublicFrm");
        ASSERT_TRUE(RunUserOperation([&] {
            DroppedFileUpload(*context).UploadSheetAttachments(dropSpreadsheets({u"x.xlsx"_s, u"y.xls"_s}),
                                                               {}, {});
        }));
        EXPECT_EQ(asked.size(), c.answers.size());
        EXPECT_EQ(stayedOpen, !c.deleted);
        EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s, u"FileName IN ('x.xlsx', 'y.xls')"_s),
                  c.deleted ? 0 : 2);
        EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s, u"MID = '{EARLIER}'"_s), c.deleted ? 0 : 1);
        EXPECT_EQ(
            count(u"jqerppictur.JqFileStorage"_s, u"MID IN ('{YESTERDAY}', '{OTHER-USER}', '{BOUND}')"_s), 3);
    }
}

QELVO_BACKEND_TESTS(DroppedFileUploadTest);

} // namespace
