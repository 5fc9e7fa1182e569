/*
 * Makes the program's windows one after another without showing them, apart from the waiting
 * window, so that each handles its language texts, and frees each before the next.
 */
#include "ReporterLanguageExport.h"

#include "QtTimerClock.h"
#include "ReportAboutBox.h"
#include "ReportDataModule2.h"
#include "ReportLoginFrm.h"
#include "ReportMainFrm.h"
#include "ReportSysMgr.h"
#include "TMsnForm.h"
#include "TReportManager.h"
#include "TWaitLoadingFrm.h"

#include <QDir>

void RunReporterLanguageExport(TDataModule2 &data, TDataModule1 &dataSets)
{
    TWaitLoadingFrm waiting;
    waiting.showNow();
    if (!QDir().mkpath(data.cLanguagefilePart))
        QDir().mkpath(data.cLanguagefilePart);
    data.sysMgr().SetLanguageArr(data.formLanguage());
    {
        TLoginFrm login(data);
    }
    {
        // The toast is given no data module, so its texts need a call of their own.
        TMsnForm toast(QtTimerClock::instance());
        toast.loadTexts(data.formLanguage());
    }
    {
        TAboutBox about(data);
    }
    {
        TReportManager catalogue(data);
    }
    data.DBName.clear();
    {
        TMainFrm main(data, dataSets);
    }
    waiting.close();
}
