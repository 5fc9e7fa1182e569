#pragma once

#include "PreparedReport.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Shows a prepared report: the program opens the preview window, tests record the pages.
class ReportPreviewPresenter
{
public:
    virtual ~ReportPreviewPresenter() = default;
    // Modal; returns when the preview closes. The warnings say what the layout printed empty or
    // left out.
    virtual void showPreview(QWidget *parent, const QString &title, const QList<PreparedPage> &pages,
                             const QStringList &warnings) = 0;
};
