#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ReportModel {
class Report;
}

// A template for every report-type code ("QO_R_T_147" … "QO_R_T_167") holding the objects
// that the code's data preparation uses, and the three templates of the drawing program's
// report centre ("QO_D_001" … "QO_D_003"), which show the company row.
namespace StandardReportTemplates {

// The report-type codes there is a template for.
QStringList ReportTypes();
// The template of a code; false (the report empty) for an unknown code.
bool Build(ReportModel::Report &report, const QString &code);
// The same in the template file format; empty for an unknown code.
QByteArray File(const QString &code);

// The report centre's file names, in the order of its list: "QO_D_001.rpt", "QO_D_003.rpt",
// "QO_D_002.rpt".
QStringList DrawingReportFiles();

} // namespace StandardReportTemplates
