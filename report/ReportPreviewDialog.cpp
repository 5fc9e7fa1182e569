#include "ReportPreviewDialog.h"

#include "MessageBoxPresenter.h"
#include "ReportPainter.h"
#include "ReportPrompts.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QToolBar>

namespace {

// The resolution of exported pictures and PDF files.
constexpr int ExportDpi = 150;

} // namespace

ReportPreviewDialog::ReportPreviewDialog(QList<PreparedPage> pages, ReportPrompts &prompts,
                                         MessageBoxPresenter &boxes, QWidget *parent)
    : QPrintPreviewDialog(parent), m_pages(std::move(pages)), m_prompts(prompts), m_boxes(boxes)
{
    setObjectName(QStringLiteral("ReportPreview"));
    resize(1000, 760);
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreviewDialog::paintPages);
    if (auto *bar = findChild<QToolBar *>()) {
        bar->addSeparator();
        QAction *pdf = bar->addAction(QStringLiteral("导出 PDF"), this, &ReportPreviewDialog::askPdf);
        pdf->setObjectName(QStringLiteral("exportPdf"));
        QAction *jpeg = bar->addAction(QStringLiteral("导出 JPEG"), this, &ReportPreviewDialog::askJpeg);
        jpeg->setObjectName(QStringLiteral("exportJpeg"));
    }
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

void ReportPreviewDialog::paintPages(QPrinter *printer)
{
    ReportPainter::render(*printer, m_pages);
}

bool ReportPreviewDialog::exportPdf(const QList<PreparedPage> &pages, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(ExportDpi);
    return ReportPainter::render(writer, pages);
}

QStringList ReportPreviewDialog::exportJpeg(const QList<PreparedPage> &pages, const QString &path)
{
    const QFileInfo target(path);
    QStringList written;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const PreparedPage &page = pages.at(i);
        const QString file = pages.size() == 1
                                 ? path
                                 : target.dir().filePath(
                                       QStringLiteral("%1_%2.jpg").arg(target.completeBaseName()).arg(i + 1));
        const double dotsPerMm = ExportDpi / 25.4;
        QImage picture(qRound(page.paperWidth * dotsPerMm), qRound(page.paperHeight * dotsPerMm),
                       QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            ReportPainter::paintPage(painter, page, ExportDpi);
        }
        if (!picture.save(file, "JPG"))
            return {};
        written << file;
    }
    return written;
}

void ReportPreviewDialog::askPdf()
{
    const QString path =
        m_prompts.saveFile(this, QStringLiteral("report.pdf"), QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty() && !exportPdf(m_pages, path))
        refuseExport(path);
}

void ReportPreviewDialog::askJpeg()
{
    const QString path =
        m_prompts.saveFile(this, QStringLiteral("report.jpg"), QStringLiteral("JPEG (*.jpg)"));
    if (!path.isEmpty() && exportJpeg(m_pages, path).isEmpty())
        refuseExport(path);
}

void ReportPreviewDialog::refuseExport(const QString &path)
{
    m_boxes.showBox(MessageBoxPresenter::BoxKind::Error,
                    QStringLiteral("The file \"%1\" cannot be written.").arg(QDir::toNativeSeparators(path)));
}

void DialogPreviewPresenter::showPreview(QWidget *parent, const QString &title,
                                         const QList<PreparedPage> &pages)
{
    ReportPreviewDialog preview(pages, m_prompts, m_boxes, parent);
    preview.setWindowTitle(title);
    preview.exec();
}
