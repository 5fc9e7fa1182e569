/*
 * Constructs the strip on template 659; the base does the rest.
 */
#include "CDaoMianLKouJDlg.h"

CDaoMianLKouJDlg::CDaoMianLKouJDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}
