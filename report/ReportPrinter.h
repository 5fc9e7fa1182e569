#pragma once

#include "ReportPrintOptions.h"

#include <QString>
#include <QStringList>

class QWidget;
class ReportPreviewPresenter;
class TDataModule1;
class TDataModule2;

// The print of one stored report: its template read anew from the picture catalog, filled and
// adapted by the data preparation, laid out and shown in the preview.
class ReportPrinter
{
public:
    // The printing window's messages: 1 for a report without template, 9 for a missing object.
    ReportPrinter(TDataModule2 &data, TDataModule1 &dataSets, ReportPreviewPresenter &preview,
                  QStringList messages);

    // False when nothing was shown: the message or the error was shown instead.
    bool Print(QWidget *parent, const QString &reportMid, const QString &reportType, const QString &condition,
               const ReportPrintOptions &options);

private:
    TDataModule2 &m_data;
    TDataModule1 &m_dataSets;
    ReportPreviewPresenter &m_preview;
    QStringList m_messages;
};
