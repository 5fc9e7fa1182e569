#pragma once

#include "PreparedReport.h"
#include "PreparedSearch.h"
#include "ReportPreviewPresenter.h"

#include <QList>
#include <QPrintPreviewDialog>

#include <optional>

class MessageBoxPresenter;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QTreeWidget;
class QTreeWidgetItem;
class ReportPrompts;

// The preview of a prepared report: print, page setup, zoom and the pages; the export of the
// report as a PDF file, as JPEG pictures (one a page) or as an .xlsx workbook, and the quick
// export, which writes the last export's kind again beside the last exported file under a free
// name; finding a text; the outline of pages and their bands; saving the prepared report and
// opening a saved one. An export or file that cannot be written or read says so in a box. The
// window fits its screen; its commands sit on a bar of their own below Qt's; what the layout
// printed empty or left out shows below the pages.
class ReportPreviewDialog final : public QPrintPreviewDialog
{
    Q_OBJECT
public:
    ReportPreviewDialog(QList<PreparedPage> pages, ReportPrompts &prompts, MessageBoxPresenter &boxes,
                        QWidget *parent = nullptr, const QStringList &warnings = {});
    ~ReportPreviewDialog() override;

    // The pages as a PDF file; false when it cannot be written.
    static bool exportPdf(const QList<PreparedPage> &pages, const QString &path);
    // Page i as "<stem>_<i>.jpg" beside the chosen name (the name itself for one page); the
    // files written, empty when one could not be.
    static QStringList exportJpeg(const QList<PreparedPage> &pages, const QString &path);

    const QList<PreparedPage> &pages() const { return m_pages; }
    // The page the preview shows, from 1.
    int currentPage() const;
    // The last hit of the find, marked on its page.
    std::optional<PreparedSearch::Hit> hit() const { return m_hit; }
    // The outline's text of a band as it printed: its caption, its data row when its band
    // printed more than once, and its first text.
    static QString outlineText(const QList<PreparedPage> &pages, int page, int band);

private:
    enum class ExportKind
    {
        Pdf,
        Jpeg,
        Workbook,
    };

    void addActions();
    void addOutline();
    void addScreenPlaces();
    void addWarnings(const QStringList &warnings);
    // The page shown, with the page box and the navigation following it.
    void showPage(int page);
    void fillOutline();
    void paintPages(QPrinter *printer);
    void askExport(ExportKind kind);
    bool exportTo(ExportKind kind, const QString &path, QString *error);
    void quickExport();
    void findNext();
    void openPrepared();
    void savePrepared();
    void showOutlineItem(QTreeWidgetItem *item);

    void refuse(const QString &text);

    QList<PreparedPage> m_pages;
    ReportPrompts &m_prompts;
    MessageBoxPresenter &m_boxes;
    QPrintPreviewWidget *m_view = nullptr;
    QTreeWidget *m_outline = nullptr;
    QLineEdit *m_findText = nullptr;
    std::optional<PreparedSearch::Hit> m_hit;
    ExportKind m_lastKind = ExportKind::Pdf;
    QString m_lastExport;
};

// Opens the preview window.
class DialogPreviewPresenter final : public ReportPreviewPresenter
{
public:
    DialogPreviewPresenter(ReportPrompts &prompts, MessageBoxPresenter &boxes)
        : m_prompts(prompts), m_boxes(boxes)
    {
    }
    void showPreview(QWidget *parent, const QString &title, const QList<PreparedPage> &pages,
                     const QStringList &warnings) override;

private:
    ReportPrompts &m_prompts;
    MessageBoxPresenter &m_boxes;
};
