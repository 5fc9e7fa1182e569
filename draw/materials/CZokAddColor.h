// The add-colour dialog (dialog 879) of the colour-scheme dialog: it ends with IDOK only when a
// colour was picked, which m_crColor then holds. Its window comes with the material library's
// colour rows; until then only a run installed in its place (tests) answers, and the
// colour-scheme dialog offers no add while IsAvailable is false.
#pragma once

#include "draw/dialogs/ClassRunner.h"
#include "kernel/ZqTypes.h"
#include "libs/sqldb/MessageBoxTypes.h"

class CZokAddColor
{
public:
    static constexpr int TemplateId = 879;
    using Runner = ClassRunner<CZokAddColor>;

    static bool IsAvailable() { return bool(Runner::Get()); }
    int DoModal() { return Runner::Get() ? Runner::Get()(*this) : IDCANCEL; }

    COLORREF m_crColor = 0;
};
