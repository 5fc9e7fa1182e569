#include "CSpecInfoDlg.h"

CSpecInfoDlg::CSpecInfoDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}
