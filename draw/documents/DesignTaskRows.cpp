#include "DesignTaskRows.h"

const char *const DesignTaskRows =
    "SELECT t.*, d.cShipping AS Ship_, d.iYear AS Year_, d.cSeason AS Season_, d.tDateA AS DateA_, "
    "d.tDateB AS DateB_, d.cCustomerName AS Customer_, d.cCustomerMID AS CustomerMID_, d.cBrand AS Brand_ "
    "FROM MarketAnalysis t LEFT JOIN MarketAnalysis d ON t.cPreMID = d.MID "
    "WHERE COALESCE(d.cPreMID, '') = '' AND COALESCE(t.cPreMID, '') <> '' AND ";
