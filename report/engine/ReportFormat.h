#pragma once

#include <QByteArray>
#include <QString>

namespace ReportModel {
class Report;
}

// The suite's template file: XML with the root <qelvo-report version="1">, pages of bands of
// objects, each an element whose attributes hold its values; a memo's text is its content.
namespace ReportFormat {

constexpr int Version = 1;

QByteArray write(const ReportModel::Report &report);
// Replaces the report's pages by those of the file; false, the report cleared, with the
// line and the reason when the file is no template of this version.
bool read(const QByteArray &bytes, ReportModel::Report &report, QString *error);

} // namespace ReportFormat
