/*
 * Starts the program in one of two ways: without arguments through the login, with arguments
 * straight from the connection and report they name. Both ways then connect the data sets, build
 * the printing window on them and hand it to the main loop. A technical failure ends with exit
 * code 1, a refused request with a warning and 0.
 */
#include "ReporterMain.h"

#include "MessageBoxPresenter.h"
#include "ReportDesigner.h"
#include "ReportSysMgr.h"
#include "ReporterLanguageExport.h"
#include "TDataModule1.h"
#include "TReportManager.h"
#include "platform/ReportCommandLine.h"
#include "platform/SystemSettings.h"

#include <QGuiApplication>

namespace {

// The cipher's text for a connection value that is no AES text.
const char *const UndecipherableArgument = "Invalid buffer size for decryption";

int fail(TSysMgr &sysMgr, const QString &error)
{
    sysMgr.boxes().showBox(MessageBoxPresenter::BoxKind::Error, error);
    return 1;
}

int refuse(TSysMgr &sysMgr, int text)
{
    sysMgr.WarningPop(sysMgr.Text(text));
    return 0;
}

void installCatalogue(TMainFrm &window, TDataModule2 &data, const TDataModule1 &dataSets)
{
    // The opener keeps references, so the data module and data sets must outlive the window. Each
    // call makes a new catalogue with the field names as they are at that moment. The report to
    // locate is set before exec, because the catalogue reads it when it is first shown.
    window.setCatalogueOpener([&data, &dataSets](TMainFrm &owner, const QString &locateMid) {
        TReportManager catalogue(data, &owner);
        InstallReportDesigner(catalogue, dataSets.fieldsByDataSet());
        if (!locateMid.isEmpty())
            catalogue.cLocateRprtMID = locateMid;
        catalogue.exec();
    });
}

} // namespace

int ReporterMain(const QStringList &arguments, const ReporterEnvironment &environment)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tallyprint"));
    TSysMgr sysMgr(*environment.boxes);
    TDataModule2 data(environment.programFolder, sysMgr, *environment.prompts);
    if (!environment.protectionFolder.isEmpty())
        data.protectionFolder = environment.protectionFolder;
    // The protection folder has to be in place before this call; an empty one leaves the data
    // module's own value.
    data.DataModuleCreate();

    // Declared in this order so that an early return frees the window before the data sets it
    // refers to.
    std::unique_ptr<TDataModule1> dataSets;
    std::unique_ptr<TMainFrm> window;
    QString error;
    if (arguments.isEmpty()) {
        if (!data.ExecuteByLoginManual(environment.runLogin, &error))
            return fail(sysMgr, error);
        if (data.DBName.isEmpty())
            return 0;
        dataSets = std::make_unique<TDataModule1>(data);
        if (!dataSets->DataModuleCreate(&error))
            return fail(sysMgr, error);
        window = std::make_unique<TMainFrm>(data, *dataSets);
        installCatalogue(*window, data, *dataSets);
        window->setPreview(environment.preview);
        window->LoadReports();
    } else if (arguments.size() < ReportCommandLine::ClientCount) {
        return refuse(sysMgr, 4);
    } else {
        const std::optional<ReportCommandLine> line =
            ReportCommandLine::read(arguments, SystemSettings().sharedKeyText());
        if (!line)
            return fail(sysMgr, QLatin1String(UndecipherableArgument));
        data.DBIpAddress = line->server;
        data.DBName = line->catalog;
        data.DBUser = line->user;
        data.DBPassWord = line->password;
        data.cCaller = line->caller;
        if (data.DBIpAddress.isEmpty() || data.DBName.isEmpty())
            return refuse(sysMgr, 5);
        if (!data.ConnectToDataBase(&error))
            return fail(sysMgr, error);
        dataSets = std::make_unique<TDataModule1>(data);
        if (!dataSets->DataModuleCreate(&error))
            return fail(sysMgr, error);
        window = std::make_unique<TMainFrm>(data, *dataSets);
        installCatalogue(*window, data, *dataSets);
        window->setPreview(environment.preview);
        window->cRprtType = line->kind;
        if (window->cRprtType.isEmpty())
            return refuse(sysMgr, 6);
        window->cPrintCondition = line->condition;
        // A start with arguments names its report, so finding none ends the program; after a login
        // the window opens whatever LoadReports returns.
        if (!window->LoadReports())
            return refuse(sysMgr, 7);
        if (window->bPrintDirectly) {
            try {
                window->PrintClick();
            } catch (...) {
            }
        }
    }

    environment.runMainLoop(*window);
    // The window is freed first, since the export builds a printing window of its own on the same
    // data sets.
    window.reset();
    if (data.bWriteLanguage)
        RunReporterLanguageExport(data, *dataSets);
    return 0;
}
