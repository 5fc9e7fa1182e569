#pragma once

#include "ReportPrintOptions.h"
#include "ReportTemplateRules.h"

#include <QImage>
#include <QString>
#include <QVariantList>

class TDataModule1;
namespace ReportModel {
class Report;
}

// Fills the data sets of a report-type code for the record that the print condition names and
// adapts the loaded template in memory: bands switched off are hidden, the size columns are
// generated, the picture frame is sized and the fittings lines are stretched. Every value is
// bound; the stored template is never changed.
class ReportPreparation
{
public:
    ReportPreparation(TDataModule1 &dataSets, ReportModel::Report &report);

    // False with missingObject() set when the template lacks an object its code uses, or
    // with errorText() set when a statement failed.
    bool PrepareReportData(const QString &reportType, const QString &condition,
                           const ReportPrintOptions &options);

    QString missingObject() const { return m_missingObject; }
    QString errorText() const { return m_errorText; }
    // The template picture the sample notice shows (null when there is none).
    QImage templatePicture() const { return m_templatePicture; }

private:
    bool open(const char *dataSetName, const QString &sql, const QVariantList &values = {});
    QString firstValue(const char *dataSetName, const char *field) const;
    bool sheetSizes(QStringList *sizes);
    bool prepareStyle();
    bool prepareWorkUp();
    bool prepareSpec();
    bool prepareSampleNotice(const QString &code, const ReportPrintOptions &options);
    bool prepareStylePrint(const ReportPrintOptions &options);
    bool prepareCuttingSheet();
    bool prepareSpecSheet();
    bool prepareFittingsSheet(const ReportPrintOptions &options);
    bool workUpGuideOf(const char *pictureDataSet);
    bool measureTable(ReportTemplateRules::MeasureLayout layout);
    void hide(const char *bandName);

    TDataModule1 &m_dataSets;
    ReportModel::Report &m_report;
    QString m_key;
    QString m_missingObject;
    QString m_errorText;
    QImage m_templatePicture;
};
