/*
 * Loads a DXF file through a converter and passes each curve or text it made to a callback, which
 * puts it into a layer or a part. The file is read whole before the first callback runs, so a
 * refused file leaves the target as it was. Both entry points test their target first, and a null
 * one returns before the report is touched.
 */
#include "QoFileIOImport.h"

#include "CQoDXFImport.h"
#include "CZqCurve.h"
#include "CZqLayer.h"
#include "CZqPartDatas.h"
#include "CZqText.h"

#include <type_traits>

namespace {

// Runs a converter on the file, hands each curve and text it made to add and fills the report.
template <typename Add> int ImportFile(const QString &path, int mode, DxfImportReport *report, Add add)
{
    DxfImportReport own;
    // Without a caller's report the results go to a local one, so the code below needs no null
    // checks.
    DxfImportReport &told = report ? *report : own;
    told = DxfImportReport();
    CQoDXFImport import;
    import.SetMode(mode);
    if (!import.ReadFile(path)) {
        told.error = import.GetLastError();
        return 0;
    }
    for (const auto &object : import.GetObjects()) {
        const QString kind = object->ClassName();
        if (kind == QLatin1String("CZqCurve")) {
            add(static_cast<const CZqCurve &>(*object));
            ++told.curves;
        } else if (kind == QLatin1String("CZqText")) {
            add(static_cast<const CZqText &>(*object));
            ++told.texts;
        }
    }
    told.leftOut = import.GetLeftOut().Text();
    return 1;
}

} // namespace

int GetBaseDatasFromDXF(const QString &path, CZqLayer *layer, int mode, DxfImportReport *report)
{
    if (!layer)
        return 0;
    // The casts in ImportFile give the argument its exact type, which picks the add method at
    // compile time.
    return ImportFile(path, mode, report, [layer](const auto &object) {
        if constexpr (std::is_same_v<std::decay_t<decltype(object)>, CZqCurve>)
            layer->AddCurve(object);
        else
            layer->AddText(object);
    });
}

int GetPartDatasFromDXF(const QString &path, CZqPartDatas *part, int mode, DxfImportReport *report)
{
    if (!part)
        return 0;
    if (!ImportFile(path, mode, report, [part](const CZqBase &object) { part->AddData(object.Clone()); }))
        return 0;
    part->SetBasePoint(part->DaoGetMiddlePoint());
    return 1;
}
