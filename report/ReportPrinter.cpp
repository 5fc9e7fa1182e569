/*
 * Runs one print as a chain that stops at the first failure: the stored template is read and
 * parsed into a model, the preparation fills that model, and the layout turns it into pages for
 * the preview. A failing step shows its text through the message object and returns false.
 * Preparation and layout share the one local model, so the layout has to come after the
 * preparation.
 */
#include "ReportPrinter.h"

#include "MessageFormat.h"
#include "ReportDataModule2.h"
#include "ReportFormat.h"
#include "ReportLayout.h"
#include "ReportModel.h"
#include "ReportPreparation.h"
#include "ReportPreviewPresenter.h"
#include "ReportSysMgr.h"
#include "TDataModule1.h"

#include "platform/ado/Recordset.h"

ReportPrinter::ReportPrinter(TDataModule2 &data, TDataModule1 &dataSets, ReportPreviewPresenter &preview,
                             QStringList messages)
    : m_data(data), m_dataSets(dataSets), m_preview(preview), m_messages(std::move(messages))
{
}

bool ReportPrinter::Print(QWidget *parent, const QString &reportMid, const QString &reportType,
                          const QString &condition, const ReportPrintOptions &options)
{
    TSysMgr &sysMgr = m_data.sysMgr();
    qelvo::ado::Recordset stored(m_data.ADOCon_Data);
    if (!stored.open(QStringLiteral("SELECT Files FROM jqerppictur.JqFileStorage WHERE LID = ?"),
                     QVariantList{reportMid})) {
        sysMgr.ErrorPop(stored.errorText());
        return false;
    }
    // A missing row becomes a null variant, so it ends in the same warning as a null Files value.
    const QVariant files = stored.isEof() ? QVariant() : stored.field(QStringLiteral("Files")).value();
    if (files.isNull()) {
        sysMgr.WarningPop(m_messages.value(1));
        return false;
    }
    // A fresh template for every print: the stored one is never changed, and generated columns
    // never pile up from one print to the next.
    ReportModel::Report report;
    QString error;
    if (!ReportFormat::read(files.toByteArray(), report, &error)) {
        sysMgr.ErrorPop(error);
        return false;
    }
    ReportPreparation preparation(m_dataSets, report);
    if (!preparation.PrepareReportData(reportType, condition, options)) {
        // A missing template object is named in message 9 as a warning; other failures show the
        // preparation's own error text.
        if (!preparation.missingObject().isEmpty())
            sysMgr.WarningPop(FormatMessage(m_messages.value(9), {preparation.missingObject()}));
        else
            sysMgr.ErrorPop(preparation.errorText());
        return false;
    }
    ReportLayout layout(report, m_dataSets);
    const QList<PreparedPage> pages = layout.prepare();
    // The warnings are asked for after prepare(), since they describe that layout run.
    m_preview.showPreview(parent, QStringLiteral("报表预览"), pages, layout.warnings());
    return true;
}
