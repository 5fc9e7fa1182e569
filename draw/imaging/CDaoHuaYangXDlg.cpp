#include "CDaoHuaYangXDlg.h"

CDaoHuaYangXDlg::CDaoHuaYangXDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}
