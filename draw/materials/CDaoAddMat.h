// The add-fabric dialog (dialog 878) of the colour-scheme dialog: it ends with 1102 when a
// fabric was picked, whose fill region (picture, kind 2, in use, material record) m_region
// then holds, and with 1103 when cancelled. Its window comes with the material library's
// fabric pages; until then only a run installed in its place (tests) answers, and the
// colour-scheme dialog offers no add while IsAvailable is false.
#pragma once

#include "draw/dialogs/ClassRunner.h"
#include "kernel/FillColorRegion.h"

class CDaoAddMat
{
public:
    static constexpr int TemplateId = 878;
    static constexpr int ResultOk = 1102;
    static constexpr int ResultCancel = 1103;
    using Runner = ClassRunner<CDaoAddMat>;

    static bool IsAvailable() { return bool(Runner::Get()); }
    int DoModal() { return Runner::Get() ? Runner::Get()(*this) : ResultCancel; }

    FillColorRegion m_region;
};
