#include "CLabelInfoDlg.h"

CLabelInfoDlg::CLabelInfoDlg() : CResizableDialog(TemplateId, nullptr) {}
