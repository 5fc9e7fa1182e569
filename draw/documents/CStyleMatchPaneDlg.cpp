#include "CStyleMatchPaneDlg.h"

CStyleMatchPaneDlg::CStyleMatchPaneDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}
