#include "CColorTableDlg.h"

CColorTableDlg::CColorTableDlg(QWidget *parent) : CResizableDialog(TemplateId, parent) {}
