#include "BrowserLanguageForms.h"

#include "FileRegistration.h"
#include "LanguageExport.h"
#include "TAccessoryFrm.h"
#include "TBindFrm.h"
#include "TDetailFrm.h"
#include "TDownloadPatternFilesFrm.h"
#include "TEditFileInfoAfterFragFileFrm.h"
#include "TFileBackupFrm.h"
#include "TFileHistoryVersionFrm.h"
#include "TNewTaskFrm.h"
#include "TOutputPrintRecordFrm.h"
#include "TSyncStateFrm.h"
#include "TTemplateExceptionFrm.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {
template <typename Form> void addPlain(LanguageExport &exporter, const QString &className)
{
    exporter.setMaker(className,
                      [](TDataModule2 &) -> std::unique_ptr<QWidget> { return std::make_unique<Form>(); });
}

template <typename Form> void addWithData(LanguageExport &exporter, const QString &className)
{
    exporter.setMaker(className, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<Form>(data);
    });
}
} // namespace

void AddBrowserFormMakers(LanguageExport &exporter)
{
    addPlain<TSyncStateFrm>(exporter, u"TSyncStateFrm"_s);
    addPlain<TOutputPrintRecordFrm>(exporter, u"TOutputPrintRecordFrm"_s);
    addPlain<TTemplateExceptionFrm>(exporter, u"TTemplateExceptionFrm"_s);
    addPlain<TEditFileInfoAfterFragFileFrm>(exporter, u"TEditFileInfoAfterFragFileFrm"_s);
    addPlain<TBindFrm>(exporter, u"TBindFrm"_s);
    addWithData<TAccessoryFrm>(exporter, u"TAccessoryFrm"_s);
    addWithData<TFileBackupFrm>(exporter, u"TFileBackupFrm"_s);
    addWithData<TFileHistoryVersionFrm>(exporter, u"TFileHistoryVersionFrm"_s);
    exporter.setMaker(u"TDownloadPatternFilesFrm"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<TDownloadPatternFilesFrm>(data, DownloadWindowContext{});
    });
    exporter.setMaker(u"TNewTaskFrm"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        // The values the dialog edits live as long as the dialog.
        auto values = std::make_shared<NewFileValues>();
        auto form = std::make_unique<TNewTaskFrm>(data, *values, TNewTaskFrm::Downloads{});
        QObject::connect(form.get(), &QObject::destroyed, [values] {});
        return form;
    });
    exporter.setMaker(u"TDetailFrm"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<TDetailFrm>(data, DetailFrmContext{});
    });
}
