#pragma once

#include "PreparedReport.h"
#include "ReportPreviewPresenter.h"

#include <QList>
#include <QPrintPreviewDialog>

class MessageBoxPresenter;
class QPrinter;
class ReportPrompts;

// The preview of a prepared report: print, page setup, zoom and the pages, and the export of
// the report as a PDF file or as JPEG pictures, one a page; an export that cannot be written
// says so in an error box.
class ReportPreviewDialog final : public QPrintPreviewDialog
{
    Q_OBJECT
public:
    ReportPreviewDialog(QList<PreparedPage> pages, ReportPrompts &prompts, MessageBoxPresenter &boxes,
                        QWidget *parent = nullptr);
    ~ReportPreviewDialog() override;

    // The pages as a PDF file; false when it cannot be written.
    static bool exportPdf(const QList<PreparedPage> &pages, const QString &path);
    // Page i as "<stem>_<i>.jpg" beside the chosen name (the name itself for one page); the
    // files written, empty when one could not be.
    static QStringList exportJpeg(const QList<PreparedPage> &pages, const QString &path);

private:
    void paintPages(QPrinter *printer);
    void askPdf();
    void askJpeg();

    void refuseExport(const QString &path);

    QList<PreparedPage> m_pages;
    ReportPrompts &m_prompts;
    MessageBoxPresenter &m_boxes;
};

// Opens the preview window.
class DialogPreviewPresenter final : public ReportPreviewPresenter
{
public:
    DialogPreviewPresenter(ReportPrompts &prompts, MessageBoxPresenter &boxes)
        : m_prompts(prompts), m_boxes(boxes)
    {
    }
    void showPreview(QWidget *parent, const QString &title, const QList<PreparedPage> &pages) override;

private:
    ReportPrompts &m_prompts;
    MessageBoxPresenter &m_boxes;
};
