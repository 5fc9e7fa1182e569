#include "LanguageExport.h"

#include "BrowserLanguageForms.h"
#include "FileRoutines.h"
#include "QtTimerClock.h"
#include "SheetLanguageForms.h"
#include "TAboutBox.h"
#include "TDataModule2.h"
#include "TGuideFrm.h"
#include "TLoginFrm.h"
#include "TMainFrm.h"
#include "TMsnForm.h"
#include "TPictrue.h"
#include "TSysMgr.h"
#include "TUserSettingFrm.h"
#include "TWaitLoadingFrm.h"

#include <QDir>

#include <utility>

using namespace Qt::Literals::StringLiterals;

const QStringList &LanguageExport::FormOrder()
{
    static const QStringList order = {
        u"TSyncStateFrm"_s,
        u"TOutputPrintRecordFrm"_s,
        u"TAccessoryFrm"_s,
        u"TFileBackupFrm"_s,
        u"TFileHistoryVersionFrm"_s,
        u"TDeleteFileFrm"_s,
        u"TTemplateExceptionFrm"_s,
        u"TCuttingTableFrm"_s,
        u"TEditFileInfoAfterFragFileFrm"_s,
        u"TBasicUnitFrm"_s,
        u"TUserSettingFrm"_s,
        u"TAssociatedFileFrm"_s,
        u"TSizeTemplateFrm"_s,
        u"TDownloadPatternFilesFrm"_s,
        u"TCustomersFrm"_s,
        u"TMaterialFrm"_s,
        u"TUploadAccessoryFrm"_s,
        u"TGuideFrm"_s,
        u"TLoginFrm"_s,
        u"TBindFrm"_s,
        u"TMsnForm"_s,
        u"TNewTaskFrm"_s,
        u"TSizeFrm"_s,
        u"TDetailFrm"_s,
        u"TPublicFrm"_s,
        u"TAboutBox"_s,
        u"TModelName"_s,
        u"TExcelAwoke"_s,
        u"TExcelInputPreview"_s,
        u"TPictrue"_s,
        u"TTempleteInput"_s,
    };
    return order;
}

LanguageExport::LanguageExport(TDataModule2 &module) : module_(module)
{
    setMaker(u"TUserSettingFrm"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<TUserSettingFrm>(data.ADOConnection1(), data.cUserCode, data.formLanguage());
    });
    setMaker(u"TGuideFrm"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<TGuideFrm>(data, SysMgr());
    });
    setMaker(u"TLoginFrm"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<TLoginFrm>(data);
    });
    setMaker(u"TMsnForm"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        auto toast = std::make_unique<TMsnForm>(QtTimerClock::instance());
        toast->loadTexts(data.formLanguage());
        return toast;
    });
    setMaker(u"TPictrue"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<TPictrue>(data.formLanguage(), data.options().programFolder,
                                          QtTimerClock::instance());
    });
    setMaker(u"TAboutBox"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        const TDataModule2::StartOptions &options = data.options();
        return std::make_unique<TAboutBox>(options.programFolder, GetFileVersionText(options.programPath),
                                           data.formLanguage());
    });
}

void LanguageExport::setMaker(const QString &className, FormMaker maker)
{
    Q_ASSERT(FormOrder().contains(className));
    makers_.insert(className, std::move(maker));
}

QStringList LanguageExport::formsWithMaker() const
{
    QStringList forms;
    for (const QString &className : FormOrder()) {
        if (makers_.contains(className))
            forms.append(className);
    }
    return forms;
}

void LanguageExport::run()
{
    const bool exporting = std::exchange(module_.bWriteLanguage, true);
    TWaitLoadingFrm waiting;
    waiting.showNow();
    if (!QDir().mkpath(module_.LanguageFolder))
        QDir().mkpath(module_.LanguageFolder);
    SysMgr().SetLanguageArr(module_.formLanguage());
    for (const QString &className : FormOrder()) {
        const auto maker = makers_.constFind(className);
        if (maker != makers_.constEnd()) {
            const std::unique_ptr<QWidget> form = (*maker)(module_);
        }
    }
    const QString catalog = std::exchange(module_.DBName, QString());
    {
        const TMainFrm mainWindow(module_);
    }
    module_.DBName = catalog;
    module_.bWriteLanguage = exporting;
    waiting.close();
}

void LanguageExport::WriteEveryForm(TDataModule2 &module)
{
    LanguageExport exporter(module);
    AddBrowserFormMakers(exporter);
    AddSheetFormMakers(exporter);
    exporter.run();
}
