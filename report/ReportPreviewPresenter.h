#pragma once

#include "PreparedReport.h"

#include <QList>
#include <QString>

class QWidget;

// Shows a prepared report: the program opens the preview window, tests record the pages.
class ReportPreviewPresenter
{
public:
    virtual ~ReportPreviewPresenter() = default;
    // Modal; returns when the preview closes.
    virtual void showPreview(QWidget *parent, const QString &title, const QList<PreparedPage> &pages) = 0;
};
