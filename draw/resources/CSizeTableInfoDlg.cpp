#include "CSizeTableInfoDlg.h"

CSpecInfoDlg::CSpecInfoDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}
