#pragma once
// Records the prints the report program shows, and writes each as a PDF file when asked.
#include "ReportPreviewDialog.h"
#include "ReportPreviewPresenter.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class RecordingPreview final : public ReportPreviewPresenter
{
public:
    void showPreview(QWidget *parent, const QString &title, const QList<PreparedPage> &pages,
                     const QStringList &layoutWarnings) override
    {
        warnings = layoutWarnings;
        const QWidget *window = parent ? parent->window() : nullptr;
        shown << QStringLiteral("%1 shown=%2").arg(title).arg(window && window->isVisible());
        this->pages = pages;
        if (!pdfPath.isEmpty())
            written = ReportPreviewDialog::exportPdf(pages, pdfPath);
        if (whileShown)
            whileShown();
    }

    // The texts of the last print's items, page after page.
    QStringList texts() const
    {
        QStringList out;
        for (const PreparedPage &page : pages)
            for (const PreparedItem &item : page.items)
                if (item.kind == PreparedItem::Kind::Text)
                    out << item.text;
        return out;
    }

    QStringList shown;
    QList<PreparedPage> pages;
    QStringList warnings;
    QString pdfPath;
    bool written = false;
    std::function<void()> whileShown;
};
