#include "CSamplePicDlg.h"

CSamplePicDlg::CSamplePicDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}
