#pragma once

#include "ReportModel.h"

// A report of every band and object kind, for the format's round trip and the fuzz seeds.
void BuildSampleReport(ReportModel::Report &report);
