#include "CLineBaseDlg.h"

CLineBaseDlg::CLineBaseDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}
