#include "SewingTools.h"

#include "CQoBaseView.h"
#include "CZqZipSewTool.h"

namespace SewingTools {

void RegisterTools(ToolMakers &makers)
{
    makers.Add<CZqZipSewTool>(QLatin1String(CQoBaseView::kZipSewToolClass));
}

} // namespace SewingTools
