#include "CFabricStatDlg.h"

CFabricStatDlg::CFabricStatDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}
