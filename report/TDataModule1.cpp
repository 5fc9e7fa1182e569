#include "TDataModule1.h"

#include "TDataModule2.h"

TDataModule1::TDataModule1(TDataModule2 &data) : Qry_ReportType(data.ADOCon_Data), m_data(data) {}
