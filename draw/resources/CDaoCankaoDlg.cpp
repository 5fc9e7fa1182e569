/*
 * Hands template 654 to the dialog base and adds nothing else.
 */
#include "CDaoCankaoDlg.h"

CDaoCankaoDlg::CDaoCankaoDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}
