// Template files: the reader names what is wrong and never crashes.
#include "FuzzTarget.h"
#include "ReportFormat.h"
#include "SampleReports.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ReportModel::Report report;
    QString error;
    ReportFormat::read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), report, &error);
    return 0;
}

QList<QByteArray> FuzzSeeds()
{
    ReportModel::Report report;
    BuildSampleReport(report);
    // A frame far past an integer once converted a double out of range.
    return {ReportFormat::write(report), QByteArray("<qelvo-report version=\"1\"><page/></qelvo-report>"),
            QByteArray("<qelvo-report version=\"1\"><page><band kind=\"master-data\"><memo name=\"M\" "
                       "frame=\"1e102\">x</memo></band></page></qelvo-report>")};
}
