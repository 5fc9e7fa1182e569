// The record openers' calls on the file panel of related drawings. The panel is not built
// yet: its slots are filled when it comes, so these do nothing until then.
#include "CDocTreeManagerDlg.h"

void CDocTreeManagerDlg::LoadFilePanel(int) {}

void CDocTreeManagerDlg::ActivateFilePanelTab(int) {}
