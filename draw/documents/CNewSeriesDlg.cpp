#include "CNewSeriesDlg.h"

CNewSeriesDlg::CNewSeriesDlg() : CNormalTypeNameDlg(TemplateId, QStringLiteral("款式系列")) {}
