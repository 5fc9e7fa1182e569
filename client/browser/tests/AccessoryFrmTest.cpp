/*
 * Exercises the attachments page against a real database: upload limits, listing, editing through
 * a copy on disk, deletion, categories and download. The fixture inserts two owners and replaces
 * the dialogs and outside actions with recorders, so a test runs a command through
 * RunUserOperation and then compares boxes, toasts, events and table rows. Recorded lists grow
 * until reset() is called, which is why the looping tests that read them call it for each case.
 */
#include "AttachmentCategoryPage.h"
#include "AttachmentCopyName.h"
#include "ChangedFileStore.h"
#include "ClientDataSet.h"
#include "FileRegistration.h"
#include "NeighbourWindows.h"
#include "RecordsTest.h"
#include "SheetWindows.h"
#include "SilentStop.h"
#include "SourceDeletion.h"
#include "TAccessoryFrm.h"
#include "TDataModule2.h"
#include "TMsnForm.h"
#include "TPublicFrm.h"
#include "TSysMgr.h"
#include "ToastRegistry.h"
#include "platform/FileLock.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Has the full GUID form because AttachmentCopyName yields an empty name for other keys. Tests
// that never open a copy get by with short keys such as {A}.
constexpr const char *Key = "{0A1B2C3D-0000-4000-8000-00000000000A}";

// The key goes in front of the extension, which is matched without regard to case and kept as the
// file name spells it. When name and type disagree, the type wins: report.pdf with .doc becomes
// "report$", the key, "$", the marked key and ".doc". An empty result means refusal, given for
// path separators in the name or type and for a key that is no GUID.
TEST(AttachmentCopyNameTest, TheKeyStandsBetweenTheMarksBeforeTheExtension)
{
    const QString key = QString::fromLatin1(Key);
    const struct
    {
        QString fileName;
        QString fileType;
        QString key;
        QString copy;
    } cases[] = {
        {u"plan.doc"_s, u".doc"_s, key, u"plan『"_s + key + u"』.doc"_s},
        {u"PLAN.DOC"_s, u".doc"_s, key, u"PLAN『"_s + key + u"』.DOC"_s},
        {u"plan.doc"_s, QString(), key, u"plan『"_s + key + u"』.doc"_s},
        {u"readme"_s, QString(), key, u"readme『"_s + key + u"』"_s},
        {u"report.pdf"_s, u".doc"_s, key, u"report$"_s + key + u"$『"_s + key + u"』.doc"_s},
        {u"../x.doc"_s, u".doc"_s, key, QString()},
        {u"a/b.doc"_s, u".doc"_s, key, QString()},
        {u"a\\b.doc"_s, u".doc"_s, key, QString()},
        {u"plan.doc"_s, u"/../.doc"_s, key, QString()},
        {u"plan.doc"_s, u".doc"_s, u"K"_s, QString()},
        {u"plan.doc"_s, u".doc"_s, u"{../../x}"_s, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.fileName + u' ' + c.fileType + u' ' + c.key).toStdString());
        EXPECT_EQ(AttachmentCopyName(c.fileName, c.fileType, c.key), c.copy);
    }
}

// The attachments page on the test's database, logged in as u1, over the sheet S1 of u1
// and the file F1 of u2; folders and files under a temporary folder.
class AccessoryFrmTest : public RecordsTest
{
protected:
    // Prepares the owners and the recorders after the base has set up the database.
    void SetUp() override
    {
        RecordsTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so it is
        // tested here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The maker is stored as U1 while the login is u1; deleting from this sheet therefore
        // works only if the two are compared without regard to case.
        insertRow(u"JqTemplete"_s, {{u"MID"_s, u"S1"_s}, {u"cMaker"_s, u"U1"_s}});
        insertRow(u"TBX_File"_s, {{u"MID"_s, u"F1"_s}, {u"cMaker"_s, u"u2"_s}});
        NeighbourWindows &neighbours = Neighbours();
        // Answers the question at once from the answer member, so no modal box blocks the test,
        // and keeps its text for counting.
        neighbours.askYesCancel = [this](const QString &text) {
            questions << text;
            return answer;
        };
        // Shares one list with openPath, so a test can check the order of watcher switches and
        // file openings.
        neighbours.setAccessoryWatch = [this](bool on) { events << (on ? u"watch on"_s : u"watch off"_s); };
        // Overwrites the list instead of appending, so it holds what the last upload passed on.
        neighbours.deleteSourcesAfterUpload = [this](const QStringList &paths) { deleted = paths; };
        ToastRegistry::instance().closeAll();
    }
    void TearDown() override
    {
        // The toast registry is a singleton; a toast left open would show up in the next test's
        // texts.
        ToastRegistry::instance().closeAll();
        RecordsTest::TearDown();
    }
    // Writes exactly size bytes, which lets the upload test place files on and just over the
    // limit.
    QString writeFile(const QString &name, qint64 size)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        return path;
    }
    // The content is "stored " plus the name, so a test can tell which row a written file came
    // from. Entries in extra replace defaults with the same column name.
    void addAttachment(const QString &mid, const QString &owner, const QString &name, const QString &type,
                       const QVariantMap &extra = {})
    {
        QVariantMap row{{u"MID"_s, mid},
                        {u"LID"_s, owner},
                        {u"FileName"_s, name},
                        {u"FileType"_s, type},
                        {u"Files"_s, QByteArray("stored ") + name.toUtf8()}};
        row.insert(extra);
        insertRow(u"jqerppictur.JqFileStorage"_s, row);
    }
    // Gives a page with the owner's stored attachments loaded. openPath is replaced before load,
    // so opening a file is recorded and starts no program.
    std::unique_ptr<TAccessoryFrm> page(const QString &kind, const QString &owner)
    {
        auto window = std::make_unique<TAccessoryFrm>(data());
        window->openPath = [this](const QString &path) { events << u"open "_s + path; };
        EXPECT_TRUE(RunUserOperation([&] { window->load(kind, owner); }));
        return window;
    }
    QStringList toastTexts() const
    {
        QStringList texts;
        for (QWidget *toast : ToastRegistry::instance().toasts())
            texts << qobject_cast<TMsnForm *>(toast)->message();
        return texts;
    }
    // Leaves deleted and answer untouched; a test that changes them carries the value into its
    // next case.
    void reset()
    {
        boxes.boxes.clear();
        questions.clear();
        events.clear();
        ToastRegistry::instance().closeAll();
    }

    QTemporaryDir files;
    QStringList questions;
    QStringList events;
    QStringList deleted;
    bool answer = true;
};

// The limit is inclusive: 20 * 1024 = 20480 bytes pass, while 103 bytes more make 20583 bytes,
// about 20.1 KB, and are refused. A folder counts among the chosen items but is not uploaded,
// hence 3 chosen and 1 added in the second case.
TEST_P(AccessoryFrmTest, UploadsKeepTheSizeLimitAndReportWhatWasAdded)
{
    const QString exact = writeFile(u"exact.doc"_s, 20 * 1024);
    const QString over = writeFile(u"over.doc"_s, 20 * 1024 + 103);
    QDir(files.path()).mkdir(u"folder"_s);
    const QString folder = files.filePath(u"folder"_s);
    const struct
    {
        const char *name;
        QStringList paths;
        bool toast;
        QString report;
        int added;
    } cases[] = {
        {"exactly 20 KB", {exact}, true, u"上传文件1个"_s, 1},
        {"a folder and 20.1 KB beside it",
         {folder, over, exact},
         false,
         u"选择文件3个,成功上传1个\n请检查所选文件的属性或大小"_s,
         1},
        {"nothing fits", {over}, false, u"上传失败\n请检查所选文件的属性或大小\n附件大小限制：20 KB"_s, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        // Each case expects its own row count, so the rows of the previous one have to go.
        connection().execute(u"DELETE FROM jqerppictur.JqFileStorage"_s);
        TAccessoryFrm window(data());
        window.setOwner(u"cfTemplate"_s, u"S1"_s);
        ASSERT_TRUE(RunUserOperation([&] { window.AddFiles(c.paths, true); }));
        // Full success shows a toast, while partial success or none shows a box.
        EXPECT_EQ(c.toast ? toastTexts() : boxTexts(), QStringList{c.report});
        EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s), c.added);
        EXPECT_EQ(window.Qry_Accessory().recordCount(), c.added);
        // Since reset() keeps the list, the last case passes only if the page calls the hook with
        // an empty list; otherwise the path from the case before would remain.
        EXPECT_EQ(deleted, c.added ? QStringList{exact} : QStringList()) << "only uploaded files";
    }
    const QString path = writeFile(u"again.doc"_s, 20 * 1024);
    TAccessoryFrm window(data());
    window.setOwner(u"cfTemplate"_s, u"S1"_s);
    ASSERT_TRUE(RunUserOperation([&] { window.AddFiles({path}, true); }));
    // FileSize is kept in KB, so 20480 bytes are stored as 20. The true passed to AddFiles goes
    // with a filled cModifyMan; the next test passes false and expects null.
    EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s,
                    u"LID = 'S1' AND FileName = 'again.doc' AND FileType = '.doc' AND FileSize = 20 AND "
                    "FileUser = 'u1' AND cModifyMan = 'u1' AND FileDate IS NOT NULL AND Files IS NOT NULL"_s),
              1);
}

// setOwner alone runs no query, so the list begins inactive and after the upload holds just the
// new file. The page loaded afterwards shows both rows.
TEST_P(AccessoryFrmTest, TheModalWindowListsOnlyWhatWasAddedInIt)
{
    addAttachment(u"{OLD}"_s, u"S1"_s, u"old.doc"_s, u".doc"_s);
    TAccessoryFrm window(data());
    window.setOwner(u"cfTemplate"_s, u"S1"_s);
    EXPECT_FALSE(window.Qry_Accessory().isActive());
    const QString path = writeFile(u"new.xls"_s, 10);
    ASSERT_TRUE(RunUserOperation([&] { window.AddFiles({path}, false); }));
    ASSERT_EQ(window.Qry_Accessory().recordCount(), 1);
    EXPECT_EQ(window.Qry_Accessory().field(u"FileName"_s).toText(), u"new.xls"_s);
    EXPECT_TRUE(window.Qry_Accessory().field(u"cModifyMan"_s).isNull()) << "from the dialog: no modifier";
    auto embedded = page(u"cfTemplate"_s, u"S1"_s);
    EXPECT_EQ(embedded->Qry_Accessory().recordCount(), 2);
    // Saves a picture of the page to the temporary folder for viewing; the test does not depend on
    // it.
    embedded->grab().save(QDir::temp().filePath(u"TAccessoryFrm.png"_s));
}

// Follows one attachment from its row to a file on disk and back into the row.
TEST_P(AccessoryFrmTest, EditingWritesTheKeyedCopyWhileTheWatcherIsOff)
{
    const QString key = QString::fromLatin1(Key);
    addAttachment(key, u"S1"_s, u"plan.doc"_s, u".doc"_s);
    auto window = page(u"cfTemplate"_s, u"S1"_s);
    ASSERT_TRUE(RunUserOperation([&] { window->N74Click(); }));
    const QString copy = window->copyFolder() + u"plan『"_s + key + u"』.doc"_s;
    EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(u'\n').toStdString();
    // The copy is written while the watcher is off, so the page's own write is not taken for a
    // user's change. The watcher has to be on again before the file opens, or the user's first
    // save could be missed.
    EXPECT_EQ(events, (QStringList{u"watch off"_s, u"watch on"_s, u"open "_s + copy}));
    QFile written(copy);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("stored plan.doc"));
    written.close();

    // While another program holds the copy, opening it again is refused.
    {
        // Declared inside the block so that the lock is gone before the copy is rewritten further
        // down.
        FileLock heldElsewhere;
        ASSERT_EQ(heldElsewhere.tryLock(copy), FileLock::Result::Acquired);
        // Drops the events of the first opening; the empty list below then proves that the refused
        // attempt did not even switch the watcher.
        reset();
        EXPECT_FALSE(RunUserOperation([&] { window->N74Click(); }));
        EXPECT_EQ(boxTexts(), QStringList{u"该文件已打开"_s});
        EXPECT_TRUE(events.isEmpty());
    }

    // The user saves the copy; the attachment folder's watcher stores it into the row.
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("saved by the user");
    written.close();
    SourceDeletion deletion;
    FileRegistration registration(deletion);
    ChangedFileStore store(data().options().programFolder, registration);
    // Called directly in place of the watcher. It receives nothing but the path, so the row has to
    // be found through the key in the file name.
    ASSERT_TRUE(RunUserOperation([&] { store.SaveAccessoryFile(copy); }));
    EXPECT_EQ(value(u"SELECT Files FROM jqerppictur.JqFileStorage WHERE MID = ?"_s, {key}).toByteArray(),
              QByteArray("saved by the user"));
}

// Editing is refused in all three cases, but deletion only for the print output: a row with a bad
// name or key writes nothing to disk when it is removed, so the user may still get rid of it.
TEST_P(AccessoryFrmTest, UnsafeNamesAndPrintOutputsAreNeitherEditedNorDeleted)
{
    const QString key = QString::fromLatin1(Key);
    const struct
    {
        const char *name;
        QString fileName;
        QString fileType;
        QString mid;
        bool deletable;
    } cases[] = {
        {"a print output", u"coat.OUT"_s, u".OUT"_s, key, false},
        {"a name reaching out of the folder", u"../x.doc"_s, u".doc"_s, key, true},
        {"a key that is no GUID", u"x.doc"_s, u".doc"_s, u"K/../../y"_s, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        connection().execute(u"DELETE FROM jqerppictur.JqFileStorage"_s);
        // Starts from an empty folder, so a file found afterwards can only come from this case.
        QDir(data().options().programFolder).removeRecursively();
        QDir().mkpath(data().options().programFolder);
        addAttachment(c.mid, u"S1"_s, c.fileName, c.fileType);
        auto window = page(u"cfTemplate"_s, u"S1"_s);
        EXPECT_FALSE(RunUserOperation([&] { window->N74Click(); }));
        EXPECT_EQ(boxTexts(), QStringList{u"系统限定不能操作该文件"_s});
        EXPECT_TRUE(events.isEmpty());
        EXPECT_TRUE(QDir(window->copyFolder()).entryList(QDir::Files).isEmpty());
        // Looks outside the copy folder, where a name beginning with ../ could have put the file.
        EXPECT_FALSE(QFileInfo::exists(QDir(data().options().programFolder).filePath(u"x.doc"_s)));
        reset();
        // Declining keeps the row in all cases, so the final count is 1 throughout. Whether
        // deletion was allowed shows in the question having been asked.
        answer = false;
        RunUserOperation([&] { window->N64Click(); });
        EXPECT_EQ(boxTexts(), c.deletable ? QStringList() : QStringList{u"系统限定不能操作该文件"_s});
        EXPECT_EQ(questions.size(), c.deletable ? 1 : 0);
        EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s), 1);
    }
}

// The maker of the owning sheet or file decides, not the uploader. {A} was uploaded by u2 to u1's
// sheet and may be deleted by u1; {B} was uploaded by u1 to u2's file and may not. {C} has no
// owner row, so nobody can be matched and it is refused.
TEST_P(AccessoryFrmTest, OnlyTheOwnersUserDeletesItsAttachments)
{
    addAttachment(u"{A}"_s, u"S1"_s, u"a.doc"_s, u".doc"_s, {{u"FileUser"_s, u"u2"_s}});
    addAttachment(u"{B}"_s, u"F1"_s, u"b.doc"_s, u".doc"_s, {{u"FileUser"_s, u"u1"_s}});
    addAttachment(u"{C}"_s, u"GONE"_s, u"c.doc"_s, u".doc"_s);
    const struct
    {
        const char *name;
        QString kind;
        QString owner;
        QString warning;
        QString gone;
    } cases[] = {
        {"another user's file, whoever uploaded", u"cfPlate"_s, u"F1"_s,
         u"您不能删除他人所属版型开发关联的内容"_s, QString()},
        {"an owner that is gone", u"cfTemplate"_s, u"GONE"_s,
         u"附件对应的板单信息已被删除或不存在,无法继续操作"_s, QString()},
        {"the user's own sheet, uploaded by another", u"cfTemplate"_s, u"S1"_s, QString(), u"{A}"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        auto window = page(c.kind, c.owner);
        RunUserOperation([&] { window->N64Click(); });
        EXPECT_EQ(boxTexts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
        EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s, u"MID = ?"_s, {c.gone}), 0);
        EXPECT_EQ(toastTexts(), c.gone.isEmpty() ? QStringList() : QStringList{SysMgr().Text(45)});
    }
    // Three rows less {A} leave two, which shows that the refused cases kept {B} and {C}.
    EXPECT_EQ(count(u"jqerppictur.JqFileStorage"_s), 2);
}

// The category of {C} belongs to a pattern file, so it is not offered for a sheet.
TEST_P(AccessoryFrmTest, CategoriesComeFromTheOwnersOfTheSameKind)
{
    addAttachment(u"{A}"_s, u"S1"_s, u"a.doc"_s, u".doc"_s);
    addAttachment(u"{B}"_s, u"S1"_s, u"b.doc"_s, u".doc"_s, {{u"cType"_s, u"工艺单"_s}});
    addAttachment(u"{C}"_s, u"F1"_s, u"c.doc"_s, u".doc"_s, {{u"cType"_s, u"排料图"_s}});
    QStringList offered;
    Neighbours().chooseAttachmentCategory = [&](const QString &caption, const QStringList &picks,
                                                QString &text) {
        // Records caption, picks and preset text in one list. The category stored on {B} therefore
        // appears twice in the expected value: as the single pick and as the text suggested for
        // {A}, which has none.
        offered = QStringList{caption} + picks + QStringList{text};
        text = u"尺寸表"_s;
        return true;
    };
    auto window = page(u"cfTemplate"_s, u"S1"_s);
    // The command works on the current row, so the cursor is placed on {A} first.
    ASSERT_TRUE(window->Qry_Accessory().locate({u"MID"_s}, {u"{A}"_s}));
    ASSERT_TRUE(RunUserOperation([&] { window->N56Click(); }));
    EXPECT_EQ(offered, (QStringList{u"编辑附件分类"_s, u"工艺单"_s, u"工艺单"_s}));
    EXPECT_EQ(value(u"SELECT cType FROM jqerppictur.JqFileStorage WHERE MID = '{A}'"_s).toString(),
              u"尺寸表"_s);
    // The cursor must still be on {A} after the change has been stored.
    EXPECT_EQ(window->Qry_Accessory().field(u"MID"_s).toText(), u"{A}"_s);
    EXPECT_EQ(toastTexts(), QStringList{SysMgr().Text(45)});
}

// The cases build on one another. The first stores a new category on {A}, so the second is offered
// three; picking another there removes the last use of the new one, so the third is back to two.
// Cancel then leaves the second case's choice in place.
TEST_P(AccessoryFrmTest, TheCategoryIsChosenInTheCategoryPageOfTheMenu)
{
    addAttachment(u"{A}"_s, u"S1"_s, u"a.doc"_s, u".doc"_s);
    addAttachment(u"{B}"_s, u"S1"_s, u"b.doc"_s, u".doc"_s, {{u"cType"_s, u"工艺单"_s}});
    addAttachment(u"{C}"_s, u"S1"_s, u"c.doc"_s, u".doc"_s, {{u"cType"_s, u"尺码表"_s}});
    // Replaces the category hook with the real dialog, which the callback below operates.
    InstallSheetWindows(Neighbours());
    // The list offers the categories stored for sheets, sorted here.
    const QStringList two{u"尺码表"_s, u"工艺单"_s};
    const struct
    {
        const char *name;
        const char *typed; // nullptr: the stored text picked from the list
        bool ok;
        QStringList offered;
        QString stored;
    } cases[] = {
        {"a new category typed", "洗水唛", true, two, u"洗水唛"_s},
        {"one of the stored ones picked", nullptr, true, two + QStringList{u"洗水唛"_s}, u"尺码表"_s},
        {"Cancel", "其他", false, two, u"尺码表"_s},
    };
    auto window = page(u"cfTemplate"_s, u"S1"_s);
    QAction *command = window->findChild<QAction *>(u"N56"_s);
    ASSERT_TRUE(command);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(window->Qry_Accessory().locate({u"MID"_s}, {u"{A}"_s}));
        QStringList offered;
        QSize size;
        // Has to be set up before the trigger, because the modal dialog keeps trigger() from
        // returning until it is closed. Size and entries are copied out here, while the dialog
        // still exists.
        AnswerNextDialog(
            [&](QWidget *dialog) {
                AttachmentCategoryPage &category = static_cast<TPublicFrm *>(dialog)->categoryPage();
                QComboBox *box = category.cxComboBox2();
                size = dialog->size();
                for (int i = 0; i < box->count(); ++i)
                    offered << box->itemText(i);
                if (c.typed) {
                    box->lineEdit()->clear();
                    // Sends the whole text as one key event, since these characters have no key of
                    // their own; the field is cleared first because it may be prefilled.
                    QTest::sendKeyEvent(QTest::Click, box->lineEdit(), Qt::Key_unknown,
                                        QString::fromUtf8(c.typed), Qt::NoModifier);
                } else {
                    box->setCurrentIndex(box->findText(c.stored));
                }
                PressButton(dialog, c.ok ? u"btn_OK"_s : u"btn_Cancel"_s);
            },
            "TPublicFrm");
        command->trigger();
        EXPECT_EQ(size, QSize(200, 120));
        offered.sort();
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(value(u"SELECT cType FROM jqerppictur.JqFileStorage WHERE MID = '{A}'"_s).toString(),
                  c.stored);
    }
}

// Bit 0x80 permits downloads from pattern files and 0x800 from sheets. Each case grants a single
// bit, so the other kind's right is shown not to count.
TEST_P(AccessoryFrmTest, DownloadFollowsTheRightOfTheOwnersKindAndWritesIntoTheFolder)
{
    addAttachment(u"{A}"_s, u"S1"_s, u"a.doc"_s, u".doc"_s);
    const struct
    {
        const char *name;
        QString kind;
        quint32 rights;
        bool enabled;
    } cases[] = {
        {"pattern files with 0x80", u"cfPlate"_s, 0x80, true},
        {"pattern files with the sheets' right only", u"cfPlate"_s, 0x800, false},
        {"sheets with 0x800", u"cfTemplate"_s, 0x800, true},
        {"sheets with the pattern right only", u"cfTemplate"_s, 0x80, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        data().UserRights = c.rights;
        TAccessoryFrm window(data());
        window.setOwner(c.kind, u"S1"_s);
        // The enabled state is read after this call because the popup handler sets it from the
        // rights and the owner's kind.
        window.Pop_AccessoryPopup();
        EXPECT_EQ(window.N75->isEnabled(), c.enabled);
    }
    const QString target = files.filePath(u"out"_s);
    QDir().mkpath(target);
    Neighbours().browseForFolder = [&](const QString &, const QString &, QString &folder) {
        folder = target;
        return true;
    };
    // Waits for the dialog that N75Click opens, so it has to be in place before that call.
    AnswerNextDialog([](QWidget *dialog) { PressButton(dialog, u"cxButton1"_s); });
    auto window = page(u"cfTemplate"_s, u"S1"_s);
    ASSERT_TRUE(RunUserOperation([&] { window->N75Click(); }));
    QFile written(QDir(target).filePath(u"a.doc"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("stored a.doc"));
    // The target must not remain on the list of excluded paths once the download is over.
    EXPECT_FALSE(SysMgr().IsExcludedPath(target));
}

// Value-parameterised tests run only when instantiated, so the TEST_P bodies above depend on this
// line.
QELVO_BACKEND_TESTS(AccessoryFrmTest);

} // namespace
