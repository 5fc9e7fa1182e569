#include "ToolMembers.h"

#include "CZqSeamTool.h"
#include "ToolLengthUnit.h"
#include "ToolSeams.h"

std::unique_ptr<CZqToolObject> MakeToolMember(const QString &toolClass, const ToolMakers &makers,
                                              ToolCallTrace *trace)
{
    if (std::unique_ptr<CZqToolObject> tool = makers.Make(toolClass, trace))
        return tool;
    if (const ToolSeam *seam = FindToolSeam(toolClass))
        return std::make_unique<CZqSeamTool>(toolClass, seam->opMode, trace);
    return nullptr;
}

bool IsSeamMember(const CZqToolObject *tool)
{
    return dynamic_cast<const CZqSeamTool *>(tool) != nullptr;
}

void SetToolLengthUnit(CZqToolObject *tool, int unit)
{
    if (auto *taker = dynamic_cast<ToolLengthUnit *>(tool))
        taker->SetLengthUnit(unit);
}
