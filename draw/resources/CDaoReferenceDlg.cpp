/*
 * Constructs the pane on template 660 and puts nothing in it.
 */
#include "CDaoReferenceDlg.h"

CDaoReferenceDlg::CDaoReferenceDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}
