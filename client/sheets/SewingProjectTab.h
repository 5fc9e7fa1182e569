#pragma once

#include "SheetRowsTab.h"

class QMenu;

// The editor's tab "缝制工程": the sheet's sewing-project lines (SewingProject) by their
// typed number, with who made and last changed each; its edit state locks nothing else.
class SewingProjectTab final : public SheetRowsTab
{
    Q_OBJECT
public:
    SewingProjectTab(TSizeFrm &editor, QWidget *page);

    QMenu *Popup_SewingProject() const { return m_menu; }
    void cxTabSheet7Show();

protected:
    void fillNewRow() override;
    void beforePost() override;

private:
    QMenu *m_menu;
};
