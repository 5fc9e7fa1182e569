#include "ChangedFileStore.h"
#include "DiskWatchers.h"
#include "FileRegistration.h"
#include "MessageBoxPresenter.h"
#include "SourceDeletion.h"
#include "TDataModule2.h"
#include "TSysMgr.h"
#include "TestDatabase.h"
#include "ToastRegistry.h"
#include "WatchedFileParts.h"
#include "db/SchemaApplier.h"
#include "db/SchemaSet.h"
#include "platform/ado/Connection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

using qelvo::ado::Connection;
using qelvo::ado::Provider;

namespace {

constexpr int BurstFiles = 1000;

class CountingBoxes final : public MessageBoxPresenter
{
public:
    void showBox(BoxKind, const QString &) override { ++shown; }
    int shown = 0;
};

bool applySchema(Connection &connection, qelvo::db::CatalogKind kind)
{
    qelvo::db::SchemaSet schema;
    QString error;
    QStringList applied;
    return schema.load(QStringLiteral(QELVO_SCHEMA_DIR), &error) &&
           qelvo::db::SchemaApplier(connection).apply(schema.files(kind), &applied, &error);
}

// BurstFiles registered files rewritten at once by another process while the watchers run;
// every one must be stored exactly once. Reports the time per stored file.
void BM_StoreBurstOfChangedFiles(benchmark::State &state)
{
    qelvo::dbtest::TestDatabase database(Provider::SQLite);
    QTemporaryDir program, disk;
    // The process-wide message display keeps pointing at it after the run.
    static CountingBoxes boxes;
    TDataModule2 module({InstallLayout::Kind::BuildFolder, {}, {}, program.path()}, boxes);
    QString error;
    if (!database.create(&error) ||
        !module.ADOConnection1().open(database.connectionString(), Connection::OpenMode::CreateCatalogs) ||
        !module.ADOConnection2().open(database.connectionString(QStringLiteral("JQERPPICTUR")),
                                      Connection::OpenMode::CreateCatalogs) ||
        !applySchema(module.ADOConnection1(), qelvo::db::CatalogKind::Main)) {
        state.SkipWithError("the database could not be made");
        return;
    }
    module.cUserCode = QStringLiteral("u1");
    SetDataModule2(&module);
    SysMgr().messageDisplay().setBoxPresenter(boxes);
    SysMgr().SetLanguageArr();
    const QString drives = SysMgr().FixedDrives, temp = SysMgr().TempDir;
    SysMgr().FixedDrives = disk.path() + QStringLiteral("/");
    SysMgr().TempDir = program.filePath(QStringLiteral("temp/"));

    Connection &connection = module.ADOConnection1();
    connection.beginTransaction();
    for (int i = 0; i < BurstFiles; ++i) {
        const QString name = QStringLiteral("f%1.prj").arg(i);
        QFile file(disk.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("old");
        connection.execute(
            QStringLiteral("INSERT INTO TBX_File (MID, cFileName, cFileExt, cFilePath, "
                           "cComputerName, cMaker, SerialNo) VALUES (?, ?, '.prj', ?, ?, 'u1', 1)"),
            QVariantList{QStringLiteral("{F%1}").arg(i), name, disk.path() + QStringLiteral("/"),
                         ComputerName()});
    }
    connection.commit();

    SourceDeletion deletion;
    FileRegistration registration(deletion);
    ChangedFileStore store(program.path(), registration);
    store.WatchedExtensions = {QStringLiteral(".prj")};
    DiskWatchers watchers;
    watchers.StartWatchers({disk.path()}, store.WatchedExtensions, program.path(),
                           [&store](TFileOperation operation, const QString &name1, const QString &name2) {
                               store.FileWatcherChange(operation, name1, name2);
                           });
    int storedCount = 0;
    QObject::connect(&store, &ChangedFileStore::fileStored, [&] { ++storedCount; });
    QTest::qWait(100);

    bool done = false;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QProcess writer;
        writer.setWorkingDirectory(disk.path());
        writer.start(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), QStringLiteral("for f in f*.prj; do printf 'burst' > \"$f\"; done")});
        writer.waitForFinished(60000);
        done = QTest::qWaitFor([&] { return storedCount >= BurstFiles; }, 120000);
        const double seconds = clock.elapsed() / 1000.0;
        state.SetIterationTime(seconds);
        state.counters["ms_per_stored_file"] = seconds * 1000.0 / qMax(1, storedCount);
    }
    QTest::qWait(store.settleMs + 200);
    store.flush();
    const int onceStored = connection
                               .scalar(QStringLiteral("SELECT COUNT(*) FROM TBX_File WHERE SerialNo = 2 AND "
                                                      "iFile = ?"),
                                       QVariantList{QByteArray("burst")})
                               .toInt();
    const int logs = connection.scalar(QStringLiteral("SELECT COUNT(*) FROM QoLogManager")).toInt();
    state.counters["stored_once"] = onceStored;
    if (!done || onceStored != BurstFiles || logs != BurstFiles || storedCount != BurstFiles)
        state.SkipWithError("not every file was stored exactly once");
    // The stores' toasts go before the objects they use.
    ToastRegistry::instance().closeAll();
    SysMgr().FixedDrives = drives;
    SysMgr().TempDir = temp;
    SetDataModule2(nullptr);
}
BENCHMARK(BM_StoreBurstOfChangedFiles)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
