#include "SheetLanguageForms.h"

#include "ClientDataSet.h"
#include "LanguageExport.h"
#include "NeighbourWindows.h"
#include "TAssociatedFileFrm.h"
#include "TBasicUnitFrm.h"
#include "TCustomersFrm.h"
#include "TCuttingTableFrm.h"
#include "TExcelAwoke.h"
#include "TExcelInputPreview.h"
#include "TMaterialFrm.h"
#include "TModelName.h"
#include "TPublicFrm.h"
#include "TSizeFrm.h"
#include "TSizeTemplateFrm.h"
#include "TSysMgr.h"
#include "TTempleteInput.h"
#include "TUploadAccessoryFrm.h"
#include "platform/Spreadsheet.h"

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {
// The template-sheet import rules over an empty workbook that lives as long as the dialog.
struct EmptyWorkbook
{
    Spreadsheet book;
};
class EmptyWorkbookRules final : private EmptyWorkbook, public TTempleteInput
{
public:
    explicit EmptyWorkbookRules(TDataModule2 &data)
        : TTempleteInput(SheetServices{data, SysMgr(), Neighbours(), {}, {}}, book, {})
    {
    }
};

template <typename Form> void addSheetForm(LanguageExport &exporter, const QString &className)
{
    exporter.setMaker(className, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<Form>(SheetServices{data, SysMgr(), Neighbours(), {}, {}});
    });
}
} // namespace

void AddSheetFormMakers(LanguageExport &exporter)
{
    addSheetForm<TSizeFrm>(exporter, u"TSizeFrm"_s);
    addSheetForm<TPublicFrm>(exporter, u"TPublicFrm"_s);
    addSheetForm<TBasicUnitFrm>(exporter, u"TBasicUnitFrm"_s);
    addSheetForm<TCustomersFrm>(exporter, u"TCustomersFrm"_s);
    addSheetForm<TSizeTemplateFrm>(exporter, u"TSizeTemplateFrm"_s);
    addSheetForm<TMaterialFrm>(exporter, u"TMaterialFrm"_s);
    addSheetForm<TCuttingTableFrm>(exporter, u"TCuttingTableFrm"_s);
    exporter.setMaker(u"TAssociatedFileFrm"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<TAssociatedFileFrm>(SheetServices{data, SysMgr(), Neighbours(), {}, {}},
                                                    QString(), QVariantList());
    });
    exporter.setMaker(u"TUploadAccessoryFrm"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<TUploadAccessoryFrm>(SheetServices{data, SysMgr(), Neighbours(), {}, {}},
                                                     QStringList());
    });
    // The import's dialogs, shown empty: their texts are what the language file takes.
    exporter.setMaker(u"TExcelAwoke"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<TExcelAwoke>(data, SysMgr(), ImportRuleSetup());
    });
    exporter.setMaker(u"TExcelInputPreview"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        ClientDataSet empty;
        return std::make_unique<TExcelInputPreview>(data.formLanguage(), empty, QList<ImportViewColumn>(),
                                                    QStringList());
    });
    exporter.setMaker(u"TModelName"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<TModelName>(data, SysMgr(), QString(), QString());
    });
    exporter.setMaker(u"TTempleteInput"_s, [](TDataModule2 &data) -> std::unique_ptr<QWidget> {
        return std::make_unique<EmptyWorkbookRules>(data);
    });
}
