/*
 * Constructs the panel on template 1026 without creating any controls.
 */
#include "CFastenerInfoDlg.h"

CFastenerInfoDlg::CFastenerInfoDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}
