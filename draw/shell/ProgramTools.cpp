#include "ProgramTools.h"

#include "EditTools.h"
#include "FrameTools.h"
#include "LineTools.h"
#include "PenTools.h"
#include "ResourceTools.h"
#include "SewingTools.h"
#include "ViewTools.h"

void RegisterProgramTools(ToolMakers &makers)
{
    ViewTools::RegisterTools(makers);
    PenTools::RegisterTools(makers);
    EditTools::RegisterTools(makers);
    LineTools::RegisterTools(makers);
    SewingTools::RegisterTools(makers);
    ResourceTools::RegisterTools(makers);
    FrameTools::RegisterTools(makers);
}

namespace {

struct ProgramToolSet
{
    ProgramToolSet() : table((RegisterProgramTools(makers), makers))
    {
        if (!table.Errors().isEmpty())
            qFatal("%s", qPrintable(table.Errors().join(QLatin1Char('\n'))));
    }
    ToolMakers makers;
    ToolViewTable table;
};

} // namespace

const ToolViewTable &ProgramToolViews()
{
    static const ProgramToolSet tools;
    return tools.table;
}
