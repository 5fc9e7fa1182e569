#pragma once

#include "SheetRowsTab.h"

class ChoiceDelegate;

// The editor's tab "粘朴事项": the sheet's fusing items (TemplateFusing), typed or picked
// from the category tree "FusingItem" ("粘朴事项"), each with its category, maker and time
// of creation.
class FusingTab final : public SheetRowsTab
{
    Q_OBJECT
public:
    FusingTab(TSizeFrm &editor, QWidget *page);

    ChoiceDelegate *typeChoices() const { return m_types; }
    void cxTabSheet10Show();
    // The distinct first-level names under the root "FusingItem".
    void LoadFusingTypes();
    // "粘朴事项": the ticked items of the tree's side list become stored rows.
    void ToolButton45Click();

protected:
    void fillNewRow() override;
    void prepareEdit() override;

private:
    ChoiceDelegate *m_types;
};
