#pragma once

#include "platform/ado/Recordset.h"

class TDataModule2;

// The report program's data sets: one query per data set that the templates read, each under
// its fixed data-set name, and the report types of the printing window.
class TDataModule1
{
public:
    explicit TDataModule1(TDataModule2 &data);

    TDataModule2 &data() const { return m_data; }

    // The report types of the five listed form classes; open after the printing window's
    // LoadReports.
    qelvo::ado::Recordset Qry_ReportType;

private:
    TDataModule2 &m_data;
};
