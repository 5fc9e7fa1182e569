/*
 * Switches the active drawing to the part-save view, then fetches that view's tool to give it the
 * library kind.
 */
#include "PartSaveHandOver.h"

#include "CZqPartSaveTool.h"
#include "ViewEngine.h"

#include "draw/views/base/PaneHost.h"
#include "kernel/CZqLayer.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"

namespace {

const char PartSaveViewClass[] = "CZqPartSaveView";
constexpr int kSavePartOpType = 11022;

} // namespace

CZqPartSaveTool *StartPartSaveTool(PaneHost &host, int saveKind)
{
    const std::optional<ActiveDrawingFacts> drawing = host.ActiveDrawing();
    if (!drawing)
        return nullptr;
    // A refused switch is only reported: the lines below still run, so the layer gets its
    // operation type even when the returned tool is null.
    if (!host.SwitchActiveToolView(QString::fromLatin1(PartSaveViewClass)))
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("failed to save part"), MB_OK);
    CZqPartSaveTool *tool = EngineOfView<CZqPartSaveTool>(host.ActiveToolView(), PartSaveViewClass);
    if (tool)
        tool->m_nSaveKind = saveKind;
    if (drawing->layer)
        drawing->layer->SetOpType(kSavePartOpType);
    return tool;
}
