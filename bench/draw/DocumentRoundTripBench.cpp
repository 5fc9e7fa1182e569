// Opening a stored 200,000-vertex drawing into a document and saving it back, against the
// kernel's own write and read of the same bytes plus one blob update of the row.
#include "BenchApplication.h"

#include "db/DatabaseCreator.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "kernel/CZqCurve.h"
#include "platform/ado/testing/TestDatabase.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int Curves = 1000;
constexpr int VerticesPerCurve = 200;
constexpr const char *Key = "BENCH-MID";

double secondsOf(std::chrono::steady_clock::duration elapsed)
{
    return std::chrono::duration<double>(elapsed).count();
}

struct Setup
{
    Setup()
    {
        benchApplication();
        RegisterDrawStrings();
        QString error;
        if (!database.create(&error))
            return;
        qelvo::db::DatabaseOptions options;
        options.server = database.connectionString();
        options.accountSet = QStringLiteral("Sales");
        options.schemaFolder = QStringLiteral(QELVO_SCHEMA_DIR);
        options.adminPassword = QStringLiteral("Adm1n-pass");
        qelvo::db::DatabaseCreator creator(options);
        if (!creator.create(nullptr))
            return;
        const qelvo::ado::ConnectionString sales = database.connectionString(QStringLiteral("Sales"));
        theApp.m_installation = database.connectionString();
        if (!theApp.Connect(sales.dataSource(), QStringLiteral("Sales"), sales.userId(), sales.password(),
                            QStringLiteral("SQLOLEDB")) ||
            !direct.open(sales))
            return;
        theApp.m_strProgramFolder = program.path() + QLatin1Char('/');
        theApp.m_strUserName = QStringLiteral("maker");
        theApp.m_settings.TimeSaveSet = 0;
        CZqLayer layer;
        for (int c = 0; c < Curves; ++c) {
            CZqCurve curve;
            for (int v = 0; v < VerticesPerCurve; ++v)
                curve.Add(CZqPoint(v, c, 0), 0);
            layer.AddCurve(curve);
        }
        drawing = layer.ToQodBytes();
        ready =
            direct.execute(QStringLiteral("INSERT INTO TBX_File (MID, cType, cFileName, cPaperState, cMaker, "
                                          "iFile) VALUES (?, 'Draw', 'bench.qod', '1', 'maker', ?)"),
                           QVariantList{QLatin1String(Key), drawing}) == 1;
    }

    // The application's connection and windows go before the database and the toolkit.
    ~Setup() { theApp.ReleaseResources(); }

    qelvo::dbtest::TestDatabase database{qelvo::ado::Provider::SQLite};
    qelvo::ado::Connection direct;
    QTemporaryDir program;
    QByteArray drawing;
    bool ready = false;
};

Setup &setup()
{
    static Setup instance;
    return instance;
}

// "ratio": the document's open and save back over the kernel's write and read of the drawing
// bytes plus one update of the row's blob.
void BM_OpenAndSaveBackAgainstKernelFileAndBlob(benchmark::State &state)
{
    Setup &s = setup();
    if (!s.ready) {
        state.SkipWithError("no bench database");
        return;
    }
    const QString baselineFile = s.program.filePath(QStringLiteral("baseline.qod"));
    double documentTime = 0;
    double baselineTime = 0;
    double openTime = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto opened = start;
        {
            CSketchloomDoc document;
            document.OnNewDocument();
            document.m_strMID = QLatin1String(Key);
            if (!document.LoadFromDB(document.m_strMID, QStringLiteral("bench.qod"), QStringLiteral("1")) ||
                !document.UpdateTitle()) {
                state.SkipWithError("open failed");
                return;
            }
            opened = std::chrono::steady_clock::now();
            document.SetModifiedFlag(true);
            document.m_bAutoSave = 1;
            if (!document.SaveInPlace()) {
                state.SkipWithError("save failed");
                return;
            }
        }
        const auto middle = std::chrono::steady_clock::now();
        {
            CZqLayer written;
            written.FromQodBytes(s.drawing);
            written.DaoDataSave(baselineFile);
            CZqLayer read;
            read.SetFileName(baselineFile);
            read.DaoDataRead();
            s.direct.execute(QStringLiteral("UPDATE TBX_File SET iFile = ? WHERE MID = ?"),
                             QVariantList{read.ToQodBytes(), QLatin1String(Key)});
        }
        const auto end = std::chrono::steady_clock::now();
        documentTime += secondsOf(middle - start);
        openTime += secondsOf(opened - start);
        baselineTime += secondsOf(end - middle);
        state.SetIterationTime(secondsOf(middle - start));
    }
    state.counters["vertices"] = double(Curves) * VerticesPerCurve;
    state.counters["ratio"] = baselineTime > 0 ? documentTime / baselineTime : 0;
    state.counters["target"] = 1.5;
    state.counters["open_share"] = documentTime > 0 ? openTime / documentTime : 0;
}
BENCHMARK(BM_OpenAndSaveBackAgainstKernelFileAndBlob)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace
