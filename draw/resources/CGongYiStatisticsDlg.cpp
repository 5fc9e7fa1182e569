#include "CGongYiStatisticsDlg.h"

CGongYiStatisticsDlg::CGongYiStatisticsDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent) {}
