// The report catalogue: storing, locking, exporting, refreshing and designing templates.
#include "ClientDataSet.h"
#include "GridColumns.h"
#include "ReportDatabase.h"
#include "ReportDesigner.h"
#include "ReportFormat.h"
#include "ReportMainFrm.h"
#include "TDataModule1.h"
#include "TReportManager.h"
#include "platform/ado/RecordVersions.h"
#include "platform/ado/testing/SecondProcess.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Makes the catalogue's row of that key the current one.
void SelectRow(TReportManager &window, const QString &mid)
{
    // The MID column is looked up by the field name in its header, ignoring case, so a change in
    // the order of the grid's columns does not disturb the tests.
    QAbstractItemModel *model = window.cxGrid1DBTableView1->model();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal, GridColumns::NameRole)
                .toString()
                .compare(u"MID"_s, Qt::CaseInsensitive) != 0)
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, column).data().toString() == mid) {
                window.cxGrid1DBTableView1->setCurrentIndex(model->index(row, 0));
                return;
            }
        }
    }
    // Reached when the model has no MID column or no row with that key. ADD_FAILURE does not end
    // the test, so the caller goes on with whatever row was current before.
    ADD_FAILURE() << "no row " << mid.toStdString();
}

// The tests fill the tables by SQL, drive the window through its own buttons and actions, and then
// read back the tables, the folders and the boxes shown. Because the rows are written behind the
// window's back, a test adds them before it opens the catalogue.
class ReportCatalogueTest : public ReportDatabase
{
protected:
    // The type row goes in after the base class's own setup and before the data module connects.
    // It gives QO_R_T_101, the default type of addRow, the class "Template".
    void setUpDatabase() override
    {
        ReportDatabase::setUpDatabase();
        run(u"INSERT INTO JqReportType (cTypeName, cFormClass) VALUES ('QO_R_T_101', 'Template')"_s);
        connectedData();
    }

    // Only six columns are written. bSystem, bIsUsed and IsLock keep the table's defaults, so a
    // test that depends on one of them sets it with an UPDATE of its own.
    void addRow(const QString &mid, const QString &name, const QString &title, int edition,
                const QString &type = u"QO_R_T_101"_s)
    {
        run(u"INSERT INTO JqReport (MID, cReportType, cFormClass, cReportName, cReportTitle, cEdition) "
            "VALUES (?, ?, 'Template', ?, ?, ?)"_s,
            QVariantList{mid, type, name, title, edition});
    }

    // LID holds the MID of the report the file belongs to, while the file row has its own key:
    // "{A}" is stored as the row "{A}-file". A second call for the same report would repeat that
    // key.
    void storeFile(const QString &lid, const QByteArray &bytes)
    {
        run(u"INSERT INTO jqerppictur.JqFileStorage (MID, LID, FileName, FileType, Files) VALUES (?, ?, 'x', '报表', ?)"_s,
            QVariantList{lid + u"-file"_s, lid, bytes});
    }

    QByteArray stored(const QString &lid)
    {
        return sales.scalar(u"SELECT Files FROM jqerppictur.JqFileStorage WHERE LID = ?"_s, QVariantList{lid})
            .toByteArray();
    }

    int count(const QString &sql, const QVariantList &values = {})
    {
        return sales.scalar(sql, values).toInt();
    }

    // Replaces a file of the same name, because WriteOnly truncates it. The QFile goes out of
    // scope on return, which closes it, so the bytes are on disk before the window looks for them.
    QString localTemplate(const QString &name, const QByteArray &bytes)
    {
        QDir(program.path()).mkpath(u"ReportTemplate"_s);
        const QString path = program.filePath(u"ReportTemplate/"_s + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The runner takes the place of the designer dialog: it notes the template it was given and
    // then saves at once. It captures the fixture and reads designerSaves when it is called, so a
    // test can change the saves between two designs in one window.
    std::unique_ptr<TReportManager> openCatalogue()
    {
        auto window = std::make_unique<TReportManager>(*data);
        window->setDesignerRunner([this](TReportManager &catalogue, const QByteArray &bytes) {
            designed << bytes;
            for (const QByteArray &save : designerSaves)
                catalogue.DesignerSave(save);
        });
        window->show();
        return window;
    }

    static void select(TReportManager &window, const QString &mid) { SelectRow(window, mid); }

    // The templates handed to the designer, in order; an empty list shows that no design was
    // started.
    QList<QByteArray> designed;
    // What each following design saves, one call of DesignerSave per entry within the same
    // session. A run does not clear the list.
    QList<QByteArray> designerSaves;
};

// The text beside a type code comes from the system report of that type, not from the row itself:
// {OWN} has the title 我的通知单 but shows 样品通知单, the title of {SYS}. {OTHER} has no system report of
// its type, so its bare code stays.
TEST_P(ReportCatalogueTest, TypeCodesReadWithTheirSystemReportsTitleAndFlagsAreTickBoxes)
{
    addRow(u"{SYS}"_s, u"s.fr3"_s, u"样品通知单"_s, 1, u"QO_R_T_151"_s);
    addRow(u"{OWN}"_s, u"o.fr3"_s, u"我的通知单"_s, 2, u"QO_R_T_151"_s);
    addRow(u"{OTHER}"_s, u"x.fr3"_s, u"别的"_s, 1);
    run(u"UPDATE JqReport SET bSystem = 1, bIsUsed = 1 WHERE MID = '{SYS}'"_s);
    run(u"UPDATE JqReport SET bSystem = 0, bIsUsed = 0 WHERE MID <> '{SYS}'"_s);
    auto window = openCatalogue();
    const QAbstractItemModel *grid = window->cxGrid1DBTableView1->model();
    // Gives -1 for an unknown field. An index with column -1 is invalid and holds no data, so a
    // missing column fails the expectations below instead of reading some other cell.
    const auto column = [grid](const char *field) {
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->headerData(c, Qt::Horizontal, GridColumns::NameRole)
                    .toString()
                    .compare(QLatin1String(field), Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    };
    const struct
    {
        const char *mid;
        const char *type;
        Qt::CheckState used, system;
    } rows[] = {{"{SYS}", "QO_R_T_151 样品通知单", Qt::Checked, Qt::Checked},
                {"{OWN}", "QO_R_T_151 样品通知单", Qt::Unchecked, Qt::Unchecked},
                {"{OTHER}", "QO_R_T_101", Qt::Unchecked, Qt::Unchecked}};
    ASSERT_EQ(grid->rowCount(), 3);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mid);
        int r = 0;
        while (r < grid->rowCount() &&
               grid->index(r, column("MID")).data().toString() != QLatin1String(row.mid))
            ++r;
        // The search above stops at rowCount when the key is not found; without this check the
        // expectations below would read invalid indexes.
        ASSERT_LT(r, grid->rowCount());
        EXPECT_EQ(grid->index(r, column("cReportType")).data().toString(), QString::fromUtf8(row.type));
        // QTableView makes sizeHintForColumn protected, while the base class has it public. The
        // call through the base pointer still reaches the table's own version.
        const QAbstractItemView *view = window->cxGrid1DBTableView1;
        EXPECT_GE(window->cxGrid1DBTableView1->columnWidth(column("cReportType")),
                  view->sizeHintForColumn(column("cReportType")))
            << "the type reads whole";
        for (const auto &[field, state] :
             {std::pair{"bIsUsed", row.used}, std::pair{"bSystem", row.system}}) {
            const QModelIndex cell = grid->index(r, column(field));
            // The flag is carried by the check state alone. The display text must be empty, or the
            // cell would show the stored 0 or 1 beside its box.
            EXPECT_EQ(cell.data(Qt::CheckStateRole).toInt(), int(state)) << field;
            EXPECT_TRUE(cell.data().toString().isEmpty()) << field << " shows no number";
        }
    }
}

TEST_P(ReportCatalogueTest, TheEditPanelsTypeListReadsAsTheGridAndStoresTheBareCode)
{
    // The list offers the types of JqReportType, so 151 needs a row there; a report that uses the
    // code is not what this test relies on. 101 is already there from the setup.
    run(u"INSERT INTO JqReportType (cTypeName, cFormClass) VALUES ('QO_R_T_151', 'Template')"_s);
    addRow(u"{SYS}"_s, u"s.fr3"_s, u"样品通知单"_s, 1, u"QO_R_T_151"_s);
    addRow(u"{OWN}"_s, u"o.fr3"_s, u"我的通知单"_s, 2, u"QO_R_T_101"_s);
    run(u"UPDATE JqReport SET bSystem = 1 WHERE MID = '{SYS}'"_s);
    auto window = openCatalogue();
    QComboBox &types = *window->cmbReportType;
    const auto listed = [&types] {
        QStringList texts;
        for (int item = 0; item < types.count(); ++item)
            texts << types.itemText(item);
        return texts;
    };
    select(*window, u"{OWN}"_s);
    window->btnEdit->trigger();
    // 151 is followed by the title of the system report {SYS}. 101 is bare although {OWN} has that
    // type, because {OWN} is not a system report.
    EXPECT_EQ(listed(), (QStringList{u"QO_R_T_101"_s, u"QO_R_T_151 样品通知单"_s}));
    EXPECT_EQ(types.currentText(), u"QO_R_T_101"_s);
    types.setCurrentIndex(1);
    // Dropping the list down fills it afresh from the catalogue and keeps the choice.
    types.showPopup();
    types.hidePopup();
    EXPECT_EQ(types.currentText(), u"QO_R_T_151 样品通知单"_s);
    window->btnSave->trigger();
    // The shown text is the code plus a title, but only the code may reach the table, since other
    // lookups compare cReportType with the bare code.
    EXPECT_EQ(sales.scalar(u"SELECT cReportType FROM JqReport WHERE MID = '{OWN}'"_s).toString(),
              u"QO_R_T_151"_s);

    select(*window, u"{OWN}"_s);
    window->btnEdit->trigger();
    EXPECT_EQ(types.currentText(), u"QO_R_T_151 样品通知单"_s) << "an edit opens on the row's type";
    window->btnCancel->trigger();
}

// The first sync is allowed and is what sets the lock; from then on each single command on the row
// is refused with message 14, and the bulk commands pass over the row.
TEST_P(ReportCatalogueTest, AStoredLockingTemplateRefusesEveryChangeAndBulkRunsSkipIt)
{
    addRow(u"{LOCK}"_s, u"QO_R_245.fr3"_s, u"Locked"_s, 1);
    const QString local = localTemplate(u"QO_R_245.fr3"_s, "<qelvo-report version=\"1\"/>");
    auto window = openCatalogue();
    select(*window, u"{LOCK}"_s);
    window->miSync->trigger();
    EXPECT_EQ(stored(u"{LOCK}"_s), QByteArray("<qelvo-report version=\"1\"/>"));
    EXPECT_EQ(count(u"SELECT IsLock FROM JqReport WHERE MID = '{LOCK}'"_s), 1);
    // A successful sync removes the local file once its content is in the database.
    EXPECT_FALSE(QFileInfo::exists(local));
    EXPECT_EQ(boxTexts(), QStringList{});

    const QString refusal = u"\n"_s + window->message(14);
    for (QAction *command :
         {window->btnEdit, window->btnDelete, window->btnDesign, window->btnExport, window->miSync}) {
        SCOPED_TRACE(command->objectName().toStdString());
        boxes.boxes.clear();
        // A local file with other content is put back before each command, so that the sync has
        // something it could store and its refusal is not just a missing file.
        localTemplate(u"QO_R_245.fr3"_s, "newer");
        select(*window, u"{LOCK}"_s);
        // The lock does not disable the commands: they stay enabled and the refusal comes when
        // they are triggered.
        ASSERT_TRUE(command->isEnabled());
        command->trigger();
        EXPECT_EQ(boxTexts(), QStringList{refusal});
    }
    // Neither the designer nor the prompt for a file name was reached, so the refusal comes before
    // both.
    EXPECT_TRUE(designed.isEmpty());
    EXPECT_TRUE(prompts.proposedSaves.isEmpty());

    boxes.boxes.clear();
    window->btnSyncAll->trigger();
    window->btnExportAll->trigger();
    EXPECT_EQ(count(u"SELECT cEdition FROM JqReport WHERE MID = '{LOCK}'"_s), 1);
    EXPECT_EQ(stored(u"{LOCK}"_s), QByteArray("<qelvo-report version=\"1\"/>"));
    // One box for two commands: message 9 is what an export that writes nothing shows, so the sync
    // of all rows skipped the locked one without a word.
    EXPECT_EQ(boxTexts(), QStringList{u"\n"_s + window->message(9)});
    EXPECT_TRUE(QDir(program.filePath(u"ReportFiles"_s)).isEmpty());
}

TEST_P(ReportCatalogueTest, ExportAllNamesEditionsAndCountsWhatItWrote)
{
    // {A} and {B} share a file name. Without the edition in the name, the second export would
    // overwrite the first.
    addRow(u"{A}"_s, u"x.fr3"_s, u"X"_s, 1);
    addRow(u"{B}"_s, u"x.fr3"_s, u"X"_s, 2);
    addRow(u"{C}"_s, u"y.fr3"_s, u"Y"_s, 1);
    for (const char *mid : {"{A}", "{B}", "{C}"})
        storeFile(QLatin1String(mid), QByteArray("template ") + mid);
    // The lock is set by hand here, on a row that did have a stored file, so the lock alone keeps
    // {C} out of the export.
    run(u"UPDATE JqReport SET IsLock = 1 WHERE MID = '{C}'"_s);
    auto window = openCatalogue();
    window->btnExportAll->trigger();
    // All three rows count towards the total, but {C} is locked: 3 files, 2 exported.
    EXPECT_EQ(boxTexts(), QStringList{u"\n共有报表文件3个,成功导出2个"_s});
    const QDir folder(program.filePath(u"ReportFiles"_s));
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), (QStringList{u"(2)x.fr3"_s, u"x.fr3"_s}));
    QFile second(folder.filePath(u"(2)x.fr3"_s));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    // Shows that the prefixed file really is the second edition: "(2)x.fr3" holds the bytes of
    // {B}, and {A} keeps the plain name.
    EXPECT_EQ(second.readAll(), QByteArray("template {B}"));
}

TEST_P(ReportCatalogueTest, AFailedStoreKeepsTheOldTemplateAndTheLocalFile)
{
    addRow(u"{LOCK}"_s, u"QO_R_245.fr3"_s, u"Locked"_s, 1);
    storeFile(u"{LOCK}"_s, "old");
    const QString local = localTemplate(u"QO_R_245.fr3"_s, "new");
    // Must come after storeFile, which inserts into the same table and would be refused as well.
    refuseAlways(u"refuse_store"_s, u"INSERT"_s, u"jqerppictur"_s, u"JqFileStorage"_s);
    auto window = openCatalogue();
    select(*window, u"{LOCK}"_s);
    window->miSync->trigger();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().first, MessageBoxPresenter::BoxKind::Error);
    EXPECT_EQ(stored(u"{LOCK}"_s), QByteArray("old"));
    // addRow leaves IsLock unset, so a null is read as 0. The lock must not be set when the
    // template was not stored.
    EXPECT_EQ(count(u"SELECT COALESCE(IsLock, 0) FROM JqReport WHERE MID = '{LOCK}'"_s), 0);
    // The local file may be deleted only after the store succeeded; here it is the only copy of
    // the new template.
    EXPECT_TRUE(QFileInfo::exists(local));
}

TEST_P(ReportCatalogueTest, ARowNameWithAFolderNeverReachesOutsideItsFolder)
{
    addRow(u"{UP}"_s, u"../x.fr3"_s, u"Up"_s, 2);
    storeFile(u"{UP}"_s, "escaped");
    // This is where the row's name leads from a folder inside the program folder:
    // ReportTemplate/../x.fr3 is x.fr3 in the program folder itself.
    QFile outside(program.filePath(u"x.fr3"_s));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("mine");
    // Closed here so that the bytes are written out and the same object can be opened again for
    // reading below.
    outside.close();
    auto window = openCatalogue();
    window->btnExportAll->trigger();
    EXPECT_EQ(boxTexts(), QStringList{u"\n"_s + window->message(9)});
    select(*window, u"{UP}"_s);
    boxes.boxes.clear();
    window->miSync->trigger();
    EXPECT_EQ(boxTexts(), QStringList{u"\n"_s + window->message(4)});
    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    EXPECT_EQ(outside.readAll(), QByteArray("mine"));
    EXPECT_TRUE(QDir(program.filePath(u"ReportFiles"_s)).isEmpty());
    // The sync has not taken up "mine" from the file outside the template folder either.
    EXPECT_EQ(stored(u"{UP}"_s), QByteArray("escaped"));
}

TEST_P(ReportCatalogueTest, DesignSavesReplaceOrMakeTheNextEdition)
{
    addRow(u"{E1}"_s, u"t.fr3"_s, u"T"_s, 1);
    addRow(u"{E2}"_s, u"t.fr3"_s, u"T"_s, 2);
    storeFile(u"{E1}"_s, "first");
    data->cUser = u"designer"_s;
    auto window = openCatalogue();

    // The replace box is left as the window opens it, and the save below overwrites {E1}, so
    // replacing is the starting state.
    designerSaves = {"replaced"};
    select(*window, u"{E1}"_s);
    window->btnDesign->trigger();
    EXPECT_EQ(designed, QList<QByteArray>{"first"});
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM JqReport"_s), 2);
    // Replacing keeps a single file row per report; a second one would make it unclear which
    // template is the current one.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM jqerppictur.JqFileStorage WHERE LID = '{E1}'"_s), 1);
    EXPECT_EQ(stored(u"{E1}"_s), QByteArray("replaced"));
    // The stored file carries its size in whole kilobytes, who saved it and when.
    const auto storage = [&](const char *column, const QString &lid) {
        return sales.scalar(
            u"SELECT %1 FROM jqerppictur.JqFileStorage WHERE LID = ?"_s.arg(QLatin1String(column)),
            QVariantList{lid});
    };
    // The 8 bytes of "replaced" count as 1 kilobyte, not 0.
    EXPECT_EQ(storage("FileSize", u"{E1}"_s).toInt(), 1);
    EXPECT_EQ(storage("cModifyMan", u"{E1}"_s).toString(), u"designer"_s);
    EXPECT_FALSE(storage("tModifyDate", u"{E1}"_s).isNull());

    window->chkReplace->setChecked(false);
    // Two saves in one session make one edition. The first adds edition 3, one above the highest
    // edition 2 although the design began from edition 1; the second overwrites that new edition,
    // so the rows go from 2 to 3 and not to 4.
    designerSaves = {"edition three", "edition three again"};
    select(*window, u"{E1}"_s);
    window->btnDesign->trigger();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM JqReport"_s), 3);
    const QString newMid =
        sales.scalar(u"SELECT MID FROM JqReport WHERE cEdition = 3 AND cReportTitle = 'T'"_s).toString();
    ASSERT_FALSE(newMid.isEmpty());
    EXPECT_EQ(stored(newMid), QByteArray("edition three again"));
    EXPECT_EQ(storage("cModifyMan", newMid).toString(), u"designer"_s);
    EXPECT_EQ(
        sales.scalar(u"SELECT cModifyMan FROM JqReport WHERE MID = ?"_s, QVariantList{newMid}).toString(),
        u"designer"_s);
    EXPECT_FALSE(
        sales.scalar(u"SELECT dModifyDate FROM JqReport WHERE MID = ?"_s, QVariantList{newMid}).isNull());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM jqerppictur.JqFileStorage WHERE LID = ?"_s, QVariantList{newMid}),
              1);
    // The edition the design started from keeps its template when the replace box is off.
    EXPECT_EQ(stored(u"{E1}"_s), QByteArray("replaced"));
}

TEST_P(ReportCatalogueTest, ARowAddedThroughThePrintingWindowsMenuIsListedUnderItsTypesClass)
{
    const QString local = localTemplate(u"a.fr3"_s, "<qelvo-report version=\"1\"/>");
    prompts.fileToOpen = local;
    TDataModule1 dataSets(*data);
    TMainFrm main(*data, dataSets);
    main.setCatalogueOpener([this](TMainFrm &owner, const QString &) {
        TReportManager catalogue(*data, &owner);
        // Queued before exec, which blocks: the clicks run inside the dialog's own event loop. The
        // final reject is what lets exec, and with it the opener, return.
        QTimer::singleShot(0, &catalogue, [&catalogue] {
            catalogue.btnAdd->trigger();
            catalogue.btnChoose->click();
            // Found by the item's data, which is the bare code, because the item's text may also
            // carry a title.
            catalogue.cmbReportType->setCurrentIndex(catalogue.cmbReportType->findData(u"QO_R_T_101"_s));
            catalogue.btnSave->trigger();
            catalogue.reject();
        });
        catalogue.exec();
    });
    main.show();
    // No report has been added yet, so there is nothing to load.
    EXPECT_FALSE(main.LoadReports());
    main.moreButton->menu()->actions().at(0)->trigger();
    EXPECT_TRUE(boxes.boxes.isEmpty()) << boxTexts().join(u'|').toStdString();
    const QString mid = sales.scalar(u"SELECT MID FROM JqReport WHERE cReportName = 'a.fr3'"_s).toString();
    ASSERT_FALSE(mid.isEmpty());
    // The class is not entered anywhere above: it comes from the JqReportType row of the chosen
    // type.
    EXPECT_EQ(sales.scalar(u"SELECT cFormClass FROM JqReport WHERE MID = ?"_s, QVariantList{mid}).toString(),
              u"Template"_s);
    EXPECT_EQ(
        sales.scalar(u"SELECT cReportTitle FROM JqReport WHERE MID = ?"_s, QVariantList{mid}).toString(),
        u"A"_s);
    EXPECT_EQ(stored(mid), QByteArray("<qelvo-report version=\"1\"/>"));
    // LoadReports is not called again here; the printing window renews its buttons itself after
    // the catalogue closes.
    ASSERT_EQ(main.reportButtons().size(), 1);
    EXPECT_EQ(main.reportButtons().first()->text(), u"A<1>"_s);
}

TEST_P(ReportCatalogueTest, TheDesignerAddsAMemoAndItsSaveStoresTheTemplate)
{
    addRow(u"{D}"_s, u"d.fr3"_s, u"D"_s, 1);
    ReportModel::Report original;
    original.addPage(u"Page1"_s).addBand(ReportModel::BandKind::MasterData, u"MasterData1"_s).dataSet =
        u"frxDB_Company"_s;
    storeFile(u"{D}"_s, ReportFormat::write(original));
    TReportManager window(*data);
    // This test uses the real designer dialog, so it makes its own window instead of calling
    // openCatalogue, which would install the recording runner.
    InstallReportDesigner(window);
    window.show();
    select(window, u"{D}"_s);
    window.grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR) + u"/report-catalogue.png"_s);
    // Queued before the trigger below, because the designer is modal and the trigger returns only
    // after it closes.
    QTimer::singleShot(0, &window, [] {
        auto *designer = qobject_cast<ReportDesigner *>(QApplication::activeModalWidget());
        ASSERT_NE(designer, nullptr);
        // The band was added as "MasterData1"; the designer finds it whatever the case of the
        // letters.
        designer->select(u"masterdata1"_s);
        designer->objectKindBox->setCurrentIndex(0);
        designer->addObjectButton->click();
        designer->textEdit->setPlainText(u"[frxDB_Company.\"cBranchCName\"]"_s);
        designer->grab().save(QStringLiteral(QELVO_SCREENSHOT_DIR) + u"/report-designer.png"_s);
        designer->saveButton->click();
        designer->accept();
    });
    window.btnDesign->trigger();
    EXPECT_EQ(boxTexts(), QStringList{});
    ReportModel::Report saved;
    QString error;
    // The stored bytes are read back through ReportFormat, so this checks the whole way from the
    // dialog through the file format to the table.
    ASSERT_TRUE(ReportFormat::read(stored(u"{D}"_s), saved, &error)) << error.toStdString();
    const ReportModel::Object *memo = saved.Find(u"Memo1"_s);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->text, u"[frxDB_Company.\"cBranchCName\"]"_s);
    EXPECT_EQ(memo->font.family(), u"Arial"_s);
    // The new memo belongs to the band that was selected when the add button was clicked.
    EXPECT_EQ(saved.bandOf(memo)->name, u"MasterData1"_s);
}

TEST_P(ReportCatalogueTest, AReplaceOverAnotherUsersSaveIsRefusedWithTheirName)
{
    namespace versions = qelvo::ado::RecordVersions;
    addRow(u"{E1}"_s, u"t.fr3"_s, u"T"_s, 1);
    storeFile(u"{E1}"_s, "first");
    auto window = openCatalogue();
    window->setDesignerRunner([this](TReportManager &catalogue, const QByteArray &) {
        // The designer's own first save must go through and must not count as someone else's
        // change. Only the raise by "other" that follows makes the next save stale.
        EXPECT_TRUE(catalogue.DesignerSave("mine"));
        // Another user's designer replaces the template meanwhile.
        qelvo::ado::RecordStamp theirs = versions::Read(sales, u"JqReport"_s, u"{E1}"_s);
        EXPECT_EQ(versions::RaiseFrom(sales, u"JqReport"_s, u"{E1}"_s, theirs, u"other"_s),
                  versions::Raise::Written);
        EXPECT_FALSE(catalogue.DesignerSave("mine again"));
    });
    select(*window, u"{E1}"_s);
    window->btnDesign->trigger();
    // The other user's change raises only the version and writes no template, so the bytes of the
    // first save are still there, and the refused save has added nothing.
    EXPECT_EQ(stored(u"{E1}"_s), QByteArray("mine"));
    ASSERT_FALSE(boxTexts().isEmpty());
    EXPECT_TRUE(boxTexts().last().contains(u"[other]"_s)) << boxTexts().last().toStdString();
}

TEST_P(ReportCatalogueTest, ADesignersSaveWhoseCommitFailsIsToldAndLeavesNoEditionAndTheOldTemplate)
{
    addRow(u"{E1}"_s, u"t.fr3"_s, u"T"_s, 1);
    storeFile(u"{E1}"_s, "first");
    // The save's claim of the template's edit stamp writes its version row.
    refuseCommitAfter(data->ADOCon_Data, u"claim_insert"_s, u"INSERT"_s, u"QoRecordVersion"_s);
    // Both an insert and an update are covered, so the commit fails whether the claim makes the
    // version row or finds one already there.
    refuseCommitAfter(data->ADOCon_Data, u"claim_update"_s, u"UPDATE"_s, u"QoRecordVersion"_s);
    auto window = openCatalogue();
    window->setDesignerRunner([](TReportManager &catalogue, const QByteArray &) {
        EXPECT_FALSE(catalogue.DesignerSave("designed"));
    });
    select(*window, u"{E1}"_s);
    window->btnDesign->trigger();
    EXPECT_EQ(stored(u"{E1}"_s), QByteArray("first"));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM JqReport"_s), 1) << "the new edition is rolled back";
    // A failed commit must also end the transaction, or later work on this connection would still
    // run inside it.
    EXPECT_FALSE(data->ADOCon_Data.inTransaction());
    ASSERT_EQ(boxTexts().size(), 1);
    // The box ends with the connection's own error text, which therefore has to survive the
    // rollback.
    EXPECT_TRUE(boxTexts().last().endsWith(data->ADOCon_Data.errorText())) << boxTexts().last().toStdString();
}

TEST_P(ReportCatalogueTest, ATemplateStoredFromAFileWhileTheDesignerIsOpenRefusesTheDesignersSave)
{
    addRow(u"{E1}"_s, u"t.fr3"_s, u"T"_s, 1);
    storeFile(u"{E1}"_s, "first");
    auto window = openCatalogue();
    window->setDesignerRunner([](TReportManager &catalogue, const QByteArray &) {
        // Storing from a file counts as a change of the template just like a designer's save, so
        // the open designer's stamp is out of date afterwards.
        EXPECT_TRUE(catalogue.StoreReportFile(u"{E1}"_s, u"t.fr3"_s, true, "from the file", QString()));
        EXPECT_FALSE(catalogue.DesignerSave("designed"));
    });
    select(*window, u"{E1}"_s);
    window->btnDesign->trigger();
    EXPECT_EQ(stored(u"{E1}"_s), QByteArray("from the file"));
    ASSERT_FALSE(boxTexts().isEmpty());
    EXPECT_TRUE(boxTexts().last().contains(u"该报表已被["_s)) << boxTexts().last().toStdString();
}

QELVO_BACKEND_TESTS(ReportCatalogueTest);

// The two names are used on both sides: the test below sets the variables and the saver in the
// second process reads them.
const char *const ProgramVariable = "QELVO_KILLED_SAVER_PROGRAM";
const char *const SalesVariable = "QELVO_KILLED_SAVER_SALES";

// A designer's save of a new edition killed at a random moment leaves no edition without its
// template file and no template file without its edition.
TEST_P(ReportCatalogueTest, ANewEditionKilledAnywhereLeavesNoHalfRecord)
{
    addRow(u"{E1}"_s, u"t.fr3"_s, u"T"_s, 1);
    storeFile(u"{E1}"_s, "first");
    QProcessEnvironment values;
    values.insert(QLatin1String(ProgramVariable), program.path());
    values.insert(QLatin1String(SalesVariable), salesConnection().toString());
    // The test name and both markers are plain strings that must match the saver below: its suite
    // and test name, and the "saving" and "saved" it writes.
    const QString failed = qelvo::dbtest::KillAtRandomMoments(
        u"KilledReportSaver.DISABLED_DesignsNewEditionsUntilKilled"_s, values, u"saving"_s,
        {.storedMarker = u"saved"_s}, [this](int round) {
            // The two counts look at both halves: a file whose report is missing, and a report
            // whose file is missing.
            EXPECT_EQ(
                count(
                    u"SELECT COUNT(*) FROM jqerppictur.JqFileStorage WHERE LID NOT IN (SELECT MID FROM JqReport)"_s),
                0)
                << round;
            EXPECT_EQ(
                count(
                    u"SELECT COUNT(*) FROM JqReport WHERE MID NOT IN (SELECT LID FROM jqerppictur.JqFileStorage)"_s),
                0)
                << round;
        });
    EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    // {E1} has its file from the start, so the checks above would also pass if the saver never
    // saved. A second row proves that it did.
    EXPECT_GT(count(u"SELECT COUNT(*) FROM JqReport"_s), 1) << "the saver got to save";
}

// The saver: the designer saves a new edition of {E1} again and again until it is killed.
TEST(KilledReportSaver, DISABLED_DesignsNewEditionsUntilKilled)
{
    // DISABLED_ keeps this endless test out of an ordinary run. It has no fixture, so it builds
    // the data module and its connection from the values handed over by the first process.
    qelvo::ado::ConnectionString sales;
    QString error;
    ASSERT_TRUE(
        qelvo::ado::ConnectionString::parse(qelvo::dbtest::SecondProcessValue(SalesVariable), sales, &error))
        << error.toStdString();
    QTemporaryDir keys;
    RecordingBoxPresenter boxes;
    ScriptedPrompts prompts;
    TSysMgr sysMgr{boxes};
    TDataModule2 data(qelvo::dbtest::SecondProcessValue(ProgramVariable), sysMgr, prompts);
    data.protectionFolder = keys.path();
    data.DataModuleCreate();
    data.DBIpAddress = sales.dataSource();
    data.DBName = u"Sales"_s;
    data.DBUser = sales.userId();
    data.DBPassWord = sales.password();
    ASSERT_TRUE(data.ConnectToDataBase(&error)) << error.toStdString();
    TReportManager window(data);
    window.setDesignerRunner(
        [](TReportManager &catalogue, const QByteArray &) { catalogue.DesignerSave("edition"); });
    window.show();
    // With replacing off, each save writes a new report row and its file row, the pair that a kill
    // must not split.
    window.chkReplace->setChecked(false);
    // Written only when the connection and the window are ready, so it marks the point from which
    // saves take place.
    qelvo::dbtest::WriteMarker("saving");
    for (;;) {
        // {E1} is made current again before each design, so that every round starts from the same
        // report and not from an edition just added.
        SelectRow(window, u"{E1}"_s);
        window.btnDesign->trigger();
        // No event loop runs here, so pending events are handled by hand between two saves.
        QApplication::processEvents();
        qelvo::dbtest::WriteMarker("saved");
    }
}

} // namespace
