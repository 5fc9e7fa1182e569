// Prepared report files: the reader refuses what is damaged and never crashes.
#include "FuzzTarget.h"
#include "PreparedReportFile.h"
#include "ReportData.h"
#include "ReportLayout.h"
#include "ReportModel.h"
#include "SampleReports.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QList<PreparedPage> pages;
    QString error;
    // The result and the message are ignored, because a refused input is a normal outcome and only
    // a crash counts.
    PreparedReportFile::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), pages,
                             &error);
    return 0;
}

QList<QByteArray> FuzzSeeds()
{
    ReportModel::Report report;
    BuildSampleReport(report);
    ReportTables data;
    // One row under the field name 1, which the sample's Cell memo prints, so the first seed has a
    // value to show.
    data.add(QStringLiteral("frxDBColorSize"), {QStringLiteral("1")}).addRow({3});
    ReportLayout layout(report, data);
    return {PreparedReportFile::write(layout.prepare()), PreparedReportFile::write({})};
}
